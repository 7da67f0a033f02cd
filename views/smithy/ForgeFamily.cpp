#include "views/smithy/ForgeFamily.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>

#include "core/FieldCodes.h"
#include "core/ItemObject.h"
#include "core/TextFormat.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/RefPtr.h"
#include "views/smithy/ForgeUpgradeSteps.h"
#include "views/smithy/SmithyView0.h"

namespace game {
namespace {

constexpr int kLineCode = ItemCode::FirstOptionCode;
constexpr int kLineValue = ItemCode::FirstOptionValue;
constexpr int kActivateText = 283;
constexpr int kNoMainText = 231;
constexpr int kInactivePoints = 120;
constexpr int kPerTier = 1000;

constexpr std::array<ForgeFamily::FamilyRow, 2> kFamilies{{{14, 234, 237, 5}, {15, 239, 242, 4}}};

// Widened before multiplying, so a large tier cannot overflow int; tier 3 gives 3000.
std::int64_t ceilingOf(int tier) { return static_cast<std::int64_t>(tier) * kPerTier; }

void setCaption(SmithyView0& forge, int textId) {
    engine::MenuItemSprite* button = forge.button(SmithyView0::kForgeButton);
    if (auto* caption = button ? dynamic_cast<engine::Label*>(button->getChildByTag(SmithyView0::kCaptionTag)) : nullptr)
        caption->setString(forge.text(textId));
}

}  // namespace

const ForgeFamily::FamilyRow* ForgeFamily::familyOf(int mode) {
    for (const FamilyRow& row : kFamilies)
        if (row.mode == mode) return &row;
    return nullptr;
}

bool ForgeFamily::validate(SmithyView0& forge) {
    const FamilyRow* family = familyOf(forge.mode());
    std::vector<ItemObject*> parked;
    if (!family || !forge.parkedItems(parked)) return false;
    ItemObject* main = nullptr;
    std::map<int, int> copiesOf;
    std::int64_t points = 0;
    for (ItemObject* item : parked) {
        // Within the family, field f separates the main item (0) from the copies to be consumed.
        // Copies are counted per definition because four of item 234 and one of item 235 do not
        // make five of either. With several candidates for the main item the last one parked wins.
        const int id = item->a.get();
        if (id >= family->firstId && id <= family->lastId) {
            if (item->f.get() == 0)
                main = item;
            else
                ++copiesOf[id];
        }
        int code = 0;
        int value = 0;
        if (id == kPointItemId && ForgeUpgradeSteps::read(forge, *item, kLineCode, code) && code == kPointCode &&
            ForgeUpgradeSteps::read(forge, *item, kLineValue, value))
            points += value;
    }
    // Set even when null, so a main item from an earlier check does not linger once it is taken
    // out.
    forge.setMainItem(main);
    if (!main) {
        forge.writeLine(SmithyView0::kItemLine,
                        formatText("%s %s", forge.text(ForgeUpgradeSteps::kRequiresText).c_str(), forge.text(kNoMainText).c_str()),
                        ForgeUpgradeSteps::kRed);
        return false;
    }
    int code = 0;
    if (!ForgeUpgradeSteps::read(forge, *main, kLineCode, code)) return false;
    const bool inactive = code == kInactive;
    setCaption(forge, inactive ? kActivateText : ForgeUpgradeSteps::kUpgradeText);
    const std::string name = forge.itemName(main->a.get());
    forge.writeLine(SmithyView0::kItemLine, name, ForgeUpgradeSteps::kGreen);
    const int copies = copiesOf[main->a.get()];
    int value = 0;
    int tier = 0;
    if (!ForgeUpgradeSteps::read(forge, *main, kLineValue, value) || !ForgeUpgradeSteps::read(forge, *main, ItemCode::Tier, tier))
        return false;
    // Whole percent first, as the rules count it; the single-precision helper only guards.
    const std::int64_t divisor = inactive ? kInactivePoints : static_cast<std::int64_t>(tier) * 8 + 50;
    // An active item of tier 5 has the divisor 5 * 8 + 50 = 90, so 45 points give 4500 / 90 = 50
    // percent; an inactive one needs 120 points for 100. The cap is applied in 64 bits before
    // narrowing to int, and a divisor of zero or less gives no chance at all.
    const int chance = divisor > 0 ? static_cast<int>(std::min<std::int64_t>(100 * points / divisor, 100)) : 0;
    ForgeUpgradeSteps::writeChance(forge, std::max(chance, 0));
    const bool enough = copies >= family->copies;
    forge.writeLine(SmithyView0::kFirstNote, formatText("%s %d/%d", name.c_str(), copies, family->copies),
                    enough ? ForgeUpgradeSteps::kGreen : ForgeUpgradeSteps::kRed);
    if (!enough) return ForgeUpgradeSteps::refuseWithCost(forge);
    // Only an active item can be full. Before activation the value is still the coming tier, not a
    // point total, so comparing it with the ceiling would mean nothing.
    if (!inactive && value >= ceilingOf(tier)) {
        forge.writeLine(SmithyView0::kLastNote, forge.text(ForgeUpgradeSteps::kMaximumText), ForgeUpgradeSteps::kRed);
        return ForgeUpgradeSteps::refuseWithCost(forge);
    }
    forge.writeLine(SmithyView0::kLastNote,
                    formatText("%s %s", forge.text(inactive ? kActivateText : ForgeUpgradeSteps::kUpgradeText).c_str(),
                               name.c_str()),
                    ForgeUpgradeSteps::kMagenta);
    ForgeUpgradeSteps::writeMillionCost(forge);
    return true;
}

ForgeGrant ForgeFamily::prepare(SmithyView0& forge, const std::vector<ItemObject*>& materials) {
    // The roll comes first: a lost one returns the failure grant before the main item is even
    // fetched.
    if (!ForgeUpgradeSteps::rolls(forge)) return ForgeUpgradeSteps::failed(forge);
    const engine::RefPtr<ItemObject> main(forge.mainItem());
    int code = 0;
    if (!ForgeUpgradeSteps::read(forge, *main, kLineCode, code)) return {};
    std::int64_t gain = 0;
    for (ItemObject* material : materials) {
        int materialCode = 0;
        int value = 0;
        if (material->a.get() == kPointItemId && ForgeUpgradeSteps::read(forge, *material, kLineCode, materialCode) &&
            materialCode == code && ForgeUpgradeSteps::read(forge, *material, kLineValue, value))
            gain += value;
    }
    // Integer division drops the remainder, so a sum of 99 gains 9. The fixed extra point is added
    // later, which lets a sum below 10 still raise the item by one.
    gain /= 10;
    int value = 0;
    if (!ForgeUpgradeSteps::read(forge, *main, kLineValue, value)) return {};
    if (code == kInactive) {
        return [&forge, main, value, gain] {
            // The old line value becomes the tier and has to be stored before the ceiling is
            // worked out from it, and before the same line is reused for points.
            ForgeUpgradeSteps::write(forge, *main, ItemCode::Tier, value);
            const std::int64_t ceiling = ceilingOf(ForgeUpgradeSteps::value(forge, *main, ItemCode::Tier));
            const int points = static_cast<int>(gain < ceiling ? gain + 1 : ceiling);
            ForgeUpgradeSteps::write(forge, *main, kLineCode, kActive);
            ForgeUpgradeSteps::write(forge, *main, kLineValue, points);
            ForgeUpgradeSteps::seal(forge, *main);
            forge.updateVongsang0(main.get());
            ForgeUpgradeSteps::toastPoints(forge, kNamedItem, points);
            return false;
        };
    }
    int tier = 0;
    if (!ForgeUpgradeSteps::read(forge, *main, ItemCode::Tier, tier)) return {};
    // For tier 3 at 2995 points a gain of 10 would make 3006, which is cut to 3000.
    const int points = static_cast<int>(std::min(ceilingOf(tier), value + gain + 1));
    return [&forge, main, points] {
        ForgeUpgradeSteps::write(forge, *main, kLineValue, points);
        ForgeUpgradeSteps::seal(forge, *main);
        ForgeUpgradeSteps::toastPoints(forge, kNamedItem, points);
        return false;
    };
}

}  // namespace game
