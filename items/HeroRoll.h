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

    /// The hero types a rolled bond may link, besides never the hero's own.
    enum class BondTypes {
        Any,
        /// A summon result keeps the first two linked types in two decimal digits each of
        /// one word (the third above them, unbounded): bonds 1 and 2 link types below 100.
        SummonWord,
    };
    static constexpr int kMostPackedBondType = 99;
    static constexpr int kPackedBonds = 2;

    explicit HeroRoll(const PlayerClass& player, BondTypes bondTypes = BondTypes::Any)
        : player_(player), bondTypes_(bondTypes) {}

    /// `typeHasDefinition` decides the skill candidates: the type's own skills, or
    /// those of every hero type of the hero's element.
    HeroBlueprint roll(int heroType, int grade, int mode, int element, bool typeHasDefinition) const;

    /// How many skills follow the first: by a percentile for modes 1, 3 and 10 (one
    /// draw), 4 without a draw for 15 and 20.
    static int furtherSkills(int mode);

private:
    static std::array<int, 4> rollPotentials(int grade, int mode);
    std::vector<HeroBlueprint::Bond> rollBonds(int heroType, int grade) const;
    /// Whether bond `index` (0-based) may link `type`.
    bool mayLink(int index, int type) const;
    std::vector<int> rollSkills(int heroType, int mode, int element, bool typeHasDefinition) const;

    const PlayerClass& player_;
    BondTypes bondTypes_ = BondTypes::Any;
};

}  // namespace game
