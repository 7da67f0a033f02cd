#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class HttpClient;
class HttpResponse;

enum class HttpRequestType { Get, Post };

/// One request as handed to HttpClient::send; the client keeps its own copy until the
/// completion callback has returned.
class HttpRequest {
public:
    using Callback = std::function<void(HttpClient* client, HttpResponse* response)>;

    void setUrl(std::string url) { url_ = std::move(url); }
    const std::string& getUrl() const { return url_; }
    void setRequestType(HttpRequestType type) { type_ = type; }
    HttpRequestType getRequestType() const { return type_; }
    /// The POST body, sent byte for byte (no terminating zero).
    void setRequestData(std::string_view bytes) { data_.assign(bytes); }
    void setRequestData(const char* bytes, std::size_t length) { data_.assign(bytes, length); }
    const std::string& getRequestData() const { return data_; }
    /// Extra header lines, each "Name: value".
    void setHeaders(std::vector<std::string> headers) { headers_ = std::move(headers); }
    const std::vector<std::string>& getHeaders() const { return headers_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    const std::string& getTag() const { return tag_; }
    /// Observed only; the sender keeps what it points at alive until the callback ran.
    void setUserData(void* userData) { userData_ = userData; }
    void* getUserData() const { return userData_; }
    /// Runs once on the main thread when the request has finished, failed or timed out.
    void setResponseCallback(Callback callback) { callback_ = std::move(callback); }
    const Callback& getResponseCallback() const { return callback_; }

private:
    std::string url_;
    HttpRequestType type_ = HttpRequestType::Post;
    std::string data_;
    std::vector<std::string> headers_;
    std::string tag_;
    void* userData_ = nullptr;
    Callback callback_;
};

}  // namespace engine
