// The hit scan, reflection and status effects of the frame step.
#include <algorithm>
#include <array>
#include <cmath>

#include "battle/CombatStats.h"
#include "battle/MapClass.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "core/RuneClass.h"
#include "engine/SkeletonAnimation.h"
#include "screens/battle/play.h"

namespace game {
namespace {

constexpr int kHpBar = 11;
constexpr int kMpBar = 10;
constexpr int kRewait = 20;
constexpr int kImpactZ = 3500;
constexpr int kPlainImpact = 100000;
constexpr int kWeakened = 5;
constexpr int kPoisoned = 2;
constexpr int kFillerTurn = 33100;
constexpr float kReflectOdds = 0.666f;
constexpr int kBouncingStar = 32600;
constexpr int kPiercingElement = 2;
constexpr int kSlowed = 4;
constexpr int kStunned = 3;
/// Trigger kinds of passive skills.
constexpr int kAfterHitting = 52;
constexpr int kBeingHit = 53;
constexpr int kHalfLeft = 54;
constexpr int kQuarterLeft = 55;
/// The buffs a stun strips.
constexpr int kGuardBuffA = 10026;
constexpr int kGuardBuffB = 10028;

/// Skills whose shots keep their own rotation while homing.
constexpr std::array<int, 3> kFixedRotation{10353, 10422, 10427};

struct ImpactRow {
    int first;
    int last;
    int effect;
    int dy;
};
constexpr std::array<ImpactRow, 13> kImpacts{{
    {10008, 10008, 10008, 0},  {10072, 10072, 10072, 30},  {12353, 12353, 10072, 30},
    {10084, 10084, 10084, -45}, {10087, 10087, 10084, -45}, {10375, 10375, 10084, -45},
    {10089, 10089, 10089, 0},  {12332, 12332, 10089, 0},   {10168, 10168, 10167, 0},
    {10173, 10173, 10173, 0},  {10211, 10211, 10211, 0},   {10212, 10217, 10217, 0},
    {10390, 10397, 10397, 0},
}};

/// Speed and tint of a status kind; kinds without a row change nothing on screen.
struct StatusLook {
    int kind;
    float speed;  ///< 0 leaves the figure's speed
    engine::Color3B tint;
};
constexpr std::array<StatusLook, 5> kStatusLooks{{
    {1, 0.25f, {235, 215, 0}},
    {2, 0.0f, {0, 255, 0}},
    {3, 0.25f, {150, 150, 150}},
    {4, 0.5f, {0, 114, 255}},
    {5, 0.0f, {255, 138, 138}},
}};

bool slowsFigure(int status) { return status == 1 || status == 3 || status == 4; }

engine::SkeletonAnimation* figureOf(MonterObject& unit) {
    return dynamic_cast<engine::SkeletonAnimation*>(unit.skeletonAnimation);
}

}  // namespace

void play::showBar(MonterObject& unit, bool hp) {
    if (auto* bar = dynamic_cast<RuneClass*>(unit.getChildByTag(hp ? kHpBar : kMpBar)))
        bar->setValue((hp ? unit.life : unit.mana).get());
}

void play::addCapped(MonterObject& unit, bool hp, int amount) {
    IntCell& pool = hp ? unit.life : unit.mana;
    const int cap = combatStat(unit.hero, hp ? CombatStat::maxHp : CombatStat::maxMp);
    pool.set(std::min(cap, pool.get() + amount));
    showBar(unit, hp);
}

int play::checkFireTo(engine::RefVector<MonterObject>* units, FireObject* shot, bool enemyShot, bool reactions) {
    if (!units || !shot || !mapClass_) return 0;
    MapClass& map = *mapClass_;
    const engine::RefPtr<MonterObject> owner = map.unitsById.objectForKey(shot->ownerId.get());
    if (!owner) {
        shot->hitsLeft.set(0);
        return 0;
    }
    const HeroObject* a = owner->hero;
    const int skill = shot->skillId.get();
    bool touched = false;
    for (std::size_t i = 0; i < units->size(); ++i) {
        const engine::RefPtr<MonterObject> unit = units->at(i);
        if (unit->unitId.get() == 0) continue;
        const engine::Vec2 at = shot->getPosition();
        if (unit->unitId.get() == shot->homingTargetId.get() && at.distance(unit->getPosition()) < UnitBoxes::kHomingReach) {
            const float heading = std::atan2(unit->getPositionX() - at.x, at.y - unit->getPositionY());
            const int angle = RandomDraws::truncate(heading * -57.29578f + 180.0f);
            if (std::find(kFixedRotation.begin(), kFixedRotation.end(), skill) == kFixedRotation.end())
                shot->setRotation(static_cast<float>(angle));
            const float speed = shotSpeedOf(skill);
            const float radians = static_cast<float>(angle) * 0.017453292f;
            shot->velocityX.set(std::sin(radians) * speed);
            shot->velocityY.set(std::cos(radians) * speed);
        }
        if (!unit->getBoundingBox().containsPoint(at)) continue;
        touched = true;
        shot->hitCountdown.set(kRewait);
        shot->hitsLeft.set(shot->hitsLeft.get() - 1);
        int d = map.getSatthuong(owner.get(), shot->damage.get(), shot->element.get(), unit.get(), shot->hitMode.get());
        if (d <= 0) {
            map.addHpView(d, at);
            if (shot->hitsLeft.get() <= 0) break;
            continue;
        }
        const HeroObject* t = unit->hero;
        d = defenderCuts(*unit, shot->element.get(), d);
        const int bonus = combatStat(a, CombatStat::damageBonusPercent);
        if (bonus >= 1) d = RandomDraws::truncate(static_cast<float>(bonus) * static_cast<float>(d) / 100.0f + static_cast<float>(d));
        unit->life.set(unit->life.get() - d);
        map.addHpView(d, at);
        if (d >= 1) drinkIfLow(*unit, true);
        const int extra = combatStat(a, CombatStat::extraHitPercent);
        if (extra >= 1) {
            const int x = static_cast<int>(static_cast<long long>(extra) * d / 100);
            unit->life.set(unit->life.get() - x);
            map.addHpView(x, {at.x, at.y - 23.0f});
        }
        attackerGains(*owner, skill, shot->drainPercent.get(), d);
        if (checkPhandon(unit->unitId.get(), shot->ownerId.get(), d, combatStat(t, CombatStat::reflectPower), enemyShot))
            return -1;
        if (unit->life.get() >= 1) {
            showBar(*unit, true);
            rollStatus(owner.get(), *unit, d, shot->element.get(), shot->statusChance.get(), shot->hitMode.get());
            if (reactions) reactToHit(*unit);
            continue;
        }
        if (unitDied(owner.get(), *unit, !enemyShot)) return -1;
        // The dead unit has left the list; the one in its place comes next.
        if (i >= units->size() || units->at(i) != unit.get()) --i;
        if (shot->hitsLeft.get() <= 0) break;
    }
    if (!touched) return 0;
    showImpact(*shot);
    addPhongthich50_55(owner.get(), kAfterHitting);
    return 0;
}

int play::defenderCuts(MonterObject& unit, int element, int d) {
    const HeroObject* t = unit.hero;
    const int reduction = combatStat(t, CombatStat::damageReduction);
    if (reduction >= 1 && element != kPiercingElement) d = std::max(1, reduction > d / 2 ? d / 2 : d - reduction);
    const int shield = combatStat(t, CombatStat::manaShieldPercent);
    if (shield >= 1) {
        const int taken = std::min(d, static_cast<int>(static_cast<long long>(d) * shield / 100));
        d = std::max(1, d - taken);
        if (taken >= 1) {
            unit.mana.set(unit.mana.get() - taken);
            drinkIfLow(unit, false);
            showBar(unit, false);
        }
    }
    if (unit.statusEffect.get() == kWeakened) {
        const float u = RandomDraws::fraction();
        d = RandomDraws::truncate(static_cast<float>(d) + u * 0.3f * static_cast<float>(d));
    }
    return d;
}

void play::attackerGains(MonterObject& owner, int skillId, int drainPercent, int d) {
    const HeroObject* a = owner.hero;
    if (const int leech = combatStat(a, CombatStat::hpLeechPercent); leech >= 1)
        addCapped(owner, true, static_cast<int>(static_cast<long long>(leech) * d / 100));
    if (const int leech = combatStat(a, CombatStat::mpLeechPercent); leech >= 1)
        addCapped(owner, false, static_cast<int>(static_cast<long long>(leech) * d / 100));
    if (skillId == 10231 || skillId == 10232 || skillId == 10168) {
        const int g = static_cast<int>(static_cast<long long>(drainPercent) * d / 100);
        if (skillId != 10168) addCapped(owner, true, g);
        addCapped(owner, false, g);
    }
}

void play::rollStatus(MonterObject* owner, MonterObject& unit, int d, int element, int chance, int hitMode) {
    const HeroObject* a = owner ? owner->hero : nullptr;
    const bool took = updateHieuung(owner, &unit, d, element, chance, combatStat(a, CombatStat::statusDuration));
    const int slow = combatStat(a, CombatStat::slowChance);
    if (!took && hitMode != MapClass::kSureHit && slow >= 1) updateHieuung(owner, &unit, d, kSlowed, slow, 0);
}

void play::reactToHit(MonterObject& unit) {
    addPhongthich50_55(&unit, kBeingHit);
    const int maximum = combatStat(unit.hero, CombatStat::maxHp);
    if (unit.life.get() <= maximum / 4) addPhongthich50_55(&unit, kQuarterLeft);
    if (unit.life.get() <= maximum / 2) addPhongthich50_55(&unit, kHalfLeft);
}

void play::showImpact(FireObject& shot) {
    const int x = static_cast<int>(shot.getPositionX());
    const int y = static_cast<int>(shot.getPositionY());
    const int skill = shot.skillId.get();
    int effect = kPlainImpact + shot.element.get();
    int dy = 0;
    if (shot.patternFlag.get()) {
        for (const ImpactRow& row : kImpacts) {
            if (skill < row.first || skill > row.last) continue;
            effect = row.effect;
            dy = row.dy;
            break;
        }
    }
    mapClass_->addSkillNo2(effect, x, y + dy, kImpactZ);
    if (!shot.patternFlag.get() || skill != kBouncingStar) return;
    shot.setRotation(static_cast<float>(RandomDraws::range(0, 359)));
    const int value = shot.patternValue.get();
    const bool left = value > 0 || (value == 0 && RandomDraws::fraction() < 0.5f);
    shot.patternValue.set(left ? -6 : 6);
    shot.setPro(left ? "fireicon32600_1_1.png" : "fireicon32600_1_2.png");
}

bool play::unitDied(MonterObject* killer, MonterObject& unit, bool enemySide) {
    return monterIsDied(killer ? killer->unitId.get() : 0, killer, &unit, enemySide);
}

bool play::checkPhandon(int targetId, int attackerId, int damage, int reflectPower, bool enemyShot) {
    if (reflectPower <= 0 || !mapClass_) return false;
    const engine::RefPtr<MonterObject> attacker = mapClass_->unitsById.objectForKey(attackerId);
    if (!attacker) return false;
    if (RandomDraws::fraction() < kReflectOdds) return false;
    const int delta = reflectPower - combatStat(attacker->hero, CombatStat::reflectResist);
    const float d = static_cast<float>(damage);
    int base = 0;
    if (delta <= -10) base = RandomDraws::truncate(d * 0.0025f);
    else if (delta <= -4) base = RandomDraws::truncate(d * 0.00375f);
    else if (delta <= 0) base = RandomDraws::truncate(d * 0.005f);
    else base = static_cast<int>(static_cast<long long>(delta) * damage / 200);
    const float u = RandomDraws::fraction();
    const int amount = RandomDraws::truncate(static_cast<float>(base) + u * static_cast<float>(base));
    if (amount < 1) return false;
    attacker->life.set(attacker->life.get() - amount);
    mapClass_->addHpView(amount, attacker->getPosition());
    drinkIfLow(*attacker, true);
    if (attacker->life.get() < 1) {
        // The defender is the killer by id only: the type-7 maps score the kill by it.
        monterIsDied(targetId, nullptr, attacker.get(), enemyShot);
        return true;
    }
    showBar(*attacker, true);
    return false;
}

bool play::updateHieuung(MonterObject* attacker, MonterObject* target, int damage, int kind, int chance, int duration) {
    if (!target) return false;
    const HeroObject* a = attacker ? attacker->hero : nullptr;
    if (attacker && kind >= 1 && kind <= 5) {
        chance += combatStatOf(a, CombatStat::statusChanceBonus1, kind);
        duration += combatStatOf(a, CombatStat::statusTimeBonus1, kind);
    }
    if (kind == kFillerTurn && attacker) return addFillerBuff(*attacker);
    if (RandomDraws::fraction() * 100.0f > static_cast<float>(chance)) return false;
    engine::SkeletonAnimation* figure = figureOf(*target);
    const int current = target->statusEffect.get();
    if (current != kind && slowsFigure(current) && figure) {
        figure->setTimeScale(1.0f);
        // A stun paused the figure; whatever replaces it lets the figure move again.
        figure->resume();
    }
    target->statusSeconds.set(duration);
    for (const StatusLook& look : kStatusLooks) {
        if (look.kind != kind) continue;
        if (figure) {
            if (look.speed > 0.0f) figure->setTimeScale(look.speed);
            figure->setColor(look.tint);
        }
        break;
    }
    if (kind == kStunned) removeItemHotro(target, kGuardBuffA, kGuardBuffB);
    if (kind == kPoisoned) {
        target->statusDamage.set(target->statusDamage.get() + damage / 5);
        target->statusSource.set(attacker ? attacker->unitId.get() : 0);
    }
    target->statusEffect.set(kind);
    return true;
}

}  // namespace game
