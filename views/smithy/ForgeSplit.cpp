/*
 * Presses one option line of an ordinary item into a raw ore. validate sorts the parked items into
 * ore, source and stones, writes the requirement notes and makes the ore the main item. prepare
 * takes the ore back from that main item, finds the source among the materials and repeats the
 * line and state checks. It changes nothing itself but returns a closure that does the writes, or
 * an empty grant on refusal. Both go through lineNumber, so the preview and the result count the
 * source's lines alike.
 */
#include "views/smithy/ForgeSplit.h"

#include "core/ActionDelegate.h"
#include "core/FieldCodes.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/TextFormat.h"
#include "engine/RefPtr.h"
#include "views/smithy/ForgePurple.h"
#include "views/smithy/ForgeUpgradeSteps.h"
#include "views/smithy/SmithyView0.h"

namespace game {
namespace {

constexpr int kLines = 6;
constexpr int kWeaponText = 217;
constexpr int kEquipmentText = 10;
// The ore is written over three option lines: the first holds the filled mark and the source's
// type, the second kLineNumberCode and n, the third the pressed line's code and value.
constexpr int kOreState = ItemCode::FirstOptionCode;
constexpr int kOreType = ItemCode::FirstOptionValue;
constexpr int kOreNumberCode = ItemCode::FirstOptionCode + 1;
constexpr int kOreNumber = ItemCode::FirstOptionValue + 1;
constexpr int kOreLineCode = ItemCode::FirstOptionCode + 2;
constexpr int kOreLineValue = ItemCode::FirstOptionValue + 2;
constexpr const char* kFilled = "Khoáng thạch đã ép dòng rồi";
constexpr const char* kNoLine = "Trang bị không có dòng %d để tách";

/// The source's n-th existing line among lines 1 to 6.
struct FoundLine {
    bool checked = false;  ///< every read agreed with its cell
    bool found = false;
    int code = 0;
    int value = 0;
};
// Empty lines are skipped in the count: with codes 5, 0, 7 and n = 2 the result is the third line,
// code 7. An n of 0 or below matches nothing, since the count is at least 1 when compared. When
// found is false, code still holds the last cell read, so callers must test found before using it.
FoundLine lineNumber(SmithyView0& forge, ItemObject& source, int n, bool withValue) {
    FoundLine line;
    int counted = 0;
    for (int index = 0; index < kLines; ++index) {
        // A failed read leaves checked false, which callers must tell apart from a clean scan that
        // finds no n-th line: the first ends silently, the second has a message.
        if (!ForgeUpgradeSteps::read(forge, source, ItemCode::FirstOptionCode + index, line.code)) return line;
        if (withValue && !ForgeUpgradeSteps::read(forge, source, ItemCode::FirstOptionValue + index, line.value)) return line;
        if (line.code >= 1 && ++counted == n) {
            line.checked = line.found = true;
            return line;
        }
    }
    line.checked = true;
    return line;
}

// An item without a definition counts as not ordinary, so code that runs after this test may use
// definitionOf without a null check.
bool isOrdinary(const SmithyView0& forge, const ItemObject& item) {
    const ItemObjectOpen* definition = forge.definitionOf(item);
    return definition && ForgePurple::isOrdinary(definition->t.get(), definition->g.get());
}

}  // namespace

bool ForgeSplit::validate(SmithyView0& forge) {
    std::vector<ItemObject*> parked;
    if (!forge.parkedItems(parked)) return false;
    ItemObject* ore = nullptr;
    ItemObject* source = nullptr;
    int sources = 0;
    int stones = 0;
    // For ore and source the last match wins, while sources counts them all, so two ordinary items
    // show as 2/1. Stones are counted per parked item.
    for (ItemObject* item : parked) {
        if (item->a.get() == kOreId) ore = item;
        if (isOrdinary(forge, *item)) {
            ++sources;
            source = item;
        }
        stones += item->a.get() == kStoneId;
    }
    // Runs before the null check, so the main item is set from this pass even when no ore is
    // parked.
    forge.setMainItem(ore);
    ForgeUpgradeSteps::writeRequires(forge, kOreId, ore != nullptr);
    if (!ore) return false;
    forge.setChance(100);
    forge.writeLine(SmithyView0::kFirstNote,
                    formatText("%s hoặc %s %d/%d", forge.text(kWeaponText).c_str(), forge.text(kEquipmentText).c_str(),
                               sources, 1),
                    source ? ForgeUpgradeSteps::kGreen : ForgeUpgradeSteps::kRed);
    forge.writeLine(SmithyView0::kFirstNote + 1, formatText("%s %d/%d", forge.itemName(kStoneId).c_str(), stones, 1),
                    stones >= 1 ? ForgeUpgradeSteps::kGreen : ForgeUpgradeSteps::kRed);
    ForgeUpgradeSteps::writeMillionCost(forge);
    if (!source || stones < 1) return false;
    int n = 0;
    int state = 0;
    if (!ForgeUpgradeSteps::read(forge, *ore, kOreNumber, n)) return false;
    // The preview needs only to know that the line exists, so value cells are not read here and
    // line.value stays 0.
    const FoundLine line = lineNumber(forge, *source, n, false);
    if (!line.checked || !ForgeUpgradeSteps::read(forge, *ore, kOreState, state)) return false;
    // The filled state is tested before the missing line, so an ore that fails both shows the
    // filled message; prepare picks its message in the same order.
    if (state >= 1) {
        forge.writeLine(SmithyView0::kLastNote, kFilled, ForgeUpgradeSteps::kRed);
        return false;
    }
    if (!line.found) {
        forge.writeLine(SmithyView0::kLastNote, formatText(kNoLine, n), ForgeUpgradeSteps::kRed);
        return false;
    }
    forge.writeLine(SmithyView0::kLastNote, formatText("Tách ra sẽ được nguyên khoáng dòng thứ %d của trang bị", n),
                    ForgeUpgradeSteps::kMagenta);
    return true;
}

ForgeGrant ForgeSplit::prepare(SmithyView0& forge, const std::vector<ItemObject*>& materials) {
    ItemObject* source = nullptr;
    for (ItemObject* item : materials)
        if (!source && item->f.get() == 0 && isOrdinary(forge, *item)) source = item;
    // No source among the materials gives an empty grant without a message.
    if (!source) return {};
    const engine::RefPtr<ItemObject> ore(forge.mainItem());
    int n = 0;
    int state = 0;
    if (!ForgeUpgradeSteps::read(forge, *ore, kOreNumber, n)) return {};
    // Now the value is read too, so a value cell that fails its check stops the split before
    // anything is written.
    const FoundLine line = lineNumber(forge, *source, n, true);
    if (!line.checked || !ForgeUpgradeSteps::read(forge, *ore, kOreState, state)) return {};
    if (state >= 1 || !line.found) {
        forge.host().openMessage(state >= 1 ? std::string(kFilled) : formatText(kNoLine, n));
        return {};
    }
    // Taken now because the closure does not hold the source; the definition exists, as isOrdinary
    // has already required it.
    const int type = forge.definitionOf(*source)->t.get();
    // n, line and type are copied in and ore is held by its own RefPtr, so the closure needs
    // nothing from the source. forge is held by reference and must outlive the grant.
    return [&forge, ore, n, line, type] {
        ForgeUpgradeSteps::write(forge, *ore, kOreState, kFilledCode);
        ForgeUpgradeSteps::write(forge, *ore, kOreType, type);
        ForgeUpgradeSteps::write(forge, *ore, kOreNumberCode, kLineNumberCode);
        ForgeUpgradeSteps::write(forge, *ore, kOreNumber, n);
        ForgeUpgradeSteps::write(forge, *ore, kOreLineCode, line.code);
        ForgeUpgradeSteps::write(forge, *ore, kOreLineValue, line.value);
        // Comes after the last write, so that the stored check words cover all six new fields.
        ForgeUpgradeSteps::seal(forge, *ore);
        forge.host().openMessage(formatText("Tách được dòng thứ %d của trang bị", n));
        return false;
    };
}

}  // namespace game
