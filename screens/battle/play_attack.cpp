// The battle screen's casting: the start of an attack, its walk and shot, the aim, the
// projectile frames, and the clean-up after a unit has left the map.
#include <cmath>

#include "battle/AttackNumbers.h"
#include "battle/Dismount.h"
#include "battle/FireRotation.h"
#include "battle/MapClass.h"
#include "battle/PlayProcess.h"
#include "battle/Targeting.h"
#include "core/ControlChatPlay.h"
#include "core/GameplayDelegate.h"
#include "core/HeroObject.h"
#include "core/MonterObject.h"
#include "core/PlayerClass.h"
#include "core/RuneClass.h"
#include "core/SkillObjectOpen.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/SkeletonAnimation.h"
#include "screens/battle/play.h"
#include "screens/common/TextBubble.h"

namespace game {
namespace {

constexpr int kTowerType = 131;
// Skills whose h equals this value pay their cost from life; the others pay from mana.
constexpr int kHpGroup = 6;
constexpr int kNeverDismountGroup = -5;
constexpr int kSummonKind = 35;
constexpr int kCharmKind = 30;
constexpr int kBuffKind = 20;
constexpr int kStunned = 3;
constexpr int kHpBarTag = 11;
constexpr int kMpBarTag = 10;
constexpr int kFeedNotice = 5;
constexpr float kBasicReach = 80.0f;
constexpr float kBesideTarget = 80.0f;
constexpr float kDoubleSpeedFactor = 1.5f;
constexpr int kBasicShotBase = 100000;
constexpr int kBasicKind = 3;
constexpr int kBasicHitBudget = 2;
// Goes into ShotRequest::hitMode when the skill's u[0] lies between 186 and 190, both ends
// included; other shots carry 0.
constexpr int kSureHit = -99999;
constexpr int kFirstSureHitKind = 186;
constexpr int kLastSureHitKind = 190;
constexpr int kFallEffect = 26;
constexpr int kHeroGoneCode = -9999;
constexpr int kSquadRole = HeroObject::kBattleRoleSquad;
constexpr int kBubbleZ = 1000;

bool isAttackKind(int kind) { return kind >= 1 && kind <= 9; }

}  // namespace

// The side follows from the unit id: below 1, so 0 as well, faces enemyUnits, and 1 or more faces
// playerUnits. alliesOf must keep the same split. Both dereference mapClass_, so callers check it
// first.
engine::RefVector<MonterObject>& play::opponentsOf(const MonterObject& unit) {
    return unit.unitId.get() < 1 ? mapClass_->enemyUnits : mapClass_->playerUnits;
}

engine::RefVector<MonterObject>& play::alliesOf(const MonterObject& unit) {
    return unit.unitId.get() < 1 ? mapClass_->playerUnits : mapClass_->enemyUnits;
}

// Returns 1 once an attack or support skill has started and 0 when it is refused. Support kinds
// finish inside this call. Other casts store their numbers in pending_, which atkok reads either
// at once or when the approach walk reaches its callback.
int play::beginAtk(MonterObject* attacker, SkillObjectOpen* skill, int level, int supportPercent,
                   MonterObject* target) {
    if (leaving_ || !mapClass_ || !attacker || !attacker->hero) return 0;
    // An attack interrupts the five-second bar (opening the chest, leaving by a portal).
    if (isDetailOpen(Detail::Progress)) viewProgressOpen(0, 0, 0);
    if (!target) {
        // The side searched here depends on whose turn it is, not on the attacker's id. Finding
        // nobody ends the attempt before any cost is taken.
        const bool playerTurn = turnBar_ && turnBar_->playerTurn.get();
        target = Targeting::nearest(attacker->getPosition(),
                                    playerTurn ? mapClass_->enemyUnits : mapClass_->playerUnits, false);
        if (!target) return 0;
    }
    // Cleared on each attempt, because a value left from an earlier walk would keep the direct
    // atkok call at the end from firing.
    pending_.approach = false;
    HeroObject& hero = *attacker->hero;
    const int heroType = hero.a.get();
    // Dismounting applies to units with an id below zero that ride and cast a skill of kind 1 to
    // 9. Group -5 and whatever keepsMount accepts stay mounted, and a basic attack, having no
    // skill, never gets here.
    if (skill && attacker->unitId.get() < 0 && isAttackKind(skill->t.get()) && hero.riding.get() &&
        skill->h.get() != kNeverDismountGroup && !Dismount::keepsMount(heroType, skill->w.get(), skill->i.get())) {
        if (chatFeed_) chatFeed_->addChat(kFeedNotice, "Tự động xuống ngựa");
        changeMountDelegate(&hero, heroType, dynamic_cast<engine::SkeletonAnimation*>(attacker->skeletonNode), 0,
                            false, attacker->mounted.get(), attacker);
    }
    if (skill) {
        // Payment comes before the split by kind, so summons, charms and buffs cost the same way
        // as attacks.
        if (!payCost(*attacker, *skill, level)) return 0;
        const int kind = skill->t.get();
        if (kind == kSummonKind || kind == kCharmKind || kind == kBuffKind) {
            if (kind == kSummonKind) addTrieuhoi(attacker, skill, level);
            if (kind == kCharmKind) addBua(attacker, &opponentsOf(*attacker), skill, level, target);
            if (kind == kBuffKind) addBuff(attacker, &alliesOf(*attacker), skill, level);
            return 1;
        }
    }
    const float reach = skill ? static_cast<float>(skill->b.get()) : kBasicReach;
    // The comparison is strict: a basic attacker exactly 80 away shoots from where it stands, and
    // one at 81 walks first. Type 131 never walks, whatever the distance.
    if (heroType != kTowerType && attacker->getPosition().distance(target->getPosition()) > reach) {
        pending_.approach = true;
        walkUp(*attacker, *target);
    }
    const AttackNumbers numbers =
        skill ? AttackNumbers::forSkill(*skill, level, supportPercent, hero) : AttackNumbers::basic(hero);

    stopWalk(*attacker);
    mapClass_->changeArmatureEp(attacker->skeletonNode, "attack", false, 2);
    getDelegate()->openSound("sound/attack.ogg");

    // The walk's callback receives just a node, so everything the shot needs has to be stored
    // here. The fields must be complete before the direct atkok call below.
    pending_.attacker = attacker;
    pending_.target = target;
    pending_.skill = skill;
    pending_.level = level;
    pending_.damage = numbers.damage;
    pending_.bonusDamage = numbers.bonusDamage;
    pending_.effectChance = numbers.effectChance;
    pending_.effectValue = numbers.effectValue;
    pending_.range = numbers.range;
    if (!pending_.approach) atkok(nullptr);
    return 1;
}

// Returns true only after the cost has been taken. The cost grows with level: with o = 10, j = 5
// and level 3 it is 10 + 15 = 25. A pool of exactly 25 is enough and drops to 0, while 24 is
// refused with a bubble and a sound.
bool play::payCost(MonterObject& unit, const SkillObjectOpen& skill, int level) {
    const int cost = skill.o.get() + skill.j.get() * level;
    const bool hp = skill.h.get() == kHpGroup;
    IntCell& pool = hp ? unit.life : unit.mana;
    if (pool.get() < cost) {
        bubble(&unit, hp ? "Hết sinh lực" : "Không đủ mana", 50.0f, 150.0f);
        if (chatFeed_) chatFeed_->addChat(kFeedNotice, hp ? "Không đủ sinh lực" : "Không đủ mana");
        getDelegate()->openSound("sound/notmana.ogg");
        return false;
    }
    if (cost < 1) return false;
    pool.set(pool.get() - cost);
    // Runs after the deduction, so the threshold is compared with what remains. The bar reads the
    // pool again afterwards and so shows any change made to it here.
    drinkIfLow(unit, hp);
    if (auto* bar = dynamic_cast<RuneClass*>(unit.getChildByTag(hp ? kHpBarTag : kMpBarTag))) bar->setValue(pool.get());
    return true;
}

// Automatic potion for units with an id below zero, when the player's t6 is set. It dereferences
// unit.hero unchecked and relies on beginAtk having tested it before payCost.
void play::drinkIfLow(MonterObject& unit, bool hp) {
    if (unit.unitId.get() >= 0 || !getPlayer()->t6.get()) return;
    const PotionCaps::Kind kind = hp ? PotionCaps::kHp : PotionCaps::kMp;
    const int maximum = unit.hero->stat(hp ? HeroStat::MaxLife : HeroStat::MaxMana).get();
    const int pool = (hp ? unit.life : unit.mana).get();
    const int threshold = (hp ? getPlayer()->t12 : getPlayer()->t13).get();
    // A potion's regeneration must run out first, or one low frame drinks the map's stock.
    const int regenSeconds = hp ? hpRegenSeconds_ : mpRegenSeconds_;
    // The test on maximum also protects the division below from zero.
    if (maximum < 1 || unit.statusEffect.get() == kStunned || usesLeft_[kind] < 1 || regenSeconds > 0) return;
    // The threshold is a percentage and is inclusive. With a maximum of 120 and a threshold of 25,
    // a pool of 30 gives 25.0 and drinks, while 31 gives about 25.8 and does not.
    if (static_cast<double>(pool) * 100.0 / maximum > threshold) return;
    usePotion(kind, nullptr);
}

// Walks up beside the target, fires through atkok, waits, returns to the starting point and ends
// in atkfinish. Double speed divides each duration by 1.5, so the 0.3 second approach takes 0.2.
// The callbacks capture this screen, so the sequence must not outlive it.
void play::walkUp(MonterObject& unit, const MonterObject& target) {
    const float f = getPlayer()->t02.get() ? kDoubleSpeedFactor : 1.0f;
    const engine::Vec2 start = unit.getPosition();
    // The unit stops on the side it comes from. For a target at x 300, a unit at 500 goes to 380
    // and a unit at 100 goes to 220; equal x counts as coming from the left.
    const float besideX = unit.getPositionX() > target.getPositionX() ? target.getPositionX() + kBesideTarget
                                                                       : target.getPositionX() - kBesideTarget;
    const engine::Vec2 beside(std::trunc(besideX), target.getPositionY());
    unit.stopAllActions();
    unit.runAction(engine::Sequence::create(
        engine::MoveTo::create(0.3f / f, beside), engine::CallFuncN::create([this](engine::Node* node) { atkok(node); }),
        engine::DelayTime::create(0.5f / f), engine::MoveTo::create(0.2f / f, start),
        engine::CallFuncN::create([this](engine::Node* node) { atkfinish(node); })));
}

// Fires the shot described by pending_ and ignores its node argument, so beginAtk can pass
// nullptr. The attacker is null if removeMonterFromDied cleared it during the walk, and then
// nothing is fired.
void play::atkok(engine::Node*) {
    MonterObject* attacker = pending_.attacker;
    if (!attacker || !mapClass_) return;
    int targetId = 0;
    engine::Vec2 aim;
    if (MonterObject* target = pending_.target) {
        targetId = target->unitId.get();
        aim = target->getPosition();
        // Measured from where the attacker stands now, which after an approach is beside the
        // target. Beyond the range only the aim point changes; targetId still names the target.
        if (attacker->getPosition().distance(aim) > static_cast<float>(pending_.range))
            aim = Targeting::pointTowards(attacker->getPosition(), aim, static_cast<float>(pending_.range));
        Targeting::face(*attacker, target->getPositionX());
    } else {
        // Reached when the target was removed before the shot. If no replacement is found,
        // targetId stays 0.
        aim = searchPossAttack(attacker, opponentsOf(*attacker), pending_.range, targetId);
    }
    ShotRequest request;
    request.attacker = attacker;
    request.damage = pending_.damage;
    request.bonus = pending_.bonusDamage;
    request.element = attacker->element.get();
    request.statusChance = pending_.effectChance;
    request.effectValue = pending_.effectValue;
    request.origin = attacker->getPosition();
    request.aim = aim;
    request.targetId = targetId;
    request.ownerId = attacker->unitId.get();
    if (const SkillObjectOpen* skill = pending_.skill) {
        request.shotId = skill->i.get();
        request.level = pending_.level;
        request.kind = skill->t.get();
        request.speed = skill->s.get();
        request.life = skill->e.get();
        request.hitBudget = skill->v[3].get();
        const int damageKind = skill->u[0].get();
        request.hitMode = damageKind >= kFirstSureHitKind && damageKind <= kLastSureHitKind ? kSureHit : 0;
    } else {
        // Basic shots have no skill id, so theirs is built from the element: element 2 gives
        // 100002. Speed and life are not assigned here and keep the defaults of ShotRequest.
        request.shotId = kBasicShotBase + attacker->element.get();
        request.level = 1;
        request.kind = kBasicKind;
        request.hitBudget = kBasicHitBudget;
    }
    addFire(request);
}

void play::atkfinish(engine::Node*) {
    if (pending_.attacker) pending_.attacker->stopAllActions();
}

// Picks an aim point for a shot without a target and turns the unit towards the opponent it finds.
// outUnitId is written only when one is found, so the caller must initialise it.
engine::Vec2 play::searchPossAttack(MonterObject* unit, const engine::RefVector<MonterObject>& units, int range,
                                    int& outUnitId) {
    if (!unit) return {};
    const float reach = static_cast<float>(range);
    MonterObject* chosen = Targeting::nearest(unit->getPosition(), units, true);
    if (!chosen) {
        // With nobody to aim at, the shot goes straight ahead for the full range. At x 400 and
        // range 150 that is 550 for a positive x scale, otherwise 250; a missing skeleton counts
        // as facing left.
        const bool right = unit->skeletonNode && unit->skeletonNode->getScaleX() > 0.0f;
        return {unit->getPositionX() + (right ? reach : -reach), unit->getPositionY()};
    }
    const engine::Vec2 at = chosen->getPosition();
    const engine::Vec2 aim =
        unit->getPosition().distance(at) < reach ? at : Targeting::pointTowards(unit->getPosition(), at, reach);
    outUnitId = chosen->unitId.get();
    Targeting::face(*unit, at.x);
    return aim;
}

void play::updateFireRotation(engine::Sprite* sprite, int imageId, int angle) {
    FireRotation::apply(sprite, imageId, angle);
}

void play::addFire(const ShotRequest& request) {
    if (!mapClass_) return;
    // FirePattern reports its bursts through this callback, which hands each one to checkSkillNo
    // on this screen.
    FirePattern(*mapClass_, [this](const BurstRequest& burst) { checkSkillNo(burst); }).fire(request);
}

// --- bubbles and the clean-up after a unit

void play::openTextPop(engine::Sprite* figure, const std::string& text, float x, float y) { bubble(figure, text, x, y); }

void play::bubble(engine::Node* figure, const std::string& text, float x, float y) {
    if (figure) addTextBubble(figure, text, x, y, kBubbleZ);
}

void play::removeMonterFromDied(MonterObject* unit) {
    if (!unit) return;
    if (mapClass_)
        mapClass_->addEffChar(kFallEffect, static_cast<int>(unit->getPositionX()), static_cast<int>(unit->getPositionY()));
    if (unit->hero && unit->hero->battleRole.get() != kSquadRole) viewHero(kHeroGoneCode, unit->hero, false, nullptr);
    // pending_ holds plain pointers that a walk in progress will still use. Clearing the attacker
    // cancels the coming shot, while clearing the target makes atkok search for another opponent.
    if (pending_.attacker == unit) pending_.attacker = nullptr;
    if (pending_.target == unit) pending_.target = nullptr;
}

}  // namespace game
