/*
 * Answers questions about map records for the map popups: the kind of a map, whether its check
 * word matches the host's, which of two linked maps is later, and how an arrow between them lies.
 * It keeps no state besides the host reference.
 */
#include "views/world/WorldMaps.h"

#include <cmath>

#include "core/ActionDelegate.h"
#include "core/Checksums.h"
#include "core/WorldObject.h"

namespace game {
namespace {

constexpr int kCityType = 4;
constexpr int kFirstOtherType = 5;
/// Degrees per radian as the game's single-precision factor holds it: the float value of
/// 180/pi, which makes a link straight to the right 90 degrees, not 89.
constexpr float kDegreesPerRadian = 57.295780181884766f;
constexpr float kArrowLength = 75.0f;

}  // namespace

bool WorldMaps::isGenuine(const WorldObject& map) const {
    auto* record = const_cast<WorldObject*>(&map);
    return map.staticCheck.get() == host_.getStaticCk(kStaticWorld, nullptr, nullptr, nullptr, nullptr, record, nullptr);
}

bool WorldMaps::isShown(const WorldObject& map, int current) const {
    return isCampaignType(map.t.get()) && map.z.get() <= current && isGenuine(map);
}

bool WorldMaps::isTraining(const WorldObject& map) const {
    // The type is compared first, so the host recomputes check words for training maps only.
    return map.t.get() == kTrainingType && isGenuine(map);
}

bool WorldMaps::isCampaignType(int type) { return type < kFirstOtherType && type != kCityType; }

bool WorldMaps::isLater(const WorldObject& linked, const WorldObject& map) {
    // The comparison is strict: maps equal in type and level are not later than each other.
    return linked.t.get() > map.t.get() || (linked.t.get() == map.t.get() && linked.l.get() > map.l.get());
}

WorldMaps::Arrow WorldMaps::arrowBetween(const WorldObject& from, const WorldObject& to) {
    const float dx = static_cast<float>(to.x.get() - from.x.get());
    const float dy = static_cast<float>(to.y.get() - from.y.get());
    // With y upward, a link straight up (dx 0, dy 75) gives 180 - 180 = 0 degrees and scale 1;
    // straight left gives 180 + 90 = 270.
    const float degrees = 180.0f - std::atan2(dx, -dy) * kDegreesPerRadian;
    return {static_cast<int>(degrees), std::sqrt(dx * dx + dy * dy) / kArrowLength};
}

}  // namespace game
