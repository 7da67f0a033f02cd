/*
 * Destroys the main item or packs it into a box, depending on the forge's mode. validate chooses
 * the item and writes the warning and the price; prepare hands over to destroy or pack, which
 * collect what they need and return a grant that changes the player's items. Neither makes a roll.
 * A packed box carries the item's id, element, values and mark, and ForgeBoxMelt reads them back
 * when the box is opened.
 */
#include "views/smithy/ForgeDestroyPack.h"

#include "core/ActionDelegate.h"
#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/TextFormat.h"
#include "engine/RefPtr.h"
#include "items/FactoryChecks.h"
#include "items/ItemPacking.h"
#include "views/smithy/ForgeModeTable.h"
#include "views/smithy/ForgePackedValues.h"
#include "views/smithy/SmithyView0.h"

namespace game {
namespace {

constexpr int kRequiresText = 96;
constexpr int kDestroyWord = 20;
constexpr int kPackWord = 10;
constexpr int kCostText = 87;
constexpr int kTenThousandsText = 293;
constexpr int kLastPackedType = 50;
constexpr engine::Color3B kGreen{0, 255, 0};
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kNoteColour{255, 0, 255};

// A box cannot go into another box, and types above 50 are refused: 50 packs, 51 does not.
bool packable(const ItemObjectOpen& definition) {
    return definition.i.get() != ForgeDestroyPack::kBoxId && definition.t.get() <= kLastPackedType;
}

}  // namespace

bool ForgeDestroyPack::validate(SmithyView0& forge) {
    const bool destroying = forge.mode() == ForgeModeTable::kDestroyMode;
    std::vector<ItemObject*> parked;
    if (!forge.parkedItems(parked)) return false;
    ItemObject* main = nullptr;
    // Destroying accepts any item and packing only a packable one. The last that fits becomes the
    // main item.
    for (ItemObject* item : parked)
        if (destroying || packable(*forge.definitionOf(*item))) main = item;
    forge.setMainItem(main);
    const int word = destroying ? kDestroyWord : kPackWord;
    if (!main) {
        forge.writeLine(SmithyView0::kItemLine,
                        formatText("%s %s", forge.text(kRequiresText).c_str(), forge.text(word).c_str()), kRed);
        return false;
    }
    const bool vietnamese = forge.isVietnamese();
    forge.writeLine(SmithyView0::kItemLine, forge.itemName(main->a.get()), kGreen);
    forge.setChance(100);
    const char* warning = destroying ? (vietnamese ? "sẽ bị mất" : "will be lost") : (vietnamese ? "sẽ đóng gói" : "will pack");
    forge.writeLine(SmithyView0::kFirstNote,
                    formatText(vietnamese ? "Chú ý: %s %s" : "Attention: %s %s", forge.text(word).c_str(), warning),
                    kNoteColour);
    const std::string second =
        destroying ? (vietnamese ? "Không thể khôi phục lại" : "Unable to restore")
                   : formatText("%s %s", vietnamese ? "vào" : "into", forge.itemName(kBoxId).c_str());
    forge.writeLine(SmithyView0::kFirstNote + 1, second, kNoteColour);
    forge.setCost(kCost);
    // The price is shown as ten-thousands and a four-digit rest: 1000 gives 0 and 1000. The 0 is
    // typed in, so it is right only while kCost stays below 10,000.
    forge.writeLine(SmithyView0::kCostLine,
                    formatText("%s: %d %s %.4d", forge.text(kCostText).c_str(), 0, forge.text(kTenThousandsText).c_str(),
                               kCost),
                    kGreen);
    return true;
}

ForgeGrant ForgeDestroyPack::prepare(SmithyView0& forge, const std::vector<ItemObject*>&) {
    return forge.mode() == ForgeModeTable::kDestroyMode ? destroy(forge) : pack(forge);
}

ForgeGrant ForgeDestroyPack::destroy(SmithyView0& forge) {
    const engine::RefPtr<ItemObject> main(forge.mainItem());
    // Read before the item goes: its definition decides the host's report.
    const ItemObjectOpen* definition = forge.definitionOf(*main);
    if (!definition) return {};
    // Plain copies go into the grant, so the report does not depend on the item or its definition
    // after the removal.
    const int definitionId = definition->i.get();
    const bool counted = definition->t.get() == kCountedType;
    return [&forge, main, definitionId, counted] {
        forge.removeItemDopho(main.get());
        forge.host().openMessage(forge.isVietnamese() ? "Vật phẩm bị hủy và không thể khôi phục lại"
                                                      : "Item is destroyed and cannot be restored");
        if (counted) forge.host().actionDelegate(kCountedReport, 1, definitionId, 0);
        return false;
    };
}

ForgeGrant ForgeDestroyPack::pack(SmithyView0& forge) {
    const engine::RefPtr<ItemObject> main(forge.mainItem());
    const ItemObjectOpen* definition = forge.definitionOf(*main);
    // The rule from validate is applied again to the item that will really be packed.
    if (!definition || !packable(*definition)) return {};
    PackedItem values;
    values.definitionId = main->a.get();
    values.element = main->d.get();
    // Adds the remaining values to the id and element set above; a failed read refuses with the
    // item untouched.
    if (!ForgePackedValues::read(forge.reads(), *main, values)) return {};
    ItemObjectOpen* boxDefinition = forge.player().itemDefs.objectForKey(kBoxId);
    // The two check values are worked out from the creation arguments, so a changed argument needs
    // its check changed too.
    const engine::RefPtr<ItemObject> box(forge.host().newItem(boxDefinition, 1, 1, 1, true, 0, 0,
                                                              newItemFirstCheck(0, 1, 0, kBoxId), 0,
                                                              newItemSecondCheck(0)));
    if (!box) return {};
    return [&forge, main, box, values] {
        ActionDelegate& host = forge.host();
        // The mark travels with the item: one marked 100 gives a box marked 100, and openPackedBox
        // stamps 100 on the item it makes.
        const int mark = main->m.get();
        host.addFridx(box.get(), mark, addFridxCheck(kBoxId, mark));
        // Id and element share this one field of the box, which ForgeBoxMelt::contentOf splits
        // again.
        box->d.set(ItemPacking::packElementField(values.definitionId, values.element, *box, *forge.player().character));
        ForgePackedValues::write(host, *box, values);
        // The item leaves the main slot before the box is parked there; the captured pointer still
        // holds it until the grant is gone.
        forge.removeItemDopho(main.get());
        forge.parkAsMain(box.get());
        host.openMessage(forge.isVietnamese() ? "Đóng gói vật phẩm thành công" : "Packaged equipment successfully");
        return true;
    };
}

}  // namespace game
