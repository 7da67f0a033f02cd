#include "GameProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string_view>
#include <thread>

#include "support/TempFolder.h"

extern char** environ;

namespace hosttest {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kRunLimit = std::chrono::seconds(60);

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
GameRun finished(int status, const std::string& folder) {
    GameRun run;
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    run.out = testsupport::TempFolder::read(folder + "/stdout.txt");
    run.err = testsupport::TempFolder::read(folder + "/stderr.txt");
    // Every route a test scripts has its tile maps, the campaign's stages included.
    EXPECT_EQ(run.err.find("map file not found"), std::string::npos) << run.err;
    return run;
}

/// Names of the files that appeared in a watched folder since the last call.
std::vector<std::string> createdNames(int watch) {
    std::vector<std::string> names;
    alignas(inotify_event) char buffer[16 * 1024];
    for (ssize_t got; (got = read(watch, buffer, sizeof buffer)) > 0;) {
        for (char* at = buffer; at < buffer + got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            if (event->len > 0) names.emplace_back(event->name);
            at += sizeof(inotify_event) + event->len;
        }
    }
    return names;
}

}  // namespace

GameRun runGame(const std::vector<std::string>& args, const std::string& folder, const std::string& stopWhenLogHas,
                const std::string& logPath) {
    const pid_t pid = spawnGame(args, folder);
    if (pid == 0) return GameRun{};
    const auto deadline = Clock::now() + kRunLimit;
    bool stopSent = stopWhenLogHas.empty();
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        if (!stopSent && testsupport::TempFolder::read(logPath).find(stopWhenLogHas) != std::string::npos) {
            kill(pid, SIGTERM);
            stopSent = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return finished(status, folder);
}

GameRun runGameKilledAt(const std::vector<std::string>& args, const std::string& folder, const KillPoint& point,
                        bool& killed) {
    killed = false;
    const int watch = inotify_init1(IN_NONBLOCK);
    if (watch < 0 || inotify_add_watch(watch, point.folder.c_str(), IN_CREATE) < 0) {
        if (watch >= 0) close(watch);
        return GameRun{};
    }
    const pid_t pid = spawnGame(args, folder);
    if (pid == 0) {
        close(watch);
        return GameRun{};
    }
    const auto deadline = Clock::now() + kRunLimit;
    int seen = 0;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        pollfd ready{watch, POLLIN, 0};
        poll(&ready, 1, 5);
        for (const std::string& name : createdNames(watch))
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
    close(watch);
    return finished(status, folder);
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
