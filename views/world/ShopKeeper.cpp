/*
 * Adds the shop's standing figure to a popup from skeleton data the player record already holds.
 */
#include "views/world/ShopKeeper.h"

#include <cstddef>

#include "core/PlayerClass.h"
#include "engine/Node.h"
#include "engine/SkeletonAnimation.h"

namespace game {
namespace {

constexpr int kList = 5;
constexpr std::size_t kEntry = 28;
constexpr float kScale = 0.65f;

}  // namespace

void ShopKeeper::add(engine::Node& popup, const PlayerClass& player, engine::Vec2 at, bool mirrored) {
    const PlayerClass::SkeletonList& figures = player.skeletons[kList];
    // Without the preloaded figure the popup simply gets no keeper.
    if (kEntry >= figures.size() || !figures[kEntry]) return;
    engine::SkeletonAnimation* keeper = engine::SkeletonAnimation::createWithData(figures[kEntry]);
    keeper->setPosition(at);
    keeper->setScale(kScale);
    // Only x is negated, after the uniform scale, so the figure flips but keeps its height.
    if (mirrored) keeper->setScaleX(-kScale);
    keeper->setAnimation(0, "stand1", true);
    popup.addChild(keeper);
}

}  // namespace game
