#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"

namespace engine {

/// Sends HTTP requests from one worker thread that keeps any number of transfers in flight
/// (libcurl multi), and delivers each completion on the main thread through
/// Director::post, so it runs at the start of the next frame. Every request gets exactly
/// one completion: answered, refused, timed out or cancelled at shutdown. A completion
/// whose Director was reset after the send is dropped, since its owner is gone.
class HttpClient {
public:
    /// A reply body past this many bytes fails the request as a transfer error.
    static constexpr std::size_t kMaxBodyBytes = 4 * 1024 * 1024;

    static HttpClient* getInstance();
    /// Cancels what is in flight and joins the worker; the next getInstance starts afresh.
    static void destroyInstance();

    /// Main thread. Takes the request over; the worker starts on the first send.
    void send(HttpRequest request);

    // --- time-outs in seconds, used by requests sent afterwards
    void setTimeoutForConnect(int seconds);
    int getTimeoutForConnect() const;
    /// Limit on the whole transfer, connection included.
    void setTimeoutForRead(int seconds);
    int getTimeoutForRead() const;

    /// Requests sent whose completion has not been posted yet.
    std::size_t getInFlightCount() const;

    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient();

private:
    struct Job;
    HttpClient();
    void startWorker();
    void stopWorker();
    void workerLoop();
    void deliver(std::unique_ptr<Job> job);

    mutable std::mutex mutex_;
    std::deque<std::unique_ptr<Job>> queued_;
    std::size_t inFlight_ = 0;
    bool stopping_ = false;
    int connectTimeoutSeconds_ = 10;
    int totalTimeoutSeconds_ = 30;
    void* multi_ = nullptr;  // CURLM*, owned by the worker once started
    std::thread worker_;
};

}  // namespace engine
