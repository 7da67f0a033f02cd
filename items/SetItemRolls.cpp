/*
 * Rolls codes and values for set item options. One path walks the table entry for an item and
 * writes each rolled line to the item in table order; the other rolls a single line from plain
 * arguments into out-parameters. In both, the maximum mode replaces the value after the draw, so
 * the draw is made in every mode.
 */
#include "items/SetItemRolls.h"

#include <array>

#include "core/ItemObject.h"
#include "core/RandomDraws.h"
#include "engine/Log.h"
#include "items/ElementCodes.h"
#include "items/OptionLines.h"
#include "items/SetOptionTable.h"

namespace game {
namespace {

constexpr int kFirstSkillId = 10001;
constexpr int kTopSkillLevel = 3;

/// Line codes of the single-line form that stand for element rows R1-R6.
struct RowCode {
    int lineCode;
    int row;
};
constexpr std::array<RowCode, 6> kRowCodes{{{44, 1}, {-44, 2}, {-47, 3}, {171, 4}, {-171, 5}, {-175, 6}}};

}  // namespace

// For an element line, line.code is a row number that is combined with the item's element to get
// the real code; the other kinds use line.code as it is.
SetItemRolls::Rolled SetItemRolls::rollLine(const SetLine& line, int element, int rollMode) {
    Rolled rolled;
    switch (line.kind) {
        case SetLineKind::Skill:
            rolled.code = line.code;
            rolled.value = RandomDraws::setSkillLevel();
            break;
        case SetLineKind::Element:
            rolled.code = ElementCodes::code(line.code, element);
            rolled.value = RandomDraws::setValue(line.min, line.max);
            break;
        case SetLineKind::Plain:
        case SetLineKind::Fixed:
            rolled.code = line.code;
            rolled.value = RandomDraws::setValue(line.min, line.max);
            break;
    }
    if (rollMode == kMaximumMode) rolled.value = line.kind == SetLineKind::Skill ? kTopSkillLevel : line.max;
    return rolled;
}

void SetItemRolls::addUpc10(ItemObject& item, int type, int setGroup, int rollMode) {
    engine::log("item type = %d", type);
    const SetEntry* entry = SetOptionTable::find(setGroup, item.a.get());
    if (entry == nullptr) return;
    int lineNumber = 1;
    for (const SetLine& line : entry->lineSpan()) {
        const Rolled rolled = rollLine(line, item.d.get(), rollMode);
        OptionLines::set(item, lineNumber++, rolled.code, rolled.value);
    }
}

void SetItemRolls::addUpc10Single(int* code, int* value, int lineCode, int min, int max, int element, int rollMode) {
    if (code == nullptr || value == nullptr) return;
    if (lineCode >= kFirstSkillId) {
        *code = lineCode;
        *value = RandomDraws::setSkillLevel();
    } else {
        // A code found in the table is turned into its row: -47 with element 2 becomes the code of
        // row 3 for element 2. An element out of range leaves the caller's code alone, but the
        // value is still written.
        const RowCode* row = nullptr;
        for (const RowCode& candidate : kRowCodes) {
            if (candidate.lineCode == lineCode) row = &candidate;
        }
        if (row == nullptr) {
            *code = lineCode;
        } else if (element >= 1 && element <= ElementCodes::kElements) {
            *code = ElementCodes::code(row->row, element);
        }
        *value = RandomDraws::setValue(min, max);
    }
    // A skill also takes the caller's max here, whereas rollLine uses the fixed top skill level.
    if (rollMode == kMaximumMode) *value = max;
}

}  // namespace game
