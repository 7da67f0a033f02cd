/*
 * Serves HTTP on loopback with one thread per connection, all released through one pipe. start()
 * opens the pipe and the listening socket; stop() writes a byte that nobody reads, so each later
 * poll of the pipe returns at once. acceptLoop() gives an accepted socket to a thread running
 * serve() or hold(), which then owns and closes it, unless the mode closes it straight away.
 * serve() collects bytes until head and body are complete and sends what answer() gets from the
 * handler. Threads use the pipe and listening descriptors without a lock, so stop() joins the
 * threads before closing them.
 */
#include "standin/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iterator>
#include <strings.h>

namespace testsupport {
namespace {

constexpr std::size_t kMaxHeadBytes = 64 * 1024;
constexpr std::size_t kMaxBodyBytes = 16 * 1024 * 1024;
constexpr int kIdleTimeoutMs = 10'000;  // a silent client does not pin a thread for ever

struct StatusText {
    int status;
    const char* text;
};
constexpr StatusText kStatusTexts[] = {
    {100, "Continue"},   {200, "OK"},       {204, "No Content"},         {400, "Bad Request"},
    {404, "Not Found"},  {411, "Length Required"}, {413, "Payload Too Large"},
    {500, "Internal Server Error"}, {501, "Not Implemented"}, {503, "Service Unavailable"},
};

const char* reasonFor(int status) {
    // A handler may return a status that is not in the table: 302 gives the line "HTTP/1.1 302
    // Status".
    for (const auto& row : kStatusTexts)
        if (row.status == status) return row.text;
    return "Status";
}

bool sendAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        // send may take only part of the data, so `done` marks where the next call goes on.
        // MSG_NOSIGNAL turns a connection closed by the client into an error here, where SIGPIPE
        // would end the whole process.
        const ssize_t n = ::send(fd, data.data() + done, data.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    // Text made only of blanks has no first kept character and gives an empty string.
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

/// Request line and headers of `head` (without the blank line); false when malformed.
bool parseHead(const std::string& head, LoopbackHttpServer::Request& request) {
    std::size_t lineStart = 0;
    bool first = true;
    while (lineStart <= head.size()) {
        auto lineEnd = head.find("\r\n", lineStart);
        if (lineEnd == std::string::npos) lineEnd = head.size();
        const std::string line = head.substr(lineStart, lineEnd - lineStart);
        // For the last line lineEnd is head.size(), so this steps past the end and stops the loop.
        lineStart = lineEnd + 2;
        if (first) {
            first = false;
            // The first and last space bound the path: "GET /a?b=1 HTTP/1.1" has them at 3 and 10,
            // so the path is the 6 characters from 4, "/a?b=1". A line with fewer than two spaces
            // is refused.
            const auto space1 = line.find(' ');
            const auto space2 = line.rfind(' ');
            if (space1 == std::string::npos || space2 == space1) return false;
            request.method = line.substr(0, space1);
            request.path = line.substr(space1 + 1, space2 - space1 - 1);
            // Two adjacent spaces, as in "GET  HTTP/1.1", leave an empty path, which is refused
            // too.
            if (line.compare(space2 + 1, 5, "HTTP/") != 0 || request.path.empty()) return false;
            continue;
        }
        if (line.empty()) continue;
        const auto colon = line.find(':');
        if (colon == std::string::npos || colon == 0) return false;
        request.headers.emplace_back(line.substr(0, colon), trim(line.substr(colon + 1)));
    }
    return !first;
}

std::string formatReply(const LoopbackHttpServer::Reply& reply) {
    std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + reasonFor(reply.status) + "\r\n";
    out += "Content-Type: " + reply.contentType + "\r\n";
    out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    out += reply.body;
    return out;
}

}  // namespace

// An absent header and one with an empty value look the same to the caller; serve() treats both as
// not sent.
std::string LoopbackHttpServer::Request::header(const std::string& name) const {
    for (const auto& [key, value] : headers)
        if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
    return {};
}

LoopbackHttpServer::LoopbackHttpServer(Handler handler) : handler_(std::move(handler)) {}

LoopbackHttpServer::~LoopbackHttpServer() { stop(); }

void LoopbackHttpServer::setHandler(Handler handler) {
    // answer() copies the handler under this mutex on connection threads. A request that already
    // has its copy finishes with the old handler.
    const std::lock_guard lock(handlerMutex_);
    handler_ = std::move(handler);
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

bool LoopbackHttpServer::start(std::uint16_t port) {
    // A call while listening succeeds without looking at `port`. stop() resets listenFd_ to -1, so
    // the server can be started again afterwards.
    if (listenFd_ >= 0) return true;
    if (::pipe2(wakeFds_, O_CLOEXEC) != 0) return false;
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    socklen_t length = sizeof address;
    // A restarted server takes its port back while the last run's connections linger.
    const int reuse = 1;
    // The chain stops at the first failure. getsockname comes last and overwrites `address` with
    // the bound port, which is how port 0 becomes a real number.
    const bool ok = listenFd_ >= 0 &&
                    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse) == 0 &&
                    ::bind(listenFd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                    ::listen(listenFd_, 64) == 0 &&
                    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    if (!ok) {
        // No thread runs yet, so stop() here just closes whichever descriptors were opened and
        // resets them to -1.
        stop();
        return false;
    }
    port_ = ntohs(address.sin_port);
    acceptThread_ = std::thread([this] { acceptLoop(); });
    return true;
}

// The accept thread is joined first because it alone adds connections; after that the list is
// final. Joining also waits for handlers still running, so a handler must not call stop() itself:
// it would join its own thread.
void LoopbackHttpServer::stop() {
    if (wakeFds_[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t n = ::write(wakeFds_[1], &byte, 1);
    }
    if (acceptThread_.joinable()) acceptThread_.join();
    std::vector<Connection> connections;
    {
        const std::lock_guard lock(connectionsMutex_);
        connections.swap(connections_);
    }
    for (Connection& connection : connections) connection.thread.join();
    for (int* fd : {&listenFd_, &wakeFds_[0], &wakeFds_[1]}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
}

// True only when `fd` has an event and the pipe has none, so a stop wins over data that is already
// waiting. Hang-ups and errors on `fd` count as readable and show up in the following recv or
// accept. A timeout of -1 waits without limit.
bool LoopbackHttpServer::waitReadable(int fd, int timeoutMs) const {
    pollfd fds[2] = {{fd, POLLIN, 0}, {wakeFds_[0], POLLIN, 0}};
    for (;;) {
        const int ready = ::poll(fds, 2, timeoutMs);
        if (ready < 0 && errno == EINTR) continue;
        return ready > 0 && fds[1].revents == 0 && fds[0].revents != 0;
    }
}

void LoopbackHttpServer::acceptLoop() {
    for (;;) {
        if (!waitReadable(listenFd_, -1)) return;  // woken for stop
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        ++accepted_;
        // Read once per connection, so setMode() affects later connections and leaves open ones as
        // they are.
        const Mode mode = mode_.load();
        if (mode == Mode::CloseImmediately) {
            ::close(fd);
            continue;
        }
        // Must come before the lock below: joinEnded() takes the same mutex, which is not
        // recursive.
        joinEnded();
        // Shared by the thread and its Connection, so the flag stays at one address while the
        // vector moves its elements.
        auto ended = std::make_shared<std::atomic<bool>>(false);
        const std::lock_guard lock(connectionsMutex_);
        connections_.push_back({std::thread([this, fd, mode, ended] {
                                    mode == Mode::NeverAnswer ? hold(fd) : serve(fd);
                                    *ended = true;
                                }),
                                ended});
    }
}

void LoopbackHttpServer::joinEnded() {
    std::vector<Connection> ended;
    {
        const std::lock_guard lock(connectionsMutex_);
        // Running connections move to the front in their old order: running, ended, running
        // becomes running, running, ended, with `split` at index 2.
        const auto split = std::stable_partition(connections_.begin(), connections_.end(),
                                                 [](const Connection& c) { return !c.ended->load(); });
        std::move(split, connections_.end(), std::back_inserter(ended));
        connections_.erase(split, connections_.end());
    }
    // Joined outside the lock; the flag is a thread's last step, so the wait is short.
    for (Connection& connection : ended) connection.thread.join();
}

void LoopbackHttpServer::hold(int fd) {
    // Only the pipe is watched, so neither data from the client nor its hang-up ends the hold.
    pollfd wake{wakeFds_[0], POLLIN, 0};
    while (::poll(&wake, 1, -1) < 0 && errno == EINTR) {
    }
    ::close(fd);
}

// Each way out closes `fd` exactly once, through finish() or directly, so nothing may use it after
// either.
void LoopbackHttpServer::serve(int fd) {
    std::string received;
    char buffer[16 * 1024];
    // False for a silent client, a stop, a closed connection or a recv error alike; the callers
    // then close without a reply.
    const auto readMore = [&] {
        if (!waitReadable(fd, kIdleTimeoutMs)) return false;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        received.append(buffer, static_cast<std::size_t>(n));
        return true;
    };
    const auto finish = [&](const Reply& reply) {
        sendAll(fd, formatReply(reply));
        ::shutdown(fd, SHUT_WR);
        ::close(fd);
    };

    std::size_t headEnd = std::string::npos;
    // The whole buffer is searched each time because the blank line may be split between two
    // reads.
    while ((headEnd = received.find("\r\n\r\n")) == std::string::npos) {
        if (received.size() > kMaxHeadBytes) return finish({400, "head too large", "text/plain"});
        if (!readMore()) return (void)::close(fd);
    }
    Request request;
    if (!parseHead(received.substr(0, headEnd), request)) return finish({400, "bad request", "text/plain"});
    // The body is read by Content-Length alone, so a request with any transfer coding is refused.
    if (!request.header("Transfer-Encoding").empty()) return finish({501, "chunked body", "text/plain"});

    const std::string lengthText = request.header("Content-Length");
    char* end = nullptr;
    // `end` shows where the digits stop: "12abc" stops at 'a' and gets 400. A number too large for
    // the type becomes its maximum and falls to the 413 check.
    const unsigned long long length = lengthText.empty() ? 0 : std::strtoull(lengthText.c_str(), &end, 10);
    if (!lengthText.empty() && (end == lengthText.c_str() || *end != '\0'))
        return finish({400, "bad length", "text/plain"});
    if (length > kMaxBodyBytes) return finish({413, "body too large", "text/plain"});
    // Such a client may hold its body back until it sees the interim reply. The size check comes
    // first, so a body that is too large is not invited.
    if (strcasecmp(request.header("Expect").c_str(), "100-continue") == 0)
        sendAll(fd, "HTTP/1.1 100 Continue\r\n\r\n");

    // Drops the head and its 4-byte blank line; what stays is the part of the body that arrived
    // with the head.
    received.erase(0, headEnd + 4);
    while (received.size() < length)
        if (!readMore()) return (void)::close(fd);
    request.body = received.substr(0, static_cast<std::size_t>(length));
    finish(answer(request));
}

LoopbackHttpServer::Reply LoopbackHttpServer::answer(const Request& request) {
    Handler handler;
    {
        // The lock covers only the copy, so slow handlers run side by side and do not block
        // setHandler().
        const std::lock_guard lock(handlerMutex_);
        handler = handler_;
    }
    // Counted before the handler is tested, so requests answered with "no handler" count as well.
    ++handled_;
    if (!handler) return {404, "no handler", "text/plain"};
    return handler(request);
}

}  // namespace testsupport
