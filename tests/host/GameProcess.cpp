#include "GameProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>

#include "support/FolderEvents.h"
#include "support/TempFolder.h"

extern char** environ;

namespace hosttest {

namespace {

using Clock = std::chrono::steady_clock;
// A run takes seconds on a quiet machine and a few times that on a loaded one; only a
// hung run reaches this.
constexpr auto kRunLimit = std::chrono::seconds(180);

/// The game binary started with `args`, its output going to files in `folder`; 0 when it
/// could not start.
pid_t spawnGame(const std::vector<std::string>& args, const std::string& folder) {
    const std::string binary = GAME_BINARY_DIR "/game";
    const std::string outPath = folder + "/stdout.txt";
    const std::string errPath = folder + "/stderr.txt";
    std::vector<std::string> argv = {binary};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> raw;
    for (std::string& arg : argv) raw.push_back(arg.data());
    raw.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // A window run opens a sound device: the tests' runs get SDL's silent one.
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry)
        if (!std::string_view(*entry).starts_with("SDL_AUDIODRIVER=")) environment.emplace_back(*entry);
    environment.emplace_back("SDL_AUDIODRIVER=dummy");
    std::vector<char*> rawEnvironment;
    for (std::string& entry : environment) rawEnvironment.push_back(entry.data());
    rawEnvironment.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, raw.data(), rawEnvironment.data());
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : 0;
}

/// The run's end: its exit code (-1 when it did not exit normally) and its output.
GameRun finished(int status, const std::string& folder, bool outlived) {
    GameRun run;
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    run.out = testsupport::TempFolder::read(folder + "/stdout.txt");
    run.err = testsupport::TempFolder::read(folder + "/stderr.txt");
    if (outlived) run.err += "\n[test] the run was killed: still running after " +
                             std::to_string(kRunLimit.count()) + " s\n";
    // Every route a test scripts has its tile maps, the campaign's stages included.
    EXPECT_EQ(run.err.find("map file not found"), std::string::npos) << run.err;
    return run;
}

/// Sleeps until the run exits or a watched folder changes, so a wait costs nothing while
/// the game works and ends as soon as what it waits for is there, however busy the
/// machine. The folder is watched from before the start, so no early file is missed.
class RunWatch {
public:
    RunWatch(const std::string& folder, std::uint32_t events) : inotify_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        watching_ = inotify_ >= 0 && inotify_add_watch(inotify_, folder.c_str(), events) >= 0;
    }
    RunWatch() = default;
    ~RunWatch() {
        if (inotify_ >= 0) close(inotify_);
        if (exit_ >= 0) close(exit_);
    }
    RunWatch(const RunWatch&) = delete;
    RunWatch& operator=(const RunWatch&) = delete;

    bool isWatching() const { return watching_; }
    void follow(pid_t pid) { exit_ = static_cast<int>(syscall(SYS_pidfd_open, pid, 0)); }

    /// Waits at most `longest`; the names of the files the folder's events were about.
    std::vector<std::string> wait(std::chrono::milliseconds longest) {
        pollfd ready[2] = {{inotify_, POLLIN, 0}, {exit_, POLLIN, 0}};
        // Without a process handle the exit is noticed at the next check.
        poll(ready, 2, static_cast<int>(exit_ >= 0 ? longest.count() : std::min<long>(longest.count(), 10)));
        if (inotify_ < 0) return {};
        return testsupport::readEventNames(inotify_);
    }

private:
    int inotify_ = -1;
    int exit_ = -1;
    bool watching_ = false;
};

/// What a file gained since the last call, kept with enough of the older text that a
/// searched text split across two writes is still found.
class GrowingFile {
public:
    GrowingFile(std::string path, std::size_t overlap) : path_(std::move(path)), overlap_(overlap) {}
    bool has(const std::string& text) {
        std::ifstream in(path_, std::ios::binary | std::ios::ate);
        if (!in) return false;
        // A file made anew is read from its start.
        if (static_cast<std::size_t>(in.tellg()) < read_) {
            read_ = 0;
            window_.clear();
        }
        in.seekg(static_cast<std::streamoff>(read_));
        std::string added{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        read_ += added.size();
        window_ += added;
        const bool found = window_.find(text) != std::string::npos;
        if (window_.size() > overlap_) window_.erase(0, window_.size() - overlap_);
        return found;
    }

private:
    std::string path_;
    std::size_t overlap_ = 0;
    std::size_t read_ = 0;
    std::string window_;
};

std::string folderOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? "." : parent.string();
}

}  // namespace

GameRun runGame(const std::vector<std::string>& args, const std::string& folder, const std::string& stopWhenLogHas,
                const std::string& logPath) {
    bool stopSent = stopWhenLogHas.empty();
    RunWatch watch = stopSent ? RunWatch() : RunWatch(folderOf(logPath), IN_CREATE | IN_MODIFY);
    const pid_t pid = spawnGame(args, folder);
    if (pid == 0) return GameRun{};
    watch.follow(pid);
    GrowingFile log(logPath, stopWhenLogHas.size());
    const auto deadline = Clock::now() + kRunLimit;
    bool outlived = false;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            outlived = true;
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        if (!stopSent && log.has(stopWhenLogHas)) {
            kill(pid, SIGTERM);
            stopSent = true;
        }
        // The folder's events wake it at once; the limit is for a folder that cannot be watched.
        watch.wait(watch.isWatching() || stopSent ? std::chrono::milliseconds(1000) : std::chrono::milliseconds(10));
    }
    return finished(status, folder, outlived);
}

GameRun runGameKilledAt(const std::vector<std::string>& args, const std::string& folder, const KillPoint& point,
                        bool& killed) {
    killed = false;
    RunWatch watch(point.folder, IN_CREATE);
    if (!watch.isWatching()) return GameRun{};
    const pid_t pid = spawnGame(args, folder);
    if (pid == 0) return GameRun{};
    watch.follow(pid);
    const auto deadline = Clock::now() + kRunLimit;
    int seen = 0;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        for (const std::string& name : watch.wait(std::chrono::milliseconds(1000)))
            if (name.starts_with(point.namePrefix)) ++seen;
        if (seen >= point.count || Clock::now() > deadline) {
            killed = seen >= point.count;
            // Spun, not slept: a sleep would not land within the save's few milliseconds.
            for (const auto until = Clock::now() + point.delay; Clock::now() < until;) {
            }
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
    }
    return finished(status, folder, !killed && Clock::now() > deadline);
}

std::vector<std::string> dumpsOf(const std::string& out) {
    std::vector<std::string> dumps;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("Scene ")) dumps.emplace_back();
        if (!dumps.empty()) dumps.back() += line + "\n";
    }
    return dumps;
}

int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

std::string dumpSubtree(const std::string& dump, const std::string& from) {
    const std::size_t start = dump.find(from);
    if (start == std::string::npos) return "";
    const std::size_t lineStart = dump.rfind('\n', start) + 1;
    std::istringstream in(dump.substr(lineStart));
    std::string line;
    std::getline(in, line);
    // The depth is the line's indent, wherever on it `from` stands.
    const std::size_t depth = line.find_first_not_of(' ');
    std::string out = line + "\n";
    while (std::getline(in, line) && line.find_first_not_of(' ') > depth) out += line + "\n";
    return out;
}

}  // namespace hosttest
