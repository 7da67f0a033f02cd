#pragma once

#include <array>

#include "core/HeroObject.h"
#include "items/UpcState.h"

namespace game {

/// The calculator's reset step: the hero's own set groups, the reset values of every
/// derived value (by the hero's element where they depend on it) and the self-check
/// that the cells really hold them.
class HeroReset {
public:
    struct OwnSets {
        int firstGroup = 0;
        std::array<int, UpcState::kOwnGroups> pieceCounts{};
    };

    /// Own set groups of a hero type; group 0 and counts of 10 for types outside 1-35.
    static OwnSets ownSetsFor(int heroType);
    /// Whether the reset self-check completed (later steps refuse to run otherwise).
    static bool isGuardComplete(const UpcState& state);

    explicit HeroReset(UpcState& state) : state_(state) {}

    /// `resetHero`: false when the self-check fails.
    bool resetHero(HeroObject& hero, bool buildSkills, int element);

private:
    bool readsBack(const HeroObject& hero, int element, bool elementGroup) const;
    /// `checkchan`: the guard sum over the reset cells against the element's total.
    bool checkchan(const HeroObject& hero, int element);

    UpcState& state_;
};

}  // namespace game
