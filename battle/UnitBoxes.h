#pragma once

#include <cstddef>
#include <vector>

#include "core/MonterObject.h"
#include "engine/Geometry.h"
#include "engine/RefVector.h"

namespace game {

/// One side's unit boxes as a flat list in list order, for the frame step's hit scans:
/// some thousand point tests a frame against units that only a hit can change. Taken on
/// the first scan, and taken again after `forget`, which the step calls after every hit.
class UnitBoxes {
public:
    /// A shot turns to its homing target once within this many pixels of it.
    static constexpr float kHomingReach = 100.0f;

    /// The list the next scans read; forgets what was taken.
    void watch(const engine::RefVector<MonterObject>& units);
    void forget() { taken_ = false; }

    /// The index of the first live unit that `at` homes on within reach (when
    /// `homingId` is its id) or stands inside; the list's size when none.
    std::size_t firstReached(engine::Vec2 at, int homingId) {
        return homingId == 0 ? firstInside(at) : firstReachedHoming(at, homingId);
    }
    /// The index of the first live unit whose box holds `at`; the list's size when none.
    std::size_t firstInside(engine::Vec2 at) {
        if (!taken_) take();
        // Most shots in flight are nowhere near the side they aim at: one box around all of it.
        if (!around_.holds(at)) return homing_.size();
        return scan(at);
    }

private:
    static constexpr std::size_t kLanes = 4;
    /// Four boxes side by side, each edge in its own row, so one test covers all four.
    /// The right and top edges are kept negated: every test is then `edge <= point`.
    struct alignas(16) Four {
        float minX[kLanes];
        float minY[kLanes];
        float negMaxX[kLanes];
        float negMaxY[kLanes];
    };
    /// What only homing reads, kept apart so the boxes the scan reads lie packed.
    struct Homing {
        int id;  ///< 0: a unit that has left, whose box holds nothing
        engine::Vec2 position;
    };
    /// One box: all four edges tested, and nothing holds a NaN point.
    struct Bounds {
        float minX;
        float minY;
        float maxX;
        float maxY;
        bool holds(engine::Vec2 p) const { return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY; }
    };
    void take();
    std::size_t scan(engine::Vec2 at) const;
    std::size_t firstReachedHoming(engine::Vec2 at, int homingId);

    const engine::RefVector<MonterObject>* units_ = nullptr;
    std::vector<Four> boxes_;
    std::vector<Homing> homing_;
    Bounds around_{};
    bool taken_ = false;
};

}  // namespace game
