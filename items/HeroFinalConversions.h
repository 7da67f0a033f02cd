#pragma once

#include "items/UpcState.h"

namespace game {

class HeroObject;

/// The percentage step and the final conversions and limits of a recomputation.
class HeroFinalConversions {
public:
    static constexpr int kLuckCap = 110;
    static constexpr int kExperienceBonusCap = 200;
    static constexpr int kRestraintBonusCap = 20;
    static constexpr int kManaShieldCap = 90;

    /// `updatePer`: x := truncate(float(p x x) / 100 + float(x)) for each accumulator.
    static void updatePer(HeroObject& hero, const UpcState& state);
    /// Move speed, attack intervals, water effect step and the caps, in that order.
    static void convert(HeroObject& hero);
    /// False when experience bonus or luck is still above its cap.
    static bool passesFinalGuard(const HeroObject& hero);

    static int moveSpeed(int speed);
    /// Attack interval of a speed; hero type 6 has fixed intervals instead.
    static int attackInterval(int speed);
    static int waterEffectStep(int chance);
};

}  // namespace game
