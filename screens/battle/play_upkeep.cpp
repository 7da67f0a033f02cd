// The per-tick upkeep of every unit on the map: buffs run down, regeneration, the timed
// regeneration of the player's potions, status effects and poison; then reinforcements.
#include <algorithm>

#include "battle/CombatStats.h"
#include "battle/HeroClass.h"
#include "battle/MapClass.h"
#include "battle/PlayProcess.h"
#include "battle/UnitBuffs.h"
#include "core/HeroObject.h"
#include "core/HotroObject.h"
#include "core/MonterObject.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "core/RuneClass.h"
#include "core/WorldObject.h"
#include "engine/SkeletonAnimation.h"
#include "screens/battle/play.h"

namespace game {
namespace {

constexpr int kPoisoned = 2;
constexpr int kStunned = 3;
// Share of the maximum added per tick while timed regeneration runs: a maximum of 1000 gives 50.
constexpr float kTimedRegenShare = 0.05f;
const engine::Color3B kWhite{255, 255, 255};
// Reinforcements: the wait in ticks, the side sizes that shorten or lengthen it, the level
// above which none is kept, and the most units the side is filled up to.
constexpr int kReinforceWait = 2;
constexpr std::size_t kFewEnemies = 3;
constexpr std::size_t kManyEnemies = 7;
constexpr int kNoWaitAboveLevel = 100;
constexpr std::size_t kMostReinforced = 5;

// Statuses whose end puts the figure back to normal speed in runStatus.
bool slowsFigure(int status) { return status == 1 || status == 3 || status == 4; }

// A unit without a hero reads 0 for every stat, which skips its regeneration steps.
int heroStat(const MonterObject& unit, HeroStat stat) { return unit.hero ? unit.hero->stat(stat).get() : 0; }

}  // namespace

// Goes through the enemies first, then the player's units, and stops at once with End when a death
// ends the battle or the screen is leaving.
play::Tick play::runUpkeep() {
    MapClass& map = *mapClass_;
    for (const bool enemySide : {true, false}) {
        engine::RefVector<MonterObject>& units = enemySide ? map.enemyUnits : map.playerUnits;
        for (std::size_t i = 0; i < units.size(); ++i) {
            // Holds a reference, so the unit stays valid even if its death takes it out of the
            // list.
            const engine::RefPtr<MonterObject> unit = units.at(i);
            if (unit->unitId.get() == 0) continue;
            cursorUnit_ = unit;
            bool ended = false;
            const bool died = upkeepUnit(*unit, enemySide, ended);
            // mapClass_ is tested again because a death can end the battle; once it is gone, the
            // map reference above must not be used.
            if (ended || leaving_ || !mapClass_) {
                cursorUnit_.reset();
                return Tick::End;
            }
            // The unit that moved into the dead one's place is not skipped.
            if (died && i < units.size() && units.at(i) != unit.get()) --i;
        }
    }
    cursorUnit_.reset();
    return Tick::Go;
}

// Returns true when the unit died; ended then tells whether that death also ended the battle.
// Buffs run first, so the stats read below no longer include those that expire on this tick.
bool play::upkeepUnit(MonterObject& unit, bool enemySide, bool& ended) {
    runBuffs(unit, enemySide);
    // Read before runStatus counts the stun down, so the tick that ends a stun still gives no
    // regeneration.
    const bool stunned = unit.statusEffect.get() == kStunned;
    const int maxHp = heroStat(unit, HeroStat::MaxLife);
    const int maxMp = heroStat(unit, HeroStat::MaxMana);
    const int hpRegen = heroStat(unit, HeroStat::LifeRegenPerSecond);
    const int mpRegen = heroStat(unit, HeroStat::ManaRegenPerSecond);
    // Deaths from negative regeneration are reported with killer id 0 and no killer.
    const auto dies = [&]() {
        ended = monterIsDied(0, nullptr, &unit, enemySide);
        return true;
    };
    if (enemySide) {
        if (!stunned && regenPhase_ == 0) {
            if (hpRegen != 0) {
                // Regeneration can be negative: life 5 with -8 gives -3, and the unit dies on the
                // next line.
                unit.life.set(std::min(unit.life.get() + hpRegen, maxHp));
                if (unit.life.get() < 1) return dies();
                showBar(unit, true);
            }
            if (mpRegen != 0) {
                // The upper bound is kept at 0 or more, because std::clamp needs its bounds in
                // order.
                unit.mana.set(std::clamp(unit.mana.get() + mpRegen, 0, std::max(maxMp, 0)));
                showBar(unit, false);
            }
        }
    } else if (!stunned) {
        // Added without a cap; one of the two branches below applies it. Life 980 of 1000 becomes
        // 1030 here and 1000 there.
        if (hpRegenSeconds_ >= 1)
            unit.life.set(static_cast<int>(static_cast<float>(unit.life.get()) + kTimedRegenShare * static_cast<float>(maxHp)));
        if (hpRegen != 0 && regenPhase_ == 0) {
            unit.life.set(std::min(unit.life.get() + hpRegen, maxHp));
            // Comes before the death check, so whatever the potion does to life still counts.
            autoPotion(unit, true, false);
            if (unit.life.get() < 1) return dies();
            showBar(unit, true);
        } else if (hpRegenSeconds_ >= 1) {
            unit.life.set(std::min(unit.life.get(), maxHp));
            showBar(unit, true);
        }
        if (mpRegenSeconds_ >= 1)
            unit.mana.set(static_cast<int>(static_cast<float>(unit.mana.get()) + kTimedRegenShare * static_cast<float>(maxMp)));
        if (mpRegen != 0 && regenPhase_ == 0) {
            unit.mana.set(std::clamp(unit.mana.get() + mpRegen, 0, std::max(maxMp, 0)));
            autoPotion(unit, false, false);
            showBar(unit, false);
        } else if (mpRegenSeconds_ >= 1) {
            unit.mana.set(std::min(unit.mana.get(), maxMp));
            showBar(unit, false);
        }
    }
    // runStatus returns true for a survivor, the opposite of this method.
    return !runStatus(unit, enemySide, ended);
}

// Takes one off every buff's duration: a buff at 2 stays with 1, a buff at 1 expires on this tick.
void play::runBuffs(MonterObject& unit, bool enemySide) {
    for (std::size_t j = 0; j < unit.buffs.size();) {
        const engine::RefPtr<HotroObject> buff = unit.buffs.at(j);
        cursorBuff_ = buff;
        buff->duration.set(buff->duration.get() - 1);
        if (buff->duration.get() > 0) {
            // Placed again on each tick, because an expired buff earlier in the list moves the
            // later ones down.
            UnitBuffs::placeIcon(unit, j);
            ++j;
            continue;
        }
        // Expired: the next buff is looked at under the same index.
        UnitBuffs::expire(*mapClass_, unit, j);
        // The hero's values are worked out again from the buffs that are left.
        if (unit.hero)
            updateHeroUpc(unit.hero, enemySide ? &mapClass_->enemyHeroes : &mapClass_->playerHeroes, false, &unit.buffs,
                          &unit, unit.element.get());
    }
    cursorBuff_.reset();
}

// Returns false only when poison killed the unit; ended is set in that case alone.
bool play::runStatus(MonterObject& unit, bool enemySide, bool& ended) {
    const int status = unit.statusEffect.get();
    if (status == 0) return true;
    const int seconds = unit.statusSeconds.get();
    if (seconds >= 1) unit.statusSeconds.set(seconds - 1);
    auto* figure = dynamic_cast<engine::SkeletonAnimation*>(unit.skeletonAnimation);
    // The last second clears the status and deals no damage: poison at 3 seconds hits at 3 and at
    // 2, then ends at 1.
    if (seconds <= 1) {
        if (slowsFigure(status) && figure) {
            figure->setTimeScale(1.0f);
            // A stun paused the figure; it moves again once the stun is over.
            figure->resume();
        }
        unit.statusEffect.set(0);
        // autoPotion reads this value as a sign of poison, so it is cleared together with the
        // status.
        unit.statusDamage.set(0);
        if (figure) figure->setColor(kWhite);
        return true;
    }
    if (status != kPoisoned) return true;
    const int damage = unit.statusDamage.get();
    unit.life.set(unit.life.get() - damage);
    mapClass_->addHpView(damage, {unit.getPositionX(), unit.getPositionY() - 20.0f});
    // Only the player's side may drink, and it does so before life is checked.
    if (!enemySide) autoPotion(unit, true, true);
    if (unit.life.get() >= 1) {
        showBar(unit, true);
        return true;
    }
    if (!enemySide) {
        ended = monterIsDied(0, nullptr, &unit, false);
        return false;
    }
    MapClass& map = *mapClass_;
    // The kill goes to the unit that caused the poison. If that unit cannot be found, a random
    // player unit takes its place and its id is stored as the source, so the id and the killer
    // passed on agree. With no player units the killer stays null.
    engine::RefPtr<MonterObject> killer = map.unitsById.objectForKey(unit.statusSource.get());
    if (unit.statusSource.get() == 0 || !killer) {
        killer = nullptr;
        if (!map.playerUnits.empty()) {
            killer = map.playerUnits.at(static_cast<std::size_t>(RandomDraws::pickIndex(static_cast<int>(map.playerUnits.size()))));
            unit.statusSource.set(killer->unitId.get());
        }
    }
    ended = monterIsDied(unit.statusSource.get(), killer.get(), &unit, true);
    return false;
}

// Drinks only for a cause: negative regeneration of that stat or, for life, poison with damage of
// at least 1. While timed regeneration of the same stat is still running, nothing is drunk.
void play::autoPotion(MonterObject& unit, bool hp, bool poisoned) {
    const int regen = heroStat(unit, hp ? HeroStat::LifeRegenPerSecond : HeroStat::ManaRegenPerSecond);
    const bool drained = regen < 0;
    const bool cause = hp ? (drained || (poisoned && unit.statusDamage.get() >= 1)) : drained;
    if (!cause || (hp ? hpRegenSeconds_ : mpRegenSeconds_) > 0) return;
    drinkIfLow(unit, hp);
}

void play::reinforce() {
    if (!mapClass_ || !currentWorld_ || !heroClass_) return;
    const int monster = currentWorld_->r.get();
    if (monster == 0) return;
    MapClass& map = *mapClass_;
    // The wait is over only below 0: a countdown of 1 uses up two ticks, 1 to 0 and 0 to -1, and
    // the third tick goes on. Even 0 costs one tick.
    if (map.spawnCountdown.get() >= 0) {
        map.spawnCountdown.set(map.spawnCountdown.get() - 1);
        return;
    }
    const std::size_t enemies = map.enemyUnits.size();
    int countdown = kReinforceWait;
    if (enemies <= kFewEnemies) countdown = 1;
    else if (enemies >= kManyEnemies) countdown = kReinforceWait + static_cast<int>(2.0 * RandomDraws::uniform());
    if (mapLevel() > kNoWaitAboveLevel) countdown = 0;
    // Set before the size check, so a full side also starts a new wait.
    map.spawnCountdown.set(countdown);
    // A squad of 2 allows 3 enemies; a squad of 6 would allow 7 and is held to 5.
    const std::size_t cap = std::min(getPlayer()->squad.size() + 1, kMostReinforced);
    if (map.enemyUnits.size() >= cap) return;
    // The second fraction is drawn only when the first is above 0.3.
    const bool stronger = RandomDraws::uniform() > 0.3 && RandomDraws::uniform() < 0.4;
    if (HeroObject* hero = heroClass_->buildHero(monster, mapLevel(), stronger ? 2 : 1, &map.playerUnits,
                                                 &map.enemyUnits, 0))
        map.addMonter(nullptr, hero, true);
    // Runs even when buildHero returned nothing and no unit was added.
    kickTurnOrder();
}

}  // namespace game
