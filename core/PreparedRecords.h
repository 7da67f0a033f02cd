#pragma once

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "core/CharObject.h"
#include "core/HeroObject.h"
#include "core/ItemObject.h"

namespace game {

/// Records made whole without playing: for prepared data folders (datatool make-character)
/// and the tests, which call the same code. Every number goes through the guarded
/// writers and each record ends with fresh check words, so the game takes them as its own.

/// A hero's numbers; the rest of the record stays as a new hero has it.
struct HeroSpec {
    int type = 1;
    int serial = 1;
    int slot = 0;
    int level = 1;
    int grade = 1;
    int rebirth = 0;
    int experience = 0;
    int star = 0;
    std::array<int, 4> potential{};
    std::array<int, 4> points{};
    std::array<int, 2> bonus{};
    std::array<int, 8> meridians{};
    std::vector<std::pair<int, int>> skills{};  ///< (id, level)
    std::vector<std::array<int, 3>> bonds{};    ///< (linked type, kind, value)
};

/// Silver of a new character: 10 ten-thousands and 5000.
inline constexpr int kPreparedSilver = 105000;

/// A character as creation leaves it (character id 1): keys first, then every guarded
/// value, the currency checks and the check words. `silver` in units (ten-thousands x 10000 + rest).
std::unique_ptr<CharObject> makeSavedCharacter(int level, int premium, int silver = kPreparedSilver);

/// A hero with every guarded value set through the hero accessors, its skills, bonds and
/// worn items, and fresh check words.
HeroObject* makeHero(CharObject& character, const HeroSpec& spec, const std::vector<ItemObject*>& worn = {});

}  // namespace game
