/*
 * Checks and carries out two exchanges that share one shape: find the main item among the parked
 * ones, show what is held against what is needed, then replace the main item with a newly made
 * one. validate and prepare both branch on the forge's mode, and prepare works on the main item
 * that validate stored, so it must follow a successful validate. The new item is made during
 * prepare, which lets a failed creation end with a message and an empty grant; the grant itself
 * only does the replacement.
 */
#include "views/smithy/ForgeGoldRecipe.h"

#include "core/ActionDelegate.h"
#include "core/FieldCodes.h"
#include "core/HeroObjectOpen.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/TextFormat.h"
#include "engine/Log.h"
#include "engine/RefPtr.h"
#include "items/BagGrid.h"
#include "views/smithy/ForgeSteps.h"
#include "views/smithy/SmithyView0.h"

namespace game {
namespace {

constexpr int kRequiresText = 96;
constexpr int kSetItemText = 209;
constexpr int kNoRoomText = 197;
// The recipe's line 1 names the product; lines 2-5 ask for ingredients.
constexpr int kProductLine = 0;
constexpr int kFirstNeedLine = 1;
constexpr int kLastNeedLine = 4;
constexpr int kLeastSectGroup = 6;
constexpr const char* kRecipeWords = "đồ phổ hoàng kim";
constexpr engine::Color3B kGreen{0, 255, 0};
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kNoteColour{255, 0, 255};

int codeOfLine(int line) { return ItemCode::FirstOptionCode + line; }
int valueOfLine(int line) { return ItemCode::FirstOptionValue + line; }

/// "name held/needed", red while short.
void writeCount(SmithyView0& forge, int tag, int definitionId, int held, int needed) {
    forge.writeLine(tag, formatText("%s %d/%d", forge.itemName(definitionId).c_str(), held, needed),
                    held < needed ? kRed : kGreen);
}

// The group must be 6 or higher, which is stricter than the test for a recipe's product, where any
// group from 1 up will do. A piece of group 3 can therefore be forged but not traded.
bool isSectPiece(const ItemObjectOpen& definition) {
    return definition.t.get() >= 1 && definition.t.get() <= 9 && definition.g.get() >= kLeastSectGroup;
}

/// The recipe's product when its id holds, its definition is sound and it belongs to a
/// set; `holds` turns false only for a guarded value or a definition that fails its check.
ItemObjectOpen* productOf(const SmithyView0& forge, ItemObject& recipe, bool& holds) {
    holds = true;
    int id = 0;
    if (!forge.reads().verified(valueOfLine(kProductLine), &recipe, id)) {
        holds = false;
        return nullptr;
    }
    // An unknown id leaves holds true: the recipe merely has no product, which callers treat
    // differently from a failed check.
    ItemObjectOpen* definition = forge.player().itemDefs.objectForKey(id);
    if (!definition) return nullptr;
    if (!forge.reads().definitionHolds(definition)) {
        holds = false;
        return nullptr;
    }
    return definition->g.get() >= 1 ? definition : nullptr;
}

}  // namespace

bool ForgeGoldRecipe::needs(const SmithyView0& forge, ItemObject& recipe, std::array<int, kIngredients>& need) {
    // Cleared first because the counts below are added up, so an array reused by the caller would
    // otherwise carry old amounts over.
    need.fill(0);
    for (int line = kFirstNeedLine; line <= kLastNeedLine; ++line) {
        int code = 0;
        int count = 0;
        if (!forge.reads().verified(codeOfLine(line), &recipe, code) ||
            !forge.reads().verified(valueOfLine(line), &recipe, count))
            return false;
        // Code 703 maps to index 2, and two lines of 703 asking for 4 and 6 give a need of 10.
        // Codes outside 701 to 707, such as 0 on an empty line, fall outside the range and are
        // skipped.
        const int index = code - kFirstIngredient;
        if (index >= 0 && index < kIngredients) need[static_cast<std::size_t>(index)] += count;
    }
    return true;
}

// --- validation

bool ForgeGoldRecipe::validate(SmithyView0& forge) {
    std::vector<ItemObject*> parked;
    if (!forge.parkedItems(parked)) return false;
    return forge.mode() == kForgeMode ? validateForge(forge, parked) : validateTrade(forge, parked);
}

// Counts ingredients by the same index as needs(), so held and need can be compared slot by slot.
// A failed guarded read returns at once, while a plain shortage or a missing product still gets as
// far as showing the cost.
bool ForgeGoldRecipe::validateForge(SmithyView0& forge, const std::vector<ItemObject*>& parked) {
    std::array<int, kIngredients> held{};
    ItemObject* recipe = nullptr;
    for (ItemObject* item : parked) {
        const int id = item->a.get();
        if (id == kRecipeId) recipe = item;
        const int index = id - kFirstIngredient;
        if (index >= 0 && index < kIngredients) ++held[static_cast<std::size_t>(index)];
    }
    forge.setMainItem(recipe);
    forge.writeLine(SmithyView0::kItemLine, formatText("%s %s", forge.text(kRequiresText).c_str(), kRecipeWords),
                    recipe ? kGreen : kRed);
    if (!recipe) return false;
    std::array<int, kIngredients> need{};
    if (!needs(forge, *recipe, need)) return false;
    bool met = true;
    int note = SmithyView0::kFirstNote;
    for (std::size_t index = 0; index < need.size(); ++index) {
        if (need[index] < 1) continue;
        // Every needed ingredient counts towards the result, even one that no longer has a note
        // line to be shown on.
        met = met && held[index] >= need[index];
        if (note <= SmithyView0::kLastNote)
            writeCount(forge, note++, kFirstIngredient + static_cast<int>(index), held[index], need[index]);
    }
    bool valid = false;
    if (met) {
        bool holds = true;
        const ItemObjectOpen* product = productOf(forge, *recipe, holds);
        if (!holds) return false;
        if (product) {
            // Uses the last note tag, which the loop may already have filled with a count; it is
            // written only when all needs are met, so no shortage is hidden by it.
            forge.writeLine(SmithyView0::kLastNote, formatText("Nhận %s", forge.itemName(product->i.get()).c_str()), kNoteColour);
            valid = true;
        }
    }
    ForgeSteps::writeCost(forge, kForgeCost);
    return valid;
}

bool ForgeGoldRecipe::validateTrade(SmithyView0& forge, const std::vector<ItemObject*>& parked) {
    ItemObject* piece = nullptr;
    int writs = 0;
    int passes = 0;
    for (ItemObject* item : parked) {
        if (isSectPiece(*forge.definitionOf(*item))) piece = item;
        // The comparison adds 1 or 0, so this counts parked items, one per entry.
        writs += item->a.get() == kWritId;
        passes += item->a.get() == kPassId;
    }
    forge.setMainItem(piece);
    if (!piece) {
        forge.writeLine(SmithyView0::kItemLine,
                        formatText("%s %s HKMP", forge.text(kRequiresText).c_str(), forge.text(kSetItemText).c_str()),
                        kRed);
        return false;
    }
    forge.writeLine(SmithyView0::kItemLine, forge.itemName(piece->a.get()), kGreen);
    writeCount(forge, SmithyView0::kFirstNote, kWritId, writs, 1);
    writeCount(forge, SmithyView0::kFirstNote + 1, kPassId, passes, 1);
    const bool valid = writs >= 1 && passes >= 1;
    if (valid)
        forge.writeLine(SmithyView0::kLastNote,
                        forge.isVietnamese() ? "Thành công nhận đồ phổ đúng phái" : "Successfully recognized the right book",
                        kNoteColour);
    ForgeSteps::writeCost(forge, kTradeCost);
    return valid;
}

// --- outcomes

ForgeGrant ForgeGoldRecipe::prepare(SmithyView0& forge, const std::vector<ItemObject*>&) {
    return forge.mode() == kForgeMode ? forgePiece(forge) : trade(forge);
}

ForgeGrant ForgeGoldRecipe::forgePiece(SmithyView0& forge) {
    const engine::RefPtr<ItemObject> recipe(forge.mainItem());
    ActionDelegate& host = forge.host();
    int id = 0;
    // The id is tested again, so a main item that is not a recipe yields an empty grant and
    // nothing is replaced.
    if (recipe->a.get() != kRecipeId || !forge.reads().verified(valueOfLine(kProductLine), recipe.get(), id)) return {};
    ItemObjectOpen* definition = forge.player().itemDefs.objectForKey(id);
    if (!definition) return {};
    // Room is looked up for the product's definition before the product is made. Without room the
    // player gets a message, the button is disabled and no grant is returned.
    if (host.getBox(definition) == BagGrid::kNoRoom) {
        host.openMessage(forge.text(kNoRoomText));
        forge.enableForgeButton(false);
        return {};
    }
    if (!forge.reads().definitionHolds(definition) || definition->g.get() < 1) return {};
    const engine::RefPtr<ItemObject> product(ForgeSteps::make(forge.host(), definition, false, 0, 0));
    if (!product) {
        host.openMessage("Luyện hóa đồ phổ thất bại");
        return {};
    }
    // The grant holds its own references to both items and does not look up the main item again.
    // It refers to the forge itself, which has to outlive it.
    return [&forge, recipe, product] {
        ForgeSteps::replaceMain(forge, recipe.get(), *product, kForgeSource);
        return true;
    };
}

ForgeGrant ForgeGoldRecipe::trade(SmithyView0& forge) {
    const engine::RefPtr<ItemObject> piece(forge.mainItem());
    // The hero type is drawn here, before the grant exists, so running the grant involves no
    // further chance. Its id is passed on when the recipe is made, where forging a piece passes 0.
    const HeroObjectOpen* heroType = forge.player().heroDefs.randomObject();
    if (!heroType) {
        engine::logTagged("forge", "no hero type to make a recipe for");
        return {};
    }
    ItemObjectOpen* definition = forge.player().itemDefs.objectForKey(kRecipeId);
    const engine::RefPtr<ItemObject> recipe(definition ? ForgeSteps::make(forge.host(), definition, false, heroType->i.get(), 0) : nullptr);
    if (!recipe) {
        forge.host().openMessage("Đổi thất bại");
        return {};
    }
    return [&forge, piece, recipe] {
        ForgeSteps::replaceMain(forge, piece.get(), *recipe, kTradeSource);
        return true;
    };
}

}  // namespace game
