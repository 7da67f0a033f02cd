/*
 * Writes the detail rows of companion, practice, goal, mentor and skill-bearing items into the
 * item view. build adds the common head, then picks one block of rows by the definition's type; a
 * type without a block keeps just the head. Input comes from facts_ as numbered lines, each a code
 * with a value, and what a pair means depends on the type: a level with its experience, a skill
 * with its level, or an option with its amount. Output goes to view_ call by call, so the order of
 * calls is the order of the rows. Only the practice block can fail.
 */
#include "views/items/ItemCompanionRows.h"

#include <algorithm>

#include "core/ActionDelegate.h"
#include "core/CharObject.h"
#include "core/ExperienceCurve.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/HeroObject.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/MonterObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/SkillObject.h"
#include "core/SkillObjectOpen.h"
#include "core/TextFormat.h"
#include "views/items/ItemView.h"
#include "views/items/ItemViewLook.h"

namespace game {
namespace {

// Handed to addLine as the colour kind for the fixed lines of a beast soul, where the other blocks
// pass the item's tier.
constexpr int kFixedKind = 10;

constexpr int kDivineBeast = 31;
constexpr int kPracticeOrb = 32;
constexpr int kSquadStone = 33;
constexpr int kHeroTypeArt = 38;
constexpr int kMentorRelic = 43;
constexpr int kBeastCub = 44;
constexpr int kBeastSoul = 45;

constexpr int kUnopenedText = 119;
constexpr int kRequiresText = 96;
constexpr int kPiecesText = 232;
constexpr int kBeastText = 348;
constexpr int kRebirthText = 15;
constexpr int kAndMoreText = 203;
constexpr int kRequiredLevelCode = 204;
constexpr int kTrainerNpc = 17;

constexpr int kBeastLevelCap = 90;
constexpr int kBeastSummonLevel = 30;
constexpr int kFuryItem = 612;
constexpr int kSwiftnessItem = 613;
constexpr int kGuardItem = 611;
constexpr int kLostManual = 557;
constexpr int kXuanyuanSword = 210;
constexpr int kFirstGoalPiece = 239;
constexpr int kLastGoalPiece = 242;
constexpr int kGoalPieceTier = 10;
constexpr int kGoalPiecesNeeded = 4;

/// Beast skill lines: from which level the skill of a line shows, line 4 first.
struct BeastSkillLine {
    int fromLevel;
    int line;
};
constexpr std::array<BeastSkillLine, 4> kBeastSkills{{{30, 4}, {50, 5}, {70, 6}, {90, 7}}};

/// Fixed lines of a beast soul: the rebirths each needs.
struct RebirthLine {
    int line;
    int rebirths;
};
constexpr std::array<RebirthLine, 3> kRebirthLines{{{3, 1}, {4, 3}, {5, 6}}};

// Type 38 is left out of the range on purpose of the switch in build, which gives it a block of
// its own; 34 to 37 and 39 to 42 share addTrainingGoal.
bool isGoalType(int type) { return (type >= 34 && type <= 37) || (type >= 39 && type <= 42); }
// Types 34 to 37 are absent because addTrainingGoal draws their icon below the head; listing them
// here as well would draw it twice.
bool hasIconHead(int type) { return type >= 38 && type <= 42; }

}  // namespace

// Returns false only when addPractice cannot verify the rebirth count. By then the head and part
// of the block are already in the view, so a caller that gets false holds an incomplete set of
// rows.
bool ItemCompanionRows::build() {
    addHead();
    const int type = facts_.definition->t.get();
    switch (type) {
        case kDivineBeast: addDivineBeast(); break;
        case kPracticeOrb:
        case kBeastSoul: return addPractice();
        case kSquadStone: addSquadSkillLines(); break;
        case kHeroTypeArt: addHeroTypeLines(); break;
        case kMentorRelic: addMentorPoints(); break;
        case kBeastCub: addSkillNames(); break;
        default:
            if (isGoalType(type)) addTrainingGoal();
            break;
    }
    return true;
}

void ItemCompanionRows::addHead() {
    const ItemObjectOpen& definition = *facts_.definition;
    if (hasIconHead(definition.t.get())) {
        view_.openLine();
        view_.openLine();
        view_.openItem234Icon(0, definition.i.get());
        for (int n = 0; n < 3; ++n) view_.openLine();
    }
    view_.openItemName(0, definition.name.str(), facts_.tier, definition.z.get(), 0);
    view_.openItemNguhanh(facts_.element());
    view_.openLine();
    view_.openItemDes(definition.description.str());
    if (facts_.fromSummoning()) view_.openItemTip(TipColour::kGreen, "(Vật phẩm từ triệu hồi)");
    if (const int level = definition.l.get(); level >= 1)
        view_.openItemUpc(kRequiredLevelCode, level, view_.characterLevel() < level ? TipColour::kUnmetKind : TipColour::kMetKind, 0, 0, 0);
}

// The level travels with its expCheck value, which getExp takes as a second argument; both must be
// made from the same level.
int ItemCompanionRows::experienceFor(int level) const {
    return view_.getDelegate()->getExp(level, expCheck(level));
}

// An id without a skill definition adds no row, so callers may pass a line's code without testing
// it first.
void ItemCompanionRows::addSkillLine(int skillId, int level) {
    if (const SkillObjectOpen* skill = view_.names().skillOf(skillId))
        view_.openItemName(100, skill->name.str(), facts_.tier, level, 0);
}

void ItemCompanionRows::addDivineBeast() {
    const int level = facts_.code(1);
    view_.openLine();
    // The level is capped for display because code 1 may be larger than 90: a code of 120 prints
    // as 90 and is looked up as skill 120 further down.
    view_.openItemTip(TipColour::kWhite, formatText("%s: %d", view_.text(ItemText::kLevel).c_str(), std::min(level, kBeastLevelCap)));
    if (level >= kBeastLevelCap) {
        view_.openItemTip(TipColour::kWhite, view_.text(ItemText::kMaximum));
    } else {
        view_.openItemTip(TipColour::kWhite, formatText("%s: %d%c", view_.text(ItemText::kProgress).c_str(),
                                                        view_.growthPercent(level, facts_.value(1)), '%'));
        view_.openTrainingTip(facts_, kFuryItem);
        view_.openItemTip(TipColour::kBlue,
                          formatText("(Sử dụng %s khi luyện cấp)", view_.names().item(kFuryItem).c_str()));
    }
    view_.openLine();
    if (level < kBeastSummonLevel) {
        view_.openItemTip(TipColour::kRed, formatText("Cấp 30 [%s] mới triệu hồi đồng hành", facts_.definition->name.c_str()));
        return;
    }
    if (const SkillObjectOpen* first = view_.names().skillOf(facts_.code(4))) {
        if (const MonterObjectOpen* monster = view_.getPlayer()->monterDefs.objectForKey(first->h.get())) {
            view_.openItemTip(TipColour::kSkill,
                              formatText("%s %s", view_.text(ItemText::kSummon).c_str(), monster->name.c_str()));
            view_.openLine();
        }
        view_.openItemTip(TipColour::kGreen, formatText("%s %s", view_.text(ItemText::kSkill).c_str(), view_.text(kBeastText).c_str()));
        view_.openLine();
    }
    for (const BeastSkillLine& line : kBeastSkills)
        if (level >= line.fromLevel) addSkillLine(facts_.code(line.line), facts_.value(line.line));
    if (level >= kBeastLevelCap && view_.names().skillOf(facts_.code(1))) {
        view_.openLine();
        view_.openItemTip(TipColour::kGreen,
                          formatText("%s %s", view_.text(ItemText::kSkill).c_str(), view_.names().item(kLostManual).c_str()));
        view_.openLine();
        addSkillLine(facts_.code(1), facts_.value(1));
    }
}

bool ItemCompanionRows::addPractice() {
    const bool soul = facts_.definition->t.get() == kBeastSoul;
    const int buffItem = soul ? kGuardItem : kSwiftnessItem;
    const int level = facts_.code(1);
    const int maximum = facts_.value(2);
    view_.openLine();
    if (const SkillObjectOpen* skill = view_.names().skillOf(facts_.code(2))) {
        view_.openItemTip(TipColour::kSkill, formatText("%s [%s]", view_.text(ItemText::kSkill).c_str(), skill->name.c_str()));
        view_.openItemTip(TipColour::kSkill, formatText(view_.isVietnamese() ? "Tối đa luyện được %d cấp" : "Maximum practice %d level",
                                                maximum));
        view_.openItemTip(TipColour::kGreen, skill->description.str());
    }
    view_.openLine();
    view_.openItemTip(TipColour::kWhite, formatText("%s: %d", view_.text(ItemText::kLevel).c_str(), level));
    if (level >= maximum) {
        view_.openItemTip(TipColour::kWhite, view_.text(ItemText::kMaximum));
    } else {
        // The practice experience against the experience of the practice level.
        const int needed = experienceFor(level);
        // The product is formed in 64 bits, since experience above 21,474,836 times 100 no longer
        // fits an int. A level that needs no experience shows 0 percent instead of dividing by
        // zero.
        const int percent = needed > 0 ? static_cast<int>(static_cast<long long>(facts_.value(1)) * 100 / needed) : 0;
        view_.openItemTip(TipColour::kWhite, formatText("%s: %d%c", view_.text(ItemText::kProgress).c_str(), percent, '%'));
        view_.openTrainingTip(facts_, buffItem);
        view_.openItemTip(TipColour::kBlue,
                          formatText("(Sử dụng %s khi đánh phó bản)", view_.names().item(buffItem).c_str()));
    }
    if (!soul) return true;
    if (facts_.code(6) >= 1) {
        view_.openLine();
        view_.openItemTip(TipColour::kBlue, "Thuộc tính cố định");
        addLine(6, true, kFixedKind);
    }
    const GuardedReads reads(*view_.getDelegate(), view_.getPlayer()->character.get());
    // The count is read and then verified before any rebirth line uses it; on a mismatch the block
    // stops, so no line is shown as active on an unverified number.
    const int rebirths = reads.stat(CharacterRead::Rebirths);
    if (!reads.statIs(CharacterRead::Rebirths, rebirths)) return false;
    for (const RebirthLine& line : kRebirthLines) {
        if (facts_.code(line.line) < 1) continue;
        if (line.line == kRebirthLines[0].line) view_.openLine();
        view_.openItemTip(TipColour::kBlue, formatText("%s %d %s", view_.text(kRebirthText).c_str(), line.rebirths,
                                               view_.text(kAndMoreText).c_str()));
        addLine(line.line, rebirths >= line.rebirths, kFixedKind);
    }
    return true;
}

// An inactive line is still written, with 0 in place of 1 for the view to tell them apart. The
// last argument is derived from the code, so callers choose only the line, its state and its
// colour kind.
void ItemCompanionRows::addLine(int line, bool active, int colourKind) {
    const int code = facts_.code(line);
    view_.openItemUpc(code, facts_.value(line), colourKind, active ? 1 : 0, 1, ItemViewLook::checkUpcType(code));
}

void ItemCompanionRows::addSquadSkillLines() {
    for (int n = 0; n < 3; ++n) view_.openLine();
    view_.openItem234Icon(0, 233);
    for (int n = 0; n < 4; ++n) view_.openLine();
    // Searches the skills of every hero in the squad and stops at the first match. Only the skill
    // id is compared, so the level at which it was learned plays no part.
    const auto learnedInSquad = [this](int skillId) {
        for (const HeroObject* hero : view_.getPlayer()->squad)
            for (const SkillObject* skill : hero->skills)
                if (skill->a.get() == skillId) return true;
        return false;
    };
    for (int line = 1; line <= 7; ++line)
        if (facts_.code(line) >= 1) addLine(line, learnedInSquad(facts_.code(line)), facts_.tier);
}

void ItemCompanionRows::addReachTip(bool reached, const std::string& text) {
    view_.openItemTip(reached ? TipColour::kGreen : TipColour::kNotInForce, text);
}

void ItemCompanionRows::addTrainingGoal() {
    const int type = facts_.definition->t.get();
    const bool stones = type <= 37;
    if (stones) {
        for (int n = 0; n < 3; ++n) view_.openLine();
        view_.openItem234Icon(0, facts_.definition->i.get());
        for (int n = 0; n < 4; ++n) view_.openLine();
    } else {
        view_.openLine();
    }
    if (facts_.code(1) == ItemText::kNone) {
        view_.openItemTip(TipColour::kYellow, view_.text(kUnopenedText));
        view_.openItemTip(TipColour::kBlue, formatText(view_.isVietnamese() ? "(%s tại %s)" : "(%s in %s)",
                                               view_.text(stones ? 343 : 129).c_str(),
                                               view_.names().npc(kTrainerNpc).c_str()));
        return;
    }
    const std::string goalName = view_.text(facts_.code(1));
    const int progress = facts_.value(1);
    const int goal = facts_.tier * 1000;
    view_.openItemTip(TipColour::kSkill, formatText("%s: %d/%d %s", goalName.c_str(), progress, goal,
                                            view_.text(ItemText::kPoints).c_str()));
    if (progress >= goal) view_.openItemTip(TipColour::kWhite, view_.text(ItemText::kMaximum));
    if (!stones) {
        for (int line = 2; line <= 6; ++line)
            if (facts_.code(line) >= 1) addLine(line, true, facts_.tier);
        if (facts_.code(7) >= 1) {
            view_.openLine();
            addLine(7, true, facts_.tier);
        }
        if (facts_.code(5) >= 1 || facts_.code(6) >= 1) addGoalPairing();
        return;
    }
    for (int line = 2; line <= 4; ++line)
        if (facts_.code(line) >= 1) addLine(line, true, facts_.tier);
    for (const auto& [line, share] : {std::pair{5, 500}, std::pair{6, 1000}}) {
        if (facts_.code(line) < 1) continue;
        const int step = facts_.tier * share;
        view_.openLine();
        addReachTip(progress >= step,
                    formatText("%s %d %s", goalName.c_str(), step, view_.text(ItemText::kPoints).c_str()));
        addLine(line, progress >= step, facts_.tier);
    }
    if (facts_.code(7) >= 1) {
        view_.openLine();
        addLine(7, true, facts_.tier);
    }
}

// Two bonus lines, each tied to a progress step and to other items in the list. The tips judge
// each condition alone, while a bonus needs both of its own: at tier 8 with the sword but 3999
// points, the sword tip is green and its line stays inactive. Without a list, no piece or sword is
// found and both lines are inactive.
void ItemCompanionRows::addGoalPairing() {
    int pieces = 0;
    bool hasSword = false;
    if (facts_.list) {
        for (ItemObject* item : *facts_.list) {
            const int id = item->a.get();
            // A piece counts only at tier 10. The requirement text further down spells out that 10
            // literally, so it has to change together with kGoalPieceTier.
            if (id >= kFirstGoalPiece && id <= kLastGoalPiece && view_.tierOf(item, facts_.checked) == kGoalPieceTier)
                ++pieces;
            hasSword = hasSword || id == kXuanyuanSword;
        }
    }
    const std::string goalName = view_.text(facts_.code(1));
    const std::string points = view_.text(ItemText::kPoints);
    const int progress = facts_.value(1);
    const int half = facts_.tier * 500;
    const int whole = facts_.tier * 1000;
    view_.openLine();
    addReachTip(progress >= half, formatText("%s %d %s", goalName.c_str(), half, points.c_str()));
    addReachTip(hasSword, formatText("(%s %s)", view_.text(kRequiresText).c_str(),
                                     view_.names().item(kXuanyuanSword).c_str()));
    const bool swordLine = hasSword && progress >= half;
    view_.openItemUpc(185, facts_.tier * 10, facts_.tier, swordLine ? 1 : 0, 1, 2);
    view_.openLine();
    addReachTip(progress >= whole, formatText("%s %d %s", goalName.c_str(), whole, points.c_str()));
    addReachTip(pieces >= kGoalPiecesNeeded,
                formatText("(%s %d %s %s 10)", view_.text(kRequiresText).c_str(), kGoalPiecesNeeded,
                           view_.text(kPiecesText).c_str(), view_.text(ItemText::kLevelWord).c_str()));
    const bool piecesLine = pieces >= kGoalPiecesNeeded && progress >= whole;
    view_.openItemUpc(177, facts_.tier, facts_.tier, piecesLine ? 1 : 0, 1, 3);
}

void ItemCompanionRows::addHeroTypeLines() {
    view_.openLine();
    // Here the skill's field h is compared with the id of the hero in facts_, whereas
    // addDivineBeast uses it as a monster key. An unknown skill or an absent hero gives false.
    const auto ownedByHero = [this](int skillId) {
        const SkillObjectOpen* skill = view_.names().skillOf(skillId);
        return skill && facts_.hero && facts_.hero->a.get() == skill->h.get();
    };
    for (int line = 1; line <= 6; ++line) {
        if (facts_.code(line) < 1) continue;
        const bool bound = line == 4 || line == 6;
        addLine(line, !bound || ownedByHero(facts_.code(line)), facts_.tier);
    }
}

// Codes 2 to 5 are printed as plain numbers here, not as option codes, so they bypass addLine and
// a zero is shown like any other number.
void ItemCompanionRows::addMentorPoints() {
    view_.openLine();
    view_.openItemTip(TipColour::kGreen, formatText("Điểm sư đồ: %d", facts_.value(1)));
    view_.openLine();
    view_.openItemTip(TipColour::kSkill, view_.text(22));
    view_.openItemTip(TipColour::kWhite, formatText("%s: %d   %s: %d", view_.text(39).c_str(), facts_.code(2),
                                            view_.text(40).c_str(), facts_.code(3)));
    view_.openItemTip(TipColour::kWhite, formatText("%s: %d   %s: %d", view_.text(41).c_str(), facts_.code(4),
                                            view_.text(42).c_str(), facts_.code(5)));
}

void ItemCompanionRows::addSkillNames() {
    view_.openLine();
    view_.openItemTip(TipColour::kSkill, view_.text(ItemText::kSkill));
    // Empty lines are skipped one by one, so a gap does not hide the skills after it. The heading
    // above is written even when no line is filled.
    for (int line = 1; line <= 5; ++line)
        if (facts_.code(line) >= 1) addSkillLine(facts_.code(line), facts_.value(line));
}

}  // namespace game
