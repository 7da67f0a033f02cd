/*
 * Lets a beast trade the level in its first option code for the skill written in a book. validate
 * finds both among the parked items, fills the panel and says whether the forge may go ahead.
 * prepare reads the fields again and returns a grant that does the writing, or an empty one when a
 * check fails. As level and learned skill share one field, the level range also tells whether a
 * book was learned before.
 */
#include "views/smithy/ForgeBeastBook.h"

#include <algorithm>
#include <array>

#include "core/ActionDelegate.h"
#include "core/FieldCodes.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/SkillObjectOpen.h"
#include "core/TextFormat.h"
#include "engine/Label.h"
#include "engine/RefPtr.h"
#include "views/smithy/ForgeUpgradeSteps.h"
#include "views/smithy/SmithyView0.h"

namespace game {
namespace {

constexpr int kLevelCode = ItemCode::FirstOptionCode;
constexpr int kExperience = ItemCode::FirstOptionValue;
constexpr int kSkillValue = ItemCode::FirstOptionValue;
constexpr int kFirstHeldCode = ItemCode::FirstOptionCode + 3;
constexpr int kHeldLines = 4;
constexpr int kBookSlot = 1;
constexpr int kNotEnoughText = 83;
constexpr int kLevelText = 16;
constexpr int kLearnedText = 14;
constexpr int kSkillText = 23;
constexpr int kLearnText = 193;
constexpr int kSucceededText = 88;

/// The skills the beast carries on lines 4 to 7; false when one fails its check.
bool heldSkills(SmithyView0& forge, ItemObject& beast, std::array<int, kHeldLines>& held) {
    // Stops at the first failed read and leaves the later slots as they were, so callers must not
    // use the array after false.
    for (int line = 0; line < kHeldLines; ++line)
        if (!ForgeUpgradeSteps::read(forge, beast, kFirstHeldCode + line, held[static_cast<std::size_t>(line)])) return false;
    return true;
}

bool holds(const std::array<int, kHeldLines>& held, int skill) {
    return std::find(held.begin(), held.end(), skill) != held.end();
}

}  // namespace

bool ForgeBeastBook::validate(SmithyView0& forge) {
    std::vector<ItemObject*> parked;
    if (!forge.parkedItems(parked)) return false;
    ItemObject* main = nullptr;
    ItemObject* book = nullptr;
    int books = 0;
    for (ItemObject* item : parked) {
        // With several beasts or books parked, the last one found is kept.
        if (item->a.get() == kBeastId) main = item;
        if (item->a.get() != kBookId) continue;
        ++books;
        book = item;
    }
    // Set even when no beast was found, so the forge does not go on with an earlier main item.
    forge.setMainItem(main);
    if (!main) {
        ForgeUpgradeSteps::writeRequires(forge, kBeastId, false);
        return false;
    }
    int level = 0;
    if (!ForgeUpgradeSteps::read(forge, *main, kLevelCode, level)) return false;
    const std::string beast = forge.itemName(kBeastId);
    // Below the range the beast is too low; above it the code is taken for a skill already
    // learned. So 89 is refused as too low, 90 and 10000 pass, and 10001 is reported as learned.
    // The 90 in the message is typed out and has to follow kLowestLevel.
    if (level < kLowestLevel || level > kHighestLevel) {
        const std::string why =
            level < kLowestLevel
                ? formatText("%s %s %s 90", beast.c_str(), forge.text(kNotEnoughText).c_str(), forge.text(kLevelText).c_str())
                : formatText("%s %s %s", beast.c_str(), forge.text(kLearnedText).c_str(), forge.itemName(kBookId).c_str());
        forge.writeLine(SmithyView0::kLastNote, why, ForgeUpgradeSteps::kRed);
        if (engine::Label* itemLine = forge.line(SmithyView0::kItemLine)) itemLine->setColor(ForgeUpgradeSteps::kRed);
        return false;
    }
    forge.writeLine(SmithyView0::kItemLine, beast, ForgeUpgradeSteps::kGreen);
    forge.setChance(100);
    // One book or more passes: two books show 2/1 in green.
    forge.writeLine(SmithyView0::kFirstNote, formatText("%s %d/%d", forge.itemName(kBookId).c_str(), books, 1),
                    book ? ForgeUpgradeSteps::kGreen : ForgeUpgradeSteps::kRed);
    if (!book) return false;
    std::array<int, kHeldLines> held{};
    int skill = 0;
    if (!heldSkills(forge, *main, held) || !ForgeUpgradeSteps::read(forge, *book, kSkillValue, skill)) return false;
    // The definition supplies the skill's name for the notes below, and a skill the player's table
    // does not know is refused.
    const SkillObjectOpen* definition = forge.player().skillDefs.objectForKey(skill);
    if (!definition) return false;
    if (skill == level || holds(held, skill)) {
        forge.writeLine(SmithyView0::kLastNote,
                        formatText("%s %s %s [%s]", beast.c_str(), forge.text(kLearnedText).c_str(),
                                   forge.text(kSkillText).c_str(), definition->name.str().c_str()),
                        ForgeUpgradeSteps::kRed);
        return false;
    }
    const bool vietnamese = forge.isVietnamese();
    // One sentence is split over two note lines, so the halves have to be changed together in both
    // languages.
    forge.writeLine(SmithyView0::kFirstNote + 1,
                    formatText(vietnamese ? "Chú ý: %s %s" : "Attention: %s %s", beast.c_str(), vietnamese ? "chỉ" : "can"),
                    ForgeUpgradeSteps::kMagenta);
    forge.writeLine(SmithyView0::kFirstNote + 2, vietnamese ? "được 1 lần học sách" : "learn a book only once",
                    ForgeUpgradeSteps::kMagenta);
    const ItemObjectOpen* bookDefinition = forge.definitionOf(*book);
    forge.writeLine(SmithyView0::kLastNote,
                    formatText("%s [%s]", bookDefinition ? bookDefinition->description.str().c_str() : "",
                               definition->name.str().c_str()),
                    ForgeUpgradeSteps::kMagenta);
    ForgeUpgradeSteps::writeMillionCost(forge);
    return true;
}

ForgeGrant ForgeBeastBook::prepare(SmithyView0& forge, const std::vector<ItemObject*>& materials) {
    ItemObject* book = ForgeUpgradeSteps::materialIn(materials, kBookId, kBookSlot);
    if (!book) return {};
    const engine::RefPtr<ItemObject> main(forge.mainItem());
    int level = 0;
    // The level is tested again because learning overwrites it: a second lesson would replace the
    // first skill.
    if (!ForgeUpgradeSteps::read(forge, *main, kLevelCode, level) || level < kLowestLevel || level > kHighestLevel) return {};
    // Lines 4 to 7 only: a skill the level code happens to equal is no refusal here.
    std::array<int, kHeldLines> held{};
    int skill = 0;
    if (!heldSkills(forge, *main, held) || !ForgeUpgradeSteps::read(forge, *book, kSkillValue, skill) || holds(held, skill))
        return {};
    // The grant carries the skill number and not the book, so it does not depend on the book still
    // being there. The captured pointer holds the beast, while the forge is held by reference and
    // must outlive the grant.
    return [&forge, main, skill] {
        ForgeUpgradeSteps::write(forge, *main, kLevelCode, skill);
        ForgeUpgradeSteps::write(forge, *main, kExperience, 0);
        // Sealed last, once both fields hold their final values.
        ForgeUpgradeSteps::seal(forge, *main);
        forge.host().openMessage(formatText("%s %s %s %s", forge.itemName(kBeastId).c_str(),
                                            forge.text(kLearnText).c_str(), forge.itemName(kBookId).c_str(),
                                            forge.text(kSucceededText).c_str()));
        return false;
    };
}

}  // namespace game
