#include "engine/HttpClient.h"

#include <curl/curl.h>

#include <array>
#include <unordered_map>
#include <vector>

#include "engine/Director.h"
#include "engine/Log.h"

namespace engine {
namespace {

constexpr const char* kTag = "HttpClient";
constexpr int kPollMilliseconds = 1000;  // a wake-up cuts this short on send and shutdown

std::unique_ptr<HttpClient>& instanceSlot() {
    static std::unique_ptr<HttpClient> instance;
    return instance;
}

void initCurlOnce() {
    static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (result != CURLE_OK) logError(kTag, "curl_global_init failed: %s", curl_easy_strerror(result));
}

}  // namespace

struct HttpClient::Job {
    std::shared_ptr<HttpResponse> response;
    unsigned long resetCount = 0;  // the Director run this request belongs to
    int connectTimeoutSeconds = 0;
    int totalTimeoutSeconds = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::array<char, CURL_ERROR_SIZE> errorText{};
    bool bodyTooLarge = false;

    ~Job() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }

    // Returning less than was offered makes curl abort the transfer.
    static std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* self) {
        Job& job = *static_cast<Job*>(self);
        std::string& body = job.response->mutableResponseData();
        const std::size_t bytes = size * count;
        if (bytes > kMaxBodyBytes - body.size()) {
            job.bodyTooLarge = true;
            return 0;
        }
        body.append(data, bytes);
        return bytes;
    }

    void fail(const std::string& reason) {
        response->setSucceed(false);
        response->setErrorBuffer(reason);
    }

    /// Prepares the transfer; false (with the reason set) when curl refuses it.
    bool configure() {
        easy = curl_easy_init();
        if (!easy) {
            fail("cannot create transfer");
            return false;
        }
        const HttpRequest& request = response->getHttpRequest();
        for (const std::string& line : request.getHeaders()) headers = curl_slist_append(headers, line.c_str());
        headers = curl_slist_append(headers, "Expect:");  // no 100-continue round trip for large bodies

        bool ok = curl_easy_setopt(easy, CURLOPT_URL, request.getUrl().c_str()) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutSeconds * 1000L) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, totalTimeoutSeconds * 1000L) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText.data()) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEDATA, this) == CURLE_OK;
        // A declared length past the limit is refused before any of the body arrives.
        ok = ok && curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBodyBytes)) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_PRIVATE, this) == CURLE_OK;
        if (request.getRequestType() == HttpRequestType::Post) {
            const std::string& body = request.getRequestData();  // lives as long as this job
            ok = ok && curl_easy_setopt(easy, CURLOPT_POST, 1L) == CURLE_OK;
            ok = ok && curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size())) == CURLE_OK;
            ok = ok && curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.data()) == CURLE_OK;
        } else {
            ok = ok && curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L) == CURLE_OK;
        }
        if (!ok) fail("cannot set up transfer");
        return ok;
    }

    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response->setResponseCode(status);
        if (bodyTooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            std::string().swap(response->mutableResponseData());  // give the memory back at once
            fail("reply body over " + std::to_string(kMaxBodyBytes) + " bytes");
        } else if (result != CURLE_OK) {
            fail(errorText[0] != '\0' ? std::string(errorText.data()) : curl_easy_strerror(result));
        } else if (status < 200 || status > 299) {
            fail("HTTP status " + std::to_string(status));
        } else {
            response->setSucceed(true);
            response->setErrorBuffer({});
        }
    }
};

HttpClient* HttpClient::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) slot.reset(new HttpClient());
    return slot.get();
}

void HttpClient::destroyInstance() { instanceSlot().reset(); }

HttpClient::HttpClient() { initCurlOnce(); }

HttpClient::~HttpClient() { stopWorker(); }

void HttpClient::setTimeoutForConnect(int seconds) {
    if (seconds <= 0) {
        logError(kTag, "connect time-out must be positive, kept %d s", getTimeoutForConnect());
        return;
    }
    const std::lock_guard lock(mutex_);
    connectTimeoutSeconds_ = seconds;
}

