#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testsupport {

/// A small HTTP/1.1 server on 127.0.0.1, on a given port or one the system picks, for tests
/// and the stand-in server program that need real HTTP without leaving the machine. One thread accepts; each connection gets its own
/// thread that reads one request, asks the handler and answers with "Connection: close".
/// The handler runs on those connection threads, so it must be thread-safe.
class LoopbackHttpServer {
public:
    struct Request {
        std::string method;
        std::string path;  ///< as sent, query included
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        /// Value of the first header of that name (case ignored); "" when absent.
        std::string header(const std::string& name) const;
    };
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
    };
    using Handler = std::function<Reply(const Request&)>;

    enum class Mode {
        Normal,            ///< read the request, answer with the handler's reply
        NeverAnswer,       ///< accept and hold the connection open until stop()
        CloseImmediately,  ///< accept and close at once, before reading anything
    };

    explicit LoopbackHttpServer(Handler handler = {});
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    /// Binds 127.0.0.1:`port` (0: a free one) and starts listening; false when the socket
    /// could not be set up.
    bool start(std::uint16_t port = 0);
    /// Closes every connection and joins every thread; safe to call twice.
    void stop();

    void setMode(Mode mode) { mode_ = mode; }
    Mode getMode() const { return mode_.load(); }
    void setHandler(Handler handler);

    std::uint16_t port() const { return port_; }
    /// "http://127.0.0.1:<port>" followed by the path (which should start with '/').
    std::string url(const std::string& path = "/") const;

    int acceptedCount() const { return accepted_.load(); }
    /// Requests that reached the handler.
    int handledCount() const { return handled_.load(); }

private:
    void acceptLoop();
    void serve(int fd);
    void hold(int fd);
    bool waitReadable(int fd, int timeoutMs) const;
    Reply answer(const Request& request);

    Handler handler_;
    std::mutex handlerMutex_;
    std::atomic<Mode> mode_{Mode::Normal};
    int listenFd_ = -1;
    int wakeFds_[2] = {-1, -1};  // written once on stop; every wait also watches it
    std::uint16_t port_ = 0;
    std::atomic<int> accepted_{0};
    std::atomic<int> handled_{0};
    std::thread acceptThread_;
    /// A connection's thread and whether it has ended, so a long run joins them as it goes.
    struct Connection {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> ended;
    };
    void joinEnded();

    std::mutex connectionsMutex_;
    std::vector<Connection> connections_;
};

}  // namespace testsupport
