/*
 * Opens equipment boxes or melts set pieces, depending on the forge's mode. validate picks the
 * main item and writes a preview; prepare settles whatever can refuse and returns a grant that
 * takes the box or piece away and hands over the result. Both phases read a box through contentOf
 * and branch in the same order: the stone id, then no content, then a packed item. A change to one
 * branch order has to be made in the other, or the preview will promise something else.
 */
#include "views/smithy/ForgeBoxMelt.h"

#include <array>

#include "core/ActionDelegate.h"
#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/FieldCodes.h"
#include "core/GuardedAccess.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/ScrambleForm.h"
#include "core/TextFormat.h"
#include "engine/RefPtr.h"
#include "items/BagGrid.h"
#include "items/FactoryChecks.h"
#include "items/ItemPacking.h"
#include "views/CardBagView.h"
#include "views/smithy/ForgePackedValues.h"
#include "views/smithy/ForgeRolls.h"
#include "views/smithy/ForgeSteps.h"
#include "views/smithy/SmithyView0.h"

namespace game {
namespace {

constexpr int kOpenMode = 1;
constexpr int kRequiresText = 96;
constexpr int kSetItemText = 209;
constexpr int kMarkedText = 13;
constexpr int kReceivedText = 60;
constexpr int kOpenText = 229;
constexpr int kFailedText = 5;
constexpr int kGotText = 236;
constexpr int kNoRoomText = 197;
// The value of the seventh option line, where a stone box keeps the group number of its set.
constexpr int kSetGroupCode = ItemCode::FirstOptionValue + 6;
constexpr int kStoneLevelCode = ItemCode::FirstOptionValue + 1;
// The line that kStoneLevelCode addresses, counted from 0. The check steps take this index and the
// write takes the code, so both have to move together.
constexpr int kStoneLevelLine = 1;
constexpr int kBoxSource = 13;
constexpr int kMeltSource = 14;
constexpr int kFullRollMode = 10;
// A box with either mark has its item made with kFullRollMode instead of 0.
constexpr std::array<int, 2> kFullRollMarks{100, 132};
constexpr engine::Color3B kGreen{0, 255, 0};
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr engine::Color3B kWhite{255, 255, 255};
constexpr engine::Color3B kMarkColour{49, 150, 245};
constexpr engine::Color3B kNoteColour{255, 0, 255};
constexpr const char* kChancesHeading = "Xác xuất nhận:";
constexpr const char* kOpensHeading = "Mở hộp nhận:";
constexpr const char* kIngredients = "-Nguyên liệu chế tạo đồ HK";
constexpr const char* kMaybeGold = "-Có cơ hội nhận đồ phổ";

// Tiers without a colour of their own, such as 1 or 4 to 9, come out white.
engine::Color3B tierColour(int tier) {
    if (tier >= 15 && tier <= 25) return {211, 249, 255};
    if (tier == 2) return {0, 120, 255};
    if (tier == 3) return {255, 0, 255};
    if (tier == 10) return {255, 255, 0};
    return kWhite;
}

// Needs a type from 1 to 9 and a group of at least 1: type 3 in group 0 is no set piece.
bool isSetPiece(const ItemObjectOpen& definition) {
    return definition.t.get() >= 1 && definition.t.get() <= 9 && definition.g.get() >= 1;
}

void writeChances(SmithyView0& forge) {
    forge.writeLine(SmithyView0::kFirstNote, kChancesHeading, kGreen);
    forge.writeLine(SmithyView0::kFirstNote + 1, kIngredients, kGreen);
    forge.writeLine(SmithyView0::kFirstNote + 2, kMaybeGold, kGreen);
}

}  // namespace

// Takes apart the field that ForgeDestroyPack::pack fills with packElementField. Both sides pass
// the box and the player's character.
ForgeBoxMelt::Content ForgeBoxMelt::contentOf(const SmithyView0& forge, const ItemObject& box) {
    Content content;
    ItemPacking::unpackElementField(box, *forge.player().character, content.definitionId, content.element);
    return content;
}

// --- validation

bool ForgeBoxMelt::validate(SmithyView0& forge) {
    std::vector<ItemObject*> parked;
    if (!forge.parkedItems(parked)) return false;
    ItemObject* main = nullptr;
    const bool opening = forge.mode() == kOpenMode;
    for (ItemObject* item : parked) {
        const ItemObjectOpen* definition = forge.definitionOf(*item);
        // The last match wins. A box is known by its id, a piece to melt by its type and group.
        if (opening ? definition->i.get() == kBoxId : isSetPiece(*definition)) main = item;
    }
    forge.setMainItem(main);
    return opening ? validateBox(forge, main) : validateMelt(forge, main);
}

bool ForgeBoxMelt::validateBox(SmithyView0& forge, ItemObject* box) {
    forge.writeLine(SmithyView0::kItemLine,
                    formatText("%s %s", forge.text(kRequiresText).c_str(), forge.itemName(kBoxId).c_str()),
                    box ? kGreen : kRed);
    if (!box) return false;
    const Content content = contentOf(forge, *box);
    // Tested first because the stone has an item definition too and would otherwise be previewed
    // as a single packed item.
    if (content.definitionId == kStoneId) {
        forge.writeLine(SmithyView0::kFirstNote, kOpensHeading, kGreen);
        forge.writeLine(SmithyView0::kFirstNote + 1, formatText("-%s", forge.itemName(kStoneId).c_str()), kYellow);
    } else if (content.definitionId <= 0) {
        // An empty box gets a list of chances and no item name, since the roll is made only in
        // prepare.
        writeChances(forge);
    } else if (forge.player().itemDefs.objectForKey(content.definitionId)) {
        int tier = 0;
        if (!forge.reads().verified(ItemCode::Tier, box, tier)) return false;
        forge.writeLine(SmithyView0::kFirstNote, kOpensHeading, kGreen);
        forge.writeLine(SmithyView0::kFirstNote + 1, formatText("-%s", forge.itemName(content.definitionId).c_str()),
                        tierColour(tier));
        if (box->m.get() == kMarkedSource)
            forge.writeLine(SmithyView0::kFirstNote + 2, formatText("(%s)", forge.text(kMarkedText).c_str()), kMarkColour);
    }
    forge.writeLine(SmithyView0::kLastNote, "", kNoteColour);
    ForgeSteps::writeCost(forge, kBoxCost);
    return true;
}

bool ForgeBoxMelt::validateMelt(SmithyView0& forge, ItemObject* item) {
    if (!item) {
        forge.writeLine(SmithyView0::kItemLine,
                        formatText("%s %s", forge.text(kRequiresText).c_str(), forge.text(kSetItemText).c_str()), kRed);
        return false;
    }
    const std::string name = forge.itemName(item->a.get());
    forge.writeLine(SmithyView0::kItemLine, name, kGreen);
    writeChances(forge);
    forge.writeLine(SmithyView0::kLastNote,
                    formatText(forge.isVietnamese() ? "Chú ý: %s sẽ bị mất" : "Attention: %s will be lost", name.c_str()),
                    kNoteColour);
    ForgeSteps::writeCost(forge, kMeltCost);
    return true;
}

// --- outcomes

ForgeGrant ForgeBoxMelt::prepare(SmithyView0& forge, const std::vector<ItemObject*>&) {
    if (forge.mode() != kOpenMode) return melt(forge);
    if (forge.mainItem()->a.get() != kBoxId) return {};
    const Content content = contentOf(forge, *forge.mainItem());
    // The stone id comes first here as well: openPackedBox would make one stone instead of the
    // set.
    if (content.definitionId == kStoneId) return openSetBox(forge);
    if (content.definitionId <= 0) return openEmptyBox(forge);
    return openPackedBox(forge, content);
}

ForgeGrant ForgeBoxMelt::openSetBox(SmithyView0& forge) {
    const engine::RefPtr<ItemObject> box(forge.mainItem());
    ActionDelegate& host = forge.host();
    // With seven stones a piece, 42 cells cover six pieces at one cell a stone. The number in the
    // message is typed out and has to follow kSetBoxRoom.
    if (BagGrid(forge.player()).freeCells() < kSetBoxRoom) {
        host.openMessage("Cần tối thiểu 42 ô trống túi đồ");
        return {};
    }
    int group = 0;
    if (!forge.reads().verified(kSetGroupCode, box.get(), group)) return {};
    // Group 0 means no set. The grant compares groups for equality, so 0 would hand out stones for
    // the definitions that belong to no set.
    if (group == 0) {
        host.openMessage(formatText("[%s] không hợp lệ", forge.itemName(kBoxId).c_str()));
        return {};
    }
    return [&forge, box, group] {
        ActionDelegate& host = forge.host();
        PlayerClass& player = forge.player();
        // Read before the box is removed; the stones inherit this mark.
        const int mark = box->m.get();
        forge.removeItemDopho(box.get());
        ItemObjectOpen* stoneDefinition = player.itemDefs.objectForKey(kStoneId);
        for (const auto& [id, piece] : player.itemDefs) {
            if (piece->g.get() != group) continue;
            // Every definition in the group gives stones of levels 0 to 6, so a set of five pieces
            // gives 35.
            for (int level = 0; level < kSetStones; ++level) {
                ItemObject* stone = ForgeSteps::make(host, stoneDefinition, true, id, level);
                // No room left: the rest of the set is lost with the box.
                if (!stone) continue;
                int held = 0;
                // The level is written only when the new stone does not already read back with it.
                if (!forge.reads().verified(kStoneLevelCode, stone, held) || held != level) {
                    // The line's share of the check words is taken out while the line still holds
                    // its old value, and put back after the write. In another order the words
                    // would no longer match the line.
                    takeOutItemLineTerm(*stone, kStoneLevelLine);
                    const int scaled = kStoneLevelCode * kItemScale;
                    // The code and the level are written scaled, while itemWriteCheck also takes
                    // the plain code and the plain level.
                    host.sxxxxxxxxxxxxt(kStoneLevelCode, scaled, stone, wrapMul(level, kItemScale),
                                        itemWriteCheck(kStoneLevelCode, scaled, level, kStoneId));
                    putBackItemLineTerm(*stone, kStoneLevelLine);
                    storeCheckWords(*stone);
                }
                ForgeSteps::stamp(host, *stone, mark);
                // The panel may be absent, and the stone is in the bag either way.
                if (CardBagView* bag = forge.bagPanel()) bag->addItemToBag(stone->b.get());
            }
        }
        host.openMessage(formatText("%s 1 bộ %s", forge.text(kReceivedText).c_str(), forge.itemName(kStoneId).c_str()));
        return false;
    };
}

ItemObject* ForgeBoxMelt::makeProduct(SmithyView0& forge, int definitionId) {
    // The false keeps the product out of the bag, whereas openSetBox passes true and its stones
    // need room there.
    return ForgeSteps::make(forge.host(), forge.player().itemDefs.objectForKey(definitionId), false, 0, 0);
}

ForgeGrant ForgeBoxMelt::openEmptyBox(SmithyView0& forge) {
    const engine::RefPtr<ItemObject> box(forge.mainItem());
    ActionDelegate& host = forge.host();
    if (BagGrid(forge.player()).freeCells() < 1) {
        host.openMessage(forge.text(kNoRoomText));
        forge.enableForgeButton(false);
        return {};
    }
    // Rolled and made before the box is touched, so a failure here leaves the player with the box.
    const engine::RefPtr<ItemObject> product(makeProduct(forge, ForgeRolls::ingredient()));
    if (!product) {
        host.openMessage(formatText("%s %s", forge.text(kOpenText).c_str(), forge.text(kFailedText).c_str()));
        return {};
    }
    return [&forge, box, product] {
        // Only mark 100 passes on to the product: a box marked 132 gives a product marked 13.
        const int source = box->m.get() == kMarkedSource ? kMarkedSource : kBoxSource;
        forge.removeItemDopho(box.get());
        // The box has to leave the main slot before the product takes its place.
        forge.parkAsMain(product.get());
        forge.host().openMessage(
            formatText("%s %s", forge.text(kGotText).c_str(), forge.itemName(product->a.get()).c_str()));
        ForgeSteps::stamp(forge.host(), *product, source);
        // These grants return true when a new item has taken over the main slot, and false when it
        // went to the bag.
        return true;
    };
}

ForgeGrant ForgeBoxMelt::openPackedBox(SmithyView0& forge, const Content& content) {
    const engine::RefPtr<ItemObject> box(forge.mainItem());
    ActionDelegate& host = forge.host();
    ItemObjectOpen* definition = forge.player().itemDefs.objectForKey(content.definitionId);
    // The definition has to exist, pass its own check and carry the id it was looked up by.
    if (!definition || !forge.reads().definitionHolds(definition) || definition->i.get() != content.definitionId)
        return {};
    // Asks for a place that fits this definition, so a bag with free cells can still refuse a
    // large item.
    if (host.getBox(definition) == BagGrid::kNoRoom) {
        host.openMessage(forge.text(kNoRoomText));
        forge.enableForgeButton(false);
        return {};
    }
    PackedItem values;
    values.definitionId = content.definitionId;
    values.element = content.element;
    // Everything packed is read before the grant exists: one failed read refuses, and the box
    // stays whole.
    if (!ForgePackedValues::read(forge.reads(), *box, values)) return {};
    const int mark = box->m.get();
    const bool fullLines = mark == kFullRollMarks[0] || mark == kFullRollMarks[1];
    // Made outside the bag: it takes its cells only once the silver is paid.
    const engine::RefPtr<ItemObject> item(ForgeSteps::make(host, definition, false, 0, fullLines ? kFullRollMode : 0));
    if (!item) return {};
    return [&forge, box, item, values, mark, definition] {
        ActionDelegate& host = forge.host();
        ForgeSteps::stamp(host, *item, mark);
        item->d.set(values.element);
        ForgePackedValues::write(host, *item, values);
        // Searched again because the place found in prepare was not reserved. The item gets its
        // place before it joins the bag.
        const int cell = host.getBox(definition);
        item->e.set(SmithyView0::kInBag);
        item->f.set(cell);
        forge.player().bag.pushBack(item.get());
        host.updateBox(item.get(), true);
        // The box goes only after its content is in the bag.
        forge.removeItemDopho(box.get());
        if (CardBagView* bag = forge.bagPanel()) bag->addItemToBag(item->b.get());
        host.openMessage(formatText("%s 1 %s", forge.text(kReceivedText).c_str(), definition->name.str().c_str()));
        return false;
    };
}

ForgeGrant ForgeBoxMelt::melt(SmithyView0& forge) {
    const engine::RefPtr<ItemObject> piece(forge.mainItem());
    // As with an empty box, the product exists before the piece is given up.
    const engine::RefPtr<ItemObject> product(makeProduct(forge, ForgeRolls::ingredient()));
    if (!product) {
        forge.host().openMessage("Tách thất bại");
        return {};
    }
    return [&forge, piece, product] {
        // Melted products carry source 14, which tells them from the 13 or 100 of an opened box.
        ForgeSteps::replaceMain(forge, piece.get(), *product, kMeltSource);
        return true;
    };
}

}  // namespace game
