/*
 * Rescales a hero's stat cells for its battle role and level, then gives it a random weapon look.
 * updateHeroMon is the entry: it leaves some roles untouched and hands the others to one of five
 * scalers, which pick a level band and change the cells in place through the small helpers. New
 * attacks and life are worked out from the present ones, so a second run on the same hero would
 * scale it again. Random fractions are drawn in code order, so moving a step that draws changes
 * what later steps roll.
 */
#include "items/MonsterScaling.h"

#include <array>
#include <cstdlib>

#include "core/FieldCodes.h"
#include "core/HeroObject.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "items/HeroStatCells.h"
#include "items/UpcDecoder.h"

namespace game {
namespace {

using S = HeroStat;

constexpr int kLookCount = 35;
constexpr int kLookVariant = 10;
constexpr int kManaRegen = 5;
constexpr int kBossLifeRegen = 2;

float r() { return RandomDraws::fraction(); }
int trunc(float value) { return RandomDraws::truncate(value); }
float f(int value) { return static_cast<float>(value); }

int get(const HeroObject& hero, S stat) { return statOf(hero, stat); }
void set(HeroObject& hero, S stat, int value) { hero.stat(stat).set(value); }

void addAttacks(HeroObject& hero, int amount) {
    addStat(hero, S::InnerAttack, amount);
    addStat(hero, S::OuterAttack, amount);
}

/// Each resistance in turn: base + spread x r, one draw each.
void rollResistances(HeroObject& hero, float base, float spread) {
    // The old resistance is replaced, not raised; base 20 and spread 5 with a fraction of 0.5 give
    // 22.5, stored as 22.
    for (int k = 1; k <= kElementCount; ++k) set(hero, resistanceStat(k), trunc(base + spread * r()));
}

void setResistances(HeroObject& hero, int value) {
    for (int k = 1; k <= kElementCount; ++k) set(hero, resistanceStat(k), value);
}

/// Inner speed, then outer speed: speed + base + spread x r, one draw each.
void raiseSpeeds(HeroObject& hero, float base, float spread) {
    for (const S speed : {S::InnerAttackSpeed, S::OuterAttackSpeed}) set(hero, speed, trunc(f(get(hero, speed)) + base + spread * r()));
}

void multiplyPrecision(HeroObject& hero, int factor) {
    for (const S stat : {S::CritChance, S::Accuracy, S::Dodge}) set(hero, stat, wrapMul(get(hero, stat), factor));
}

// Adds 150 to 400 plus two per level: 1000 mana at level 60 with a fraction of 0.5 becomes 1000 +
// 150 + 125 + 120 = 1395.
void raiseMana(HeroObject& hero, int level) {
    set(hero, S::MaxMana, trunc(f(get(hero, S::MaxMana)) + 150.0f + 250.0f * r() + f(wrapMul(2, level))));
}

void rollTurnRegeneration(HeroObject& hero) {
    set(hero, S::LifeRegenPerTurn, trunc(5.0f + 10.0f * r()));
    set(hero, S::ManaRegenPerTurn, trunc(5.0f + 10.0f * r()));
}

/// Speed raise of the top band (level 75 and more) of elites and bosses.
struct SpeedStep {
    float base;
    float spread;
};
// Both callers come here from level 75 up, so the first case covers 75 to 79.
SpeedStep topSpeedStep(int level) {
    if (level < 80) return {20.0f, 10.0f};
    if (level < 90) return {25.0f, 10.0f};
    if (level < 100) return {30.0f, 15.0f};
    return {35.0f, 20.0f};
}

/// value := truncate(factor x value + perLevel x L) in single precision.
void scaleStat(HeroObject& hero, S stat, float factor, int perLevel, int level) {
    set(hero, stat, trunc(factor * f(get(hero, stat)) + f(wrapMul(perLevel, level))));
}

bool isTroopRole(int magnitude) {
    constexpr std::array<int, 5> kTroops{3, 20, 30, 40, 50};
    for (const int role : kTroops) {
        if (role == magnitude) return true;
    }
    return false;
}

}  // namespace

void MonsterScaling::updateHeroMon(HeroObject& hero, int /*element*/) {
    const int role = hero.battleRole.get();
    if (role == 0 || role == HeroObject::kBattleRoleSquad || role == HeroObject::kBattleRoleRanked) return;
    const int level = state_.decoder.heroValue(hero, HeroRead::Level);
    // Troops, elites and bosses match by magnitude, roles 1 and 2 by the signed value, so a hero
    // with role -1 or -2 is not scaled.
    const int magnitude = std::abs(role);
    if (isTroopRole(magnitude)) {
        scaleTroop(hero, level);
    } else if (magnitude == 4) {
        scaleElite(hero, level);
    } else if (magnitude == 10) {
        scaleBoss(hero, level);
    } else if (role == 1) {
        scaleWeak(hero, level);
    } else if (role == 2) {
        scaleMinor(hero, level);
    }
    if (state_.player->heroDefs.objectForKey(hero.a.get()) == nullptr) return;
    const int look = trunc(f(kLookCount) * r());
    // A result of 0 becomes 35, so the looks run from 1 to 35; a fraction of 0.5 gives 17.
    hero.weaponLookId.set(look == 0 ? kLookCount : look);
    hero.weaponLookVariant.set(kLookVariant);
}

void MonsterScaling::scaleTroop(HeroObject& hero, int level) {
    const float l = f(level);
    // Amounts grow with both band and level: level 30 adds 4 x 30 = 120 to both attacks and 8 x 30
    // = 240 to life, and rolls resistances from 30 up.
    if (level <= 24) {
        addAttacks(hero, wrapMul(3, level));
        addStat(hero, S::MaxLife, wrapMul(5, level));
        rollResistances(hero, l, 5.0f);
    } else if (level <= 49) {
        addAttacks(hero, wrapMul(4, level));
        addStat(hero, S::MaxLife, wrapMul(8, level));
        rollResistances(hero, l, 10.0f);
    } else {
        addAttacks(hero, wrapMul(5, level));
        addStat(hero, S::MaxLife, wrapMul(11, level));
        // This band draws speeds before resistances, the reverse of scaleElite; swapping them
        // would give the rolls different fractions.
        raiseSpeeds(hero, 25.0f, 20.0f);
        multiplyPrecision(hero, 2);
        set(hero, S::ManaRegenPerSecond, kManaRegen);
        rollResistances(hero, 60.0f, 5.0f);
    }
    raiseMana(hero, level);
    rollTurnRegeneration(hero);
}

void MonsterScaling::scaleElite(HeroObject& hero, int level) {
    if (level <= 24) {
        addAttacks(hero, wrapMul(3, level));
        addStat(hero, S::MaxLife, wrapMul(10, level));
        rollResistances(hero, f(level) + 1.0f, 2.0f);
    } else if (level <= 49) {
        addAttacks(hero, wrapMul(5, level));
        addStat(hero, S::MaxLife, wrapMul(15, level));
        rollResistances(hero, f(level), 10.0f);
        multiplyPrecision(hero, 2);
        raiseSpeeds(hero, 10.0f, 10.0f);
    } else if (level <= 74) {
        addAttacks(hero, wrapMul(7, level));
        addStat(hero, S::MaxLife, wrapMul(20, level));
        rollResistances(hero, 60.0f, 5.0f);
        multiplyPrecision(hero, 2);
        raiseSpeeds(hero, 15.0f, 10.0f);
    } else {
        // At level 80 attacks gain 720, life 2000 and speeds 25 to 35, while precision is
        // multiplied by 5 instead of 2.
        addAttacks(hero, wrapMul(9, level));
        addStat(hero, S::MaxLife, wrapMul(25, level));
        rollResistances(hero, 65.0f, 10.0f);
        multiplyPrecision(hero, 5);
        const SpeedStep step = topSpeedStep(level);
        raiseSpeeds(hero, step.base, step.spread);
    }
    raiseMana(hero, level);
    set(hero, S::ManaRegenPerSecond, kManaRegen);
    rollTurnRegeneration(hero);
}

void MonsterScaling::scaleBoss(HeroObject& hero, int level) {
    if (level <= 24) {
        addAttacks(hero, wrapMul(5, level));
        // Bosses multiply the value they have and then add the level's share: 1000 life at level
        // 20 becomes 2 x 1000 + 5 x 20 = 2100. Mana goes the same way, so raiseMana is not called
        // for them.
        scaleStat(hero, S::MaxLife, 2.0f, 5, level);
        scaleStat(hero, S::MaxMana, 2.0f, 5, level);
    } else if (level <= 49) {
        addAttacks(hero, wrapMul(8, level));
        scaleStat(hero, S::MaxLife, 3.0f, 15, level);
        scaleStat(hero, S::MaxMana, 3.0f, 15, level);
    } else if (level <= 74) {
        scaleStat(hero, S::InnerAttack, 1.3f, 10, level);
        scaleStat(hero, S::OuterAttack, 1.3f, 10, level);
        scaleStat(hero, S::MaxLife, 4.0f, 25, level);
        scaleStat(hero, S::MaxMana, 4.0f, 25, level);
        multiplyPrecision(hero, 2);
        raiseSpeeds(hero, 10.0f, 10.0f);
    } else {
        scaleStat(hero, S::InnerAttack, 1.5f, 12, level);
        scaleStat(hero, S::OuterAttack, 1.5f, 12, level);
        scaleStat(hero, S::MaxLife, 5.0f, 35, level);
        scaleStat(hero, S::MaxMana, 5.0f, 35, level);
        multiplyPrecision(hero, 5);
        const SpeedStep step = topSpeedStep(level);
        raiseSpeeds(hero, step.base, step.spread);
    }
    set(hero, S::LifeRegenPerSecond, kBossLifeRegen);
    set(hero, S::ManaRegenPerSecond, kManaRegen);
    // Resistance has cut-offs of its own at 34 and 64, apart from the stat bands: a level 50 boss
    // rolls from 60, a level 70 boss from 70.
    const float base = level <= 34 ? 50.0f : level <= 64 ? 60.0f : 70.0f;
    rollResistances(hero, base, 10.0f);
    rollTurnRegeneration(hero);
}

void MonsterScaling::scaleWeak(HeroObject& hero, int level) {
    // Attacks := (attack + offset) / divisor + 1; life scaled or raised by the band.
    struct Band {
        // Inclusive upper level. Rows must rise, since the first row that fits wins, and the last
        // holds the largest int so that a row is found for any level.
        int upTo;
        int divisor;
        bool addsLevel;
        // Read only in rows whose lifePerLevel is 0.
        float lifeFactor;
        int lifePerLevel;
    };
    constexpr std::array<Band, 5> kBands{{
        {9, 10, false, 0.5f, 0}, {29, 8, false, 0.75f, 0}, {59, 6, true, 1.0f, 1}, {79, 4, true, 1.0f, 2}, {0x7fffffff, 2, true, 1.0f, 3},
    }};
    const Band* band = &kBands.back();
    for (const Band& candidate : kBands) {
        if (level <= candidate.upTo) {
            band = &candidate;
            break;
        }
    }
    for (const S attack : {S::InnerAttack, S::OuterAttack}) {
        // Level 40 with attack 200 gives (200 + 40) / 6 + 1 = 41; level 20 leaves the level out
        // and gives 200 / 8 + 1 = 26.
        const int base = band->addsLevel ? wrapAdd(get(hero, attack), level) : get(hero, attack);
        set(hero, attack, base / band->divisor + 1);
    }
    if (band->lifePerLevel == 0) {
        set(hero, S::MaxLife, trunc(band->lifeFactor * f(get(hero, S::MaxLife))));
    } else {
        addStat(hero, S::MaxLife, wrapMul(band->lifePerLevel, level));
    }
    // Rises by one every five levels, from 1 at level 0 to 30 at level 149, then jumps to 35. No
    // fraction is drawn.
    setResistances(hero, level >= 150 ? 35 : level / 5 + 1);
}

void MonsterScaling::scaleMinor(HeroObject& hero, int level) {
    if (level <= 49) {
        // Whole-number division after the level is added: attack 100 becomes 130 / 2 = 65 at level
        // 30 and 120 / 4 = 30 at level 20.
        const int divisor = level <= 24 ? 4 : 2;
        for (const S attack : {S::InnerAttack, S::OuterAttack}) set(hero, attack, wrapAdd(get(hero, attack), level) / divisor);
        addStat(hero, S::MaxLife, wrapMul(level <= 24 ? 1 : 2, level));
        setResistances(hero, level / 3 + 1);
    } else if (level <= 99) {
        addAttacks(hero, level);
        addStat(hero, S::MaxLife, wrapMul(3, level));
        setResistances(hero, level / 3 + 1);
    } else {
        addAttacks(hero, wrapMul(2, level));
        addStat(hero, S::MaxLife, wrapMul(4, level));
        // This band alone rolls its resistances; below it they are level / 3 + 1, which is 34 at
        // level 99.
        rollResistances(hero, 40.0f, 15.0f);
    }
    raiseMana(hero, level);
}

}  // namespace game
