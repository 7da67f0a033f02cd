#pragma once

#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "core/CharObject.h"

namespace game {

/// The stored form of a storage chest that holds nothing: no items, then the closing `a2`
/// with the empty sum, the character's `idr` and the chest's write counter, as a write of
/// an empty chest leaves it, so the chest reader accepts it as empty.
class EmptyChest {
public:
    /// The chest's document, for a writer that seals it itself.
    static void build(pugi::xml_document& document, const CharObject& character, int counter);
    static std::string sealed(const CharObject& character, int counter, std::string_view key);
};

}  // namespace game
