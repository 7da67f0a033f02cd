#pragma once

#include <csignal>

namespace host {

/// Turns SIGINT and SIGTERM into a request to end the run normally, so the game's exit
/// path (the root's save on destruction) still runs. The previous handlers come back
/// when it goes. One at a time.
class StopSignal {
public:
    StopSignal();
    ~StopSignal();
    StopSignal(const StopSignal&) = delete;
    StopSignal& operator=(const StopSignal&) = delete;

    bool isRequested() const;

private:
    struct sigaction previousInterrupt_ {};
    struct sigaction previousTerminate_ {};
};

}  // namespace host
