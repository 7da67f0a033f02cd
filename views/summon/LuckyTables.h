#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/Geometry.h"

namespace game {

/// A row of a reward table picked by one fraction x: the first row whose limit exceeds x.
/// Item 0 stands for the tail item, 701 + trunc(7x).
struct PickRow {
    float limit;
    int item;
};

/// The fixed tables of the lucky wheel and the blessing game, and the draws that read them.
/// Every fraction is rand() x 2^-31 in single precision.
class LuckyTables {
public:
    // --- lucky wheel
    static constexpr int kCells = 22;
    static constexpr int kTopLevel = 6;
    static constexpr int kChestKind = 0;
    struct Cell {
        int kind;  ///< 1-4 a flag, 0 a chest
        int value;
    };
    /// The ring in ring order, clockwise from the top-left corner.
    static const std::array<Cell, kCells>& ring();
    /// Centre of ring cell `index` (0-21).
    static engine::Vec2 cellPosition(int index);
    /// The item a claim at `level` (1-6) gives for x; 0 for a level outside 1-6.
    static int claimItem(int level, float x);
    /// The item of a first landing on a chest cell.
    static int chestItem(float x);
    /// 701 + trunc(7x), where 708 (x at or next to 1) becomes 701.
    static int tailItem(float x);
    /// Ticks of a spin: trunc(x1 x 300 + 210 + x2 x id x 10).
    static int spinTicks(float x1, float x2, int characterId);

    // --- blessing game
    static constexpr int kSlots = 5;
    /// The element under the pointer at rotation r (0 < r <= 360, clockwise from up).
    static int elementAt(float rotation);
    /// The element of disc place i (0-4) clockwise from the top: 1, 2, 4, 5, 3.
    static int discElement(int place);
    /// The reward item of slot `slot` (1-5) and its max flag; slots 2-4 read trunc(x x 100).
    struct Reward {
        int item;
        bool max;
    };
    static Reward slotReward(int slot, float x);
    /// Blessing points for 0-5 counted slots.
    static int award(int slots);
    static const char* elementName(int element);

private:
    static int pick(std::span<const PickRow> rows, float x);
};

}  // namespace game
