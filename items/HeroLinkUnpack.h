#pragma once

#include <optional>

#include "items/HeroBlueprint.h"

namespace game {

class CharObject;
class ItemObject;

/// Reads the hero a hero-link item carries: main type and grade (line 2), skills
/// (values of lines 3-7), up to three bonds (further types packed in line 3's code,
/// their bonuses in lines 4-6) and four potentials (digits of line 7's code).
class HeroLinkUnpack {
public:
    /// None when the item's check words do not match.
    static std::optional<HeroBlueprint> unpack(ItemObject& item, const CharObject& character);
};

}  // namespace game
