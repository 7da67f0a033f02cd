#pragma once

#include <string>

#include "engine/HttpRequest.h"

namespace engine {

/// What came back. The body and status are kept also when the request counts as failed.
class HttpResponse {
public:
    explicit HttpResponse(HttpRequest request) : request_(std::move(request)) {}

    const HttpRequest& getHttpRequest() const { return request_; }
    /// True when the transfer completed with an HTTP status of 200 to 299.
    bool isSucceed() const { return succeeded_; }
    /// 0 when no HTTP answer arrived (refused, timed out, cancelled).
    long getResponseCode() const { return responseCode_; }
    const std::string& getResponseData() const { return data_; }
    /// Short reason of a failure; empty on success.
    const std::string& getErrorBuffer() const { return error_; }

    void setSucceed(bool succeeded) { succeeded_ = succeeded; }
    void setResponseCode(long code) { responseCode_ = code; }
    void setResponseData(std::string data) { data_ = std::move(data); }
    std::string& mutableResponseData() { return data_; }
    void setErrorBuffer(std::string error) { error_ = std::move(error); }

private:
    HttpRequest request_;
    bool succeeded_ = false;
    long responseCode_ = 0;
    std::string data_;
    std::string error_;
};

}  // namespace engine
