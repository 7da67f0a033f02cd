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
#include "views/smithy/ForgeSteps.h"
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
        const int id = item->a.get();
        if (id >= family->firstId && id <= family->lastId) {
            if (item->f.get() == 0)
                main = item;
            else
                ++copiesOf[id];
        }
        int code = 0;
        int value = 0;
        if (id == kPointItemId && ForgeSteps::read(forge, *item, kLineCode, code) && code == kPointCode &&
            ForgeSteps::read(forge, *item, kLineValue, value))
            points += value;
    }
    forge.setMainItem(main);
    if (!main) {
        forge.writeLine(SmithyView0::kItemLine,
                        formatText("%s %s", forge.text(ForgeSteps::kRequiresText).c_str(), forge.text(kNoMainText).c_str()),
                        ForgeSteps::kRed);
        return false;
    }
    int code = 0;
    if (!ForgeSteps::read(forge, *main, kLineCode, code)) return false;
    const bool inactive = code == kInactive;
    setCaption(forge, inactive ? kActivateText : ForgeSteps::kUpgradeText);
    const std::string name = forge.itemName(main->a.get());
    forge.writeLine(SmithyView0::kItemLine, name, ForgeSteps::kGreen);
    const int copies = copiesOf[main->a.get()];
    int value = 0;
    int tier = 0;
    if (!ForgeSteps::read(forge, *main, kLineValue, value) || !ForgeSteps::read(forge, *main, ItemCode::Tier, tier))
        return false;
    // Whole percent first, as the rules count it; the single-precision helper only guards.
    const std::int64_t divisor = inactive ? kInactivePoints : static_cast<std::int64_t>(tier) * 8 + 50;
    const int chance = divisor > 0 ? static_cast<int>(std::min<std::int64_t>(100 * points / divisor, 100)) : 0;
    ForgeSteps::writeChance(forge, std::max(chance, 0));
    const bool enough = copies >= family->copies;
    forge.writeLine(SmithyView0::kFirstNote, formatText("%s %d/%d", name.c_str(), copies, family->copies),
                    enough ? ForgeSteps::kGreen : ForgeSteps::kRed);
    if (!enough) return false;
    if (!inactive && value >= ceilingOf(tier)) {
        forge.writeLine(SmithyView0::kLastNote, forge.text(ForgeSteps::kMaximumText), ForgeSteps::kRed);
        return false;
    }
    forge.writeLine(SmithyView0::kLastNote,
                    formatText("%s %s", forge.text(inactive ? kActivateText : ForgeSteps::kUpgradeText).c_str(),
                               name.c_str()),
                    ForgeSteps::kMagenta);
    ForgeSteps::writeMillionCost(forge);
    return true;
}

ForgeGrant ForgeFamily::prepare(SmithyView0& forge, const std::vector<ItemObject*>& materials) {
    if (!ForgeSteps::rolls(forge)) return ForgeSteps::failed(forge);
    const engine::RefPtr<ItemObject> main(forge.mainItem());
    int code = 0;
    if (!ForgeSteps::read(forge, *main, kLineCode, code)) return {};
    std::int64_t gain = 0;
    for (ItemObject* material : materials) {
        int materialCode = 0;
        int value = 0;
        if (material->a.get() == kPointItemId && ForgeSteps::read(forge, *material, kLineCode, materialCode) &&
            materialCode == code && ForgeSteps::read(forge, *material, kLineValue, value))
            gain += value;
    }
    gain /= 10;
    int value = 0;
    if (!ForgeSteps::read(forge, *main, kLineValue, value)) return {};
    if (code == kInactive) {
        return [&forge, main, value, gain] {
            ForgeSteps::write(forge, *main, ItemCode::Tier, value);
            const std::int64_t ceiling = ceilingOf(ForgeSteps::value(forge, *main, ItemCode::Tier));
            const int points = static_cast<int>(gain < ceiling ? gain + 1 : ceiling);
            ForgeSteps::write(forge, *main, kLineCode, kActive);
            ForgeSteps::write(forge, *main, kLineValue, points);
            ForgeSteps::seal(forge, *main);
            forge.updateVongsang0(main.get());
            ForgeSteps::toastPoints(forge, kNamedItem, points);
            return false;
        };
    }
    int tier = 0;
    if (!ForgeSteps::read(forge, *main, ItemCode::Tier, tier)) return {};
    const int points = static_cast<int>(std::min(ceilingOf(tier), value + gain + 1));
    return [&forge, main, points] {
        ForgeSteps::write(forge, *main, kLineValue, points);
        ForgeSteps::seal(forge, *main);
        ForgeSteps::toastPoints(forge, kNamedItem, points);
        return false;
    };
}

}  // namespace game
