/*
 * Presses the option carried by a stone into a seal, or lifts a gold seal to platinum when the
 * stone has the platinum code. validate() finds seal, stone and writ among the parked items and
 * previews which of the two will happen. prepare() takes the stone from the materials, repeats the
 * decision on verified values and returns the matching grant. targetLine() chooses the line for
 * both, so the line announced is the line written as long as the items stay the same.
 */
#include "views/smithy/ForgeSeal.h"

#include <algorithm>

#include "core/ActionDelegate.h"
#include "core/FieldCodes.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/TextFormat.h"
#include "engine/RefPtr.h"
#include "views/smithy/ForgeMaterialPair.h"
#include "views/smithy/ForgePurple.h"
#include "views/smithy/ForgeUpgradeSteps.h"
#include "views/smithy/SmithyView0.h"

namespace game {
namespace {

// The place in the materials where prepare() looks for the stone; it has to agree with the slot
// order of the mode.
constexpr int kStoneSlot = 1;
constexpr int kLastLine = ForgeSeal::kLines - 1;
constexpr int kGoldSealText = 241;
constexpr int kSucceededText = 88;
constexpr int kPressedText = 283;
constexpr int kLineText = 17;

using Codes = std::array<int, ForgeSeal::kLines>;

/// The seal's line codes, each verified when `verify`; false at a failed check.
bool sealCodes(SmithyView0& forge, ItemObject& seal, bool verify, Codes& codes) {
    for (int line = 0; line < ForgeSeal::kLines; ++line) {
        int& code = codes[static_cast<std::size_t>(line)];
        // The unverified way cannot fail and serves the preview; prepare() asks for verification
        // before anything is written.
        if (!verify) {
            code = ForgeUpgradeSteps::value(forge, seal, ItemCode::FirstOptionCode + line);
            continue;
        }
        if (!ForgeUpgradeSteps::read(forge, seal, ItemCode::FirstOptionCode + line, code)) return false;
    }
    return true;
}

}  // namespace

int ForgeSeal::targetLine(const Codes& codes, int code) {
    if (code < 1) return kNoLine;
    // The order matters: looking for the free slot first would put the same option on a seal
    // twice.
    for (const int wanted : {code, ForgePurple::kInlaySlot}) {
        const auto found = std::find(codes.begin(), codes.end(), wanted);
        if (found != codes.end()) return static_cast<int>(found - codes.begin());
    }
    return kNoLine;
}

bool ForgeSeal::validate(SmithyView0& forge) {
    std::vector<ItemObject*> parked;
    if (!forge.parkedItems(parked)) return false;
    ForgeMaterialPair found(kStoneId, kWritId);
    found.collect(forge, parked, [](const ItemObject& item, const ItemObjectOpen&) { return item.a.get() == kSealId; });
    const bool both = found.writeNotes(forge);
    ItemObject* main = found.main();
    ItemObject* stone = found.first();
    forge.setMainItem(main);
    ForgeUpgradeSteps::writeRequires(forge, kSealId, main != nullptr);
    if (!main) return false;
    forge.setChance(100);
    ForgeUpgradeSteps::writeMillionCost(forge);
    // The stone is read next, so a missing one has to end the validation here; a missing writ is
    // refused further down through both.
    if (!stone) return false;
    int code = 0;
    int tier = 0;
    Codes codes{};
    if (!ForgeUpgradeSteps::read(forge, *stone, ItemCode::FirstOptionCode, code) ||
        !sealCodes(forge, *main, false, codes) || !ForgeUpgradeSteps::read(forge, *main, ItemCode::Tier, tier))
        return false;
    if (!both) return false;
    // Tested before targetLine(), because the platinum code changes the tier and is not an option
    // to place on a line.
    if (code == kPlatinumCode) {
        const bool gold = tier == kGoldTier;
        forge.writeLine(SmithyView0::kLastNote, gold ? "Ép ấn Hoàng kim thành ấn Bạch kim" : "Yêu cầu ấn hoàng kim",
                        gold ? ForgeUpgradeSteps::kMagenta : ForgeUpgradeSteps::kRed);
        return gold;
    }
    const int target = targetLine(codes, code);
    if (target == kNoLine) {
        forge.writeLine(SmithyView0::kLastNote, forge.text(ForgeUpgradeSteps::kMaximumText), ForgeUpgradeSteps::kRed);
        return false;
    }
    forge.writeLine(SmithyView0::kLastNote, formatText("Ép ấn dòng thứ %d", target + 1), ForgeUpgradeSteps::kMagenta);
    return true;
}

ForgeGrant ForgeSeal::prepare(SmithyView0& forge, const std::vector<ItemObject*>& materials) {
    ItemObject* stone = ForgeUpgradeSteps::materialIn(materials, kStoneId, kStoneSlot);
    if (!stone) return {};
    const engine::RefPtr<ItemObject> main(forge.mainItem());
    int code = 0;
    int value = 0;
    if (!ForgeUpgradeSteps::read(forge, *stone, ItemCode::FirstOptionCode, code) ||
        !ForgeUpgradeSteps::read(forge, *stone, ItemCode::FirstOptionValue, value))
        return {};
    if (code == kPlatinumCode) {
        int tier = 0;
        // Anything but a gold seal stops here with an empty grant, as validate() refuses it in the
        // preview.
        if (!ForgeUpgradeSteps::read(forge, *main, ItemCode::Tier, tier) || tier != kGoldTier) return {};
        return [&forge, main] {
            ForgeUpgradeSteps::write(forge, *main, ItemCode::Tier, kPlatinumTier);
            // Opens the last line as an empty inlay slot, which targetLine() can then offer to a
            // later stone.
            ForgeUpgradeSteps::write(forge, *main, ItemCode::FirstOptionCode + kLastLine, ForgePurple::kInlaySlot);
            ForgeUpgradeSteps::write(forge, *main, ItemCode::FirstOptionValue + kLastLine, 0);
            ForgeUpgradeSteps::seal(forge, *main);
            forge.host().openMessage(
                formatText("%s %s", forge.text(kGoldSealText).c_str(), forge.text(kSucceededText).c_str()));
            forge.updateVongsang0(main.get());
            return false;
        };
    }
    Codes codes{};
    if (!sealCodes(forge, *main, true, codes)) return {};
    const int target = targetLine(codes, code);
    if (target == kNoLine) return {};
    // True when the line already has this code, in which case the grant leaves the code alone and
    // writes just the value.
    const bool matching = codes[static_cast<std::size_t>(target)] == code;
    // Code and value are copied as numbers, so the grant does not need the stone any more.
    return [&forge, main, code, value, target, matching] {
        if (!matching) ForgeUpgradeSteps::write(forge, *main, ItemCode::FirstOptionCode + target, code);
        // Replaces the old value and does not add to it: a line at 10 pressed with a stone of 7
        // ends at 7.
        ForgeUpgradeSteps::write(forge, *main, ItemCode::FirstOptionValue + target, value);
        ForgeUpgradeSteps::seal(forge, *main);
        forge.host().openMessage(formatText("%s %s %d", forge.text(kPressedText).c_str(), forge.text(kLineText).c_str(),
                                            target + 1));
        return false;
    };
}

}  // namespace game
