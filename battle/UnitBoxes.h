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
    std::size_t firstReached(engine::Vec2 at, int homingId);
    /// The index of the first live unit whose box holds `at`; the list's size when none.
    std::size_t firstInside(engine::Vec2 at);

private:
    struct Entry {
        float minX;
        float minY;
        float maxX;
        float maxY;
        int id;  ///< 0: a unit that has left, whose box holds nothing
        engine::Vec2 position;
        bool holds(engine::Vec2 p) const { return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY; }
    };
    void takeIfForgotten();

    const engine::RefVector<MonterObject>* units_ = nullptr;
    std::vector<Entry> entries_;
    bool taken_ = false;
};

}  // namespace game
