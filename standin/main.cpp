// standin-server: the stand-in of the game's API server as a program of its own, on
// 127.0.0.1, keeping its state in a folder across restarts.
#include <signal.h>

#include <charconv>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

#include "standin/ApiServerStandIn.h"

namespace {

// Goes to stdout for --help and to stderr after a usage error. The default port named here repeats
// Options::port, so change both together.
constexpr const char* kUsage =
    "usage: standin-server --data DIR [--port P]\n"
    "\n"
    "Serves a stand-in of the game's API server on 127.0.0.1 (only), for\n"
    "`game --server http://127.0.0.1:P`. Accounts, cloud copies, gift codes, rankings,\n"
    "the race and the summon script are kept in DIR across restarts.\n"
    "\n"
    "  --data DIR   folder of the state file, created if missing\n"
    "  --port P     port to listen on (default 8080; 0 takes a free one)\n"
    "  --help       this text\n"
    "\n"
    "SIGINT or SIGTERM stops it.\n";

struct Options {
    std::string data;
    std::uint16_t port = 8080;
};

// Exit status 2 marks a wrong command line; failures after parsing return 1.
int usageError(const std::string& what) {
    std::fprintf(stderr, "standin-server: %s\n%s", what.c_str(), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg != "--data" && arg != "--port") return usageError("unknown option " + std::string(arg));
        if (i + 1 >= argc) return usageError(std::string(arg) + " needs a value");
        // The next argument is taken whatever it looks like, so "--data --port" names a folder
        // "--port". A repeated option keeps the last value.
        const std::string_view value = argv[++i];
        if (arg == "--data") {
            options.data = value;
            continue;
        }
        unsigned port = 0;
        const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), port);
        // Refuses "80x", where parsing stops early, and "-1", which has no unsigned form. The
        // range test must precede the cast, which would turn 70000 into 4464.
        if (failure != std::errc() || end != value.data() + value.size() || port > 65535)
            return usageError("--port wants a number from 0 to 65535, not " + std::string(value));
        options.port = static_cast<std::uint16_t>(port);
    }
    if (options.data.empty()) return usageError("--data DIR is needed");

    // The signals wait for sigwait below; every server thread inherits the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // A stop signal that arrives during the setup below stays pending and is picked up by sigwait.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::error_code code;
    std::filesystem::create_directories(options.data, code);
    // The code is tested, not the return value, which is also false when the folder already
    // exists.
    if (code) {
        std::fprintf(stderr, "standin-server: cannot make %s: %s\n", options.data.c_str(), code.message().c_str());
        return 1;
    }
    testserver::ApiServerStandIn server;
    std::string error;
    // Comes before start(), so a state that cannot be loaded ends the program before it listens.
    if (!server.keepStateIn(options.data, error)) {
        std::fprintf(stderr, "standin-server: the state file is damaged, so nothing was started: %s\n", error.c_str());
        return 1;
    }
    server.runOnItsOwn([] { return static_cast<std::int64_t>(std::time(nullptr)); });
    if (!server.start(options.port)) {
        std::fprintf(stderr, "standin-server: cannot listen on 127.0.0.1:%u\n", options.port);
        return 1;
    }
    std::string address = server.baseUrl();
    address.pop_back();  // the game takes the address without its closing "/"
    std::printf("standin-server: listening on %s, state in %s\n", address.c_str(),
                (std::filesystem::path(options.data) / testserver::ApiServerStandIn::kStateFileName).c_str());
    // Output to a pipe or file is held in a buffer, and main now blocks; without the flush a
    // program waiting for this line would not see it.
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stopSignals, &signal);
    // Stopped explicitly so that the last message is printed after the server has ended.
    server.stop();
    std::printf("standin-server: stopped\n");
    return 0;
}
