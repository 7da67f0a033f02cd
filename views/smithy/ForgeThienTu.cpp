/*
 * Raises a sect gold item to Thiên tứ and then up its steps, using a bound stone. validate gathers
 * the parked materials, writes the notes and price, and previews the step or the refusal. prepare
 * reads the same Step again, stops at the first refusal and returns a closure with the writes, so
 * a failed check leaves the item unchanged. Both judge through fails; they differ in which failing
 * test they report and in the wording.
 */
#include "views/smithy/ForgeThienTu.h"

#include <array>

#include "core/ActionDelegate.h"
#include "core/FieldCodes.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/ScrambleForm.h"
#include "core/TextFormat.h"
#include "engine/RefPtr.h"
#include "views/smithy/ForgeMaterialPair.h"
#include "views/smithy/ForgeUpgradeSteps.h"
#include "views/smithy/SmithyView0.h"

namespace game {
namespace {

using Refusal = ForgeThienTu::Refusal;

// Set groups 1 to 5 are gold sets too, but they are refused here as not being sect sets.
constexpr int kLeastSectGroup = 6;
/// Above gold, the tier is 14 more than the level of the stone that feeds it.
constexpr int kLevelOffset = 14;
// prepare accepts the stone only from this slot among the materials.
constexpr int kStoneSlot = 1;
// 0-based option lines of the stone: the bound definition, the level, the added line.
constexpr int kBoundLine = 0;
constexpr int kLevelLine = 1;
constexpr int kAddedLine = 2;
// 0-based, so this is the item's seventh option line, the one that the upgrade creates and later
// steps raise.
constexpr int kThienTuLine = 6;

// The order matters: firstRefusal reports the earliest failing entry and lastRefusal the latest,
// so moving an entry changes which message the player sees.
constexpr std::array<Refusal, 5> kTests{{Refusal::NotSect, Refusal::AtTop, Refusal::OtherDefinition,
                                         Refusal::LevelZeroNeeded, Refusal::LevelMismatch}};

// The two level tests exclude each other: gold asks for a level 0 stone, any other tier for level
// = tier - 14. An item at tier 15 thus needs level 1, and one at tier 24 needs level 10.
bool fails(const ForgeThienTu::Step& step, Refusal test) {
    const bool gold = step.tier == ForgeThienTu::kGoldTier;
    switch (test) {
        case Refusal::NotSect: return step.group < kLeastSectGroup;
        case Refusal::AtTop: return step.tier >= ForgeThienTu::kTopTier;
        case Refusal::OtherDefinition: return step.boundId != step.definitionId;
        case Refusal::LevelZeroNeeded: return gold && step.level != 0;
        case Refusal::LevelMismatch: return !gold && step.tier != step.level + kLevelOffset;
        case Refusal::None: return false;
    }
    return false;
}

/// The preview's words for a refusal, with the stone's name.
std::string previewWords(const SmithyView0& forge, Refusal refusal) {
    const bool vietnamese = forge.isVietnamese();
    const std::string stone = forge.itemName(ForgeThienTu::kStoneId);
    switch (refusal) {
        case Refusal::NotSect: return "Trang bị Hoàng kim môn phái mới nâng cấp lên Thiên tứ";
        case Refusal::AtTop: return forge.text(ForgeUpgradeSteps::kMaximumText);
        case Refusal::OtherDefinition:
            return formatText(vietnamese ? "[%s] không phù hợp trang bị đặt vào" : "[%s] does not match the equipment put in",
                              stone.c_str());
        case Refusal::LevelZeroNeeded: return formatText(vietnamese ? "Cần [%s] cấp 0" : "Need [%s] level 0", stone.c_str());
        case Refusal::LevelMismatch:
            return formatText(vietnamese ? "Cấp [%s] không phù hợp cấp trang bị đặt vào"
                                         : "The [%s] level doesn't match the equipment level put in",
                              stone.c_str());
        case Refusal::None: break;
    }
    return "";
}

/// The outcome's toasts, in Vietnamese only.
const char* outcomeWords(Refusal refusal) {
    switch (refusal) {
        case Refusal::NotSect: return "Trang bị Hoàng kim môn phái mới nâng cấp lên Thiên tứ";
        case Refusal::AtTop: return "Đã nâng cấp cao nhất. Không thể nâng tiếp";
        case Refusal::OtherDefinition: return "Thiên tinh thạch không phù hợp trang bị đặt vào";
        case Refusal::LevelZeroNeeded:
        case Refusal::LevelMismatch: return "Cấp [Thiên tinh thạch] không phù hợp cấp trang bị đặt vào";
        case Refusal::None: break;
    }
    return "";
}

/// The stone's binding and level and the item's tier; false at a failed check.
bool readStep(SmithyView0& forge, ItemObject& main, ItemObject& stone, ForgeThienTu::Step& step) {
    // Group and definition id come from the definition, not from the item's own fields.
    const ItemObjectOpen* definition = forge.definitionOf(main);
    if (!definition) return false;
    step.group = definition->g.get();
    step.definitionId = definition->i.get();
    // Reading stops at the first cell that fails, leaving the step half filled, so a caller must
    // drop it when this returns false.
    return ForgeUpgradeSteps::read(forge, stone, ItemCode::FirstOptionValue + kBoundLine, step.boundId) &&
           ForgeUpgradeSteps::read(forge, stone, ItemCode::FirstOptionValue + kLevelLine, step.level) &&
           ForgeUpgradeSteps::read(forge, main, ItemCode::Tier, step.tier);
}

}  // namespace

// With group 3, tier 25, a matching binding and a level 11 stone, both NotSect and AtTop fail:
// this gives AtTop, firstRefusal gives NotSect. The two return None for exactly the same steps.
Refusal ForgeThienTu::lastRefusal(const Step& step) {
    Refusal last = Refusal::None;
    for (const Refusal test : kTests)
        if (fails(step, test)) last = test;
    return last;
}

Refusal ForgeThienTu::firstRefusal(const Step& step) {
    for (const Refusal test : kTests)
        if (fails(step, test)) return test;
    return Refusal::None;
}

bool ForgeThienTu::validate(SmithyView0& forge) {
    std::vector<ItemObject*> parked;
    if (!forge.parkedItems(parked)) return false;
    ForgeMaterialPair found(kStoneId, kWritId);
    // Wider than the sect rule: groups 1 to 5 pass this filter and are turned down later by the
    // NotSect test, which has words for the player.
    found.collect(forge, parked, [](const ItemObject&, const ItemObjectOpen& definition) { return definition.g.get() >= 1; });
    // The result is kept and tested further down, so the item line, the chance and the price are
    // still written while a material is short.
    const bool both = found.writeNotes(forge);
    ItemObject* main = found.main();
    ItemObject* stone = found.first();
    forge.setMainItem(main);
    forge.writeLine(SmithyView0::kItemLine,
                    formatText(forge.isVietnamese() ? "%s trang bị HKMP" : "%s equipment Golden",
                               forge.text(ForgeUpgradeSteps::kRequiresText).c_str()),
                    main ? ForgeUpgradeSteps::kGreen : ForgeUpgradeSteps::kRed);
    if (!main) return false;
    forge.setChance(100);
    ForgeUpgradeSteps::writeMillionCost(forge);
    // The step can't be read without the stone, but the price is already on show by now.
    if (!stone) return false;
    Step step;
    if (!readStep(forge, *main, *stone, step)) return false;
    if (!both) return false;
    if (const Refusal refusal = lastRefusal(step); refusal != Refusal::None) {
        forge.writeLine(SmithyView0::kLastNote, previewWords(forge, refusal), ForgeUpgradeSteps::kRed);
        return false;
    }
    const bool vietnamese = forge.isVietnamese();
    // The number shown for a later step is the stone's level. Once the level test has passed it
    // equals the new tier less 15: tier 17 with a level 3 stone becomes 18, shown as +3, and the
    // closing message gives the same number.
    const std::string words =
        step.tier == kGoldTier
            ? (vietnamese ? "Nâng cấp trang bị Hoàng kim thành Thiên tứ" : "Upgrade equipment Golden to Platinum")
            : formatText(vietnamese ? "Nâng cấp trang bị Thiên tứ +%d" : "Upgrade Platinum equipment +%d", step.level);
    forge.writeLine(SmithyView0::kLastNote, words, ForgeUpgradeSteps::kMagenta);
    return true;
}

ForgeGrant ForgeThienTu::prepare(SmithyView0& forge, const std::vector<ItemObject*>& materials) {
    ItemObject* stone = ForgeUpgradeSteps::materialIn(materials, kStoneId, kStoneSlot);
    if (!stone) return {};
    // The closure copies this RefPtr and so keeps its own hold on the item until the writes are
    // done.
    const engine::RefPtr<ItemObject> main(forge.mainItem());
    Step step;
    if (!readStep(forge, *main, *stone, step)) return {};
    // The rules are tested again on values read now, not on what the preview saw, and a refusal
    // becomes a message instead of a note.
    if (const Refusal refusal = firstRefusal(step); refusal != Refusal::None) {
        forge.host().openMessage(outcomeWords(refusal));
        return {};
    }
    int addedCode = 0;
    int addedValue = 0;
    int lineValue = 0;
    // Every read that can fail comes before the closure is built, because once the writes start
    // there is no way back to the old values.
    if (!ForgeUpgradeSteps::read(forge, *stone, ItemCode::FirstOptionCode + kAddedLine, addedCode) ||
        !ForgeUpgradeSteps::read(forge, *stone, ItemCode::FirstOptionValue + kAddedLine, addedValue))
        return {};
    // Later steps add to the line the first one wrote.
    if (step.tier != kGoldTier &&
        !ForgeUpgradeSteps::read(forge, *main, ItemCode::FirstOptionValue + kThienTuLine, lineValue))
        return {};
    return [&forge, main, step, addedCode, addedValue, lineValue] {
        const bool fromGold = step.tier == kGoldTier;
        // Gold jumps from 10 straight to 15; after that each step adds one, so the top tier of 25
        // is ten steps further on.
        const int tier = fromGold ? kThienTuTier : step.tier + 1;
        ForgeUpgradeSteps::write(forge, *main, ItemCode::Tier, tier);
        if (fromGold) {
            // The first step sets both the code and the value of the line, replacing whatever the
            // cells held.
            ForgeUpgradeSteps::write(forge, *main, ItemCode::FirstOptionCode + kThienTuLine, addedCode);
            ForgeUpgradeSteps::write(forge, *main, ItemCode::FirstOptionValue + kThienTuLine, addedValue);
        } else {
            // The code stays as it is and only the value grows: a line at 20 fed by a stone with 5
            // becomes 25.
            ForgeUpgradeSteps::write(forge, *main, ItemCode::FirstOptionValue + kThienTuLine, wrapAdd(lineValue, addedValue));
        }
        // Must follow the tier and line writes, since write does not renew the item's check words.
        ForgeUpgradeSteps::seal(forge, *main);
        const bool vietnamese = forge.isVietnamese();
        // Reaching tier 15 has its own message without a number; from tier 16 on the step is
        // shown, with tier 16 as +1.
        if (tier == kThienTuTier) {
            forge.updateVongsang0(main.get());
            forge.host().openMessage(vietnamese ? "Nâng cấp thành công trang bị Hoàng kim thành Thiên tứ"
                                                : "Successfully upgraded equipment from Golden to Platinum");
        } else {
            forge.host().openMessage(formatText(vietnamese ? "Nâng cấp thành công trang bị Thiên tứ +%d"
                                                           : "Successfully upgraded Platinum equipment +%d",
                                                tier - kThienTuTier));
        }
        return false;
    };
}

}  // namespace game
