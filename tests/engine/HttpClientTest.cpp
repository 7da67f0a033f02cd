/*
 * Drives the shared HttpClient over real loopback sockets and checks what each request's
 * completion carries. A request goes out through send, the client's worker moves the bytes, and
 * the result is posted to the director, whose next tick runs the callback on the ticking thread.
 * Callbacks append to completions_, so a test must tick before it can see a result; some helpers
 * wait with ticks and others without. Server handlers run on other threads, so what they share
 * with the test body is guarded by a mutex or changed between requests. The client is a singleton
 * and is destroyed before and after each test.
 */
#include "engine/HttpClient.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <optional>
#include <thread>

#include "engine/Director.h"
#include "engine/Log.h"
#include "support/EngineTest.h"
#include "standin/LoopbackHttpServer.h"

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using testsupport::LoopbackHttpServer;
using namespace std::chrono_literals;

/// What one completion carried, copied on the thread that ran it.
struct Completion {
    std::thread::id thread;
    bool succeeded = false;
    // Is 0 when no HTTP reply came in, as with a refused connection or a time-out; an error status
    // such as 404 is kept as received.
    long status = 0;
    std::string data;
    std::string error;
    std::string tag;
};

class HttpClientTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Drops any client left from before, so the short time-outs below go to a new instance
        // with no old requests in flight.
        HttpClient::destroyInstance();
        client()->setTimeoutForConnect(1);
        client()->setTimeoutForRead(1);
    }
    void TearDown() override {
        // The client goes before the base class takes down its part, since destroying it still
        // posts completions for cancelled requests.
        HttpClient::destroyInstance();
        EngineTest::TearDown();
    }

    // Asks for the instance on each call instead of keeping a pointer, because tests destroy the
    // client midway and the next call creates a new one.
    static HttpClient* client() { return HttpClient::getInstance(); }

    // The callback copies the response's fields, so they can be checked after it has returned. It
    // ignores the client pointer, which matters in the shutdown test, where it runs after the
    // client was destroyed.
    void post(const std::string& url, const std::string& body, const std::string& tag = "SEND") {
        HttpRequest request;
        request.setUrl(url);
        request.setRequestType(engine::HttpRequestType::Post);
        request.setRequestData(body);
        request.setTag(tag);
        request.setResponseCallback([this](HttpClient*, HttpResponse* response) {
            completions_.push_back({std::this_thread::get_id(), response->isSucceed(), response->getResponseCode(),
                                    response->getResponseData(), response->getErrorBuffer(),
                                    response->getHttpRequest().getTag()});
        });
        client()->send(std::move(request));
    }

    /// Ticks frames until `count` completions arrived or `limit` of wall time passed.
    bool tickUntilCompletions(std::size_t count, std::chrono::milliseconds limit = 5s) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (completions_.size() < count && std::chrono::steady_clock::now() < deadline) {
            director().tick(1.0f / 60.0f);
            std::this_thread::sleep_for(2ms);
        }
        // A surplus also counts as success, so tests that need an exact number go on with
        // tickAFewMore and then compare the size.
        return completions_.size() >= count;
    }

    /// Waits, without ticking, until `done` holds or `limit` of wall time passed.
    static bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 5s) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(2ms);
        // Asks once more after the loop, so a condition that came true just as the limit passed
        // still counts.
        return done();
    }

    /// Waits, without ticking, until every sent request has its completion posted.
    static bool waitUntilAllPosted(std::chrono::milliseconds limit = 5s) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        // The count falls when a completion is posted, not when it has run, so this can succeed
        // while completions_ is still empty.
        while (client()->getInFlightCount() > 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(2ms);
        return client()->getInFlightCount() == 0;
    }

    /// A few more frames, to show that no second completion follows.
    void tickAFewMore() {
        // Twenty frames with 5 ms between them give a stray duplicate at least 100 ms to show up.
        for (int i = 0; i < 20; ++i) {
            director().tick(1.0f / 60.0f);
            std::this_thread::sleep_for(5ms);
        }
    }

    // Needs no lock as long as callbacks run inside tick, on the same thread that reads it.
    std::vector<Completion> completions_;
};

