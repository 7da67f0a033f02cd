#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

/// Signed decimal text of a number, as the server reads it: no grouping, no leading zeros.
/// Unsigned values (`ht`, `tcreate1`) are cast first, so 2^31 and above show negative.
/// The root's to_stringgct2 is this same rule.
std::string to_string2(std::int32_t value);

/// Percent-encoding of one request value: letters, digits and "-._~" stay, every other
/// byte becomes "%XX" with uppercase hex (a space is %20, never "+").
std::string urlEncode(std::string_view text);

}  // namespace game
