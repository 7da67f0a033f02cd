#include "online/ReceiveObject.h"

#include <charconv>

#include "online/JsonFields.h"

namespace game {
namespace {

/// The first six characters of an HTML error page; shorter bodies are not tested.
bool looksLikeHtml(std::string_view text) {
    return text.size() >= 6 && (text.substr(0, 6) == "<html>" || text.substr(0, 6) == "<!DOCT");
}

/// Whether arrays and objects nest no deeper than `limit` (brackets inside strings do not
/// count). The parser itself is iterative, but handlers walk and copy payloads recursively.
bool nestsWithin(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

}  // namespace

std::unique_ptr<ReceiveObject> ReceiveObject::parse(std::string_view body) {
    // The body is handed on as text, so it ends at its first zero byte.
    const std::string_view text = body.substr(0, body.find('\0'));
    if (text.empty() || looksLikeHtml(text) || !nestsWithin(text, kMaxNesting)) return nullptr;

    std::unique_ptr<ReceiveObject> reply(new ReceiveObject());
    rapidjson::Document& document = reply->document_;
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (document.HasParseError() || !document.IsObject()) return nullptr;

    reply->t_ = jsonInt(document, "t");
    reply->e_ = jsonInt(document, "e");
    reply->message_ = jsonString(document, "m");
    if (document.HasMember("ct") && document["ct"].IsObject()) {
        rapidjson::Value& container = document["ct"];
        if (container.HasMember("a")) reply->payload_ = std::move(container["a"]);
    }
    return reply;
}

const rapidjson::Value* ReceiveObject::getFirst() const { return jsonFirstObject(payload_); }

std::int32_t ReceiveObject::firstInt(const char* name) const {
    const rapidjson::Value* first = getFirst();
    return first ? jsonInt(*first, name) : 0;
}

std::uint32_t ReceiveObject::firstUInt(const char* name) const {
    const rapidjson::Value* first = getFirst();
    return first ? jsonUInt(*first, name) : 0u;
}

std::string ReceiveObject::firstString(const char* name) const {
    const rapidjson::Value* first = getFirst();
    return first ? jsonString(*first, name) : std::string();
}

std::int32_t ReceiveObject::sentInt(const char* name, std::int32_t fallback) const {
    for (const auto& [key, value] : sent_) {
        if (key != name) continue;
        std::int32_t number = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        return error == std::errc() && end == value.data() + value.size() ? number : fallback;
    }
    return fallback;
}

}  // namespace game
