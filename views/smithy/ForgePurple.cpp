/*
 * Turns a piece of ordinary equipment into a purple one by changing its tier and replacing its
 * options with empty inlay slots. validate() picks the main item, counts the stones and previews
 * how many lines the result will have. prepare() reads the same line codes again and hands them to
 * the grant, which rewrites just the lines that held an option. Both go through lineCodes(), so a
 * single failed check stops either of them before an item is changed.
 */
#include "views/smithy/ForgePurple.h"

#include <array>

#include "core/ActionDelegate.h"
#include "core/FieldCodes.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/TextFormat.h"
#include "engine/RefPtr.h"
#include "views/smithy/ForgeUpgradeSteps.h"
#include "views/smithy/SmithyView0.h"

namespace game {
namespace {

constexpr int kLines = 6;
constexpr int kWeaponText = 217;
constexpr int kEquipmentText = 10;

/// The codes of lines 1 to 6; false when one fails its check.
bool lineCodes(SmithyView0& forge, ItemObject& item, std::array<int, kLines>& codes) {
    for (int line = 0; line < kLines; ++line)
        if (!ForgeUpgradeSteps::read(forge, item, ItemCode::FirstOptionCode + line, codes[static_cast<std::size_t>(line)]))
            return false;
    return true;
}

}  // namespace

// Types 2, 3 and 4 are refused even outside a set, the same types that the slot rule plainPiece()
// excludes.
bool ForgePurple::isOrdinary(int type, int group) { return group == 0 && (type == 1 || (type >= 5 && type <= 9)); }

bool ForgePurple::validate(SmithyView0& forge) {
    std::vector<ItemObject*> parked;
    if (!forge.parkedItems(parked)) return false;
    ItemObject* main = nullptr;
    int stones = 0;
    for (ItemObject* item : parked) {
        const ItemObjectOpen* definition = forge.definitionOf(*item);
        // The last ordinary piece wins if several are parked.
        if (isOrdinary(definition->t.get(), definition->g.get())) main = item;
        // The comparison adds 1 for a stone and 0 for anything else.
        stones += item->a.get() == kStoneId;
    }
    forge.setMainItem(main);
    forge.writeLine(SmithyView0::kItemLine,
                    formatText("%s %s hoặc %s", forge.text(ForgeUpgradeSteps::kRequiresText).c_str(),
                               forge.text(kWeaponText).c_str(), forge.text(kEquipmentText).c_str()),
                    main ? ForgeUpgradeSteps::kGreen : ForgeUpgradeSteps::kRed);
    if (!main) return false;
    std::array<int, kLines> codes{};
    if (!lineCodes(forge, *main, codes)) return false;
    int lines = 0;
    // Codes of 1 or more count as filled: 10, 0, 33, 0, 0, 0 previews a purple item of 2 lines.
    for (const int code : codes) lines += code >= 1;
    forge.setChance(100);
    const bool enough = stones >= kStones;
    forge.writeLine(SmithyView0::kFirstNote, formatText("%s %d/%d", forge.itemName(kStoneId).c_str(), stones, kStones),
                    enough ? ForgeUpgradeSteps::kGreen : ForgeUpgradeSteps::kRed);
    ForgeUpgradeSteps::writeMillionCost(forge);
    // Chance, stone count and cost are already written here, so the player sees them while stones
    // are missing.
    if (!enough) return false;
    forge.writeLine(SmithyView0::kLastNote, formatText("Thành công sẽ nhận Trang bị tím %d dòng", lines),
                    ForgeUpgradeSteps::kMagenta);
    return true;
}

ForgeGrant ForgePurple::prepare(SmithyView0& forge, const std::vector<ItemObject*>&) {
    const engine::RefPtr<ItemObject> main(forge.mainItem());
    std::array<int, kLines> codes{};
    // All six codes are read before the grant exists, so a failed check cannot leave the item half
    // converted.
    if (!lineCodes(forge, *main, codes)) return {};
    return [&forge, main, codes] {
        ForgeUpgradeSteps::write(forge, *main, ItemCode::Tier, kPurpleTier);
        for (int line = 0; line < kLines; ++line) {
            // An empty line stays empty, which makes the number of inlay slots equal to the number
            // announced in the preview.
            if (codes[static_cast<std::size_t>(line)] < 1) continue;
            ForgeUpgradeSteps::write(forge, *main, ItemCode::FirstOptionCode + line, kInlaySlot);
            // Clears the old option's value, which would otherwise remain beside the new slot
            // code.
            ForgeUpgradeSteps::write(forge, *main, ItemCode::FirstOptionValue + line, 0);
        }
        ForgeUpgradeSteps::seal(forge, *main);
        // Needs the new tier, so it follows the writes and the seal.
        forge.updateVongsang0(main.get());
        forge.host().openMessage("Chuyển đổi thành công thành trang bị tím");
        return false;
    };
}

}  // namespace game
