/*
 * Answers which unit a point hits, using a snapshot of the watched list's boxes. take packs them
 * in groups of four, a single box around them all rejects distant points, and scan tests the
 * groups with SSE2 or a plain loop that gives the same index. The snapshot does not follow moving
 * or leaving units, so forget or watch must come before a scan that should see a change.
 */
#include "battle/UnitBoxes.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace game {

void UnitBoxes::watch(const engine::RefVector<MonterObject>& units) {
    // Only the address is kept, so the list must outlive the scans.
    units_ = &units;
    taken_ = false;
}

void UnitBoxes::take() {
    assert(units_);
    // A lane with its left edge at infinity holds nothing: units that have left and the padding.
    constexpr float kNowhere = std::numeric_limits<float>::infinity();
    homing_.clear();
    // Inverted bounds hold no point, so an empty side is rejected until a box widens them.
    around_ = {kNowhere, kNowhere, -kNowhere, -kNowhere};
    // Rounds up: five units need two groups, leaving three lanes of padding.
    boxes_.assign((units_->size() + kLanes - 1) / kLanes, {});
    for (Four& four : boxes_)
        for (std::size_t lane = 0; lane < kLanes; ++lane) four.minX[lane] = kNowhere;
    for (const MonterObject* unit : *units_) {
        const int id = unit->unitId.get();
        const std::size_t i = homing_.size();
        // Units with id 0 get an entry too, which keeps indexes here equal to those in the list.
        homing_.push_back({id, unit->getPosition()});
        if (id == 0) continue;
        // The same sums as Rect's own test, so a point on an edge counts as it does there.
        const engine::Rect box = unit->getBoundingBox();
        // Unit 6 goes to group 1, lane 2.
        Four& four = boxes_[i / kLanes];
        four.minX[i % kLanes] = box.getMinX();
        four.minY[i % kLanes] = box.getMinY();
        four.negMaxX[i % kLanes] = -box.getMaxX();
        four.negMaxY[i % kLanes] = -box.getMaxY();
        around_ = {std::min(around_.minX, box.getMinX()), std::min(around_.minY, box.getMinY()),
                   std::max(around_.maxX, box.getMaxX()), std::max(around_.maxY, box.getMaxY())};
    }
    taken_ = true;
}

std::size_t UnitBoxes::firstReachedHoming(engine::Vec2 at, int homingId) {
    // Must run first: it takes the snapshot if needed, and so fills the homing entries read below.
    const std::size_t inside = firstInside(at);
    // The homing target counts from its own place in the list: the first of the two wins.
    for (std::size_t i = 0; i < inside; ++i)
        if (homing_[i].id == homingId && at.distance(homing_[i].position) < kHomingReach) return i;
    return inside;
}

std::size_t UnitBoxes::scan(engine::Vec2 at) const {
    const std::size_t groups = boxes_.size();
#if defined(__SSE2__)
    const __m128 x = _mm_set1_ps(at.x);
    const __m128 y = _mm_set1_ps(at.y);
    const __m128 negX = _mm_set1_ps(-at.x);
    const __m128 negY = _mm_set1_ps(-at.y);
    for (std::size_t g = 0; g < groups; ++g) {
        const Four& four = boxes_[g];
        // These aligned loads rely on the 16-byte alignment of Four.
        const __m128 inX = _mm_and_ps(_mm_cmple_ps(_mm_load_ps(four.minX), x), _mm_cmple_ps(_mm_load_ps(four.negMaxX), negX));
        const __m128 inY = _mm_and_ps(_mm_cmple_ps(_mm_load_ps(four.minY), y), _mm_cmple_ps(_mm_load_ps(four.negMaxY), negY));
        // The lowest set bit is the earliest unit: a mask of binary 1010 gives lane 1.
        if (const int lanes = _mm_movemask_ps(_mm_and_ps(inX, inY)))
            return g * kLanes + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(lanes)));
    }
#else
    for (std::size_t g = 0; g < groups; ++g) {
        const Four& four = boxes_[g];
        for (std::size_t lane = 0; lane < kLanes; ++lane)
            if (four.minX[lane] <= at.x && four.negMaxX[lane] <= -at.x && four.minY[lane] <= at.y &&
                four.negMaxY[lane] <= -at.y)
                return g * kLanes + lane;
    }
#endif
    return homing_.size();
}

}  // namespace game
