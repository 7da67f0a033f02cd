/*
 * Gives the upgrade modes one way to show price, chance and material counts, and one way to read
 * and change an item's fields. A mode reads with read, which reports a failed check, changes
 * fields with write, and calls seal once after its last write. Nothing is stored here between
 * calls.
 */
#include "views/smithy/ForgeUpgradeSteps.h"

#include <algorithm>

#include "core/ActionDelegate.h"
#include "core/Checksums.h"
#include "core/FieldCodes.h"
#include "core/ItemObject.h"
#include "core/TextFormat.h"
#include "views/smithy/ForgeRolls.h"
#include "views/smithy/ForgeSteps.h"
#include "views/smithy/SmithyView0.h"

namespace game {
namespace {

constexpr int kChanceText = 51;
constexpr int kFailedText = 5;
// Covers all seven option lines, so a write to any of their codes or values has its term swapped.
constexpr int kLines = 7;
/// Far above any chance the rules give, well inside an int.
constexpr float kChanceCeiling = 1.0e9f;

/// The option line (0-6) a code writes, or -1 for a field outside the lines.
int lineOf(int code) {
    if (code >= ItemCode::FirstOptionValue && code < ItemCode::FirstOptionValue + kLines)
        return code - ItemCode::FirstOptionValue;
    if (code >= ItemCode::FirstOptionCode && code < ItemCode::FirstOptionCode + kLines)
        return code - ItemCode::FirstOptionCode;
    return -1;
}

}  // namespace

void ForgeUpgradeSteps::writeMillionCost(SmithyView0& forge) { ForgeSteps::writeCostLine(forge, kCost, kGreen); }

bool ForgeUpgradeSteps::refuseWithCost(SmithyView0& forge) {
    writeMillionCost(forge);
    // The line goes out green first; the silver test comes after it and so has the last word on
    // the colour.
    forge.silverTest(true);
    return false;
}

void ForgeUpgradeSteps::writeChance(SmithyView0& forge, int chance) {
    forge.setChance(chance);
    forge.writeLine(SmithyView0::kChanceLine, formatText("%s: %d%c", forge.text(kChanceText).c_str(), chance, '%'),
                    kGreen);
}

int ForgeUpgradeSteps::chanceOf(std::int64_t points, std::int64_t divisor, int cap) {
    if (divisor <= 0) return 0;
    const float chance = 100.0f * static_cast<float>(points) / static_cast<float>(divisor);
    // The fraction is cut, not rounded: 1 of 3 gives 33. With a cap of 80, 9 of 10 gives 80. The
    // clamp comes before the cast because converting a float outside int's range is undefined.
    // Negative points give a negative chance, as the lower bound is far below 0.
    return static_cast<int>(std::clamp(chance, -kChanceCeiling, std::min(kChanceCeiling, static_cast<float>(cap))));
}

void ForgeUpgradeSteps::writeRequires(SmithyView0& forge, int definitionId, bool present) {
    forge.writeLine(SmithyView0::kItemLine,
                    formatText("%s %s", forge.text(kRequiresText).c_str(), forge.itemName(definitionId).c_str()),
                    present ? kGreen : kRed);
}

bool ForgeUpgradeSteps::writeCount(SmithyView0& forge, int tag, int definitionId, int held, int needed) {
    const bool enough = held >= needed;
    forge.writeLine(tag, formatText("%s %d/%d", forge.itemName(definitionId).c_str(), held, needed),
                    enough ? kGreen : kRed);
    return enough;
}

// A code outside the option lines goes straight to writeItem, with no term to swap.
void ForgeUpgradeSteps::write(SmithyView0& forge, ItemObject& item, int code, int value) {
    const int line = lineOf(code);
    // Must run while the item still holds the old value, as the term is worked out from the item
    // itself; after the write the old share could no longer be found.
    if (line >= 0) takeOutItemLineTerm(item, line);
    forge.reads().writeItem(code, &item, value);
    if (line >= 0) putBackItemLineTerm(item, line);
}

void ForgeUpgradeSteps::seal(SmithyView0& forge, ItemObject& item) { forge.reads().storeItemWords(&item); }

bool ForgeUpgradeSteps::read(SmithyView0& forge, ItemObject& item, int code, int& value) {
    return forge.reads().verified(code, &item, value);
}

// Both the definition and the slot must match, so the right item lying in another slot is not
// found.
ItemObject* ForgeUpgradeSteps::materialIn(const std::vector<ItemObject*>& materials, int definitionId, int slot) {
    const auto found = std::find_if(materials.begin(), materials.end(), [definitionId, slot](const ItemObject* item) {
        return item->a.get() == definitionId && item->f.get() == slot;
    });
    return found == materials.end() ? nullptr : *found;
}

// Uses the chance last set on the forge, so writeChance or setChance must have run before it.
bool ForgeUpgradeSteps::rolls(SmithyView0& forge) { return ForgeRolls::succeeds(forge.chance()); }

int ForgeUpgradeSteps::value(SmithyView0& forge, ItemObject& item, int code) {
    int value = 0;
    // The verdict is dropped on purpose; a caller that must refuse on a failed check needs read
    // instead.
    forge.reads().verified(code, &item, value);
    return value;
}

ForgeGrant ForgeUpgradeSteps::failed(SmithyView0& forge) {
    // Holds the forge by reference, so the grant must run while the view is alive.
    return [&forge] {
        forge.host().openMessage(
            formatText("%s %s", forge.text(kUpgradeText).c_str(), forge.text(kFailedText).c_str()));
        return false;
    };
}

void ForgeUpgradeSteps::toastPoints(SmithyView0& forge, int definitionId, int points) {
    forge.host().openMessage(formatText("%s %s: %d %s", forge.text(kUpgradeText).c_str(),
                                        forge.itemName(definitionId).c_str(), points,
                                        forge.text(kPointsText).c_str()));
}

}  // namespace game
