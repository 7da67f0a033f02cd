#pragma once

#include <sys/types.h>

#include <string>

namespace hosttest {

/// The built standin-server running on a free loopback port with its state in `data`,
/// its output in `output`; stopped with SIGTERM when it goes out of scope.
class StandInServerProcess {
public:
    StandInServerProcess(const std::string& data, const std::string& output);
    ~StandInServerProcess();
    StandInServerProcess(const StandInServerProcess&) = delete;
    StandInServerProcess& operator=(const StandInServerProcess&) = delete;

    /// "http://127.0.0.1:P" once it said it listens; "" when it did not within 30 s.
    const std::string& address() const { return address_; }
    /// What it wrote so far.
    std::string output() const;
    /// SIGTERM, then its exit status; -1 when it had to be killed or was not running.
    int stop();

private:
    std::string output_;
    std::string address_;
    pid_t pid_ = -1;
};

}  // namespace hosttest
