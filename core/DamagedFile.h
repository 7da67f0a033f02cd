#pragma once

#include <string>
#include <vector>

namespace game {

/// A save file that cannot be read is moved out of the way instead of being written over,
/// so its bytes survive for whoever can mend them: "<name>.damaged<n>", n the first free
/// number from 1, in the writable folder.
class DamagedFile {
public:
    /// The new name, or "" when the file could not be moved.
    static std::string moveAside(const std::string& fileName);
    /// Moves every one of `fileNames` that exists aside under one number, the first that
    /// is free for all of them, so the set stays together. The number, or 0 when a move
    /// failed (the files already moved are put back) or none of the files exists.
    static int moveAsideTogether(const std::vector<std::string>& fileNames);
    /// "<name>.damaged<n>".
    static std::string asideName(const std::string& fileName, int number);
};

}  // namespace game