int HttpClient::getTimeoutForConnect() const {
    const std::lock_guard lock(mutex_);
    return connectTimeoutSeconds_;
}

void HttpClient::setTimeoutForRead(int seconds) {
    if (seconds <= 0) {
        logError(kTag, "read time-out must be positive, kept %d s", getTimeoutForRead());
        return;
    }
    const std::lock_guard lock(mutex_);
    totalTimeoutSeconds_ = seconds;
}

int HttpClient::getTimeoutForRead() const {
    const std::lock_guard lock(mutex_);
    return totalTimeoutSeconds_;
}

std::size_t HttpClient::getInFlightCount() const {
    const std::lock_guard lock(mutex_);
    return inFlight_;
}

void HttpClient::send(HttpRequest request) {
    auto job = std::make_unique<Job>();
    job->response = std::make_shared<HttpResponse>(std::move(request));
    job->resetCount = Director::getInstance()->getResetCount();
    {
        const std::lock_guard lock(mutex_);
        job->connectTimeoutSeconds = connectTimeoutSeconds_;
        job->totalTimeoutSeconds = totalTimeoutSeconds_;
        queued_.push_back(std::move(job));
        ++inFlight_;
        if (!worker_.joinable()) startWorker();
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void HttpClient::startWorker() {
    multi_ = curl_multi_init();
    worker_ = std::thread([this] { workerLoop(); });
}

void HttpClient::stopWorker() {
    {
        const std::lock_guard lock(mutex_);
        if (!worker_.joinable()) return;
        stopping_ = true;
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    worker_.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
    multi_ = nullptr;
}

void HttpClient::workerLoop() {
    CURLM* const multi = static_cast<CURLM*>(multi_);
    std::unordered_map<CURL*, std::unique_ptr<Job>> active;
    for (;;) {
        std::deque<std::unique_ptr<Job>> arrived;
        bool stopping = false;
        {
            const std::lock_guard lock(mutex_);
            arrived.swap(queued_);
            stopping = stopping_;
        }
        if (stopping) {
            for (auto& job : arrived) {
                job->fail("cancelled");
                deliver(std::move(job));
            }
            break;
        }
        for (auto& job : arrived) {
            if (!job->configure() || curl_multi_add_handle(multi, job->easy) != CURLM_OK) {
                if (job->response->getErrorBuffer().empty()) job->fail("cannot start transfer");
                deliver(std::move(job));
                continue;
            }
            CURL* const easy = job->easy;
            active.emplace(easy, std::move(job));
        }

        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* const easy = message->easy_handle;
            const CURLcode result = message->data.result;
            curl_multi_remove_handle(multi, easy);
            auto found = active.find(easy);
            if (found == active.end()) continue;
            std::unique_ptr<Job> job = std::move(found->second);
            active.erase(found);
            job->finish(result);
            deliver(std::move(job));
        }
        curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
    for (auto& [easy, job] : active) {
        curl_multi_remove_handle(multi, easy);
        job->fail("cancelled");
        deliver(std::move(job));
    }
}

void HttpClient::deliver(std::unique_ptr<Job> job) {
    std::shared_ptr<HttpResponse> response = std::move(job->response);
    const unsigned long resetCount = job->resetCount;
    job.reset();  // the transfer's handles go now, on the worker
    Director::getInstance()->post([response, resetCount] {
        const HttpRequest& request = response->getHttpRequest();
        if (Director::getInstance()->getResetCount() != resetCount) {
            logDebug(kTag, "dropped completion of '%s' sent before a reset", request.getTag().c_str());
            return;
        }
        if (!response->isSucceed())
            logError(kTag, "'%s' failed: %s", request.getTag().c_str(), response->getErrorBuffer().c_str());
        if (const auto& callback = request.getResponseCallback()) callback(HttpClient::getInstance(), response.get());
    });
    const std::lock_guard lock(mutex_);
    --inFlight_;
}

}  // namespace engine
