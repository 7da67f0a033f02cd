// The battle map's projectiles, effect projectiles and one-shot effects.
#include <cmath>
#include <numbers>

#include "battle/FireLooks.h"
#include "battle/MapClass.h"
#include "core/PlayerClass.h"
#include "core/TextFormat.h"
#include "engine/Actions.h"
#include "engine/SkeletonAnimation.h"

namespace game {
namespace {

// Owner ids of 2 and above file a shot under enemyShots, -2 and below under playerShots.
// drawUnitId makes ids of exactly these ranges, positive for the enemy side, so -1, 0 and 1 belong
// to no unit.
constexpr int kEnemyOwnerFirst = 2;
constexpr int kPlayerOwnerLast = -2;
constexpr int kShotOrder = 100;
constexpr int kRaisedShotOrder = 4100;
constexpr int kRaisedPictures[] = {10084, 10174, 10397};
constexpr int kEffectHeightBase = 3000;
constexpr int kGroundEffectOrder = 90;
constexpr int kEffectSkeletonList = 5;
constexpr float kEffectSkeletonScale = 0.6f;
constexpr int kTurningEffectImages[] = {1, 33100};
constexpr int kTurningEffectFrames = 10;
constexpr float kTurningEffectSeconds = 0.3f;

/// Movement per frame for an angle in degrees clockwise from straight up.
engine::Vec2 velocityAlong(int angle, float speed) {
    // Zero degrees points up and angles grow clockwise, so sine feeds x and cosine feeds y: angle
    // 0 gives (0, speed) and angle 90 gives (speed, 0).
    const double radians = static_cast<double>(angle) * std::numbers::pi / 180.0;
    return {static_cast<float>(std::sin(radians)) * speed, static_cast<float>(std::cos(radians)) * speed};
}

template <std::size_t N>
bool isOneOf(const int (&ids)[N], int id) {
    for (const int each : ids)
        if (each == id) return true;
    return false;
}

}  // namespace

FireObject* MapClass::addFire(int imageId, int skillId, int damage, int element, int statusChance, int drainPercent,
                              float speed, int delay, int life, engine::Vec2 position, int angle, int homingTargetId,
                              int hitCountdown, int hitsLeft, int hitMode, int ownerTag, int ownerId) {
    // The sign of ownerId alone picks the list. A shot with an owner id from -1 to 1 gets no list,
    // so it is neither counted against the cap nor found by removeFire's erases.
    engine::RefVector<FireObject>* list = ownerId >= kEnemyOwnerFirst   ? &enemyShots
                                          : ownerId <= kPlayerOwnerLast ? &playerShots
                                                                        : nullptr;
    // The cap is tested before anything is created. Callers must expect nullptr when the side's
    // list is full.
    if (list && list->size() >= kShotCap) return nullptr;
    FireObject* shot = FireObject::create();
    if (!shot) return nullptr;
    shot->skillId.set(skillId);
    shot->damage.set(damage);
    shot->element.set(element);
    shot->statusChance.set(statusChance);
    shot->drainPercent.set(drainPercent);
    shot->delay.set(delay);
    shot->life.set(life);
    shot->homingTargetId.set(homingTargetId);
    shot->hitCountdown.set(hitCountdown);
    shot->hitsLeft.set(hitsLeft);

    const int picture = firePicture(imageId);
    shot->setPro(formatText("fireicon%d_1.png", picture));
    // The look depends on both the skill and the mapped picture number, not on the raw imageId.
    const FireLook look = fireLook(skillId, picture);
    if (look.frames > 0)
        playerRun(formatText("fireicon%d_", picture), look.frames, shot, !look.once, nullptr, look.frameSeconds);
    shot->setAnchorPoint(engine::Vec2(0.5f, look.anchorY));
    if (look.scale != 1.0f) shot->setScale(look.scale);
    if (!look.upright) shot->setRotation(static_cast<float>(angle));

    shot->setPosition(position);
    const engine::Vec2 velocity = velocityAlong(angle, speed);
    shot->velocityX.set(velocity.x);
    shot->velocityY.set(velocity.y);
    // A shot with a delay is not put on the map here, yet it still joins its list below, which
    // holds it until its delay is dealt with.
    if (delay == 0 && root_)
        root_->addChild(shot, isOneOf(kRaisedPictures, picture) ? kRaisedShotOrder : kShotOrder);
    shot->hitMode.set(hitMode);
    shot->ownerTag.set(ownerTag);
    shot->ownerId.set(ownerId);
    if (list) list->pushBack(shot);
    return shot;
}

void MapClass::removeFire(FireObject* shot) {
    if (!shot) return;
    // Leaving the parent and the list can drop the last references, so this one keeps the shot
    // valid for both erase calls.
    const engine::RefPtr<FireObject> keep = shot;
    shot->removeFromParentAndCleanup(true);
    // A shot sits in one list at most, so the player list is searched only when the enemy list did
    // not hold it.
    if (!enemyShots.eraseObject(shot)) playerShots.eraseObject(shot);
}

FireHieuungObject* MapClass::addFireHieuung(int imageId, int effectTag, int statusKind, int statusChance, float speed,
                                            int life, engine::Vec2 position, int angle, int hitsLeft,
                                            bool aimedAtPlayerSide) {
    // Each side has its own list and its own cap, so a full list on one side does not block the
    // other.
    engine::RefVector<FireHieuungObject>& list = aimedAtPlayerSide ? effectShotsA : effectShotsB;
    if (list.size() >= kEffectShotCap) return nullptr;
    FireHieuungObject* shot = FireHieuungObject::create();
    if (!shot) return nullptr;
    shot->effectTag.set(effectTag);
    shot->statusKind.set(statusKind);
    shot->statusChance.set(statusChance);
    shot->life.set(life);
    shot->hitsLeft.set(hitsLeft);
    shot->setPro(formatText("firehieuung%d_1.png", imageId));
    // Only these pictures are animated and turned to the flight angle. Others keep their first
    // frame upright, though their velocity still follows the angle.
    if (isOneOf(kTurningEffectImages, imageId)) {
        playerRun(formatText("firehieuung%d_", imageId), kTurningEffectFrames, shot, false, nullptr,
                  kTurningEffectSeconds);
        shot->setRotation(static_cast<float>(angle));
    }
    const engine::Vec2 velocity = velocityAlong(angle, speed);
    shot->velocityX.set(velocity.x);
    shot->velocityY.set(velocity.y);
    shot->setPosition(position);
    if (root_) root_->addChild(shot, kShotOrder);
    list.pushBack(shot);
    return shot;
}

engine::Sprite* MapClass::addSkillNo2(int effectId, int x, int y, int order) {
    // An effect id without a look shows nothing and returns nullptr, as does a map without a root
    // node.
    const std::optional<EffectLook> look = effectLook(effectId);
    if (!look || !root_) return nullptr;
    // The look's drop is taken off first and the draw order is built from the result, so effects
    // lower on the screen cover higher ones. With y 200 and lower 20, the effect stands at 180 and
    // gets order 2820.
    const int shownY = y - look->lower;
    const int z = look->order == EffectOrder::ByHeight ? kEffectHeightBase - shownY
                  : look->order == EffectOrder::Ground ? kGroundEffectOrder
                                                       : order;
    return impacts_.show(*root_, effectId, *look, {static_cast<float>(x), static_cast<float>(shownY)}, z);
}

void MapClass::finishSkillNo2(engine::Node* node) {
    if (!node) return;
    // Pending actions are stopped before the node goes, so none of them runs on after it has left
    // the map.
    node->stopAllActions();
    node->removeFromParentAndCleanup(true);
}

void MapClass::addEffChar(int index, int x, int y) {
    if (!player_ || !root_ || index < 0) return;
    const PlayerClass::SkeletonList& effects = player_->skeletons[kEffectSkeletonList];
    // An index past the end and an empty entry are both ignored. Negative ones were turned away
    // above, before the cast to an unsigned type.
    if (static_cast<std::size_t>(index) >= effects.size() || !effects[static_cast<std::size_t>(index)]) return;
    engine::SkeletonAnimation* effect =
        engine::SkeletonAnimation::createWithData(effects[static_cast<std::size_t>(index)]);
    if (!effect) return;
    effect->setPosition(static_cast<float>(x), static_cast<float>(y));
    effect->setScale(kEffectSkeletonScale);
    // The extra 1 puts this effect just in front of a by-height effect at the same y.
    root_->addChild(effect, kEffectHeightBase + 1 - y);
    // The effect leaves through a queued action instead of being removed inside its own listener,
    // which would destroy it while it is still calling out. The raw capture avoids a reference
    // cycle, as the effect owns the listener.
    effect->setCompleteListener([effect](int, int) { effect->runAction(engine::RemoveSelf::create(true)); });
    // Played once without looping. The listener is already in place, so the end of this run takes
    // the effect away.
    effect->setAnimation(2, "idle", false);
}

}  // namespace game
