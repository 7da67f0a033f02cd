// The frame step: physics, then the four projectile lists in order.
#include <array>
#include <cmath>
#include <numbers>

#include "battle/MapClass.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "core/SkillObjectOpen.h"
#include "screens/battle/play.h"

namespace game {
namespace {

/// Takes a spent shot out of the list being walked at index i. Split-off children join
/// behind it, so it normally still stands at i; a hit that changed the list (a death can
/// end the stage) leaves it wherever it now is, or gone.
template <class Shot>
void removeShotAt(engine::RefVector<Shot>& shots, std::size_t& i, Shot* shot) {
    if (i < shots.size() && shots.at(i) == shot) {
        shots.erase(i);
        // Cancels the loop's ++i, so the shot that moved into this place is not skipped. At index
        // 0 the unsigned value wraps round and the ++i brings it back to 0.
        --i;
    } else {
        shots.eraseObject(shot);
    }
}

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
constexpr float kUndefinedShotSpeed = 3.0f;
constexpr int kEffectShotDuration = 10;
constexpr int kRewait = 20;
constexpr int kImpactZ = 3500;
constexpr int kSplitSkill = 10014;
// The children's id has no row in kExpiries and is not kSplitSkill, so they do not split again.
constexpr int kSplitChild = 110014;
constexpr int kSplitLife = 65;
constexpr float kSplitSpeed = 4.5f;

/// What an expiring projectile leaves behind.
enum class Expiry { Effect, Bounce, BounceTurned, Relaunch, Split, Scatter };
struct ExpiryRow {
    int skillId;
    Expiry rule;
    int effect;  ///< effect id, or the life a bounce starts again with
    // Added to the height by the Effect rule only; the other rules ignore it.
    int dy;
};
// The closing row with id 0 only fills the array, and expiryOf refuses to match it. A Scatter shot
// sends out 10390 shots whose own row is a plain Effect, so the chain ends there.
constexpr std::array<ExpiryRow, 20> kExpiries{{
    {10014, Expiry::Split, 0, 0},         {10390, Expiry::Effect, 10397, 0},
    {10397, Expiry::Scatter, 10397, 0},   {10072, Expiry::Effect, 10072, 30},
    {12353, Expiry::Effect, 10072, 30},   {10084, Expiry::Effect, 10084, -45},
    {10087, Expiry::Effect, 10084, -45},  {10375, Expiry::Effect, 10084, -45},
    {10438, Expiry::Effect, 10438, -20},  {10532, Expiry::Effect, 10532, 0},
    {10562, Expiry::Effect, 10562, 0},    {32300, Expiry::Effect, 10094, 0},
    {32400, Expiry::Effect, 32400, -45},  {10152, Expiry::Bounce, 80, 0},
    {10153, Expiry::Bounce, 55, 0},       {10422, Expiry::Bounce, 70, 0},
    {10427, Expiry::Bounce, 70, 0},       {10455, Expiry::BounceTurned, 60, 0},
    {32200, Expiry::Relaunch, 60, 0},     {0, Expiry::Effect, 0, 0},
}};

const ExpiryRow* expiryOf(int skillId) {
    for (const ExpiryRow& row : kExpiries)
        if (row.skillId == skillId && skillId != 0) return &row;
    return nullptr;
}

// Unit vector with 0 degrees pointing up and angles growing clockwise: 90 gives (1, 0).
engine::Vec2 heading(float degrees) { return {std::sin(degrees * kDegrees), std::cos(degrees * kDegrees)}; }

}  // namespace

void play::update(float dt) {
    if (leaving_ || !mapClass_ || !mapClass_->getWorld()) return;
    mapClass_->getWorld()->step(dt);
    stepProjectiles();
}

void play::stepProjectiles() {
    if (leaving_ || !mapClass_) return;
    MapClass& map = *mapClass_;
    // Bodies are synced before the boxes start watching the unit lists, and both come before any
    // shot moves.
    map.syncBodies();
    playerBoxes_.watch(map.playerUnits);
    enemyBoxes_.watch(map.enemyUnits);
    // An owner found last frame may be gone by now, so the remembered id does not outlive the
    // frame.
    presentOwnerId_ = 0;
    advanceEffectShots(map.effectShotsB, map.enemyUnits, enemyBoxes_);
    advanceEffectShots(map.effectShotsA, map.playerUnits, playerBoxes_);
    // After a stop nothing of the map is touched any more, and the player's shots are left out for
    // this frame.
    if (!advanceShots(map.enemyShots, map.playerUnits, playerBoxes_, true)) return;
    advanceShots(map.playerShots, map.enemyUnits, enemyBoxes_, false);
}

void play::advanceEffectShots(engine::RefVector<FireHieuungObject>& shots, engine::RefVector<MonterObject>& units,
                              UnitBoxes& boxes) {
    // Walks by index and reads the size afresh each time, because a hit can change the list while
    // it is being walked.
    for (std::size_t i = 0; i < shots.size(); ++i) {
        // The list's reference holds the shot on the quiet path; `keep` holds it past a hit.
        FireHieuungObject* const shot = shots.at(i);
        engine::RefPtr<FireHieuungObject> keep;
        const int life = shot->life.get();
        shot->life.set(life - 1);
        bool spent = life <= 0;
        if (!spent) {
            const engine::Vec2 at(shot->getPositionX() + shot->velocityX.get(),
                                  shot->getPositionY() + shot->velocityY.get());
            shot->setPosition(at);
            // The shot keeps moving while it waits but cannot hit. The continue also passes over
            // the hitsLeft test, so a waiting shot ends early only through its life.
            if (const int countdown = shot->hitCountdown.get(); countdown >= 1) {
                shot->hitCountdown.set(countdown - 1);
                continue;
            }
            // Any index from units.size() up means nobody was inside. The index is valid for units
            // only because boxes watches that same list.
            if (const std::size_t u = boxes.firstInside(at); u < units.size()) {
                keep = shot;
                // The countdown and the hits left are written before the hit is dealt, so the
                // shot's own state is already settled when updateHieuung changes others.
                shot->hitCountdown.set(kRewait);
                shot->hitsLeft.set(shot->hitsLeft.get() - 1);
                updateHieuung(nullptr, units.at(u), 0, shot->statusKind.get(), shot->statusChance.get(), kEffectShotDuration);
                forgetScans();
            }
            spent = shot->hitsLeft.get() <= 0;
        }
        if (!spent) continue;
        shot->removeAllChildrenWithCleanup(true);
        shot->removeFromParentAndCleanup(true);
        // Comes last: on the quiet path the list's reference may be the only one left once the
        // shot has lost its parent.
        removeShotAt(shots, i, shot);
    }
}

bool play::advanceShots(engine::RefVector<FireObject>& shots, engine::RefVector<MonterObject>& units, UnitBoxes& boxes,
                        bool enemyShot) {
    for (std::size_t i = 0; i < shots.size(); ++i) {
        // The list's reference holds the shot on the quiet path; `keep` holds it past a hit.
        FireObject* const shot = shots.at(i);
        engine::RefPtr<FireObject> keep;
        ShotStep step = moveShot(*shot, boxes, units.size());
        if (step == ShotStep::Hit) {
            keep = shot;
            step = hitWithShot(*shot, units, enemyShot);
        }
        if (step == ShotStep::Stop) return false;
        if (step != ShotStep::Removed) continue;
        shot->removeAllChildrenWithCleanup(true);
        shot->removeFromParentAndCleanup(true);
        removeShotAt(shots, i, shot);
    }
    return true;
}

play::ShotStep play::moveShot(FireObject& shot, UnitBoxes& boxes, std::size_t unitCount) {
    // With a delay of 3 the shot waits three frames, joins the scene on the third and moves on the
    // fourth. Its life is not used up meanwhile.
    if (const int delay = shot.delay.get(); delay >= 1) {
        shot.delay.set(delay - 1);
        if (delay == 1 && !shot.getParent()) mapClass_->getRoot()->addChild(&shot);
        return ShotStep::Kept;
    }
    const int life = shot.life.get();
    shot.life.set(life - 1);
    // The life was lowered first, so a bounce can overwrite it inside expireShot. A renewed shot
    // stays where it is for this frame. A life of 2 gives two frames of flight, and the third ends
    // it.
    if (life <= 0) return expireShot(shot) ? ShotStep::Kept : ShotStep::Removed;
    const int skill = shot.skillId.get();
    if (isPatterned(skill)) flyShot(shot);
    const engine::Vec2 at(shot.getPositionX() + shot.velocityX.get(), shot.getPositionY() + shot.velocityY.get());
    shot.setPosition(at);
    if (const int countdown = shot.hitCountdown.get(); countdown >= 1) {
        shot.hitCountdown.set(countdown - 1);
        return ShotStep::Kept;
    }
    // A shot that reaches nobody, with its owner still there, leaves the hit scan nothing to do.
    if (!isOwnerPresent(shot.ownerId.get()) || boxes.firstReached(at, shot.homingTargetId.get()) < unitCount)
        return ShotStep::Hit;
    // A shot that reached nobody can still be spent, if it has no hits left.
    return spendShot(shot);
}

play::ShotStep play::hitWithShot(FireObject& shot, engine::RefVector<MonterObject>& units, bool enemyShot) {
    // A negative result stops the whole walk, so neither the shot nor the cached scans are used
    // after it.
    if (checkFireTo(&units, &shot, enemyShot, true) < 0) return ShotStep::Stop;
    forgetScans();
    return spendShot(shot);
}

play::ShotStep play::spendShot(FireObject& shot) {
    if (shot.hitsLeft.get() >= 1) return ShotStep::Kept;
    // A shot used up by hits splits into children without status chance or drain; one that runs
    // out of life passes both on.
    if (shot.skillId.get() == kSplitSkill) splitShot(shot, true);
    return ShotStep::Removed;
}

// Called after each hit, since a hit may move or remove units and make the boxes and the
// remembered owner out of date.
void play::forgetScans() {
    playerBoxes_.forget();
    enemyBoxes_.forget();
    presentOwnerId_ = 0;
}

bool play::isOwnerPresent(int ownerId) {
    // A volley's shots share their owner: one look-up for a run of them.
    if (ownerId != 0 && ownerId == presentOwnerId_) [[likely]]
        return true;
    // A missing owner is not remembered, so it is looked up again for each shot. Id 0 stands for
    // nothing remembered and never takes the short way above.
    if (!mapClass_->unitsById.objectForKey(ownerId)) return false;
    presentOwnerId_ = ownerId;
    return true;
}

// True means the shot got a new life and flies on; false lets the caller remove it. A skill
// without a row just vanishes.
bool play::expireShot(FireObject& shot) {
    const ExpiryRow* row = expiryOf(shot.skillId.get());
    if (!row) return false;
    const int x = static_cast<int>(shot.getPositionX());
    const int y = static_cast<int>(shot.getPositionY());
    switch (row->rule) {
    case Expiry::Split:
        splitShot(shot, false);
        return false;
    case Expiry::Effect:
        mapClass_->addSkillNo2(row->effect, x, y + row->dy, kImpactZ);
        return false;
    case Expiry::Scatter:
        mapClass_->addSkillNo2(row->effect, x, y, kImpactZ);
        // One child in each third of the circle, at an angle drawn from k to k + 44, with a third
        // of the damage in whole numbers: 100 gives 33.
        for (int k = 0; k < 360; k += 120) {
            const int angle = RandomDraws::range(k, k + 44);
            const int countdown = RandomDraws::range(5, 24);
            FireObject* child = mapClass_->addFire(10390, 10390, shot.damage.get() / 3, shot.element.get(),
                                                   shot.statusChance.get(), shot.drainPercent.get(), kSplitSpeed, 0,
                                                   kSplitLife, shot.getPosition(), angle, 0, countdown, 1,
                                                   shot.hitMode.get(), shot.ownerTag.get(), shot.ownerId.get());
            if (!child) continue;
            child->patternFlag.set(true);
            child->setScale(0.4f + RandomDraws::fraction() * 0.3f);
        }
        return false;
    case Expiry::Bounce:
    case Expiry::BounceTurned:
    case Expiry::Relaunch:
        // The flag allows one renewal. It is cleared here, so skill 10152 flies back for 80 frames
        // and is removed the next time its life ends.
        if (!shot.patternFlag.get()) return false;
        shot.patternFlag.set(false);
        shot.life.set(row->effect);
        if (row->rule == Expiry::Relaunch) {
            // Relaunches along the picture's rotation at a fixed 7.5, not at the speed from the
            // skill's definition.
            const engine::Vec2 v = heading(shot.getRotation()) * 7.5f;
            shot.velocityX.set(v.x);
            shot.velocityY.set(v.y);
            return true;
        }
        shot.velocityX.set(-shot.velocityX.get());
        shot.velocityY.set(-shot.velocityY.get());
        if (row->rule == Expiry::BounceTurned) shot.setRotation(shot.getRotation() + 180.0f);
        return true;
    }
    return false;
}

void play::splitShot(const FireObject& shot, bool spent) {
    const int chance = spent ? 0 : shot.statusChance.get();
    const int drain = spent ? 0 : shot.drainPercent.get();
    // Eight children, 45 degrees apart, each with a quarter of the damage rounded down: 103 gives
    // 25.
    for (int angle = 0; angle < 360; angle += 45) {
        const int countdown = RandomDraws::range(5, 24);
        mapClass_->addFire(kSplitChild, kSplitChild, shot.damage.get() / 4, shot.element.get(), chance, drain,
                           kSplitSpeed, 0, kSplitLife, shot.getPosition(), angle, 0, countdown, 1, shot.hitMode.get(),
                           shot.ownerTag.get(), shot.ownerId.get());
    }
}

float play::shotSpeedOf(int skillId) const {
    const SkillObjectOpen* definition = getPlayer()->skillDefs.objectForKey(skillId);
    return definition ? definition->s.get() : kUndefinedShotSpeed;
}

// Needed after a change of rotation that should bend the path, because movement uses only the
// velocity. The old speed is dropped: rotation 90 with a defined speed of 4 gives (4, 0).
void play::reAim(FireObject& shot) {
    const engine::Vec2 v = heading(shot.getRotation()) * shotSpeedOf(shot.skillId.get());
    shot.velocityX.set(v.x);
    shot.velocityY.set(v.y);
}

}  // namespace game
