/*
 * Joins the common fields and a request's own parameters into one form-encoded string, with the
 * version field first and the key last. Each variable value passes through appendField, which adds
 * the separator, the name and the encoded value, so callers hand over raw text.
 */
#include "online/RequestBody.h"

#include "core/PlayerClass.h"
#include "online/ParaObject.h"
#include "online/WireText.h"

namespace game {
namespace {

constexpr std::string_view kVersionField = "vs=21";
constexpr std::string_view kFixedField = "&iosi=0";

void appendField(std::string& body, std::string_view name, std::string_view rawValue) {
    // Only the value is encoded; the separator is written unconditionally, so the body must
    // already hold kVersionField.
    body += '&';
    body += name;
    body += '=';
    body += urlEncode(rawValue);
}

}  // namespace

CommonFields CommonFields::of(const PlayerClass& player) {
    return {player.svid.get(), static_cast<std::int32_t>(player.gid.get()), player.deviceId, player.l.get()};
}

std::string buildRequestBody(const CommonFields& common, const std::vector<ParaObject*>& params,
                             std::string_view key) {
    std::string body(kVersionField);
    appendField(body, "svid", to_string2(common.svid));
    appendField(body, "ga", to_string2(common.gid));
    appendField(body, "imei", common.imei);
    appendField(body, "lang", to_string2(common.lang));
    body += kFixedField;
    for (const ParaObject* param : params) {
        if (!param) continue;
        appendField(body, param->getName(), param->getValue());
    }
    appendField(body, "key", key);
    return body;
}

}  // namespace game
