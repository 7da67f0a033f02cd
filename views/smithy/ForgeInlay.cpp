/*
 * Copies one option line from an ore into an empty inlay slot of a purple item. validate picks the
 * main item, the ore and the stone, and prepare builds the grant; both run the same readPressing
 * and refusal, so the conditions shown to the player are tested again on the ore that is really
 * used. prepare relies on the main item that validate stored in the forge. The grant keeps the
 * Pressing by value and so writes exactly the line that passed the tests.
 */
#include "views/smithy/ForgeInlay.h"

#include <algorithm>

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
constexpr int kOreSlot = 1;

/// Reads the ore's carried line and the target's codes; false at a failed check.
bool readPressing(SmithyView0& forge, ItemObject& ore, ItemObject& target, ForgeInlay::Pressing& pressing) {
    // The ore's first two lines hold settings in their values, the item type it suits and the
    // number n; its third line is the code and value that get pressed in.
    if (!ForgeUpgradeSteps::read(forge, ore, ItemCode::FirstOptionValue, pressing.sourceType) ||
        !ForgeUpgradeSteps::read(forge, ore, ItemCode::FirstOptionValue + 1, pressing.n) ||
        !ForgeUpgradeSteps::read(forge, ore, ItemCode::FirstOptionCode + 2, pressing.code) ||
        !ForgeUpgradeSteps::read(forge, ore, ItemCode::FirstOptionValue + 2, pressing.value))
        return false;
    const ItemObjectOpen* definition = forge.definitionOf(target);
    // A missing definition gives type 0, which cannot match, because refusal turns down a source
    // type of 0 before it compares the two.
    pressing.targetType = definition ? definition->t.get() : 0;
    int counted = 0;
    for (int line = 0; line < kLines; ++line) {
        int& code = pressing.codes[static_cast<std::size_t>(line)];
        code = ForgeUpgradeSteps::value(forge, target, ItemCode::FirstOptionCode + line);
        // Only filled lines count towards n. With n = 2 and codes 0, 5, 0, 8 the first filled line
        // is index 1 and the second is index 3, so target becomes 3. If n is 0 or exceeds the
        // number of filled lines, target stays -1.
        if (code >= 1 && ++counted == pressing.n && pressing.target < 0) pressing.target = line;
    }
    return true;
}

}  // namespace

// The order matters beyond the choice of message: the test for a negative target has to precede
// the one that uses target as an index.
std::string ForgeInlay::refusal(const Pressing& p) {
    const auto& codes = p.codes;
    if (std::find(codes.begin(), codes.end(), ForgePurple::kInlaySlot) == codes.end())
        return "Trang bị đã được khảm nạm xong";
    if (p.sourceType == 0) return "Khoáng thạch chưa có thuộc tính";
    if (p.sourceType != p.targetType) return "Thuộc tính khoáng thạch không cùng loại với trang bị";
    if (p.target < 0) return "Trang bị không đạt đến dòng khảm nạm";
    if (codes[static_cast<std::size_t>(p.target)] != ForgePurple::kInlaySlot)
        return formatText("Dòng thứ %d của trang bị đã được khảm nạm rồi", p.n);
    // At this point the codes still include the empty slot's own code, so an ore carrying that
    // code is refused here too.
    if (std::find(codes.begin(), codes.end(), p.code) != codes.end())
        return "Trang bị đã có thuộc tính của khoáng thạch rồi";
    return "";
}

bool ForgeInlay::validate(SmithyView0& forge) {
    std::vector<ItemObject*> parked;
    if (!forge.parkedItems(parked)) return false;
    ItemObject* main = nullptr;
    ItemObject* ore = nullptr;
    int ores = 0;
    int stones = 0;
    for (ItemObject* item : parked) {
        const ItemObjectOpen* definition = forge.definitionOf(*item);
        int tier = 0;
        // Read for every parked item, not just candidates, so one failed check rejects the whole
        // set.
        if (!ForgeUpgradeSteps::read(forge, *item, ItemCode::Tier, tier)) return false;
        if (tier == ForgePurple::kPurpleTier && ForgePurple::isOrdinary(definition->t.get(), definition->g.get()))
            main = item;
        if (item->a.get() == kOreId) {
            ++ores;
            ore = item;
        }
        stones += item->a.get() == kStoneId;
    }
    forge.setMainItem(main);
    forge.writeLine(SmithyView0::kItemLine,
                    formatText("%s %s hoặc %s", forge.text(ForgeUpgradeSteps::kRequiresText).c_str(),
                               forge.text(kWeaponText).c_str(), forge.text(kEquipmentText).c_str()),
                    main ? ForgeUpgradeSteps::kGreen : ForgeUpgradeSteps::kRed);
    if (!main) return false;
    forge.setChance(100);
    forge.writeLine(SmithyView0::kFirstNote, formatText("%s %d/%d", forge.itemName(kOreId).c_str(), ores, 1),
                    ore ? ForgeUpgradeSteps::kGreen : ForgeUpgradeSteps::kRed);
    forge.writeLine(SmithyView0::kFirstNote + 1, formatText("%s %d/%d", forge.itemName(kStoneId).c_str(), stones, 1),
                    stones >= 1 ? ForgeUpgradeSteps::kGreen : ForgeUpgradeSteps::kRed);
    ForgeUpgradeSteps::writeMillionCost(forge);
    // The notes and the cost are written before this exit, so the player sees what is missing; the
    // ore is read only once both materials are there.
    if (!ore || stones < 1) return false;
    Pressing pressing;
    if (!readPressing(forge, *ore, *main, pressing)) return false;
    const std::string refused = refusal(pressing);
    if (!refused.empty()) {
        forge.writeLine(SmithyView0::kLastNote, refused, ForgeUpgradeSteps::kRed);
        return false;
    }
    forge.writeLine(SmithyView0::kLastNote, formatText("Ép dòng thứ %d của trang bị", pressing.n), ForgeUpgradeSteps::kMagenta);
    return true;
}

ForgeGrant ForgeInlay::prepare(SmithyView0& forge, const std::vector<ItemObject*>& materials) {
    // The ore comes from the materials handed in, not from the parked items that validate walked.
    ItemObject* ore = ForgeUpgradeSteps::materialIn(materials, kOreId, kOreSlot);
    if (!ore) return {};
    const engine::RefPtr<ItemObject> main(forge.mainItem());
    Pressing pressing;
    if (!readPressing(forge, *ore, *main, pressing)) return {};
    const std::string refused = refusal(pressing);
    if (!refused.empty()) {
        forge.host().openMessage(refused);
        return {};
    }
    return [&forge, main, pressing] {
        // Code and value go to the same line index, replacing the slot marker, and the item is
        // sealed after both are written.
        ForgeUpgradeSteps::write(forge, *main, ItemCode::FirstOptionCode + pressing.target, pressing.code);
        ForgeUpgradeSteps::write(forge, *main, ItemCode::FirstOptionValue + pressing.target, pressing.value);
        ForgeUpgradeSteps::seal(forge, *main);
        forge.host().openMessage(formatText("Khảm nạm thành công dòng thứ %d vào trang bị", pressing.n));
        return false;
    };
}

}  // namespace game
