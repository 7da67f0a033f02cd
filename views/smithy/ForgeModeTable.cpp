/*
 * Holds the fixed data of the forge's modes in two constant tables, one row per mode and one row
 * per slot, and answers three lookups over them. A caller takes a mode number, gets its title and
 * button label from mode() and its slot layout from slots(), then passes the rule of a slot to
 * suits() together with an item's definition values. The small constexpr builders above the slot
 * table turn the recurring rules into short calls. Nothing here changes at run time, so returned
 * pointers and spans stay valid for the whole run.
 */
#include "views/smithy/ForgeModeTable.h"

#include <algorithm>

namespace game {
namespace {

using Table = ForgeModeTable;
using W = Table::Words;
using A = Table::Accept;
using S = Table::SlotRow;

constexpr W text(int id) { return {W::Text, id, nullptr, nullptr}; }
constexpr W itemName(int id) { return {W::ItemName, id, nullptr, nullptr}; }
constexpr W words(const char* vietnamese, const char* english) { return {W::Fixed, 0, vietnamese, english}; }
constexpr W kNone{};

// Mode numbers have gaps: 12, 16 and 17 have no row, so mode() answers null for them. Each pattern
// has as many %s as its title has parts other than kNone; keep the two in step when a title
// changes. Row 0 has kNone as its label, which hides the button.
constexpr std::array<Table::ModeRow, 18> kModes{{
    {0, "%s", {text(20), kNone, kNone}, kNone},
    {1, "%s %s", {text(229), itemName(632), kNone}, text(229)},
    {2, "%s %s", {text(101), text(209), kNone}, text(101)},
    {3, "%s", {text(100), kNone, kNone}, text(340)},
    {4, "%s %s", {text(330), itemName(851), kNone}, text(330)},
    {5, "%s %s", {text(340), text(338), kNone}, text(340)},
    {6, "%s %s", {text(341), text(338), kNone}, text(341)},
    {7, "%s %s", {text(342), text(338), kNone}, text(342)},
    {8, "%s", {words("Nâng cấp An bang, Định quốc hoàn mỹ", "Nâng cấp An bang, Định quốc hoàn mỹ"), kNone, kNone}, text(343)},
    {9, "%s", {words("Nâng cấp trang bị Thiên Tứ", "Nâng cấp trang bị Thiên Tứ"), kNone, kNone}, text(343)},
    {10, "%s %s", {text(343), itemName(182), kNone}, text(343)},
    {11, "%s-%s %s", {text(283), text(343), itemName(181)}, text(343)},
    {13, "%s-%s %s", {text(283), text(343), itemName(958)}, text(343)},
    {14, "%s-%s %s", {text(283), text(343), text(231)}, text(283)},
    {15, "%s-%s %s", {text(283), text(343), text(232)}, text(343)},
    {18, "%s %s", {text(193), itemName(557), kNone}, text(193)},
    {Table::kDestroyMode, "%s %s", {words("Tiêu hủy", "Destroy"), text(10), kNone}, words("Tiêu hủy", "Destroy")},
    {Table::kPackMode, "%s %s", {words("Đóng gói", "Pack"), text(10), kNone}, words("Đóng gói", "Pack")},
}};

// Without a second argument the range is a single id: id(930) takes 930 alone, while id(234, 237)
// takes 234, 235, 236 and 237. An id of 0 would mean no limit, because suits() skips the id test
// when firstId is 0.
constexpr A id(int first, int last = 0) { return A{.firstId = first, .lastId = last == 0 ? first : last}; }
// Works on its own copy of the rule, so a builder's result can be used with or without the flag.
constexpr A firstOnly(A accept) {
    accept.whileNoMain = true;
    return accept;
}
constexpr A ofType(int type) { return A{.lowType = type, .highType = type}; }
// Types 1 to 9 from lowGroup upwards; with the default upper bound equipment(6) takes set group 6
// and every higher one.
constexpr A equipment(int lowGroup, int highGroup = Table::kAnyGroup) {
    return A{.lowType = 1, .highType = 9, .lowGroup = lowGroup, .highGroup = highGroup};
}
/// Ordinary equipment the purple modes work on: no rings, helms or armour, no set.
constexpr A plainPiece(int tier = 0) {
    // Types 2, 3 and 4 are cut out of 1 to 9, which leaves 1 and 5 to 9. The upper group bound of
    // 0 keeps set pieces out. Tier 0 lets every tier in; mode 7 passes 3 and so takes tier 3
    // alone.
    return A{.lowType = 1, .highType = 9, .exceptTypes = {2, 3, 4}, .lowGroup = Table::kAnyGroup, .highGroup = 0,
             .tier = tier};
}
constexpr A groups(int low, int high) { return A{.lowGroup = low, .highGroup = high}; }
// Both tests must hold: the item needs this exact id and must also be of type 103 or 31.
constexpr A bookSlot(int itemId, bool first) {
    A accept = id(itemId);
    accept.onlyTypes = {103, 31};
    accept.whileNoMain = first;
    return accept;
}

constexpr int kMain = Table::kMainSlot;
constexpr int kCell = Table::kBagCell;
constexpr int kSquare = Table::kSquareSlot;

// Rows of one mode must stay next to each other, since slots() returns a single unbroken run and
// would miss a row placed further down. The array size must equal the number of rows: with a
// larger size the spare rows are zero-filled, count as mode 0 and make slots(0) return them
// instead of an empty span.
constexpr std::array<S, 82> kSlots{{
    {1, kMain, 0, 207, 243, firstOnly(id(632))},
    {2, kMain, 1, 207, 243, firstOnly(equipment(1))},
    // mode 3: the recipe, then a 3-column grid of ingredients
    {3, kMain, 3001, 147, 243, firstOnly(id(851))},
    {3, kCell, 302, 227, 288, ofType(350)}, {3, kCell, 302, 227, 258, ofType(350)},
    {3, kCell, 302, 227, 228, ofType(350)}, {3, kCell, 302, 227, 198, ofType(350)},
    {3, kCell, 302, 257, 288, ofType(350)}, {3, kCell, 302, 257, 258, ofType(350)},
    {3, kCell, 302, 257, 228, ofType(350)}, {3, kCell, 302, 257, 198, ofType(350)},
    {3, kCell, 302, 287, 288, ofType(350)}, {3, kCell, 302, 287, 258, ofType(350)},
    {3, kCell, 302, 287, 228, ofType(350)}, {3, kCell, 302, 287, 198, ofType(350)},
    {3, kCell, 302, 227, 168, ofType(350)}, {3, kCell, 302, 257, 168, ofType(350)},
    {3, kCell, 302, 287, 168, ofType(350)}, {3, kCell, 302, 227, 318, ofType(350)},
    {3, kCell, 302, 257, 318, ofType(350)}, {3, kCell, 302, 287, 318, ofType(350)},
    {4, kMain, 1, 147, 243, equipment(6)},
    {4, kCell, 930, 277, 288, id(930)},
    {4, kCell, 929, 277, 198, id(651)},
    {5, kMain, 1, 147, 243, plainPiece()},
    {5, kCell, 929, 277, 288, id(929)},
    {5, kCell, 929, 277, 198, id(929)},
    {6, kMain, 1, 147, 243, plainPiece()},
    {6, kCell, 928, 277, 288, id(928)},
    {6, kCell, 929, 277, 198, id(929)},
    {7, kMain, 1, 147, 243, plainPiece(3)},
    {7, kCell, 928, 277, 288, id(928)},
    {7, kCell, 929, 277, 198, id(929)},
    {8, kMain, 0, 147, 243, groups(1, 2)},
    {8, kCell, 930, 277, 288, id(930)},
    {8, kCell, 929, 277, 198, id(929)},
    {9, kMain, 1, 147, 243, groups(1, Table::kAnyGroup)},
    {9, kCell, 931, 277, 288, id(931)},
    {9, kCell, 930, 277, 198, id(930)},
    {10, kMain, 0, 207, 243, id(182)},
    {10, kCell, 302, 287, 243, id(663)},
    {10, kCell, 930, 127, 243, id(930)},
    // mode 11: the item and a ring of eight point items
    {11, kMain, 0, 207, 243, id(181)},
    {11, kCell, 301, 207, 323, id(661)}, {11, kCell, 301, 263, 299, id(661)},
    {11, kCell, 301, 287, 243, id(661)}, {11, kCell, 301, 263, 186, id(661)},
    {11, kCell, 301, 206, 163, id(661)}, {11, kCell, 301, 150, 186, id(661)},
    {11, kCell, 301, 127, 243, id(661)}, {11, kCell, 301, 150, 299, id(661)},
    {13, kMain, 0, 207, 243, id(958)},
    {13, kCell, 13, 207, 328, id(958)}, {13, kCell, 13, 287, 248, id(958)},
    {13, kCell, 13, 248, 158, id(958)}, {13, kCell, 13, 165, 158, id(958)},
    {13, kCell, 13, 127, 248, id(958)},
    {14, kMain, 0, 207, 243, id(234, 237)},
    {14, kCell, 34, 127, 288, id(234, 237)}, {14, kCell, 34, 127, 258, id(234, 237)},
    {14, kCell, 34, 127, 228, id(234, 237)}, {14, kCell, 34, 127, 198, id(234, 237)},
    {14, kCell, 34, 207, 328, id(234, 237)},
    {14, kCell, 662, 287, 288, id(662)}, {14, kCell, 662, 287, 258, id(662)},
    {14, kCell, 662, 287, 228, id(662)}, {14, kCell, 662, 287, 198, id(662)},
    {14, kCell, 662, 207, 158, id(662)},
    {15, kMain, 0, 140, 243, id(239, 242)},
    {15, kCell, 39, 287, 288, id(239, 242)}, {15, kCell, 39, 287, 258, id(239, 242)},
    {15, kCell, 39, 287, 228, id(239, 242)}, {15, kCell, 39, 287, 198, id(239, 242)},
    {15, kCell, 662, 257, 288, id(662)}, {15, kCell, 662, 257, 258, id(662)},
    {15, kCell, 662, 257, 228, id(662)}, {15, kCell, 662, 257, 198, id(662)},
    {15, kCell, 662, 207, 243, id(662)},
    {18, kMain, 0, 136, 243, bookSlot(231, true)},
    {18, kSquare, 100, 276, 243, bookSlot(557, false)},
    {Table::kDestroyMode, kMain, 1, 207, 243, A{.whileNoMain = true}},
    {Table::kPackMode, kMain, 1, 207, 243, A{.lowType = Table::kAnyType, .highType = 50, .exceptId = 632, .whileNoMain = true}},
}};

}  // namespace

// Searches by number because the gaps make the mode differ from the row's index: mode 13 sits at
// index 12.
const ForgeModeTable::ModeRow* ForgeModeTable::mode(int mode) {
    for (const ModeRow& row : kModes)
        if (row.mode == mode) return &row;
    return nullptr;
}

// Finds the first row of the mode, then the first row after it that belongs to another mode. For a
// mode without rows both searches end at the end of the table and the span is empty.
std::span<const ForgeModeTable::SlotRow> ForgeModeTable::slots(int mode) {
    const auto first = std::find_if(kSlots.begin(), kSlots.end(), [mode](const SlotRow& row) { return row.mode == mode; });
    const auto last = std::find_if(first, kSlots.end(), [mode](const SlotRow& row) { return row.mode != mode; });
    return {first, last};
}

// A chain of refusals: each limit that is set can reject the item, and a default rule accepts
// everything. whileNoMain is not looked at here, so a true answer does not cover it and the caller
// has to test it separately.
bool ForgeModeTable::suits(const Accept& accept, int definitionId, int type, int group, int tier) {
    if (accept.firstId != 0 && (definitionId < accept.firstId || definitionId > accept.lastId)) return false;
    if (accept.exceptId != 0 && definitionId == accept.exceptId) return false;
    // highType alone switches the type test on, so a rule that sets just lowType would not limit
    // anything. The pack slot has 0 as its low bound and 50 as its high one, which admits types 0
    // to 50.
    if (accept.highType != kAnyType && (type < accept.lowType || type > accept.highType)) return false;
    for (const int excepted : accept.exceptTypes)
        if (excepted != 0 && type == excepted) return false;
    // A rule with one type should repeat it in both places: a second entry left at 0 is compared
    // as well and would admit type 0.
    if (accept.onlyTypes[0] != 0 && type != accept.onlyTypes[0] && type != accept.onlyTypes[1]) return false;
    // The unlimited bound is -1000 rather than 0 because 0 is a real bound here: plainPiece() uses
    // it to stop at group 0.
    if (accept.lowGroup != kAnyGroup && group < accept.lowGroup) return false;
    if (accept.highGroup != kAnyGroup && group > accept.highGroup) return false;
    return accept.tier == 0 || tier == accept.tier;
}

}  // namespace game
