/*
 * Checks and carries out the upgrade that adds a missing option line to a piece of set group 1 or
 * 2. validate() sorts the parked items into main item and materials, writes the preview and
 * refuses a piece that already has the line. prepare() then fixes which line applies and returns a
 * grant, which draws the new value and writes it when run. The main item passes from one to the
 * other through the forge, so validate() must have set it before prepare() runs.
 */
#include "views/smithy/ForgePerfectLine.h"

#include <array>

#include "core/ActionDelegate.h"
#include "core/FieldCodes.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/RandomDraws.h"
#include "core/TextFormat.h"
#include "engine/RefPtr.h"
#include "views/smithy/ForgeMaterialPair.h"
#include "views/smithy/ForgeUpgradeSteps.h"
#include "views/smithy/SmithyView0.h"

namespace game {
namespace {

constexpr int kFirstGroup = 1;
constexpr int kSecondGroup = 2;
constexpr int kArmourType = 2;
// 0-based option lines: line 2 and line 3.
constexpr int kSecondLine = 1;
constexpr int kThirdLine = 2;

struct ElementRow {
    int element;
    int code;
};
constexpr std::array<ElementRow, 5> kElementCodes{{{1, 44}, {2, 45}, {3, 46}, {4, 47}, {5, 43}}};

/// What the added third line holds, by set group.
struct ThirdLineRow {
    int group;
    int code;
};
constexpr std::array<ThirdLineRow, 2> kThirdLines{{{kFirstGroup, 158}, {kSecondGroup, 159}}};

bool isPerfectGroup(int group) { return group == kFirstGroup || group == kSecondGroup; }

/// truncate(r x span + low), one draw.
int drawFrom(int low, int span) {
    // The cast drops the fraction: drawFrom(15, 15) gives 15 for a draw of 0 and 22 for a draw of
    // 0.5 (22.5 cut), and stays within 15 to 30.
    return static_cast<int>(RandomDraws::fraction() * static_cast<float>(span) + static_cast<float>(low));
}

}  // namespace

int ForgePerfectLine::elementCode(int element) {
    for (const ElementRow& row : kElementCodes)
        if (row.element == element) return row.code;
    return 0;
}

bool ForgePerfectLine::validate(SmithyView0& forge) {
    std::vector<ItemObject*> parked;
    if (!forge.parkedItems(parked)) return false;
    ForgeMaterialPair found(kWritId, kStoneId);
    found.collect(forge, parked,
                  [](const ItemObject&, const ItemObjectOpen& definition) { return isPerfectGroup(definition.g.get()); });
    // Called before the test for a main item, so the material notes are written even when the main
    // item is still missing.
    const bool both = found.writeNotes(forge);
    ItemObject* main = found.main();
    forge.setMainItem(main);
    forge.writeLine(SmithyView0::kItemLine,
                    formatText("%s An bang, Định quốc", forge.text(ForgeUpgradeSteps::kRequiresText).c_str()),
                    main ? ForgeUpgradeSteps::kGreen : ForgeUpgradeSteps::kRed);
    if (!main) return false;
    int third = 0;
    int second = 0;
    if (!ForgeUpgradeSteps::read(forge, *main, ItemCode::FirstOptionCode + kThirdLine, third) ||
        !ForgeUpgradeSteps::read(forge, *main, ItemCode::FirstOptionCode + kSecondLine, second))
        return false;
    forge.setChance(100);
    ForgeUpgradeSteps::writeMillionCost(forge);
    // Sits after the chance and the cost, which are therefore shown while a material is still
    // lacking.
    if (!both) return false;
    const bool perfect = third >= 1 || (forge.definitionOf(*main)->t.get() == kArmourType && second >= 1);
    if (perfect) {
        forge.writeLine(SmithyView0::kLastNote, "Trang bị hoàng kim đã nâng lên mức [Hoàn mỹ]. Không thể nâng tiếp",
                        ForgeUpgradeSteps::kRed);
        return false;
    }
    forge.writeLine(SmithyView0::kLastNote, "Nâng cấp trang bị lên mức [Hoàn mỹ]", ForgeUpgradeSteps::kMagenta);
    return true;
}

ForgeGrant ForgePerfectLine::prepare(SmithyView0& forge, const std::vector<ItemObject*>&) {
    // The grant captures this counted reference, which keeps the item alive until the grant is
    // dropped.
    const engine::RefPtr<ItemObject> main(forge.mainItem());
    const ItemObjectOpen* definition = forge.definitionOf(*main);
    if (!definition) return {};
    const int group = definition->g.get();
    const bool armour = group == kFirstGroup && definition->t.get() == kArmourType;
    // The random draw happens inside the grant, so a stop before it leaves the random sequence
    // untouched by this mode.
    return [&forge, main, group, armour] {
        if (armour) {
            if (const int code = elementCode(main->d.get()); code != 0)
                ForgeUpgradeSteps::write(forge, *main, ItemCode::FirstOptionCode + kSecondLine, code);
            ForgeUpgradeSteps::write(forge, *main, ItemCode::FirstOptionValue + kSecondLine, drawFrom(15, 15));
        } else {
            // Group 1 writes code 158 and group 2 code 159, each with a value from 150 to 200.
            for (const ThirdLineRow& row : kThirdLines) {
                if (row.group != group) continue;
                ForgeUpgradeSteps::write(forge, *main, ItemCode::FirstOptionCode + kThirdLine, row.code);
                ForgeUpgradeSteps::write(forge, *main, ItemCode::FirstOptionValue + kThirdLine, drawFrom(150, 50));
            }
        }
        // Follows the last write, so that what is sealed is the finished line.
        ForgeUpgradeSteps::seal(forge, *main);
        forge.host().openMessage("Nâng cấp thành công trang bị Hoàng kim lên mức [Hoàn mỹ]");
        return false;
    };
}

}  // namespace game