TEST_F(HttpClientTest, PostReachesTheServerAndCompletesOnTheMainThreadAtTheNextTick) {
    // The mutex and seen are declared before the server and so destroyed after it, because the
    // handler holds references to them.
    std::mutex mutex;
    LoopbackHttpServer::Request seen;
    LoopbackHttpServer server([&](const LoopbackHttpServer::Request& request) {
        const std::lock_guard lock(mutex);
        seen = request;
        return LoopbackHttpServer::Reply{200, "{\"t\":110,\"e\":0}"};
    });
    ASSERT_TRUE(server.start());

    const std::string body = "vs=21&svid=0&ga=0&imei=&lang=1&iosi=0&key=0123456789abcdef0123456789abcdef";
    post(server.url("/ZUVUDOZ/checkGameVer.aspx"), body);
    ASSERT_TRUE(waitUntilAllPosted());
    EXPECT_TRUE(completions_.empty());  // posted, but nothing runs before the frame starts

    director().tick(1.0f / 60.0f);
    ASSERT_EQ(completions_.size(), 1u);
    const Completion& done = completions_[0];
    EXPECT_EQ(done.thread, std::this_thread::get_id());
    EXPECT_TRUE(done.succeeded) << done.error;
    EXPECT_EQ(done.status, 200);
    EXPECT_EQ(done.data, "{\"t\":110,\"e\":0}");
    EXPECT_EQ(done.tag, "SEND");
    EXPECT_EQ(done.error, "");

    const std::lock_guard lock(mutex);
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.path, "/ZUVUDOZ/checkGameVer.aspx");
    EXPECT_EQ(seen.body, body);
    EXPECT_EQ(seen.header("Content-Length"), std::to_string(body.size()));
}

// The handler echoes the body, so one exchange checks 2 MiB both ways: seen.body for the upload,
// data for the download. That is half the 4 MiB cap on replies.
TEST_F(HttpClientTest, LargeBodyAndRequestHeadersArriveUnchanged) {
    std::mutex mutex;
    LoopbackHttpServer::Request seen;
    LoopbackHttpServer server([&](const LoopbackHttpServer::Request& request) {
        const std::lock_guard lock(mutex);
        seen = request;
        return LoopbackHttpServer::Reply{200, request.body};
    });
    ASSERT_TRUE(server.start());
    std::string body(2 * 1024 * 1024, 'a');
    body[12345] = '\0';  // bytes, not a C string

    HttpRequest request;
    request.setUrl(server.url("/ZUVUDOZ/SaveData.aspx"));
    request.setRequestData(body);
    request.setHeaders({"X-Probe: 1"});
    request.setResponseCallback([this](HttpClient*, HttpResponse* response) {
        completions_.push_back({std::this_thread::get_id(), response->isSucceed(), response->getResponseCode(),
                                response->getResponseData(), response->getErrorBuffer(), {}});
    });
    client()->setTimeoutForRead(10);
    client()->send(std::move(request));

    ASSERT_TRUE(tickUntilCompletions(1, 10s));
    EXPECT_TRUE(completions_[0].succeeded) << completions_[0].error;
    EXPECT_EQ(completions_[0].data, body);
    const std::lock_guard lock(mutex);
    EXPECT_EQ(seen.body, body);
    EXPECT_EQ(seen.header("X-Probe"), "1");
    // A large upload must go out without this header; with Expect: 100-continue a client holds the
    // body back until an interim reply comes.
    EXPECT_EQ(seen.header("Expect"), "");
}

