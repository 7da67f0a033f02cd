#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <string>

namespace game {

// Reading members of a server reply. The reply is outside input: a member that is missing
// or of another JSON type reads as its default, and nothing here asserts.

/// The member of that name when `object` is an object that holds it; else null.
const rapidjson::Value* jsonMember(const rapidjson::Value& object, const char* name);
/// The integer member, 0 when missing, not an integer or outside 32 bits.
std::int32_t jsonInt(const rapidjson::Value& object, const char* name);
/// The unsigned integer member, 0 when missing, not an integer or outside 0 .. 2^32-1.
std::uint32_t jsonUInt(const rapidjson::Value& object, const char* name);
/// The string member, "" when missing or not a string.
std::string jsonString(const rapidjson::Value& object, const char* name);
/// The first element of `array` when it is an array whose first element is an object; else null.
const rapidjson::Value* jsonFirstObject(const rapidjson::Value& array);

}  // namespace game
