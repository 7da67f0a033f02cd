#include "host/StandInServerProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

#include "support/TempFolder.h"

extern char** environ;

namespace hosttest {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPatience = std::chrono::seconds(30);
constexpr const char* kListening = "listening on ";

}  // namespace

StandInServerProcess::StandInServerProcess(const std::string& data, const std::string& output) : output_(output) {
    const std::string binary = GAME_BINARY_DIR "/standin-server";
    std::vector<std::string> argv{binary, "--port", "0", "--data", data};
    // These pointers reach into the strings of argv, so argv must be complete before they are
    // taken and must outlive the spawn. The closing null marks the end of the list.
    std::vector<char*> raw;
    for (std::string& arg : argv) raw.push_back(arg.data());
    raw.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Truncating matters: a "listening on" line left by an earlier run would otherwise be taken
    // for this one's.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // File actions run in the order they were added, so stderr joins stdout after stdout has been
    // pointed at the file.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int spawned = posix_spawn(&pid_, binary.c_str(), &actions, nullptr, raw.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        pid_ = -1;
        return;
    }
    for (const auto deadline = Clock::now() + kPatience; Clock::now() < deadline;) {
        const std::string said = this->output();
        const std::size_t at = said.find(kListening);
        // Waiting for the comma guards against a half-written line, whose port could be cut short.
        // "listening on X, ..." gives X.
        const std::size_t end = at == std::string::npos ? at : said.find(',', at);
        if (end != std::string::npos) {
            address_ = said.substr(at + std::string(kListening).size(), end - at - std::string(kListening).size());
            return;
        }
        // Reaps a child that ended early, so the constructor need not sit out the full wait.
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

StandInServerProcess::~StandInServerProcess() { stop(); }

std::string StandInServerProcess::output() const { return testsupport::TempFolder::read(output_); }

int StandInServerProcess::stop() {
    if (pid_ < 0) return -1;
    kill(pid_, SIGTERM);
    int status = 0;
    bool ended = false;
    for (const auto deadline = Clock::now() + kPatience; !ended && Clock::now() < deadline;) {
        ended = waitpid(pid_, &status, WNOHANG) == pid_;
        if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // SIGKILL can't be caught, so this wait may block. ended stays false, which makes the result
    // -1.
    if (!ended) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
    }
    pid_ = -1;
    // A child that died from a signal has no exit status and also gives -1.
    return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace hosttest
