// Area bursts, which hit every unit in a circle at once, and the passive skills hits set off.
#include "battle/CombatStats.h"
#include "battle/MapClass.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "core/SkillObject.h"
#include "core/SkillObjectOpen.h"
#include "screens/battle/play.h"

namespace game {
namespace {

// Matched against each skill definition by addPhongthich50_55, which checkSkillNo2 calls between
// rounds.
constexpr int kAfterHitting = 52;
constexpr int kBossKind = 10;
constexpr float kBossRingOdds = 0.25f;
constexpr int kBossRingChance = 70;
constexpr int kRingPassive = 10301;
constexpr int kRingBuff = 10203;
constexpr float kNumberSpread = 80.0f;

/// Where a burst shows a unit's number: up to 40 px around it, one draw for each axis.
engine::Vec2 scattered(const MonterObject& unit) {
    const float x = unit.getPositionX() + kNumberSpread / 2.0f - RandomDraws::fraction() * kNumberSpread;
    const float y = unit.getPositionY() + kNumberSpread / 2.0f - RandomDraws::fraction() * kNumberSpread;
    return {x, y};
}

}  // namespace

// The owner is looked up by id when the burst lands, not when it was cast; if it has left the map
// by then the burst does nothing.
void play::checkSkillNo(const BurstRequest& burst) {
    if (leaving_ || !mapClass_) return;
    MonterObject* attacker = mapClass_->unitsById.objectForKey(burst.ownerId);
    if (!attacker) return;
    checkSkillNo2(attacker, &opponentsOf(*attacker), burst, burst.ownerId >= 1, true);
}

// Walks the units in the circle round after round until the hit limit is spent or a round finds
// nobody. With a limit of 5 and two units that survive, the rounds land 2, 2 and 1 hits. A limit
// of 0 or 1 gives one hit.
void play::checkSkillNo2(MonterObject* attacker, engine::RefVector<MonterObject>* units, const BurstRequest& burst,
                         bool attackerIsEnemy, bool firstRound) {
    if (!attacker || !units || !mapClass_) return;
    // Held by reference because the owner may be taken off the map during the loop, for instance
    // by reflected damage.
    const engine::RefPtr<MonterObject> owner = attacker;
    MapClass& map = *mapClass_;
    const HeroObject* a = owner->hero;
    int hitsLeft = burst.hitLimit;
    const float radius = static_cast<float>(burst.radius);
    while (!units->empty()) {
        bool counted = false;
        for (std::size_t i = 0; i < units->size(); ++i) {
            const engine::RefPtr<MonterObject> unit = units->at(i);
            if (unit->unitId.get() == 0 || unit->getPosition().distance(burst.point) > radius) continue;
            // Set before the damage is known, so a hit worth less than 1 still counts as a hit and
            // still uses up the limit.
            counted = true;
            int v = map.getSatthuong(owner.get(), burst.damage, burst.element, unit.get(), MapClass::kSureHit);
            if (v < 1) {
                map.addHpView(v, scattered(*unit));
            } else {
                // The damage rules leave their result minus the base behind; anything else
                // means the numbers were changed under the battle.
                if (getPlayer()->battleAccumulator.get() + burst.damage != v) {
                    // With a base of 100 and 30 in battleAccumulator only v = 130 goes on. The
                    // comparison needs the raw result, so cuts and bonuses must stay below it.
                    playCloseCallback(nullptr);
                    return;
                }
                v = defenderCuts(*unit, burst.element, v);
                // Multiplied in 64 bits since v times bonus can pass the int range before the
                // division. A hit of 200 with a bonus of 25 becomes 250.
                if (const int bonus = combatStat(a, CombatStat::damageBonusPercent); bonus > 0)
                    v = static_cast<int>(v + static_cast<long long>(v) * bonus / 100);
                // Rolled before the life is taken, so a blow that kills the boss can still set off
                // its ring.
                if (unit->hero && unit->hero->battleRole.get() == kBossKind && RandomDraws::fraction() < kBossRingOdds &&
                    map.effectShotsA.empty())
                    addEffectRing(unit->getPosition(), kBossRingChance, true);
                unit->life.set(unit->life.get() - v);
                map.addHpView(v, scattered(*unit));
                drinkIfLow(*unit, true);
                // A second loss worked out from the final hit: 200 at 15 percent takes 30 more,
                // shown 23 px below the unit's position. The gains and the reflection below still
                // use the first figure alone.
                if (const int extra = combatStat(a, CombatStat::extraHitPercent); extra > 0) {
                    const int x = static_cast<int>(static_cast<long long>(v) * extra / 100);
                    unit->life.set(unit->life.get() - x);
                    map.addHpView(x, {unit->getPositionX(), unit->getPositionY() - 23.0f});
                }
                attackerGains(*owner, burst.skillId, burst.effectValue, v);
                if (checkPhandon(unit->unitId.get(), owner->unitId.get(), v,
                                 combatStat(unit->hero, CombatStat::reflectPower), attackerIsEnemy))
                    return;
                if (unit->life.get() < 1) {
                    // A true result ends the whole burst, whatever is left of the limit.
                    if (unitDied(owner.get(), *unit, !attackerIsEnemy)) return;
                    // When the death took the unit out of the list its successor now sits at i, so
                    // the index steps back to avoid skipping it. At i = 0 the unsigned value wraps
                    // round and the loop's increment brings it back to 0.
                    if (i >= units->size() || units->at(i) != unit.get()) --i;
                } else {
                    showBar(*unit, true);
                    rollStatus(owner.get(), *unit, v, burst.element, burst.statusChance, burst.hitMode);
                    unit->mounted.set(false);
                    unit->battleTimer.set(0);
                    // Later rounds of the same burst hit again without calling for another
                    // reaction.
                    if (firstRound) reactToHit(*unit);
                }
            }
            if (hitsLeft < 2) return;
            --hitsLeft;
        }
        // Without this a list of units that all stand outside the circle would keep the outer loop
        // running for ever.
        if (!counted) return;
        // Reached only after a full round. In the case of limit 5 and two surviving units it runs
        // twice, as the last hit returns from inside the third round.
        addPhongthich50_55(owner.get(), kAfterHitting);
        firstRound = false;
    }
}

// Sets off at most one passive per call: the first in the hero's skill order that has the right
// kind, is learned, is off cooldown and passes its roll. An owner with no life left triggers
// nothing.
void play::addPhongthich50_55(MonterObject* unit, int triggerKind) {
    if (!unit || !unit->hero || unit->life.get() < 1) return;
    // Nothing in the walk changes the list; the buff at its end recomputes the hero's
    // stats, which may rebuild its skills, so the skill that triggers is held past it.
    const engine::RefVector<SkillObject>& skills = unit->hero->skills;
    for (std::size_t k = 0; k < skills.size(); ++k) {
        const engine::RefPtr<SkillObject> skill = skills.at(k);
        SkillObjectOpen* definition = getPlayer()->skillDefs.objectForKey(skill->a.get());
        if (!definition || definition->t.get() != triggerKind || skill->b.get() < 1 ||
            definition->remainingCooldown.get() > 0)
            continue;
        if (RandomDraws::fraction() * 100.0f > definition->s.get()) continue;
        // A skill at level 5 with 2 bonus levels acts as level 7. The bonus alone is not enough,
        // since the test above needs b to be at least 1.
        const int level = skill->b.get() + skill->bonusLevels.get();
        addHotro(unit, skill->a.get(), level, definition->e.get());
        // The cooldown sits on the definition in the player's table, not on the unit's skill, so
        // units that have the same passive share one cooldown.
        definition->remainingCooldown.set(definition->r.get());
        if (skill->a.get() == kRingPassive)
            addBuff(unit, nullptr, getPlayer()->skillDefs.objectForKey(kRingBuff), level);
        return;
    }
}

}  // namespace game
