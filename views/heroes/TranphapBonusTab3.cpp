/*
 * Shows one type-31 beast with its gear cells, its level and experience, its skills, and buttons
 * that raise, reset and learn them. setPlayer builds the widgets, and the drop hooks hand the
 * beast to updatePetInfo, which stores it in beast_ and redraws the panel through
 * updateHeroSkillView and updateViewScore. The numbers are read from the item at each redraw
 * rather than cached. pressPlus writes a raised skill level to the item itself, while reset and
 * learn only ask a question whose answer goes to the screen.
 */
#include "views/heroes/TranphapBonusTab3.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/ActionDelegate.h"
#include "core/Checksums.h"
#include "core/ControlObject.h"
#include "core/ExperienceCurve.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/MonterObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/SkillObject.h"
#include "core/SkillObjectOpen.h"
#include "core/TextFormat.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/SkeletonAnimation.h"
#include "views/ViewReads.h"
#include "views/ViewTags.h"
#include "views/heroes/BonusSkillButton.h"
#include "views/heroes/SkillSlots.h"

namespace game {
namespace {

constexpr int kBeastType = 31;
constexpr int kFirstGearType = 21;
constexpr int kLevelCode = 31;       ///< the level; above 90 the learned book's skill id
constexpr int kExperienceCode = 11;  ///< experience; the book's level once learned
constexpr int kTierCode = 50;
constexpr int kMaxLevel = 90;
// Gates the skills as well as the figure: updateHeroSkillView stops below this level, so neither
// skills nor points are shown.
constexpr int kFigureLevel = 30;
// The smallest value of code 31 that is a book's skill id instead of a level; 90 itself is still a
// level, the one at which learning is offered.
constexpr int kBookLearned = 91;
constexpr int kFigureKind = 1;
constexpr int kSkillPopupCode = 9999;
constexpr int kConfirmQuestion = -6666;
constexpr float kTextScale = 0.6f;
constexpr float kPanelLeft = 239.0f;
constexpr float kPointsLeft = 230.0f;
constexpr float kFigureScale = 1.2f;
constexpr int kPanelZ = 600;
constexpr int kTextSkillLevel = 16;
constexpr int kTextSkills = 23;
constexpr int kTextGear = 10;
constexpr int kTextLearn = 193;
constexpr int kTextNeedsGear = 200;
constexpr int kTextToActivate = 203;
constexpr int kTextMaximum = 250;
constexpr int kTextPoints = 294;
constexpr int kTextTitle = 348;
constexpr engine::Color3B kWhite{255, 255, 255};
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kGreen{0, 255, 0};

/// A skill of the beast: the item codes of its id and of its level.
struct SkillLine {
    int idCode;
    int levelCode;
};
/// The four skill lines, then the learned book.
constexpr std::array<SkillLine, 5> kSkillLines{{{34, 14}, {35, 15}, {36, 16}, {37, 17}, {kLevelCode, kExperienceCode}}};
// Counts the first four entries of kSkillLines. The fifth reuses codes 31 and 11, which hold the
// level and the experience until a book is learned, so it may be read as a skill only from 91 on.
constexpr std::size_t kOwnSkills = 4;

/// The name's colour by the beast's tier.
struct TierColour {
    int tier;
    engine::Color3B colour;
};
constexpr std::array<TierColour, 3> kTierColours{{{2, {0, 120, 255}}, {3, {255, 0, 255}}, {10, {255, 255, 0}}}};

/// The guide's line by the beast's level: below `below`, the text; from 90 text 250.
struct GuideBand {
    int below;
    const char* text;
};
// Rows must stay in ascending order, because pressGuide takes the first one whose bound lies above
// the level.
constexpr std::array<GuideBand, 4> kGuideBands{{{30, "[%s] cấp 30 mới kích hoạt"},
                                                 {50, "[%s] cấp 50 sẽ tăng tiếp"},
                                                 {70, "[%s] cấp 70 sẽ tăng tiếp"},
                                                 {90, "[%s] cấp 90 sẽ tăng tiếp"}}};

constexpr std::array<BonusSlot, 1> kLargeSlot{{{kBeastType, 21, 110, 325}}};
// Five columns 38 apart, repeated for each row: k = 7 gives 230 + 38 * 2 = 306.
constexpr float smallX(int k) { return 230.0f + 38.0f * static_cast<float>(k % 5); }
constexpr std::array<BonusSlot, 10> kGearSlots{{
    {21, 22, smallX(0), 95}, {22, 23, smallX(1), 95}, {23, 24, smallX(2), 95}, {24, 25, smallX(3), 95},
    {25, 26, smallX(4), 95}, {26, 27, smallX(5), 55}, {27, 28, smallX(6), 55}, {28, 29, smallX(7), 55},
    {29, 30, smallX(8), 55}, {30, 31, smallX(9), 55},
}};

/// The line of an item code: option values 11-17 and option codes 31-37 are lines 0-6.
int lineOf(int code) {
    return code >= ItemCode::FirstOptionCode ? code - ItemCode::FirstOptionCode : code - ItemCode::FirstOptionValue;
}

}  // namespace

TranphapBonusTab3* TranphapBonusTab3::create() { return engine::createAutoreleased<TranphapBonusTab3>(); }
TranphapBonusTab3::TranphapBonusTab3() : BonusSlotTab(kFirstGearType, kBeastType) {}
bool TranphapBonusTab3::init() { return Sprite::init(); }

TranphapBonusTab3::~TranphapBonusTab3() {
    skillButtons_.clear();
    plusButtons_.clear();
    engine::log("REMOVE ITEM VIEW INFO GAME 2");
}

// A level of 120 with 37 spent leaves min(120, 90) - 37 = 53; a level of 40 with 45 spent would be
// -5 and gives 0. The cap matters once a book is learned, since the level argument is then a skill
// id.
int TranphapBonusTab3::pointsLeft(int definitionId, int level, int spent) {
    const int available = definitionId == kBeastDefinition ? std::min(level, kMaxLevel) : 0;
    return std::max(0, available - spent);
}

// --- building

void TranphapBonusTab3::setPlayer(PlayerClass* player) {
    player_ = player;
    if (!delegate_ || !player_ || !player_->character) return;
    engine::log("h4 _ 1");
    addTitle(delegate_->getText(kTextTitle));
    // Buttons and panel come before addPresentItems, because updatePetInfo reaches learn_, reset_
    // and the labels when a beast is placed.
    addButtons();
    engine::log("h4 _ 2");
    addPanel();

    const GuardedReads reads(*delegate_, player_->character.get());
    const int rebirths = reads.stat(CharacterRead::Rebirths);
    // When statIs fails the build ends here: title, buttons and panel stay, but no cells are added
    // and no items are placed.
    if (!reads.statIs(CharacterRead::Rebirths, rebirths)) return;
    addCells(kLargeSlot, "mvitemct4.png", 60.0f);
    addCells(kGearSlots, "mvitembag1.png", 30.0f);
    addHeading(delegate_->getText(kTextGear), {305.0f, 130.0f}, 1.4f);
    addPresentItems();
    engine::log("----a---1");
    engine::log("h4 _ 3");
}

void TranphapBonusTab3::addButtons() {
    guide_ = PopupWidgets::button("btguide.png", {175.0f, 325.0f}, [this](engine::Ref*) { pressGuide(); });
    reset_ = PopupWidgets::button("btadd.png", "btadd_dis.png", {390.0f, 22.0f}, [this](engine::Ref*) { pressReset(); });
    learn_ = PopupWidgets::button("btsmall.png", "btsmall_dis.png", {325.0f, 310.0f}, [this](engine::Ref*) { pressLearn(); });
    learn_->setScale(0.7f);
    engine::Label* caption = PopupWidgets::label(delegate_->getText(kTextLearn), 0.75f, {60.0f, 28.0f});
    learn_->addChild(caption, 0, PopupWidgets::kCaptionTag);
    for (engine::MenuItemSprite* hidden : {reset_.get(), learn_.get()}) {
        hidden->setEnabled(false);
        hidden->setVisible(false);
    }
    engine::Menu* menu = SkillSlots::menuOf({learn_.get(), reset_.get(), guide_.get()});
    addChild(menu, 5, kButtonMenuTag);
}

void TranphapBonusTab3::addPanel() {
    addChild(PopupWidgets::leftLabel("", kTextScale, kPointsLeft, 22.0f), kPanelZ, kPointsTag);
    for (int tag = kNameTag; tag <= kBookTag; ++tag)
        addChild(PopupWidgets::leftLabel("", kTextScale, kPanelLeft, 370.0f - 20.0f * static_cast<float>(tag - kNameTag)),
                 kPanelZ, tag);
    addHeading(delegate_->getText(kTextSkills), {305.0f, 283.0f}, 1.4f);
    // Entry i of skillButtons_ and entry i of plusButtons_ belong together, and both callbacks
    // carry that i. Two rows of four: i = 5 is column 1, row 1, so its button is at (284, 180) and
    // its plus at (296, 159).
    for (int i = 0; i < kSkillButtons; ++i) {
        const float column = static_cast<float>(i % 4);
        const float row = static_cast<float>(i / 4);
        skillButtons_.pushBack(BonusSkillButton::make(i, {240.0f + 44.0f * column, 235.0f - 55.0f * row},
                                                      [this, i](engine::Ref*) { pressSkill(i); }));
        engine::MenuItemSprite* plus = PopupWidgets::button("btadd.png", "btadd_dis.png",
                                                            {252.0f + 44.0f * column, 216.0f - 57.0f * row},
                                                            [this, i](engine::Ref*) { pressPlus(i); });
        plus->setScale(0.6f);
        plus->setEnabled(false);
        plus->setVisible(false);
        plusButtons_.pushBack(plus);
    }
    addChild(SkillSlots::menuOf(skillButtons_), 100, kSkillMenuTag);
    addChild(SkillSlots::menuOf(plusButtons_), 110, kPlusMenuTag);
}

// Reaches just the menu with guide, reset and learn; the skill and plus menus keep their own
// state. Before addButtons has run the cast gives null and nothing happens.
void TranphapBonusTab3::setEnable(bool enabled) {
    if (auto* menu = dynamic_cast<engine::Menu*>(getChildByTag(kButtonMenuTag))) menu->setEnabled(enabled);
}

// --- the drop hooks

void TranphapBonusTab3::onPlaced(ItemObject& item, const ItemObjectOpen& definition) {
    if (definition.t.get() == kBeastType) updatePetInfo(&item);
}

void TranphapBonusTab3::onLeaving(ItemObject&, const ItemObjectOpen& definition) {
    if (definition.t.get() == kBeastType) updatePetInfo(nullptr);
}

void TranphapBonusTab3::onWrongCell() {
    if (delegate_) delegate_->openMessage(isVietnamese() ? "Không đúng loại trang bị" : "Wrong type of equipment");
}

// --- the beast panel

void TranphapBonusTab3::updatePetInfo(ItemObject* beast) {
    // Stored before anything is read, because readBeast and beastHolds work on beast_ and not on
    // an argument.
    beast_ = beast;
    if (!beast_) {
        clearPanel();
        return;
    }
    const int level = readBeast(kLevelCode);
    updateHeroSkillView();
    const ItemObjectOpen* definition = definitionOf(*beast_);
    setText(kNameTag, definition ? definition->name.str() : "", kPanelLeft);
    engine::Color3B colour = kWhite;
    const int tier = readBeast(kTierCode);
    for (const TierColour& row : kTierColours)
        if (row.tier == tier) colour = row.colour;
    if (engine::Label* name = label(kNameTag)) name->setColor(colour);
    // From 91 on the value is a book's skill id, so the text shows 90 instead: 150 is displayed as
    // 90.
    setText(kLevelTag, formatText("%s: %d", delegate_->getText(kTextSkillLevel).c_str(), level > kMaxLevel - 1 ? kMaxLevel : level),
            kPanelLeft);
    if (level > kMaxLevel - 1) {
        setText(kExperienceTag, formatText("(%s)", delegate_->getText(kTextMaximum).c_str()), kPanelLeft);
    } else {
        // This branch is for levels up to 89, where code 11 still holds experience. A getExp
        // result of 10000 gives 10000 / 200 + 50 = 100.
        const int needed = delegate_->getExp(level, expCheck(level)) / 200 + 50;
        setText(kExperienceTag, formatText("EXP: %d/%d", readBeast(kExperienceCode), needed), kPanelLeft);
    }
    // figureShown_ keeps a repeated call for the same beast from adding a second child under
    // kFigureTag. It is cleared in clearPanel, so what showFigure drew stays until updatePetInfo
    // gets null.
    if (!figureShown_.get()) {
        figureShown_.set(true);
        showFigure(level);
    }
}

// Adds at most one child under kFigureTag, either the level hint or the animation, so clearPanel
// can remove it without knowing which. A missing definition or animation leaves the place empty.
void TranphapBonusTab3::showFigure(int level) {
    if (level < kFigureLevel) {
        addChild(PopupWidgets::label(isVietnamese() ? "Cấp 30 mở" : "Level 30 open", kTextScale, {130.0f, 130.0f}), 0,
                 kFigureTag);
        return;
    }
    const MonterObjectOpen* monster = player_->monterDefs.objectForKey(kBeastFigure);
    if (!monster) return;
    engine::SkeletonAnimation* figure = delegate_->getAnimationDelegate(kFigureKind, monster->a.get(), 130.0f, 110.0f);
    if (!figure) return;
    const float scale = monster->s.get();
    // The minus sign mirrors the figure left to right for a positive scale; the height passes
    // through fabs, so a negative uiScale cannot turn it upside down.
    figure->setScaleX(-kFigureScale * scale);
    figure->setScaleY(std::fabs(kFigureScale * scale * player_->uiScale.get()));
    addChild(figure, 0, kFigureTag);
}

void TranphapBonusTab3::clearPanel() {
    clearSkills();
    for (const int tag : {kNameTag, kLevelTag, kExperienceTag}) setText(tag, "", kPanelLeft);
    // Flag and figure are reset together: with the flag left set, the next beast would get no
    // figure; with the child left in place, it would get a second one.
    figureShown_.set(false);
    removeChildByTag(kFigureTag, true);
}

// updateHeroSkillView starts with this, so each redraw also drops the red colour of a finished
// skill and the texts and buttons of the last beast.
void TranphapBonusTab3::clearSkills() {
    for (ControlObject* button : skillButtons_) {
        BonusSkillButton::empty(*button);
        if (engine::Label* level = BonusSkillButton::label(*button)) level->setColor(kWhite);
    }
    for (engine::MenuItemSprite* plus : plusButtons_) {
        plus->setEnabled(false);
        plus->setVisible(false);
    }
    setText(kPointsTag, "", kPointsLeft);
    setText(kBookTag, "", kPanelLeft);
    for (engine::MenuItemSprite* hidden : {reset_.get(), learn_.get()}) {
        if (!hidden) continue;
        hidden->setEnabled(false);
        hidden->setVisible(false);
    }
}

void TranphapBonusTab3::updateHeroSkillView() {
    clearSkills();
    if (!beast_ || !beastHolds()) return;
    const int level = readBeast(kLevelCode);
    if (level < kFigureLevel) return;
    const std::size_t lines = level >= kBookLearned ? kSkillLines.size() : kOwnSkills;
    int next = 0;
    for (std::size_t line = 0; line < lines && next < kShownSkills; ++line) {
        const int skillId = readBeast(kSkillLines[line].idCode);
        const SkillObjectOpen* skill = skillId != 0 ? player_->skillDefs.objectForKey(skillId) : nullptr;
        if (!skill) continue;
        const int skillLevel = readBeast(kSkillLines[line].levelCode);
        ControlObject& button = *skillButtons_[static_cast<std::size_t>(next)];
        BonusSkillButton::fill(button, skillId, skillLevel);
        const bool raisable = skillLevel < skill->m.get();
        if (engine::Label* shown = BonusSkillButton::label(button)) {
            shown->setColor(raisable ? kWhite : kRed);
            shown->setPositionX(raisable ? 12.0f : 20.0f);
        }
        engine::MenuItemSprite* plus = plusButtons_[static_cast<std::size_t>(next)];
        plus->setEnabled(raisable);
        plus->setVisible(raisable);
        ++next;
    }
    // Has to come after the loop: it may disable plus buttons the loop has just enabled.
    updateViewScore();
}

void TranphapBonusTab3::updateViewScore() {
    if (!beast_ || !beastHolds()) return;
    const int level = readBeast(kLevelCode);
    const int spent = spentPoints(level);
    const int left = pointsLeft(beast_->a.get(), level, spent);
    const bool vietnamese = isVietnamese();
    // Exactly 90 is the one value at which a book can be learned: below it the level is short,
    // above it the value already is a book's skill id.
    if (level == kMaxLevel) {
        learn_->setVisible(true);
        learn_->setEnabled(true);
        setText(kBookTag, "", kPanelLeft);
    } else {
        learn_->setVisible(false);
        learn_->setEnabled(false);
        if (level > kMaxLevel)
            setText(kBookTag, vietnamese ? "(Đã học sách kỹ năng)" : "(Learned skill book)", kPanelLeft);
        else
            setText(kBookTag, vietnamese ? "(Cấp 90 có thể học sách)" : "(Level 90 can learn books)", kPanelLeft);
    }
    reset_->setVisible(true);
    reset_->setEnabled(spent > 0);
    setText(kPointsTag, formatText("%s: %d", delegate_->getText(kTextPoints).c_str(), left), kPointsLeft);
    engine::Label* points = label(kPointsTag);
    if (points) points->setColor(left > 0 ? kGreen : kRed);
    // With no points left the plus buttons stay visible but cannot be pressed. Nothing here
    // enables them again; that takes a run of updateHeroSkillView.
    if (left == 0)
        for (engine::MenuItemSprite* plus : plusButtons_) plus->setEnabled(false);
}

// --- the buttons

void TranphapBonusTab3::pressPlus(int index) {
    ControlObject* button = skillButton(index);
    if (!button || !delegate_) return;
    delegate_->actionDelegate(tags::kDetailView, 0, 0, 0);
    if (!beast_ || !beastHolds() || !BonusSkillButton::holds(*button)) return;
    const int skillId = BonusSkillButton::skillOf(*button);
    SkillObjectOpen* skill = player_->skillDefs.objectForKey(skillId);
    const ViewReads reads(delegate_, player_);
    if (!reads.skillHolds(skill) || BonusSkillButton::levelOf(*button) >= skill->m.get()) return;
    const int level = readBeast(kLevelCode);
    const std::size_t lines = level >= kBookLearned ? kSkillLines.size() : kOwnSkills;
    for (std::size_t line = 0; line < lines; ++line) {
        // The button knows its skill but not its line, so the id is looked up again; the first
        // line that has it is raised.
        if (readBeast(kSkillLines[line].idCode) != skillId) continue;
        const int code = kSkillLines[line].levelCode;
        int current = 0;
        if (!reads.verified(code, beast_, current)) return;
        // The option check word covers the line: it leaves with the old level and comes
        // back with the new one.
        takeOutItemLineTerm(*beast_, lineOf(code));
        reads.writeItem(code, beast_, current + 1);
        putBackItemLineTerm(*beast_, lineOf(code));
        // Comes last, when the value and the line's term agree again. For code 15 the line is 15 -
        // 11 = 4, and a level of 6 has become 7.
        reads.storeItemWords(beast_);
        BonusSkillButton::setLevel(*button, current + 1);
        if (current + 1 >= skill->m.get()) {
            if (engine::Label* shown = BonusSkillButton::label(*button)) {
                shown->setColor(kRed);
                shown->setPositionX(20.0f);
            }
            plusButtons_[static_cast<std::size_t>(index)]->setEnabled(false);
            plusButtons_[static_cast<std::size_t>(index)]->setVisible(false);
        }
        updateViewScore();
        return;
    }
}

void TranphapBonusTab3::pressSkill(int index) {
    ControlObject* button = skillButton(index);
    if (!button || !delegate_) return;
    delegate_->actionDelegate(tags::kDetailView, 0, 0, 0);
    if (!BonusSkillButton::holds(*button)) return;
    SkillObject* skill = SkillObject::create();
    skill->a.set(BonusSkillButton::skillOf(*button));
    skill->b.set(BonusSkillButton::levelOf(*button));
    // The button's position is relative to its menu. The menu's transform takes it to the tab, and
    // the tab's own transform below takes it to the tab's parent, the space in which viewSkill
    // gets the point.
    const engine::Vec2 inTab = button->getParent()->getNodeToParentTransform().apply(button->getPosition());
    delegate_->viewSkill(kSkillPopupCode, skill, true, getNodeToParentTransform().apply(inTab), nullptr, nullptr);
}

// Looks through cardSlots itself instead of using beast_, and takes the first item of type 31. The
// name comes from definition 231, so it does not depend on a beast being placed.
void TranphapBonusTab3::pressGuide() {
    if (!delegate_ || !player_) return;
    ItemObject* placed = nullptr;
    for (ItemObject* item : player_->cardSlots) {
        const ItemObjectOpen* definition = definitionOf(*item);
        if (definition && definition->t.get() == kBeastType) {
            placed = item;
            break;
        }
    }
    const std::string name = beastName();
    if (placed) {
        const ViewReads reads(delegate_, player_);
        if (!reads.definitionHolds(definitionOf(*placed)) || !reads.itemWordsHold(placed)) return;
        const int level = GuardedReads(*delegate_, player_->character.get()).item(kLevelCode, placed);
        // Text 250 is the default for level 90 and above, where no band matches. Level 45 passes
        // the bound 30 and stops at 50, so its text is the one about level 50.
        player_->sharedText.set(delegate_->getText(kTextMaximum));
        for (const GuideBand& band : kGuideBands) {
            if (level >= band.below) continue;
            player_->sharedText.set(formatText(band.text, name.c_str()));
            break;
        }
    } else {
        player_->sharedText.set(formatText("%s [%s] %s", delegate_->getText(kTextNeedsGear).c_str(), name.c_str(),
                                           delegate_->getText(kTextToActivate).c_str()));
    }
    delegate_->openMessage(player_->sharedText.str());
}

// Changes nothing on the beast. The dialog carries the screen's tag and kResetAnswer, and
// TranphapBonusView::buttonDelegate acts on that code.
void TranphapBonusTab3::pressReset() {
    delegate_->actionDelegate(tags::kDetailView, 0, 0, 0);
    delegate_->viewDialog(kConfirmQuestion, tags::kTranphapBonusView, kResetAnswer,
                          isVietnamese() ? "Tẩy điểm kỹ năng thần thú" : "Reset skill points", true, 0, 0);
}

// Works like pressReset, with kLearnAnswer as the code to come back.
void TranphapBonusTab3::pressLearn() {
    delegate_->actionDelegate(tags::kDetailView, 0, 0, 0);
    delegate_->viewDialog(kConfirmQuestion, tags::kTranphapBonusView, kLearnAnswer,
                          isVietnamese() ? "Học sách kỹ năng" : "Lean book skill", true, 0, 0);
}

// --- look-ups

ControlObject* TranphapBonusTab3::skillButton(int index) const { return SkillSlots::at(skillButtons_, index); }
engine::MenuItemSprite* TranphapBonusTab3::plusButton(int index) const { return SkillSlots::at(plusButtons_, index); }
engine::Label* TranphapBonusTab3::label(int tag) const { return dynamic_cast<engine::Label*>(getChildByTag(tag)); }

// Needs delegate_, player_ and beast_ to be set; the callers test beast_ first.
int TranphapBonusTab3::readBeast(int code) const {
    return GuardedReads(*delegate_, player_->character.get()).item(code, beast_);
}

bool TranphapBonusTab3::beastHolds() const { return itemWordsHold(beast_); }

// With levels 10, 5, 0 and 3 the sum is 18. Code 11 is added only from 91 on, since before that it
// holds experience and would count as points; a book of level 4 then makes 22.
int TranphapBonusTab3::spentPoints(int level) const {
    int spent = 0;
    for (std::size_t line = 0; line < kOwnSkills; ++line) spent += readBeast(kSkillLines[line].levelCode);
    if (level >= kBookLearned) spent += readBeast(kExperienceCode);
    return spent;
}

void TranphapBonusTab3::setText(int tag, const std::string& text, float left) {
    engine::Label* shown = label(tag);
    if (!shown) return;
    shown->setString(text);
    shown->setPositionX(left);
}

std::string TranphapBonusTab3::beastName() const {
    const ItemObjectOpen* definition = player_->itemDefs.objectForKey(kBeastDefinition);
    return definition ? definition->name.str() : "";
}

}  // namespace game
