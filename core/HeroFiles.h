#pragma once

#include <cstddef>

#include <pugixml.hpp>

#include "core/PlayerClass.h"

namespace game {

/// The three hero container files: kind 0 the squad file (up to five heroes with a
/// formation slot, then `a3` with the card-slot items), kind 1 the first 30 heroes
/// outside the squad, kind 2 the rest. Each hero comes with its worn items, the skills
/// its type owns and its bonds; each file ends with `a2`.
class HeroFiles {
public:
    static constexpr int kSquadFile = 0;
    static constexpr int kSecondFile = 1;
    static constexpr int kThirdFile = 2;
    static constexpr int kSquadHeroes = 5;
    static constexpr int kSecondFileHeroes = 30;

    /// The file of `kind`, scanning the hero list from `start`; `nextStart` receives
    /// where the next file's scan begins. Kinds other than 0-2 give an empty document.
    static pugi::xml_document build(const PlayerClass& player, int kind, std::size_t start, std::size_t* nextStart = nullptr);
    /// The root's saveHeroOpen: writes the file of `kind`, then the next kind's, so
    /// (0, 0) writes all three; any other kind writes nothing.
    static bool save(PlayerClass& player, int kind, std::size_t start);
};

}  // namespace game
