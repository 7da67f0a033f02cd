/*
 * Typed reads from a parsed reply, built on one member lookup: each reader tests the type before
 * it calls the getter, because RapidJSON's getters assert on a mismatch.
 */
#include "online/JsonFields.h"

namespace game {

const rapidjson::Value* jsonMember(const rapidjson::Value& object, const char* name) {
    if (!object.IsObject()) return nullptr;
    const auto found = object.FindMember(name);
    // The pointer leads into the document and is valid only while that document lives unchanged.
    return found == object.MemberEnd() ? nullptr : &found->value;
}

std::int32_t jsonInt(const rapidjson::Value& object, const char* name) {
    const rapidjson::Value* member = jsonMember(object, name);
    // 3000000000 reads as 0 here but whole through jsonUInt().
    return member && member->IsInt() ? member->GetInt() : 0;
}

std::uint32_t jsonUInt(const rapidjson::Value& object, const char* name) {
    const rapidjson::Value* member = jsonMember(object, name);
    return member && member->IsUint() ? member->GetUint() : 0u;
}

std::string jsonString(const rapidjson::Value& object, const char* name) {
    const rapidjson::Value* member = jsonMember(object, name);
    if (!member || !member->IsString()) return {};
    // The explicit length keeps text after an embedded NUL.
    return std::string(member->GetString(), member->GetStringLength());
}

const rapidjson::Value* jsonFirstObject(const rapidjson::Value& array) {
    if (!array.IsArray() || array.Empty() || !array[0].IsObject()) return nullptr;
    return &array[0];
}

}  // namespace game
