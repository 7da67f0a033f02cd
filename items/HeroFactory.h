#pragma once

#include <cstdint>

#include "core/GameConstants.h"
#include "items/HeroBlueprint.h"
#include "items/HeroRoll.h"

namespace game {

class CharObject;
class HeroObject;
class ItemObject;
class PlayerClass;

/// newHero's check argument: every caller forms it from mode, grade and hero type.
constexpr int newHeroCheck(int mode, int grade, int heroType) {
    const auto* k = constants::kNewHeroCheck;
    const std::uint32_t value = (k[0] * static_cast<std::uint32_t>(mode) + k[1]) * (k[2] * static_cast<std::uint32_t>(grade) + k[3]) +
                                k[4] * static_cast<std::uint32_t>(heroType);
    return static_cast<int>(value);
}

/// Makes every new hero: rolled from scratch or unpacked from a hero-link item, with a
/// serial unique among the owned heroes, its numbers written through the guarded hero
/// writer and sealed with its two check words.
class HeroFactory {
public:
    /// `bondTypes`: what the bonds of a hero rolled from scratch may link.
    explicit HeroFactory(PlayerClass& player, HeroRoll::BondTypes bondTypes = HeroRoll::BondTypes::Any)
        : player_(player), bondTypes_(bondTypes) {}

    /// `newHero`: none on a refusal (wrong mode, grade or check; a type of 0 or below;
    /// no definition while adding; a source item whose check words fail), nothing made.
    HeroObject* newHero(ItemObject* source, int heroType, int grade, int mode, int check, bool add);

    static bool isMode(int mode);

private:
    /// Writes the blueprint into the new hero; false when a guarded write is refused.
    bool write(HeroObject& hero, const HeroBlueprint& blueprint, CharObject& character) const;

    PlayerClass& player_;
    HeroRoll::BondTypes bondTypes_ = HeroRoll::BondTypes::Any;
};

}  // namespace game
