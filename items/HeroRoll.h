#pragma once

#include <array>
#include <vector>

#include "items/HeroBlueprint.h"

namespace game {

class PlayerClass;

/// Rolls a new hero from scratch: four potentials, up to three bonds with other hero
/// types, and up to five skills of its type. Draws come in that order.
class HeroRoll {
public:
    static constexpr int kMostSkills = 5;
    static constexpr int kFixedMode = 20;  ///< fixes the potentials and narrows the skill lists

    explicit HeroRoll(const PlayerClass& player) : player_(player) {}

    /// `typeHasDefinition` decides the skill candidates: the type's own skills, or
    /// those of every hero type of the hero's element.
    HeroBlueprint roll(int heroType, int grade, int mode, int element, bool typeHasDefinition) const;

    /// How many skills follow the first: by a percentile for modes 1, 3 and 10 (one
    /// draw), 4 without a draw for 15 and 20.
    static int furtherSkills(int mode);

private:
    static std::array<int, 4> rollPotentials(int grade, int mode);
    std::vector<HeroBlueprint::Bond> rollBonds(int heroType, int grade) const;
    std::vector<int> rollSkills(int heroType, int mode, int element, bool typeHasDefinition) const;

    const PlayerClass& player_;
};

}  // namespace game
