/*
 * Builds the rows that describe a set item's options and measures the space they take. Each table
 * line becomes a row with a label, a shown range, a needed piece count and a number format;
 * special kinds adjust the label or range first, and a small override table has the last word on
 * the numbers. The drawing step passes every row to the caller's writer and grows the width and
 * height from it.
 */
#include "items/SetOptionDisplay.h"

#include <algorithm>
#include <array>

#include "core/ItemObjectOpen.h"
#include "core/RandomDraws.h"
#include "items/SetOptionTable.h"

namespace game {
namespace {

constexpr int kFirstSkillId = 10001;
constexpr int kSkillFormat = 10000;
constexpr int kUpperElementLabel = 352;  ///< rows R1-R3 (codes 43-47)
constexpr int kLowerElementLabel = 351;  ///< rows R4-R6 (codes 171-175)
constexpr int kFixedPlainCode = 55;
constexpr int kFixedRareCode = 163;
constexpr int kFirstHeroSetGroupOfRanges = 35;

struct FormatRow {
    int first;
    int last;
    int format;
};
// Both ends of a range are included, and the first match wins.
constexpr std::array<FormatRow, 25> kFormats{{
    {147, 151, 2},   {186, 190, 2},   {52, 52, 3},     {156, 156, 3},   {160, 162, 3},   {164, 164, 3},
    {176, 176, 3},   {178, 179, 3},   {181, 181, 3},   {183, 184, 3},   {248, 248, 3},   {324, 324, 3},
    {331, 331, 3},   {352, 352, 3},   {3147, 3151, 3}, {3187, 3187, 3}, {39, 42, 4},     {153, 153, 4},
    {155, 155, 4},   {158, 159, 4},   {163, 163, 4},   {182, 182, 4},   {351, 351, 5},   {165, 165, 7},
    {55, 55, 55},
}};

/// Lines the popup shows with other numbers than the roll uses.
struct ShownRange {
    int group;
    int definitionId;
    int line;
    int min;
    int max;
};
constexpr std::array<ShownRange, 12> kShownRanges{{
    {4, 950, 3, 5, 10}, {4, 951, 3, 5, 10}, {4, 950, 6, 15, 15}, {4, 951, 6, 15, 15},
    {4, 952, 1, 5, 10}, {4, 953, 1, 5, 10}, {4, 952, 3, 5, 10},  {4, 953, 3, 5, 10},
    {4, 952, 6, 15, 15}, {4, 953, 6, 15, 15}, {7, 710, 4, 50, 100}, {25, 811, 6, 20, 30},
}};

/// Line 6 of 367 needs no pieces, unlike every other sixth line.
constexpr int kPiecelessDefinition = 367;
constexpr int kPiecelessLine = 6;

const ShownRange* shownRangeFor(int group, int definitionId, int line) {
    const auto it = std::find_if(kShownRanges.begin(), kShownRanges.end(), [&](const ShownRange& r) {
        return r.group == group && r.definitionId == definitionId && r.line == line;
    });
    return it != kShownRanges.end() ? &*it : nullptr;
}

int neededPieces(int definitionId, int line) {
    if (definitionId == kPiecelessDefinition && line == kPiecelessLine) return 0;
    return line % 2 == 0 ? line : 0;
}

}  // namespace

int SetOptionDisplay::formatFor(int labelCode) {
    if (labelCode >= kFirstSkillId) return kSkillFormat;
    for (const FormatRow& row : kFormats) {
        if (labelCode >= row.first && labelCode <= row.last) return row.format;
    }
    return 0;
}

std::vector<UpcRow> SetOptionDisplay::rowsFor(const ItemObjectOpen& definition) {
    std::vector<UpcRow> rows;
    const int group = definition.g.get();
    const int id = definition.i.get();
    const SetEntry* entry = SetOptionTable::find(group, id);
    if (entry == nullptr) return rows;
    int lineNumber = 0;
    for (const SetLine& line : entry->lineSpan()) {
        ++lineNumber;
        UpcRow row;
        row.colour = kRowColour;
        row.needed = neededPieces(id, lineNumber);
        row.labelCode = line.code;
        row.shown = line.min;
        row.maximum = line.max;
        switch (line.kind) {
            case SetLineKind::Element:
                // Here line.code is the row number from 1 to 6, not a label: row 2 gets label 352
                // and row 5 gets label 351.
                row.labelCode = line.code <= 3 ? kUpperElementLabel : kLowerElementLabel;
                break;
            case SetLineKind::Skill:
                row.shown = 1;
                row.maximum = 3;
                break;
            case SetLineKind::Fixed:
                // Two fixed codes replace the table's numbers: 55 shows 0 and 0, and 163 shows 1
                // with a maximum of 1 from group 35 on and 0 below it. Other fixed codes keep
                // their minimum and maximum.
                if (line.code == kFixedPlainCode) {
                    row.shown = 0;
                    row.maximum = 0;
                } else if (line.code == kFixedRareCode) {
                    const bool range = group >= kFirstHeroSetGroupOfRanges;
                    row.shown = 1;
                    row.maximum = range ? 1 : 0;
                }
                break;
            case SetLineKind::Plain: break;
        }
        // This must follow the switch, or the switch could overwrite the special numbers.
        if (const ShownRange* shown = shownRangeFor(group, id, lineNumber)) {
            row.shown = shown->min;
            row.maximum = shown->max;
        }
        // The format is looked up from the final label, so an element line gets the format of 352
        // or 351 (3 or 5) and not that of its row number.
        row.format = formatFor(row.labelCode);
        rows.push_back(row);
    }
    return rows;
}

// Width and height are both input and output: width only grows to the widest row, and height adds
// to what the caller passed. A null definition or an empty writer leaves both unchanged.
void SetOptionDisplay::addUpc10(const ItemObjectOpen* definition, int& width, int& height, const RowWriter& writeRow) {
    if (definition == nullptr || !writeRow) return;
    for (const UpcRow& row : rowsFor(*definition)) {
        width = std::max(width, writeRow(row));
        // Height is a whole number after each row, so the fraction of 20.1 never builds up over
        // many rows.
        height = RandomDraws::truncate(static_cast<float>(height) + 20.1f);
    }
}

}  // namespace game
