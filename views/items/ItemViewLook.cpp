/*
 * Turns tiers, elements, option codes and cells into colours, text ids and numbers, keeping no
 * state between calls. Keyed tables are scanned for an equal key or an enclosing range, and a miss
 * falls back on a default such as white, green or 0. Elements and slot cells index their tables
 * directly, so a range check has to come before each such access. Worn-cell pairing comes from
 * SetPieceCounter instead of a table, and slotTexts reuses it through pairedCells.
 */
#include "views/items/ItemViewLook.h"

#include <algorithm>

#include "items/HeroStatCells.h"
#include "items/SetPieceCounter.h"

namespace game {
namespace {

using engine::Color3B;

constexpr Color3B kWhite{255, 255, 255};
constexpr Color3B kGreen{0, 255, 0};
constexpr Color3B kDim{97, 97, 97};
constexpr Color3B kPlatinum{211, 249, 255};
constexpr Color3B kGoldDim{112, 112, 85};

constexpr int kFirstPlatinumTier = 15;
constexpr int kLastPlatinumTier = 25;

struct TierColour {
    int tier;
    Color3B colour;
};
constexpr std::array<TierColour, 3> kNameColours{{{2, {0, 120, 255}}, {3, {255, 0, 255}}, {10, {255, 255, 0}}}};

struct ElementLook {
    int text;
    Color3B colour;
};
/// Elements 1 to 6.
constexpr std::array<ElementLook, 6> kElements{{
    {211, {255, 210, 0}}, {212, {0, 255, 0}}, {213, {162, 162, 162}}, {214, {0, 132, 255}}, {215, {255, 0, 0}},
    {216, kWhite},
}};

// The `tier` member holds a tip's colour argument here, not an item tier. Argument 0 needs no row,
// because a miss already gives green.
constexpr std::array<TierColour, 7> kTipColours{{
    {234, {233, 187, 254}}, {251, {49, 150, 245}}, {255, kWhite}, {461, {255, 255, 0}}, {462, kPlatinum},
    {2551, {255, 0, 0}}, {-461, kGoldDim},
}};

struct UpcLook {
    int kind;
    Color3B active;
    Color3B inactive;
};
constexpr std::array<UpcLook, 5> kUpcColours{{
    {2, {0, 120, 255}, {96, 119, 145}},
    {3, {255, 0, 255}, {217, 145, 217}},
    {10, {255, 255, 0}, kGoldDim},
    {100, {255, 0, 0}, kDim},
    {255, kPlatinum, kDim},
}};

struct CodeRange {
    int first;
    int last;
    int format;
};
// Rows are grouped by format, not sorted by code, and no two ranges overlap, so their order does
// not affect the result. A new range has to keep clear of the others: 182 has format 4 although
// 176 to 181 and 183 to 184 have format 3.
constexpr auto kFormats = std::to_array<CodeRange>({
    {55, 55, 55},     {69, 69, 55},     {241, 241, 55},   {300, 300, 55},   {147, 151, 2},    {185, 190, 2},
    {354, 360, 2},    {6, 7, 3},        {43, 47, 3},      {52, 52, 3},      {156, 157, 3},    {160, 162, 3},
    {164, 164, 3},    {176, 181, 3},    {183, 184, 3},    {235, 235, 3},    {245, 246, 3},    {248, 248, 3},
    {324, 324, 3},    {328, 328, 3},    {331, 331, 3},    {334, 334, 3},    {3147, 3151, 3},  {3158, 3159, 3},
    {3182, 3182, 3},  {3185, 3190, 3},  {39, 42, 4},      {152, 155, 4},    {158, 159, 4},    {163, 163, 4},
    {182, 182, 4},    {343, 343, 4},    {362, 362, 4},    {166, 175, 5},    {165, 165, 7},
});

// Here `format` holds the number of pieces, which lets formatIn serve both tables. Groups 1 to 35
// are all covered; above that only the multiples of five up to 155 are, so group 40 needs 6 pieces
// and group 36 yields 0.
constexpr auto kSetPieces = std::to_array<CodeRange>({
    {1, 1, 4},     {2, 2, 5},     {3, 3, 2},     {4, 5, 4},     {6, 6, 9},     {12, 13, 5},   {18, 19, 5},
    {21, 21, 5},   {23, 24, 5},   {29, 29, 5},   {60, 60, 5},   {65, 65, 5},   {90, 90, 5},   {100, 100, 5},
    {110, 110, 5}, {135, 135, 5}, {7, 11, 6},    {14, 17, 6},   {20, 20, 6},   {22, 22, 6},   {25, 28, 6},
    {30, 35, 6},   {40, 40, 6},   {45, 45, 6},   {50, 50, 6},   {55, 55, 6},   {70, 70, 6},   {75, 75, 6},
    {80, 80, 6},   {85, 85, 6},   {95, 95, 6},   {105, 105, 6}, {115, 115, 6}, {120, 120, 6}, {125, 125, 6},
    {130, 130, 6}, {140, 140, 6}, {145, 145, 6}, {150, 150, 6}, {155, 155, 6},
});

constexpr int kWornState = 1;
constexpr int kSlotState = 11;
constexpr int kFirstSlotText = 217;

/// Slot items of the battle arrays screen, cells 0 to 5: paired cells and slot texts.
struct SlotPairing {
    std::array<int, 2> cells;
    std::array<int, 2> texts;
};
// Indexed by slot cell. The texts are stored because they do not follow from the cells: slot cell
// 3 pairs cells 0 and 1 but shows texts 217 and 222, and slot cell 5 has texts without any paired
// cell.
constexpr std::array<SlotPairing, 6> kSlotPairings{{
    {{2, -1}, {218, 223}}, {{2, -1}, {218, 223}}, {{5, -1}, {220, 226}},
    {{0, 1}, {217, 222}},  {{0, 1}, {217, 222}},  {{-1, -1}, {221, 224}},
}};

struct TypeBase {
    int type;
    std::array<ItemViewLook::BaseValue, 2> rows;
    std::size_t count;
};
// `rows` has room for two entries, and `count` tells how many are filled, so the blank second
// entry never reaches a caller. For type 1 at level 10 the rows come to 150 (code 185) and 50
// (code 153).
constexpr std::array<TypeBase, 6> kBaseValues{{
    {1, {{{185, 15}, {153, 5}}}, 2}, {5, {{{152, 36}, {}}}, 1}, {6, {{{152, 72}, {}}}, 1},
    {7, {{{152, 14}, {}}}, 1},       {8, {{{152, 14}, {}}}, 1}, {9, {{{152, 16}, {}}}, 1},
}};

template <class Table>
int formatIn(const Table& table, int code) {
    // Both ends of a range are inclusive, and 0 stands for a code that no row holds.
    const auto it = std::find_if(table.begin(), table.end(),
                                 [code](const CodeRange& r) { return code >= r.first && code <= r.last; });
    return it != table.end() ? it->format : 0;
}

}  // namespace

std::span<const ItemViewLook::BaseValue> ItemViewLook::baseValues(int type) {
    // The span points into the constant table, so it stays valid after the call and the caller
    // owns nothing.
    for (const TypeBase& row : kBaseValues)
        if (row.type == type) return {row.rows.data(), row.count};
    return {};
}

Color3B ItemViewLook::nameColour(int tier) {
    if (tier >= kFirstPlatinumTier && tier <= kLastPlatinumTier) return kPlatinum;
    for (const TierColour& row : kNameColours)
        if (row.tier == tier) return row.colour;
    return kWhite;
}

int ItemViewLook::elementText(int element) {
    // Element 1 sits at index 0. The test also stops 0 and negatives, which would become huge
    // indexes in the cast to size_t.
    if (element < 1 || element > static_cast<int>(kElements.size())) return kNoElementText;
    return kElements[static_cast<std::size_t>(element - 1)].text;
}

Color3B ItemViewLook::elementColour(int element) {
    if (element < 1 || element > static_cast<int>(kElements.size())) return kWhite;
    return kElements[static_cast<std::size_t>(element - 1)].colour;
}

Color3B ItemViewLook::tipColour(int colour) {
    for (const TierColour& row : kTipColours)
        if (row.tier == colour) return row.colour;
    return kGreen;
}

Color3B ItemViewLook::upcColour(int colourKind, bool active) {
    // Kinds 15 to 25 borrow the yellow of kind 10, unlike nameColour, which shows those tiers in
    // platinum. Platinum option lines need kind 255.
    const int kind = colourKind >= kFirstPlatinumTier && colourKind <= kLastPlatinumTier ? 10 : colourKind;
    for (const UpcLook& row : kUpcColours)
        if (row.kind == kind) return active ? row.active : row.inactive;
    return active ? kWhite : kDim;
}

// Codes above 10000 skip the table and share one format; 10000 itself is still looked up and gives
// 0.
int ItemViewLook::checkUpcType(int code) { return code > 10000 ? 10000 : formatIn(kFormats, code); }

int ItemViewLook::setPieces(int group) { return group < 1 ? 0 : formatIn(kSetPieces, group); }

std::array<int, ItemViewLook::kPairedCellsMax> ItemViewLook::pairedCells(int state, int cell) {
    if (state == kWornState && cell >= 0 && cell <= 9) {
        std::array<int, 2> found{-1, -1};
        std::size_t n = 0;
        // Scans upwards, so the lower partner cell comes first. The bound on n ends the scan after
        // two finds and keeps the write inside `found`.
        for (int other = 0; other <= 9 && n < found.size(); ++other)
            if (SetPieceCounter::isPartnerCell(cell, other)) found[n++] = other;
        return found;
    }
    if (state == kSlotState && cell >= 0 && cell < static_cast<int>(kSlotPairings.size()))
        return kSlotPairings[static_cast<std::size_t>(cell)].cells;
    return {-1, -1};
}

int ItemViewLook::feedingElement(int element) { return isElement(element) ? elementAfter(element, 2) : 0; }

std::array<int, 2> ItemViewLook::slotTexts(int state, int cell) {
    if (state == kWornState && cell >= 0 && cell <= 9) {
        const std::array<int, 2> cells = pairedCells(state, cell);
        // In the worn state a cell's text id is 217 plus its number, so partner cells 3 and 8
        // would give 220 and 225.
        return {kFirstSlotText + cells[0], kFirstSlotText + cells[1]};
    }
    if (state == kSlotState && cell >= 0 && cell < static_cast<int>(kSlotPairings.size()))
        return kSlotPairings[static_cast<std::size_t>(cell)].texts;
    return {kFirstSlotText, kFirstSlotText};
}

}  // namespace game