// An error status is still a finished exchange: the completion is marked failed and gets an error
// text, but status and body are passed on. A 404 arrives as succeeded false, status 404 and the
// HTML body.
TEST_F(HttpClientTest, NonSuccessStatusFailsButKeepsStatusAndBody) {
    struct Case { int status; bool succeeded; };
    constexpr Case kCases[] = {{200, true}, {204, true}, {404, false}, {500, false}, {503, false}};
    int status = 0;
    LoopbackHttpServer server([&](const LoopbackHttpServer::Request&) {
        return LoopbackHttpServer::Reply{status, status == 204 ? "" : "<html>error</html>", "text/html"};
    });
    ASSERT_TRUE(server.start());
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.status);
        completions_.clear();
        status = c.status;  // read by the server only while this request is in flight
        post(server.url("/x"), "a=1");
        ASSERT_TRUE(tickUntilCompletions(1));
        EXPECT_EQ(completions_[0].succeeded, c.succeeded);
        EXPECT_EQ(completions_[0].status, c.status);
        EXPECT_EQ(completions_[0].data, c.status == 204 ? "" : "<html>error</html>");
        EXPECT_EQ(completions_[0].error.empty(), c.succeeded);
    }
}

/// A loopback port where nothing listens: bound but never listening refuses connections.
class RefusingPort {
public:
    // The port is left at 0, so the kernel picks a free one at bind and getsockname reads it back.
    // The open socket holds the port, so no other program can start listening there meanwhile.
    RefusingPort() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~RefusingPort() { ::close(fd_); }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/ZUVUDOZ/GetData.aspx"; }

private:
    int fd_ = -1;
    std::uint16_t port_ = 0;
};

/// A hostile server for one connection: answers 200 with no length and streams bytes until
/// the client hangs up or `total` bytes are out. Counts what it managed to send.
class StreamingServer {
public:
    // Listens before the thread starts, so a client can connect as soon as the constructor
    // returns. If a socket step fails, port_ stays 0 and the thread ends at its failed accept.
    explicit StreamingServer(std::size_t total) : total_(total) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0 && ::listen(fd_, 1) == 0)
            port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~StreamingServer() {
        ::shutdown(fd_, SHUT_RDWR);
        // On Linux the shutdown above wakes an accept that is still waiting, so this join ends
        // even if no client connected. The descriptor is closed after the join because the thread
        // uses it until then.
        thread_.join();
        ::close(fd_);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/ZUVUDOZ/GetData.aspx"; }
    std::size_t sent() const { return sent_.load(); }

private:
    void serve() {
        const int client = ::accept(fd_, nullptr, nullptr);
        if (client < 0) return;
        char request[4096];
        (void)::recv(client, request, sizeof request, 0);
        // With neither a Content-Length nor chunked coding, the body lasts until the connection
        // closes, so the header does not tell the client how much will come.
        const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n";
        (void)::send(client, head.data(), head.size(), MSG_NOSIGNAL);
        const std::string chunk(64 * 1024, '[');
        // The total is checked before each chunk, so the count can pass it by less than one chunk.
        // 256 MiB takes 4096 full chunks of 64 KiB.
        while (sent_ < total_) {
            // MSG_NOSIGNAL turns a write to a closed connection into an error return; SIGPIPE
            // would otherwise end the whole test program.
            const ssize_t n = ::send(client, chunk.data(), chunk.size(), MSG_NOSIGNAL);
            if (n <= 0) break;
            sent_ += static_cast<std::size_t>(n);
        }
        ::close(client);
    }

    std::size_t total_;
    int fd_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<std::size_t> sent_{0};
    std::thread thread_;
};

