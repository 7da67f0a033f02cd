#include "GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "support/TempFolder.h"

extern char** environ;

namespace hosttest {

GameRun runGame(const std::vector<std::string>& args, const std::string& folder, const std::string& stopWhenLogHas,
                const std::string& logPath) {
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
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, raw.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    GameRun run;
    if (spawned != 0) return run;

    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::seconds(60);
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
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    run.out = testsupport::TempFolder::read(outPath);
    run.err = testsupport::TempFolder::read(errPath);
    return run;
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
