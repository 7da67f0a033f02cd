#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

/// One parsed server reply: type code `t`, error code `e`, the message "m" and the payload
/// "ct"."a" (the integer 0 when the reply has none). It owns the parsed document, so the
/// payload lives exactly as long as this object; a handler that keeps reply data copies it.
class ReceiveObject {
public:
    /// Deepest nesting of arrays and objects a reply may have; the server's use two or three.
    static constexpr int kMaxNesting = 64;

    /// Null when the body is no reply at all: empty (up to its first zero byte), an HTML page
    /// ("<html>" or "<!DOCT" at the start), nested past kMaxNesting, not JSON, or JSON whose
    /// top level is no object.
    static std::unique_ptr<ReceiveObject> parse(std::string_view body);

    int getT() const { return t_; }
    int getE() const { return e_; }
    const std::string& getMessage() const { return message_; }
    /// Any JSON value; in practice an array of objects.
    const rapidjson::Value& getPayload() const { return payload_; }

    // --- members of the payload's first element, read as the handlers do
    /// The first element when the payload is an array starting with an object; else null.
    const rapidjson::Value* getFirst() const;
    /// Members of the first element; 0 or "" when it or the member is missing or of another type.
    std::int32_t firstInt(const char* name) const;
    std::uint32_t firstUInt(const char* name) const;
    std::string firstString(const char* name) const;

    // --- the request this reply answers, for handlers that must match it to what they await
    using Sent = std::vector<std::pair<std::string, std::string>>;
    void setSent(Sent sent) { sent_ = std::move(sent); }
    /// A number the request sent under `name`; `fallback` when it sent none (a reply fed in
    /// without a request) or the value is no number.
    std::int32_t sentInt(const char* name, std::int32_t fallback) const;

    ReceiveObject(const ReceiveObject&) = delete;
    ReceiveObject& operator=(const ReceiveObject&) = delete;

private:
    ReceiveObject() = default;

    int t_ = 0;
    int e_ = 0;
    std::string message_;
    rapidjson::Document document_;
    Sent sent_;
    rapidjson::Value payload_{0};  // allocated in document_'s pool
};

}  // namespace game
