/*
 * Feeds the detail popup of one piece of equipment to the ItemView row by row, so the order of the
 * calls is the order of the content. The name, element, description, base values and requirements
 * come first, then one of three option builders chosen by the definition type. That builder
 * returns a count which the closing rows use to decide whether a worn item still needs a hint. The
 * code reads through facts_ and dereferences its item and definition unchecked, so both must be
 * set before build() runs; the hero and the list may be null.
 */
#include "views/items/ItemEquipmentRows.h"

#include <array>

#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/HeroObject.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/SkillObjectOpen.h"
#include "core/TextFormat.h"
#include "views/items/ItemActiveLines.h"
#include "views/items/ItemView.h"
#include "views/items/ItemViewLook.h"

namespace game {
namespace {

constexpr int kBrightKind = 255;

constexpr int kVariableElement = -95;
constexpr int kPracticeBookType = 12;
constexpr int kTrainingGoalType = 13;
constexpr int kLastUpgradeType = 9;
// Lowest tier at which addUpgradeRows counts a piece as +5.
constexpr int kUpgradedTier = 20;
// Groups 1 to 6 show their plain description; from this group on the row also names the hero given
// by the definition's p.
constexpr int kHeroSetGroup = 7;
constexpr int kDestroyMark = 132;

constexpr int kSetHeroText = 291;
constexpr int kRequiredLevelCode = 204;
constexpr int kFirstAttributeCode = 205;
constexpr int kSecondAttributeCode = 206;
constexpr int kTrainerNpc = 17;
constexpr int kDestroyNpc = 13;

/// (2 / 4 / 6 pieces +5): the count needed and the text in force and not.
struct UpgradeTip {
    int pieces;
    const char* inForce;
    const char* notInForce;
};
// The thresholds are cumulative: with 4 upgraded pieces the rows for 2 and 4 are both in force and
// the row for 6 is not.
constexpr std::array<UpgradeTip, 3> kUpgradeTips{{
    {2, "(2 Món +5) Sinh lực tối đa: +500 điểm", "(2 Món +5) Sinh lực tối đa: +500 điểm"},
    {4, "(4 Món +5) Tăng công kích kỹ năng: 15%", "(4 Món +5) Tăng công kích kỹ năng: 15%"},
    {6, "(6 Món +5) Kỹ năng võ công vốn có: +1 điểm", "(6 Món +5) Kỹ năng Võ công vốn có: +1 điểm"},
}};

// Highest practice level of a practice book by tier. From tier 15 it grows by one per tier (15
// gives 6, 16 gives 7, 20 gives 11); tiers without a case of their own below 15, such as 4 or 12,
// give 1.
int practiceMaximum(int tier) {
    switch (tier) {
        case 2: return 2;
        case 3: return 4;
        case 10: return 6;
        default: return tier >= 15 ? tier - 9 : 1;
    }
}

}  // namespace

void ItemEquipmentRows::build() {
    const ItemObjectOpen& definition = *facts_.definition;
    const int group = definition.g.get();
    view_.openItemName(100, definition.name.str(), facts_.tier, definition.z.get(), definition.t.get());
    view_.openItemNguhanh(facts_.element());
    // Group 0 and groups 3 and 4 are left out, so the two-row note on changing resistance appears
    // for groups 1, 2 and 5 upward.
    if (facts_.element() == kVariableElement && group >= 1 && group != 3 && group != 4) {
        view_.openItemTip(TipColour::kGreen, "(Dòng kháng, thời gian ngũ hành có thể");
        view_.openItemTip(TipColour::kGreen, "thay đổi tùy ngũ hành trang bị)");
    }
    addDescription();
    if (facts_.fromSummoning()) view_.openItemTip(TipColour::kGreen, "(Vật phẩm từ triệu hồi)");
    view_.openLine();
    // Each base value is the product of z and its perLevel: z 10 with perLevel 3 shows 30.
    for (const ItemViewLook::BaseValue& base : ItemViewLook::baseValues(definition.t.get()))
        view_.openItemUpc(base.code, definition.z.get() * base.perLevel, TipColour::kMetKind, 0, 0, 4);
    addRequirements();
    view_.openLine();
    // Carries the result of the chosen option builder to addClosing, which compares it with
    // kAllLines.
    int activeCount = 0;
    switch (definition.t.get()) {
        case kPracticeBookType: activeCount = addPracticeBook(); break;
        case kTrainingGoalType: activeCount = addTrainingGoal(); break;
        default: activeCount = addOptionLines(); break;
    }
    if (group >= 1) addSetListing();
    addClosing(activeCount);
}

// Items of group 0 get no row at all here.
void ItemEquipmentRows::addDescription() {
    const ItemObjectOpen& definition = *facts_.definition;
    const int group = definition.g.get();
    if (group >= 1 && group < kHeroSetGroup) {
        view_.openItemDes(definition.description.str());
    } else if (group >= kHeroSetGroup) {
        // A hero missing from heroDefs leaves a blank line in place of the whole description,
        // since the text would end in a name that cannot be found.
        if (!view_.getPlayer()->heroDefs.objectForKey(definition.p.get())) {
            view_.openLine();
            return;
        }
        view_.openItemDes(formatText("%s %s %s", definition.description.c_str(), view_.text(kSetHeroText).c_str(),
                                     view_.names().hero(definition.p.get()).c_str()));
    }
}

// Shows each requirement only when the definition sets it, in the met or unmet colour. Without a
// hero the two attribute rows and the p row count as unmet, while the level row is then judged by
// the character alone.
void ItemEquipmentRows::addRequirements() {
    const ItemObjectOpen& definition = *facts_.definition;
    HeroObject* hero = facts_.hero;
    CharObject* character = view_.getPlayer()->character.get();
    const GuardedReads reads(*view_.getDelegate(), character);
    // Both the character and the hero must reach the level: at level 40, a character of 45 with a
    // hero of 38 is unmet, but the same character without a hero is met.
    if (const int level = definition.l.get(); level >= 1) {
        const bool below = view_.characterLevel() < level || (hero && reads.hero(HeroRead::Level, hero) < level);
        view_.openItemUpc(kRequiredLevelCode, level, below ? TipColour::kUnmetKind : TipColour::kMetKind, 0, 0, 0);
    }
    // Dereferences hero, so callers must test it first, as the && in both uses below does. The
    // cast widens the sum to long long before the bonus is added, which keeps two large ints from
    // overflowing.
    const auto attribute = [hero](std::size_t which) {
        return static_cast<long long>(hero->potentialPoints[which].get()) + hero->potentialBonuses[which].get();
    };
    if (const int needed = definition.s.get(); needed >= 1)
        view_.openItemUpc(kFirstAttributeCode, needed, hero && attribute(0) >= needed ? TipColour::kMetKind : TipColour::kUnmetKind, 0, 0, 2);
    if (const int needed = definition.v.get(); needed >= 1)
        view_.openItemUpc(kSecondAttributeCode, needed, hero && attribute(1) >= needed ? TipColour::kMetKind : TipColour::kUnmetKind, 0, 0, 2);
    // An exact match with the hero's a, not a threshold like the rows above.
    if (const int type = definition.p.get(); type >= 1)
        view_.openItemMonphai(hero && hero->a.get() == type ? TipColour::kMetKind : TipColour::kUnmetKind, type);
    if (definition.k.get()) view_.openItemGender(definition.m.get(), hero);
}

int ItemEquipmentRows::addPracticeBook() {
    const bool vietnamese = view_.isVietnamese();
    const std::string trainer = view_.names().npc(kTrainerNpc);
    if (facts_.code(1) < 1) {
        view_.openItemTip(TipColour::kRed, view_.text(ItemText::kNone));
        view_.openItemTip(TipColour::kBlue, formatText(vietnamese ? "(%s tại %s)" : "(%s in %s)",
                                               view_.text(ItemText::kUpgrade).c_str(), trainer.c_str()));
        // In state 1 the description is left to addClosing, which prints it for a worn book while
        // the count is below kAllLines.
        if (facts_.state() != 1) view_.openItemTip(TipColour::kGreen, facts_.definition->description.str());
        return 0;
    }
    const int practice = facts_.value(1);
    // At tier 10 the maximum is 6, so practice 4 still shows where to upgrade and practice 6 shows
    // the maximum text.
    const int maximum = practiceMaximum(facts_.tier);
    // An unknown skill id drops only these three rows; the level and option rows still follow.
    if (const SkillObjectOpen* skill = view_.names().skillOf(facts_.code(1))) {
        view_.openItemTip(TipColour::kSkill, formatText("%s [%s]", view_.text(ItemText::kSkill).c_str(), skill->name.c_str()));
        view_.openItemTip(TipColour::kSkill,
                          formatText(vietnamese ? "Tối đa luyện được %d cấp" : "Maximum practice %d level", maximum));
        view_.openItemTip(TipColour::kGreen, skill->description.str());
    }
    view_.openLine();
    view_.openItemTip(TipColour::kWhite, formatText("%s: %d", view_.text(ItemText::kLevel).c_str(), practice));
    view_.openItemTip(TipColour::kWhite, practice >= maximum ? view_.text(ItemText::kMaximum)
                                                     : formatText(vietnamese ? "%s tại %s" : "%s in %s",
                                                                  view_.text(ItemText::kUpgrade).c_str(), trainer.c_str()));
    view_.openLine();
    int shown = 0;
    for (int line = 2; line <= 6; ++line) {
        if (facts_.code(line) < 1) continue;
        ++shown;
        view_.openItemUpc(facts_.code(line), facts_.value(line), facts_.tier, practice, shown,
                          ItemViewLook::checkUpcType(facts_.code(line)));
    }
    return practice;
}

int ItemEquipmentRows::addTrainingGoal() {
    for (int line = 1; line <= 4; ++line)
        if (facts_.code(line) >= 1)
            view_.openItemUpc(facts_.code(line), facts_.value(line), facts_.tier, 10, 0,
                              ItemViewLook::checkUpcType(facts_.code(line)));
    view_.openLine();
    if (facts_.code(5) < 1) {
        view_.openItemTip(TipColour::kRed, view_.text(ItemText::kNone));
        return 0;
    }
    // Tier 3 asks for 3000 points.
    const int goal = facts_.tier * 1000;
    view_.openItemTip(TipColour::kSkill, formatText("%s: %d/%d %s", view_.text(facts_.code(5)).c_str(), facts_.value(5), goal,
                                            view_.text(ItemText::kPoints).c_str()));
    if (facts_.code(6) >= 1) {
        // The brackets show the item's tier as the skill level; the level reached so far is
        // value(6), in the row further down.
        if (const SkillObjectOpen* skill = view_.names().skillOf(facts_.code(6))) {
            view_.openItemTip(TipColour::kSkill, formatText("%s [%s %d]", skill->name.c_str(), view_.text(ItemText::kLevelWord).c_str(),
                                                    facts_.tier));
            view_.openItemTip(TipColour::kGreen, skill->description.str());
        }
        view_.openLine();
        view_.openItemTip(TipColour::kWhite, formatText("%s: %d", view_.text(ItemText::kLevel).c_str(), facts_.value(6)));
        // Progress is the share of the current thousand: at tier 3, 2350 points leave 350, shown
        // as 35%. The percent sign goes in through %c so that it is not read as part of the
        // format.
        view_.openItemTip(TipColour::kWhite, facts_.value(5) >= goal
                                         ? view_.text(ItemText::kMaximum)
                                         : formatText("%s: %d%c", view_.text(ItemText::kProgress).c_str(),
                                                      static_cast<int>((facts_.value(5) % 1000) * 0.1), '%'));
    }
    return 0;
}

int ItemEquipmentRows::addOptionLines() {
    const int activeCount =
        ItemActiveLines::checkIndexActive(facts_.state(), facts_.cell(), facts_.element(), facts_.definition->t.get(),
                                          facts_.list, view_.getPlayer()->itemDefs);
    int position = 0;
    for (int line = 1; line <= 6; ++line) {
        if (facts_.code(line) < 1) continue;
        ++position;
        // Lines in odd places are always active; the second, fourth and sixth shown need 1, 2, 3.
        const int needed = position % 2 == 1 ? 0 : position / 2;
        view_.openItemUpc(facts_.code(line), facts_.value(line), facts_.tier, activeCount, needed,
                          ItemViewLook::checkUpcType(facts_.code(line)));
    }
    if (facts_.code(7) >= 1) {
        view_.openLine();
        view_.openItemUpc(facts_.code(7), facts_.value(7), kBrightKind, 10, 0, ItemViewLook::checkUpcType(facts_.code(7)));
        if (facts_.definition->t.get() <= kLastUpgradeType) addUpgradeRows();
    }
    return activeCount;
}

// Counts the upgraded pieces in the list and shows every tip, in force or not. An item that is not
// worn, or one without a list, leaves the count at 0 and thus all tips out of force.
void ItemEquipmentRows::addUpgradeRows() {
    view_.openLine();
    int upgraded = 0;
    if (facts_.isWorn() && facts_.list) {
        for (ItemObject* item : *facts_.list) {
            const ItemObjectOpen* definition = view_.getPlayer()->itemDefs.objectForKey(item->a.get());
            // Passing facts_.checked reads the tiers of the other pieces in the same guarded or
            // plain way as the shown item. Pieces with an unknown definition or of group 0 do not
            // count.
            if (definition && definition->g.get() >= 1 && view_.tierOf(item, facts_.checked) >= kUpgradedTier) ++upgraded;
        }
    }
    for (const UpgradeTip& tip : kUpgradeTips) {
        const bool inForce = upgraded >= tip.pieces;
        view_.openItemTip(inForce ? TipColour::kGreen : TipColour::kNotInForce, inForce ? tip.inForce : tip.notInForce);
    }
}

// Lists every definition that shares the group, whether the player has it or not. A piece is
// marked worn when the list holds an item with its id in state 1; without a list nothing is
// marked.
void ItemEquipmentRows::addSetListing() {
    view_.openLine();
    const int group = facts_.definition->g.get();
    for (const auto& [id, definition] : view_.getPlayer()->itemDefs) {
        if (definition->g.get() != group) continue;
        bool worn = false;
        if (facts_.list)
            for (const ItemObject* item : *facts_.list) worn = worn || (item->e.get() == 1 && item->a.get() == id);
        view_.openItemGroup(definition->name.str(), worn);
    }
}

void ItemEquipmentRows::addBagClosing() {
    view_.openLine();
    view_.openItemPrice(facts_.item->g.get());
    // Mark 132 lies within the summoning range 130 to 132, but it alone replaces the sell tip;
    // items marked 130 or 131 can still be dropped into the store.
    if (facts_.mark() == kDestroyMark) {
        view_.openItemTip(TipColour::kGreen, formatText(view_.isVietnamese() ? "Tiêu hủy tại %s" : "Destroy in %s",
                                                view_.names().npc(kDestroyNpc).c_str()));
    } else {
        view_.openItemTip(TipColour::kGreen, view_.isVietnamese() ? "Kéo thả vào cửa hàng để bán" : "Drop into the store for sale");
    }
}

// State 0 gets the bag rows, worn states get a hint while the count is below kAllLines, and other
// states get nothing.
void ItemEquipmentRows::addClosing(int activeCount) {
    if (facts_.state() == 0) {
        addBagClosing();
        return;
    }
    if (!facts_.isWorn() || activeCount >= ItemActiveLines::kAllLines) return;
    view_.openLine();
    const int type = facts_.definition->t.get();
    // These two kinds are not completed by matching items, so they show their description in place
    // of the required rows.
    if (type == kPracticeBookType || type == kTrainingGoalType)
        view_.openItemTip(TipColour::kGreen, facts_.definition->description.str());
    else
        view_.openItemRequired(facts_.state(), facts_.cell(), facts_.element());
}

}  // namespace game
