#pragma once

#include "items/UpcState.h"

namespace game {

class HeroObject;

/// Turns an AI or monster unit's level into strength (`updateHeroMon`). Owned heroes,
/// squad heroes on a map and ranked opponents' heroes are left alone. Every random
/// fraction is a fresh draw, in the order the rules list the values.
class MonsterScaling {
public:
    explicit MonsterScaling(UpcState& state) : state_(state) {}

    /// The element is not used.
    void updateHeroMon(HeroObject& hero, int element);

private:
    void scaleTroop(HeroObject& hero, int level);  ///< roles +-3, 20, 30, 40, 50
    void scaleElite(HeroObject& hero, int level);  ///< roles +-4
    void scaleBoss(HeroObject& hero, int level);   ///< roles +-10
    void scaleWeak(HeroObject& hero, int level);   ///< role 1
    void scaleMinor(HeroObject& hero, int level);  ///< role 2

    UpcState& state_;
};

}  // namespace game