// Covers a length known up front and a stream whose size shows only as bytes arrive. 4194304 bytes
// pass and 4194305 fail, so the cap itself is still allowed.
TEST_F(HttpClientTest, AReplyBodyPastTheCapFailsAsATransferErrorWithoutKeepingIt) {
    constexpr std::size_t kCap = HttpClient::kMaxBodyBytes;
    static_assert(kCap == 4 * 1024 * 1024);
    client()->setTimeoutForRead(20);
    struct Case {
        const char* what;
        std::size_t bytes;
        bool declared;  ///< sent with its Content-Length
        bool succeeds;
    };
    constexpr Case kCases[] = {
        {"exactly the cap, declared", kCap, true, true},
        {"one byte past the cap, declared", kCap + 1, true, false},
        {"streamed without a length", 64 * kCap, false, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        completions_.clear();
        LoopbackHttpServer declared([&](const LoopbackHttpServer::Request&) {
            return LoopbackHttpServer::Reply{200, std::string(c.bytes, 'x')};
        });
        // Filled for the streamed case alone, since constructing it opens a port and starts a
        // thread.
        std::optional<StreamingServer> streaming;
        if (c.declared) ASSERT_TRUE(declared.start());
        else streaming.emplace(c.bytes);
        post(c.declared ? declared.url("/ZUVUDOZ/GetData.aspx") : streaming->url(), "a=1");
        ASSERT_TRUE(tickUntilCompletions(1, 20s));
        tickAFewMore();
        ASSERT_EQ(completions_.size(), 1u);
        EXPECT_EQ(completions_[0].succeeded, c.succeeds) << completions_[0].error;
        EXPECT_LE(completions_[0].data.size(), kCap);
        if (!c.succeeds) {
            // The bytes that came in before the limit was hit are not handed on, so a failed
            // completion can't be taken for a short reply.
            EXPECT_TRUE(completions_[0].data.empty());
            EXPECT_NE(completions_[0].error.find("reply body over"), std::string::npos) << completions_[0].error;
        }
        streaming.reset();  // joins once the client has hung up
        declared.stop();
    }
}

// Nobody listening, a silent connection and one closed at once each have to end in one failed
// completion with status 0, an error text and a single log line.
TEST_F(HttpClientTest, UnreachableOrSilentServerGivesExactlyOneFailedCompletion) {
    struct Case { const char* name; std::optional<LoopbackHttpServer::Mode> mode; };
    const Case kCases[] = {
        {"connection refused", std::nullopt},
        {"never answers", LoopbackHttpServer::Mode::NeverAnswer},
        {"closes at once", LoopbackHttpServer::Mode::CloseImmediately},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        completions_.clear();
        RefusingPort refusing;
        LoopbackHttpServer server([](const LoopbackHttpServer::Request&) { return LoopbackHttpServer::Reply{}; });
        if (c.mode) {
            server.setMode(*c.mode);
            ASSERT_TRUE(server.start());
        }
        // Opened after the server has started, so the one line counted below comes from the
        // request.
        engine::LogCapture log;
        post(c.mode ? server.url("/ZUVUDOZ/GetData.aspx") : refusing.url(), "a=1");

        ASSERT_TRUE(tickUntilCompletions(1, 5s));  // the time-out is 1 s
        tickAFewMore();
        ASSERT_EQ(completions_.size(), 1u);
        EXPECT_FALSE(completions_[0].succeeded);
        EXPECT_EQ(completions_[0].status, 0);
        EXPECT_FALSE(completions_[0].error.empty());
        EXPECT_EQ(completions_[0].thread, std::this_thread::get_id());
        EXPECT_EQ(server.handledCount(), 0);
        EXPECT_EQ(log.lines().size(), 1u);
        server.stop();
    }
}

TEST_F(HttpClientTest, SeveralRequestsInFlightAtOnceEachCompleteOnce) {
    // The server answers nobody until all of them have arrived, so they must be in flight together.
    constexpr int kRequests = 6;
    std::mutex mutex;
    std::condition_variable arrived;
    int waiting = 0;
    LoopbackHttpServer server([&](const LoopbackHttpServer::Request& request) {
        std::unique_lock lock(mutex);
        ++waiting;
        arrived.notify_all();
        // The count is never lowered, so the sixth arrival releases all the handlers. If requests
        // went out one at a time, the first would wait 5 s here and get 503, which shows as a
        // failed completion.
        const bool all = arrived.wait_for(lock, 5s, [&] { return waiting >= kRequests; });
        return LoopbackHttpServer::Reply{all ? 200 : 503, "echo " + request.body};
    });
    ASSERT_TRUE(server.start());
    // Longer than the handler's 5 s wait, so requests that fail to overlap are reported as 503 and
    // not as a time-out.
    client()->setTimeoutForRead(10);
    for (int i = 0; i < kRequests; ++i) post(server.url("/p"), "n=" + std::to_string(i), "r" + std::to_string(i));

    ASSERT_TRUE(tickUntilCompletions(kRequests, 10s));
    tickAFewMore();
    ASSERT_EQ(completions_.size(), static_cast<std::size_t>(kRequests));
    // Completions may come in any order, so replies are matched by tag: r3 must hold echo n=3.
    std::map<std::string, std::string> byTag;
    for (const auto& done : completions_) {
        EXPECT_TRUE(done.succeeded) << done.tag << ": " << done.error;
        byTag[done.tag] = done.data;
    }
    ASSERT_EQ(byTag.size(), static_cast<std::size_t>(kRequests));
    for (int i = 0; i < kRequests; ++i) EXPECT_EQ(byTag["r" + std::to_string(i)], "echo n=" + std::to_string(i));
}

// A reset cuts off the requests sent before it. The handler holds the reply back until the reset
// is done, so the completion is posted afterwards and its callback must not run.
TEST_F(HttpClientTest, CompletionOfARequestSentBeforeADirectorResetIsDropped) {
    std::mutex mutex;
    std::condition_variable released;
    bool answer = false;
    LoopbackHttpServer server([&](const LoopbackHttpServer::Request&) {
        std::unique_lock lock(mutex);
        released.wait_for(lock, 5s, [&] { return answer; });
        return LoopbackHttpServer::Reply{200, "late"};
    });
    ASSERT_TRUE(server.start());
    client()->setTimeoutForRead(10);
    post(server.url("/old"), "a=1", "old");
    ASSERT_TRUE(waitUntil([&] { return server.handledCount() > 0; }));

    engine::Director::reset();
    {
        const std::lock_guard lock(mutex);
        // Set under the mutex, so the handler can't test the flag, miss the notification and then
        // go to sleep.
        answer = true;
    }
    released.notify_all();
    ASSERT_TRUE(waitUntilAllPosted());
    tickAFewMore();
    EXPECT_TRUE(completions_.empty());

    // The flag is still true, so the handler answers this request without waiting.
    post(server.url("/new"), "a=2", "new");  // the client itself goes on working
    ASSERT_TRUE(tickUntilCompletions(1));
    EXPECT_EQ(completions_[0].tag, "new");
}

TEST_F(HttpClientTest, ShutdownCancelsWhatIsInFlightWithOneFailedCompletionEach) {
    LoopbackHttpServer server;
    server.setMode(LoopbackHttpServer::Mode::NeverAnswer);
    ASSERT_TRUE(server.start());
    client()->setTimeoutForRead(60);
    post(server.url("/a"), "a=1", "a");
    post(server.url("/b"), "b=1", "b");
    // Both connections must be open first, so that the shutdown has two requests in flight to
    // cancel.
    ASSERT_TRUE(waitUntil([&] { return server.acceptedCount() >= 2; }));

    HttpClient::destroyInstance();  // joins the worker well before the 60 s time-out
    engine::LogCapture log;
    // The posted completions outlast the client and run here, after it is gone.
    director().tick(1.0f / 60.0f);
    tickAFewMore();
    ASSERT_EQ(completions_.size(), 2u);
    for (const auto& done : completions_) {
        EXPECT_FALSE(done.succeeded);
        EXPECT_EQ(done.error, "cancelled");
    }
}

// Bad values are refused and the old ones kept. Two values through two setters give four log
// lines, and both time-outs stay at the 1 from SetUp.
TEST_F(HttpClientTest, TimeOutsMustBePositive) {
    engine::LogCapture log;
    for (const int bad : {0, -5}) {
        client()->setTimeoutForConnect(bad);
        client()->setTimeoutForRead(bad);
    }
    EXPECT_EQ(client()->getTimeoutForConnect(), 1);
    EXPECT_EQ(client()->getTimeoutForRead(), 1);
    EXPECT_EQ(log.lines().size(), 4u);
    // The next call creates a new instance with the defaults 10 and 30, so settings do not carry
    // over.
    HttpClient::destroyInstance();
    EXPECT_EQ(client()->getTimeoutForConnect(), 10);
    EXPECT_EQ(client()->getTimeoutForRead(), 30);
}

}  // namespace
