/*
 * Keeps the odds and layouts of two games in constant tables and turns a caller's fraction into an
 * item, a tick count or a slot reward. No function holds state or draws a number itself, so equal
 * input gives equal output. Item tables go through pick, which reads the limits as running totals.
 * The sector and disc tables must list the elements in the same order.
 */
#include "views/summon/LuckyTables.h"

#include "core/RandomDraws.h"

namespace game {
namespace {

constexpr std::array<LuckyTables::Cell, LuckyTables::kCells> kRing{{
    {1, 1}, {4, 3}, {2, 1}, {0, 1}, {3, 1}, {2, 3}, {4, 1}, {1, 2}, {4, 1}, {3, 1}, {2, 1},
    {4, 2}, {3, 3}, {4, 1}, {0, 1}, {1, 1}, {2, 1}, {1, 3}, {3, 1}, {1, 1}, {2, 2}, {3, 2},
}};

constexpr float kRest = 2.0f;  // above every x, so the last row always answers
constexpr int kTail = 0;
constexpr PickRow kLevel1[] = {{0.3f, 609}, {0.6f, 610}, {kRest, 664}};
// Limits are cumulative: 609 and 610 get a tenth each, 664 four tenths, the tail the rest. The
// tail item reads the same x, so from 0.6 up it is 705, 706 or 707, or 701 at the very top.
constexpr PickRow kLevel2[] = {{0.1f, 609}, {0.2f, 610}, {0.6f, 664}, {kRest, kTail}};
constexpr PickRow kLevel3[] = {{0.1f, 609}, {0.2f, 610}, {0.4f, 664}, {0.5f, 907}, {kRest, kTail}};
constexpr PickRow kLevel4[] = {{0.1f, 609}, {0.2f, 610}, {0.3f, 908}, {0.4f, 907}, {0.6f, kTail}, {kRest, 632}};
constexpr PickRow kLevel5[] = {{0.3f, kTail}, {0.6f, 632}, {kRest, 851}};
constexpr PickRow kLevel6[] = {{0.3f, kTail}, {0.34f, 650}, {0.6f, 632}, {0.64f, 651},
                               {0.75f, 929},  {0.9f, 928},  {kRest, 851}};
constexpr std::array<std::span<const PickRow>, LuckyTables::kTopLevel> kLevels{
    {kLevel1, kLevel2, kLevel3, kLevel4, kLevel5, kLevel6}};
constexpr PickRow kChest[] = {{0.05f, 609}, {0.1f, 610}, {0.2f, 650}, {0.4f, 664},
                              {0.5f, 651},  {0.7f, 907}, {0.9f, kTail}, {kRest, 632}};

constexpr int kTailFirst = 701;
constexpr int kTailCount = 7;

// Sector ends in degrees; the third and fourth end at 226 and 298, not at 216 and 288.
struct Sector {
    float end;
    int element;
};
// Ends are exclusive, so 72 itself belongs to element 2. The last end lies far beyond 360 and
// catches everything left.
constexpr Sector kSectors[] = {{72.0f, 1}, {144.0f, 2}, {226.0f, 4}, {298.0f, 5}, {kRest * 1000.0f, 3}};
constexpr std::array<int, LuckyTables::kSlots> kDisc{1, 2, 4, 5, 3};

// Slots 2-4 by trunc(x x 100): item 233 below 4, the seven ingredients by tens, then 233 at max.
constexpr int kArt = 233;
constexpr int kFirstSlotItem = 610;
constexpr std::array<int, 6> kAwards{0, 1, 3, 10, 20, 50};
constexpr const char* kElementNames[] = {"", "Kim", "Mộc", "Thổ", "Thủy", "Hỏa"};

}  // namespace

const std::array<LuckyTables::Cell, LuckyTables::kCells>& LuckyTables::ring() { return kRing; }

// Cells lie 65 apart along the sides; index 9 is three below the top-right corner, at (445, 185).
engine::Vec2 LuckyTables::cellPosition(int i) {
    const auto at = [](int x, int y) { return engine::Vec2(static_cast<float>(x), static_cast<float>(y)); };
    if (i <= 6) return at(55 + 65 * i, 380);
    if (i <= 11) return at(445, 380 - 65 * (i - 6));
    if (i <= 17) return at(445 - 65 * (i - 11), 55);
    return at(55, 55 + 65 * (i - 17));
}

int LuckyTables::pick(std::span<const PickRow> rows, float x) {
    for (const PickRow& row : rows)
        if (x < row.limit) return row.item == kTail ? tailItem(x) : row.item;
    return 0;
}

int LuckyTables::claimItem(int level, float x) {
    if (level < 1 || level > kTopLevel) return 0;
    return pick(kLevels[static_cast<std::size_t>(level - 1)], x);
}

int LuckyTables::chestItem(float x) { return pick(kChest, x); }

int LuckyTables::tailItem(float x) {
    const int item = RandomDraws::truncate(static_cast<float>(kTailCount) * x + static_cast<float>(kTailFirst));
    // Near 708 a float moves in steps of about 0.00006, so an x just under 1 can round up past the
    // last tail item.
    return item >= kTailFirst + kTailCount ? kTailFirst : item;
}

int LuckyTables::spinTicks(float x1, float x2, int characterId) {
    // Fractions of 0.5 and 0.5 with id 10 give 150 + 210 + 50 = 410.
    return RandomDraws::truncate(x1 * 300.0f + 210.0f + x2 * static_cast<float>(characterId) * 10.0f);
}

int LuckyTables::elementAt(float rotation) {
    for (const Sector& sector : kSectors)
        if (rotation < sector.end) return sector.element;
    return kSectors[4].element;
}

int LuckyTables::discElement(int place) { return kDisc[static_cast<std::size_t>(place)]; }

LuckyTables::Reward LuckyTables::slotReward(int slot, float x) {
    if (slot <= 1) return {kFirstSlotItem, false};
    if (slot >= kSlots) return {kArt, false};
    const int roll = RandomDraws::truncate(x * 100.0f);
    if (roll < 4) return {kArt, false};
    if (roll >= 74) return {kArt, true};
    // Rolls 4 to 73 map in tens to 701 to 707: x = 0.5 gives 50, then 46 / 10 = 4 and item 705.
    return {kTailFirst + (roll - 4) / 10, false};
}

int LuckyTables::award(int slots) {
    return slots < 0 || slots > kSlots ? 0 : kAwards[static_cast<std::size_t>(slots)];
}

const char* LuckyTables::elementName(int element) {
    return element < 1 || element > kSlots ? "" : kElementNames[element];
}

}  // namespace game
