#include "battle/UnitBoxes.h"

#include <cassert>
#include <limits>

namespace game {

void UnitBoxes::watch(const engine::RefVector<MonterObject>& units) {
    units_ = &units;
    taken_ = false;
}

void UnitBoxes::takeIfForgotten() {
    assert(units_);
    if (taken_) {
        assert(entries_.size() == units_->size());
        return;
    }
    constexpr float kNowhere = std::numeric_limits<float>::infinity();
    entries_.clear();
    for (const MonterObject* unit : *units_) {
        const int id = unit->unitId.get();
        if (id == 0) {
            entries_.push_back({kNowhere, kNowhere, -kNowhere, -kNowhere, 0, unit->getPosition()});
            continue;
        }
        // The same sums as Rect's own test, so a point on an edge counts as it does there.
        const engine::Rect box = unit->getBoundingBox();
        entries_.push_back({box.getMinX(), box.getMinY(), box.getMaxX(), box.getMaxY(), id, unit->getPosition()});
    }
    taken_ = true;
}

std::size_t UnitBoxes::firstReached(engine::Vec2 at, int homingId) {
    const std::size_t inside = firstInside(at);
    if (homingId == 0) return inside;
    // The homing target counts from its own place in the list: the first of the two wins.
    for (std::size_t i = 0; i < inside; ++i)
        if (entries_[i].id == homingId && at.distance(entries_[i].position) < kHomingReach) return i;
    return inside;
}

std::size_t UnitBoxes::firstInside(engine::Vec2 at) {
    takeIfForgotten();
    std::size_t i = 0;
    while (i < entries_.size() && !entries_[i].holds(at)) ++i;
    return i;
}

}  // namespace game
