#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/FolderEvents.h"

namespace testsupport {

/// The names of the files renamed into a folder while it is watched, in order.
class RenameWatch {
public:
    explicit RenameWatch(const std::string& folder) {
        fd_ = inotify_init1(IN_NONBLOCK);
        if (fd_ >= 0) inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO);
    }
    ~RenameWatch() {
        if (fd_ >= 0) close(fd_);
    }
    bool ok() const { return fd_ >= 0; }
    std::vector<std::string> names() const { return readEventNames(fd_); }

private:
    int fd_ = -1;
};

}  // namespace testsupport
