// Buffs, charms and summons: support skills that change units instead of firing shots.
#include <algorithm>
#include <array>

#include "battle/HeroClass.h"
#include "battle/MapClass.h"
#include "battle/Targeting.h"
#include "battle/UnitBuffs.h"
#include "core/GameplayDelegate.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "core/RuneClass.h"
#include "core/SkillObjectOpen.h"
#include "engine/SkeletonAnimation.h"
#include "screens/battle/play.h"

namespace game {
namespace {

// Buffs and charms are told apart by what skillKindOf returns, and each kind is counted against
// its own limit.
constexpr int kBuffKind = 20;
constexpr int kCharmKind = 30;
constexpr std::size_t kMostBuffs = 3;
constexpr std::size_t kMostOtherCharms = 3;
// Counts only allies that gained the buff anew; those whose running buff was merely renewed do not
// use up a share.
constexpr int kMostAllies = 3;
// Lowered by new charms only. Renewed charms and stuns leave it alone.
constexpr int kCharmBudget = 3;
/// An ally strictly nearer than this shares a buff; an opponent this near or nearer is charmed.
constexpr float kSupportReach = 105.0f;
constexpr int kStunned = 3;
constexpr int kHpBarTag = 11;
constexpr int kCleanse = 10049;
constexpr int kRingBuff = 10203;
constexpr int kCleanseAll = 32500;
constexpr int kStun = 75;
constexpr int kDispel = 32600;
/// Buffs a stun strips, and refuses while it lasts.
constexpr std::array<int, 2> kStunStripped{10026, 10028};
constexpr int kBuffEffect = 10026;
constexpr int kCharmEffect = 32600;
constexpr int kStunEffect = 75;
constexpr float kStunEffectRise = 20.0f;
constexpr int kStunTicksPerSecond = 8;
constexpr int kSummonEffect = 0;
constexpr int kSummonKind = 20;
constexpr int kFillerBuff = 33100;
constexpr int kFillerTicks = 20;
constexpr int kRingChance = 30;
constexpr engine::Color3B kStunTint{150, 150, 150};
constexpr engine::Color3B kPlain{255, 255, 255};

// The statuses after which clearStatus must put the figure's time scale back to 1.
bool slowsFigure(int status) { return status == 1 || status == 3 || status == 4; }

// Null when the unit's figure is not a skeleton animation, so callers test the result before they
// touch it.
engine::SkeletonAnimation* figureOf(const MonterObject& unit) {
    return dynamic_cast<engine::SkeletonAnimation*>(unit.skeletonAnimation);
}

}  // namespace

// An unknown skill gives 0, which is neither the buff nor the charm kind. Such an entry fills no
// place in either limit and is left alone by the removals that go by kind.
int play::skillKindOf(int skillId) const {
    const SkillObjectOpen* definition = getPlayer()->skillDefs.objectForKey(skillId);
    return definition ? definition->t.get() : 0;
}

// The rise shifts only the effect, not the unit, and the effect is drawn five steps above the unit
// so that the figure does not cover it.
void play::effectOnUnit(const MonterObject& unit, int effectId, float rise) {
    mapClass_->addSkillNo2(effectId, static_cast<int>(unit.getPositionX()),
                           static_cast<int>(unit.getPositionY() + rise), unit.getLocalZOrder() + 5);
}

// Reads the unit's current buffs, so it has to run after the list has changed. Negative unit ids
// belong to the player's side. A unit without a hero has no stats to work out.
void play::recomputeStats(MonterObject& unit) {
    if (!unit.hero) return;
    engine::RefVector<HeroObject>& side = unit.unitId.get() < 0 ? mapClass_->playerHeroes : mapClass_->enemyHeroes;
    updateHeroUpc(unit.hero, &side, false, &unit.buffs, &unit, unit.element.get());
}

// Ends a walk by ordering the unit to the spot where it already stands. A hero that is riding also
// gets its looping animation back.
void play::stopWalk(MonterObject& unit) {
    if (!unit.mounted.get()) return;
    mapClass_->heroMoveTo(&unit, unit.getPosition(), true, false);
    unit.mounted.set(false);
    if (unit.hero && unit.hero->riding.get())
        if (engine::SkeletonAnimation* animation = figureOf(unit)) animation->setAnimation(0, "loading", true);
}

// The walk is stopped first because stopWalk may set an animation of its own, which would
// otherwise come after the attack pose.
void play::castPose(MonterObject& caster) {
    stopWalk(caster);
    mapClass_->changeArmatureEp(caster.skeletonNode, "attack", false, 2);
}

// Undoes on the figure what a status changed and then zeroes the three status fields together.
// Both cleanses in addBuff use it; a status below 1 means there is nothing to undo.
void play::clearStatus(MonterObject& unit) {
    const int status = unit.statusEffect.get();
    if (status < 1) return;
    if (engine::SkeletonAnimation* figure = figureOf(unit)) {
        if (slowsFigure(status)) figure->setTimeScale(1.0f);
        // A stun paused the figure; the cleanse lets it move again.
        figure->resume();
        figure->setColor(kPlain);
    }
    unit.statusSeconds.set(0);
    unit.statusEffect.set(0);
    unit.statusDamage.set(0);
}

// Fires 360 / 18 = 20 shots, at angles 0, 18 and so on up to 342. Callers first check that the
// matching shot list is empty, effectShotsA for true and effectShotsB for false, so rings do not
// pile up.
void play::addEffectRing(engine::Vec2 at, int chance, bool atPlayerSide) {
    for (int angle = 0; angle < 360; angle += 18)
        mapClass_->addFireHieuung(1, 1, 1, chance, 2.5f, 200, at, angle, 100, atPlayerSide);
}

// True means a buff was newly added. Renewing a held one also returns false, so the result does
// not tell a renewal from a refusal; addBuff relies on this when it counts shares.
bool play::addHotro(MonterObject* unit, int sourceId, int value, int ticks) {
    if (!unit || !mapClass_) return false;
    const bool stripped = std::find(kStunStripped.begin(), kStunStripped.end(), sourceId) != kStunStripped.end();
    if (stripped && unit->statusEffect.get() == kStunned) return false;
    std::size_t others = 0;
    for (HotroObject* buff : unit->buffs) {
        // Entries of other kinds, such as charms, are passed over and take none of the three
        // places.
        if (skillKindOf(buff->buffId.get()) != kBuffKind) continue;
        if (buff->buffId.get() == sourceId) {
            // A renewal resets the time only; the stored value stays what it was when the buff was
            // first given.
            buff->duration.set(ticks);
            return false;
        }
        ++others;
    }
    // Tested after the loop so that a unit with a full set can still renew one of its own. With
    // three different buffs held, a fourth is refused.
    if (others >= kMostBuffs) return false;
    mapClass_->addBuff2(unit, sourceId, 0, unit->hero && unit->hero->riding.get());
    // The append must come before recomputeStats, which works from the unit's buff list and would
    // otherwise miss the new entry.
    UnitBuffs::append(*unit, sourceId, value, ticks);
    recomputeStats(*unit);
    return true;
}

void play::removeItemHotro(MonterObject* unit, int idA, int idB) {
    if (!unit || !mapClass_ || (idA == 0 && idB == 0)) return;
    UnitBuffs::removeIf(*mapClass_, *unit, [idA, idB](const HotroObject& buff) {
        return buff.buffId.get() == idA || buff.buffId.get() == idB;
    });
}

// Types 1 and 6 get value 2, the rest and units without a hero get 1. The return value is false
// whether or not the buff was taken.
bool play::addFillerBuff(MonterObject& attacker) {
    const int type = attacker.hero ? attacker.hero->a.get() : 0;
    addHotro(&attacker, kFillerBuff, type == 1 || type == 6 ? 2 : 1, kFillerTicks);
    return false;
}

// The caster is served first. The single cleanse and the ring buff return early and stay with the
// caster; the others go on to allies in reach. addPhongthich50_55 passes null for allies, which
// keeps a passive's buff to its owner.
void play::addBuff(MonterObject* unit, engine::RefVector<MonterObject>* allies, SkillObjectOpen* skill, int level) {
    if (leaving_ || !unit || !skill || !mapClass_) return;
    const int id = skill->i.get();
    const int ticks = skill->e.get();
    if (id != kCleanse) castPose(*unit);
    getDelegate()->openSound("sound/powerup.ogg");
    if (id == kCleanse) {
        clearStatus(*unit);
        addHotro(unit, id, level, ticks);
        return;
    }
    if (id == kRingBuff) {
        effectOnUnit(*unit, kRingBuff);
        const bool enemyCaster = unit->unitId.get() >= 2;
        // Only the shots are skipped when earlier ones are still listed; the buff below is given
        // either way.
        if ((enemyCaster ? mapClass_->effectShotsA : mapClass_->effectShotsB).empty())
            addEffectRing(unit->getPosition(), kRingChance, enemyCaster);
        addHotro(unit, id, level, ticks);
        return;
    }
    effectOnUnit(*unit, kBuffEffect);
    if (id == kCleanseAll) {
        clearStatus(*unit);
        UnitBuffs::removeIf(*mapClass_, *unit,
                            [this](const HotroObject& buff) { return skillKindOf(buff.buffId.get()) == kCharmKind; });
    }
    // The result is ignored on purpose of the flow below: allies get their share even when the
    // caster only renewed the buff or was refused it.
    addHotro(unit, id, level, ticks);
    if (!allies) return;
    int shared = 0;
    // A copy: a buff never moves a unit, but the list is the map's.
    const engine::RefVector<MonterObject> side = *allies;
    for (MonterObject* ally : side) {
        if (ally == unit || ally->getPosition().distance(unit->getPosition()) >= kSupportReach) continue;
        // An ally that already holds the buff gets its time reset inside the call, but shows no
        // effect and does not count towards the three.
        if (!addHotro(ally, id, level, ticks)) continue;
        effectOnUnit(*ally, kBuffEffect);
        if (++shared >= kMostAllies) break;
    }
}

// Sets the status, halts the unit where it stands and freezes its figure in grey. clearStatus is
// the counterpart that resumes the figure and restores its colour, so a visual change added here
// needs its undoing there.
void play::stun(MonterObject& unit, int seconds) {
    effectOnUnit(unit, kStunEffect, kStunEffectRise);
    unit.statusEffect.set(kStunned);
    // The field holds ticks, eight to the second: a stun of 3 seconds stores 24.
    unit.statusSeconds.set(kStunTicksPerSecond * seconds);
    mapClass_->heroMoveTo(&unit, unit.getPosition(), true, true);
    if (engine::SkeletonAnimation* figure = figureOf(unit)) {
        figure->pause();
        figure->setColor(kStunTint);
    }
}

// Returns true only for a charm the unit did not hold yet, which is what addBua charges against
// its budget.
bool play::charm(MonterObject& unit, const SkillObjectOpen& skill, int level) {
    const int id = skill.i.get();
    // The dispel strips buffs before the renewal test, so it works even on a unit that already
    // carries this charm.
    if (id == kDispel)
        UnitBuffs::removeIf(*mapClass_, unit,
                            [this](const HotroObject& buff) { return skillKindOf(buff.buffId.get()) == kBuffKind; });
    effectOnUnit(unit, kCharmEffect);
    if (HotroObject* held = UnitBuffs::find(unit, id)) {
        // Renewing returns before the limit is looked at, so it never pushes another charm out.
        held->duration.set(skill.e.get());
        return false;
    }
    std::size_t others = 0;
    for (const HotroObject* buff : unit.buffs) others += skillKindOf(buff->buffId.get()) == kCharmKind;
    // Unlike addHotro, which refuses when full, a charm makes room through removeFirst and is then
    // added.
    if (others >= kMostOtherCharms) UnitBuffs::removeFirst(*mapClass_, unit);
    mapClass_->addBuff2(&unit, id, 0, false);
    UnitBuffs::append(unit, id, level, skill.e.get());
    recomputeStats(unit);
    return true;
}

// A given target fixes the centre and turns the caster towards it; without one searchPossAttack
// picks the point. Everything after that is measured from the point, not from the caster.
void play::addBua(MonterObject* unit, engine::RefVector<MonterObject>* opponents, SkillObjectOpen* skill, int level,
                  MonterObject* target) {
    if (leaving_ || !unit || !opponents || !skill || !mapClass_) return;
    castPose(*unit);
    getDelegate()->openSound("sound/powerup.ogg");
    engine::Vec2 point;
    if (target) {
        point = target->getPosition();
        Targeting::face(*unit, point.x);
    } else {
        int unused = 0;
        point = searchPossAttack(unit, *opponents, skill->b.get(), unused);
    }
    const int id = skill->i.get();
    // With v[0] 20, n[0] 5 and level 4 the chance is 40, and a stun lands when the roll from 0 to
    // 100 is below 40. Only the stun branch uses it.
    const int chance = skill->v[0].get() + skill->n[0].get() * level;
    int budget = kCharmBudget;
    // Iterates over a copy, so changes to the map's list during the loop cannot disturb the walk.
    const engine::RefVector<MonterObject> side = *opponents;
    for (MonterObject* opponent : side) {
        if (opponent->unitId.get() == 0 || opponent->getPosition().distance(point) > kSupportReach) continue;
        if (id == kStun) {
            if (RandomDraws::fraction() * 100.0f < static_cast<float>(chance)) stun(*opponent, skill->e.get());
            // Stuns skip the budget, so each opponent in reach gets its own roll, while charms
            // stop after three new ones.
            continue;
        }
        if (charm(*opponent, *skill, level) && --budget <= 0) break;
    }
}

// Keeps one summon of a type for each side. If one already stands it is healed to full and the
// method ends; a new unit is built only when none is found.
void play::addTrieuhoi(MonterObject* unit, SkillObjectOpen* skill, int level) {
    if (leaving_ || !unit || !skill || !mapClass_ || !heroClass_) return;
    castPose(*unit);
    getDelegate()->openSound("sound/attackbua.ogg");
    const int type = skill->v[0].get();
    // With v[1] 10, n[1] 2 and level 5 the summon is built at level 20. A summon that is only
    // healed keeps the level it had.
    const int summonLevel = skill->v[1].get() + skill->n[1].get() * level;
    const bool enemySide = unit->unitId.get() >= 0;
    // The sign carries the side: 20 for the enemy, -20 for the player. reviveNext reads the side
    // back from the sign of battleRole in the same way.
    const int kind = enemySide ? kSummonKind : -kSummonKind;
    for (MonterObject* standing : enemySide ? mapClass_->enemyUnits : mapClass_->playerUnits) {
        HeroObject* hero = standing->hero;
        // The caster is not compared, so two casters on one side that call the same type share a
        // single summon.
        if (!hero || hero->battleRole.get() != kind || hero->a.get() != type) continue;
        const int full = hero->stat(HeroStat::MaxLife).get();
        standing->life.set(full);
        if (auto* bar = dynamic_cast<RuneClass*>(standing->getChildByTag(kHpBarTag))) {
            bar->setMax(full);
            bar->setValue(full);
        }
        return;
    }
    HeroObject* hero =
        heroClass_->buildHero(type, summonLevel, kind, &mapClass_->playerUnits, &mapClass_->enemyUnits, 0);
    if (!hero) return;
    MonterObject* summoned = mapClass_->addMonter(nullptr, hero, enemySide);
    if (!summoned) return;
    mapClass_->addEffChar(kSummonEffect, static_cast<int>(summoned->getPositionX()),
                          static_cast<int>(summoned->getPositionY()));
}

}  // namespace game
