/*
 * Draws a hero's skills into numbered slots and turns a "+" press into one more skill level.
 * setPlayer() needs the delegate in place, then builds the menus once and fills them through
 * refresh(). A slot remembers the skill's position in the hero's list, and pressAdd() and
 * tapSlot() go back through that reference to reach the skill. Points left are not stored:
 * updatePoints() recomputes them from the hero and the levels already bought. The hero's check
 * words are tested before its data is used for drawing or changed, and resealed after a level is
 * raised.
 */
#include "views/heroes/HeroViewTab6.h"

#include <algorithm>
#include <vector>

#include "core/ActionDelegate.h"
#include "core/ControlObject.h"
#include "core/FieldCodes.h"
#include "core/HeroObject.h"
#include "core/HeroObjectOpen.h"
#include "core/NaptheDelegate.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/SkillObject.h"
#include "core/SkillObjectOpen.h"
#include "core/TextFormat.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "views/ViewReads.h"
#include "views/ViewTags.h"
#include "views/heroes/SkillSlots.h"

namespace game {
namespace {

constexpr int kSpecialTier = 120;
constexpr int kApartOwner = -2;
// Rebirths up to this number add nothing to a skill's cap; see capOf().
constexpr int kFreeRebirths = 4;
constexpr int kPointsText = 294;
constexpr int kMarkReport = 47;
constexpr int kSkillsTab = 6;
constexpr int kOpenCode = 9999;
constexpr int kGuideZ = 50;
constexpr int kSlotMenuZ = 10;
constexpr int kAddMenuZ = 20;
constexpr int kPointsZ = 1600;
constexpr float kAddScale = 0.6f;

constexpr engine::Color3B kWhite{255, 255, 255};
constexpr engine::Color3B kBlue{43, 88, 135};
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kGreen{0, 255, 0};

// Slots 0 to 4 stand 44 apart in the top row and slot 5 stands apart at x 291. The rest fill rows
// of eight, 57 apart: slot 15 gives n = 9, so column 1 of the second row, at (71, 153).
engine::Vec2 slotAt(int i) {
    if (i < HeroViewTab6::kSpecialSlot) return {27.0f + 44.0f * static_cast<float>(i), 310.0f};
    if (i == HeroViewTab6::kSpecialSlot) return {291.0f, 310.0f};
    const int n = i - HeroViewTab6::kOwnSlots;
    return {27.0f + 44.0f * static_cast<float>(n % 8), 210.0f - 57.0f * static_cast<float>(n / 8)};
}

// Keeps each "+" 12 right of and 19 below its slot, so a change to the own-skill positions in
// slotAt() has to be made here too.
engine::Vec2 addAt(int i) {
    if (i < HeroViewTab6::kSpecialSlot) return {39.0f + 44.0f * static_cast<float>(i), 291.0f};
    return {303.0f, 291.0f};
}

}  // namespace

HeroViewTab6* HeroViewTab6::create() { return engine::createAutoreleased<HeroViewTab6>(); }

bool HeroViewTab6::init() { return Sprite::init(); }

HeroViewTab6::~HeroViewTab6() {
    slots_.clear();
    adds_.clear();
    removeAllChildrenWithCleanup(true);
}

// With a definition cap of 20, a hero of 3 rebirths stays at 20 and one of 6 rebirths reaches 22.
int HeroViewTab6::capOf(const SkillObjectOpen& definition, int rebirths) {
    return definition.m.get() + std::max(0, rebirths - kFreeRebirths);
}

// --- building

void HeroViewTab6::setPlayer(PlayerClass* player, HeroObject* hero) {
    player_ = player;
    hero_ = hero;
    SkillSlots::placeTab(*this);
    // Stopping here leaves the tab without menus or labels; setEnable() copes with that, as it
    // skips a menu it cannot find.
    if (!hero_ || !ViewReads(delegate_, player_).isValid()) return;
    build();
    refresh();
}

// Appends to slots_ and adds_ without emptying them, so it is meant to run once per tab. The index
// captured by each callback equals the position in the vector, which slot() and addButton() rely
// on.
void HeroViewTab6::build() {
    engine::MenuItemSprite* guide =
        PopupWidgets::button("btguide.png", engine::Vec2(333.0f, 310.0f), [this](engine::Ref*) { pressGuide(); });
    guide->setScale(0.7f);
    engine::Menu* guideMenu = engine::Menu::create({guide});
    guideMenu->setPosition(0.0f, 0.0f);
    addChild(guideMenu, kGuideZ, kGuideMenuTag);
    addChild(PopupWidgets::leftLabel("", 0.55f, 12.0f, 55.0f), kPointsZ, kPointsTag);
    const bool vietnamese = player_->l.get() == 1;
    SkillSlots::addTitle(*this, vietnamese ? "Kỹ năng nhân vật" : "Hero skills", 360.0f);
    SkillSlots::addTitle(*this, vietnamese ? "Kỹ năng trận pháp" : "Teams skills", 260.0f);
    for (int i = 0; i < kSlots; ++i)
        slots_.pushBack(SkillSlots::make(i, slotAt(i), "fnt_number.fnt", [this, i](engine::Ref*) { tapSlot(i); }));
    addChild(SkillSlots::menuOf(slots_), kSlotMenuZ, kSlotMenuTag);
    for (int i = 0; i < kOwnSlots; ++i) {
        engine::MenuItemSprite* add =
            PopupWidgets::button("btadd.png", "btadd_dis.png", addAt(i), [this, i](engine::Ref*) { pressAdd(i); });
        add->setScale(kAddScale);
        adds_.pushBack(add);
    }
    addChild(SkillSlots::menuOf(adds_), kAddMenuZ, kAddMenuTag);
}

void HeroViewTab6::setEnable(bool enabled) {
    for (const int tag : {kGuideMenuTag, kSlotMenuTag, kAddMenuTag})
        if (auto* menu = dynamic_cast<engine::Menu*>(getChildByTag(tag))) menu->setEnabled(enabled);
}

// --- showing the hero

void HeroViewTab6::refresh() {
    // Blanking comes before the checks, so a hero that fails them shows empty slots and no "+"
    // instead of an earlier state.
    for (int i = 0; i < kOwnSlots; ++i) setAdd(i, false, false);
    for (int i = 0; i < kSlots; ++i) SkillSlots::clear(*slot(i), i);
    int rebirths = 0;
    if (!ViewReads(delegate_, player_).heroWordsHold(hero_) || !readRebirths(rebirths)) return;
    if (!showOwnSkills(rebirths) || !showFormationSkills(rebirths)) return;
    updatePoints();
}

bool HeroViewTab6::showOwnSkills(int rebirths) {
    int c = 0;
    // k walks the hero's list while c counts the ordinary skills placed, and the two drift apart.
    // For a list of tier 120, A, B the slots are 5, 0, 1 while the stored references are 0, 1, 2.
    for (std::size_t k = 0; k < hero_->skills.size(); ++k) {
        const SkillObject& skill = *hero_->skills[k];
        const SkillObjectOpen* definition = trustedDefinition(skill);
        // A skill without an accepted definition is passed over without using up a slot.
        if (!definition) continue;
        // Ends the whole refresh, not just this skill: slots already filled stay, but formation
        // skills and points are not drawn.
        if (SkillSlots::refusesForeign(*delegate_, *definition, hero_->a.get())) return false;
        const bool special = definition->l.get() == kSpecialTier;
        // At most five other skills: a sixth has no slot of its own.
        if (!special && c >= kSpecialSlot) continue;
        const int s = special ? kSpecialSlot : c;
        ControlObject& shown = *slot(s);
        SkillSlots::show(shown, skill.a.get(), static_cast<int>(k));
        const int level = skill.b.get();
        const int bonus = skill.bonusLevels.get();
        engine::Label* label = SkillSlots::level(shown);
        // The number includes the bonus, but the cap test below uses the bare level. Level 18 with
        // bonus 3 and cap 20 shows 21 and keeps its "+".
        label->setString(formatText("%d", bonus >= 1 ? level + bonus : level));
        label->setPosition(12.0f, 5.0f);
        label->setColor(level >= 1 && bonus >= 1 ? kBlue : kWhite);
        label->setVisible(definition->m.get() != 0);
        setAdd(s, true, true);
        if (level >= capOf(*definition, rebirths)) {
            label->setColor(kRed);
            label->setPositionX(20.0f);
            setAdd(s, false, false);
        }
        // Runs after the cap colour on purpose of order: a capped skill with a bonus ends blue,
        // recognisable as capped by its shifted label and absent "+".
        if (bonus >= 1) label->setColor(kBlue);
        // A negative h marks a skill that cannot be raised here, whatever its level.
        if (definition->h.get() < 0) {
            label->setPositionX(20.0f);
            setAdd(s, false, false);
        }
        if (!special) ++c;
    }
    return true;
}

bool HeroViewTab6::showFormationSkills(int rebirths) {
    int s = kOwnSlots;
    // Skills beyond the last slot are left out; skipped definitions do not count towards that
    // limit.
    for (std::size_t k = 0; k < hero_->grantedSkills.size() && s < kSlots; ++k) {
        const SkillObject& skill = *hero_->grantedSkills[k];
        const SkillObjectOpen* definition = trustedDefinition(skill);
        if (!definition) continue;
        if (SkillSlots::refusesForeign(*delegate_, *definition, hero_->a.get())) return false;
        ControlObject& shown = *slot(s);
        SkillSlots::show(shown, skill.a.get(), static_cast<int>(k));
        const int level = skill.b.get();
        const int bonus = skill.bonusLevels.get();
        engine::Label* label = SkillSlots::level(shown);
        // Owner -2 keeps the two parts visible, as in "3+2". Others show the sum 5, except that at
        // level 0 the bonus is not added and the text stays "0".
        if (definition->h.get() == kApartOwner) {
            label->setString(bonus >= 1 ? formatText("%d+%d", level, bonus) : formatText("%d", level));
        } else {
            label->setString(formatText("%d", level >= 1 ? level + bonus : level));
        }
        label->setPosition(20.0f, 5.0f);
        label->setColor(level >= 1 && bonus >= 1 ? kBlue : kWhite);
        if (level >= capOf(*definition, rebirths)) label->setColor(kRed);
        if (bonus >= 1) label->setColor(kBlue);
        ++s;
    }
    return true;
}

// Example: bonus value 2, level 30 and 1 rebirth give 33 points; with 30 spent, 3 remain. It only
// ever disables buttons, so enabling them is left to showOwnSkills().
void HeroViewTab6::updatePoints() {
    const ViewReads reads(delegate_, player_);
    int level = 0;
    int rebirths = 0;
    if (!reads.verified(HeroRead::Level, hero_, level) || !reads.verified(HeroRead::Rebirths, hero_, rebirths)) return;
    int spent = 0;
    for (const SkillObject* skill : hero_->skills) {
        const SkillObjectOpen* definition = player_->skillDefs.objectForKey(skill->a.get());
        // Skills with a zero level cap, or with h at zero or below, cost no points.
        if (definition && definition->m.get() != 0 && definition->h.get() > 0) spent += skill->b.get();
    }
    const int points = reads.hero(HeroRead::BonusValue1, hero_) + level + rebirths - spent;
    engine::Label* label = pointsLabel();
    label->setString(formatText("%s: %d", delegate_->getText(kPointsText).c_str(), std::max(0, points)));
    label->setColor(kGreen);
    if (points > 0) return;
    label->setColor(kRed);
    // The buttons stay visible but greyed, unlike those of capped skills, which setAdd() hides.
    for (engine::MenuItemSprite* add : adds_) add->setEnabled(false);
}

// --- presses

void HeroViewTab6::pressAdd(int index) {
    delegate_->actionDelegate(tags::kDetailView, 0, 0, 0);
    const ViewReads reads(delegate_, player_);
    if (!reads.heroWordsHold(hero_) || index >= kOwnSlots || !slot(index)) return;
    const ControlObject& shown = *slot(index);
    const int k = SkillSlots::reference(shown);
    // Skill 0 means an empty slot. The range test on k guards the list access below.
    if (SkillSlots::skill(shown) == 0 || k < 0 || k >= static_cast<int>(hero_->skills.size())) return;
    SkillObject& skill = *hero_->skills[static_cast<std::size_t>(k)];
    const SkillObjectOpen* definition = trustedDefinition(skill);
    int rebirths = 0;
    // The id is compared again because the slot holds only a list position, which would point to
    // another skill if the list had changed since it was drawn.
    if (!definition || skill.a.get() != SkillSlots::skill(shown) || !readRebirths(rebirths)) return;
    const int cap = capOf(*definition, rebirths);
    if (skill.b.get() >= cap) return;
    skill.b.set(skill.b.get() + 1);
    // Has to follow the write, so that the seal is made over the new level.
    reads.resealHero(hero_);
    const int bonus = skill.bonusLevels.get();
    engine::Label* label = SkillSlots::level(shown);
    label->setString(formatText("%d", skill.b.get() + bonus));
    if (skill.b.get() >= cap) {
        label->setColor(kRed);
        label->setPositionX(20.0f);
        setAdd(index, false, false);
    }
    // Same precedence as in showOwnSkills(): the bonus colour wins over the cap colour.
    if (bonus >= 1) label->setColor(kBlue);
    // Called after the level has risen, so spending the last point turns the remaining buttons off
    // at once.
    updatePoints();
    const HeroObjectOpen* heroType = player_->heroDefs.objectForKey(hero_->a.get());
    delegate_->updateHeroUpc(hero_, &player_->squad, true, nullptr, nullptr, heroType ? heroType->b.get() : 0);
    if (napthe_) napthe_->OkNap(kMarkReport, kSkillsTab, 0);
}

void HeroViewTab6::tapSlot(int index) {
    delegate_->actionDelegate(tags::kDetailView, 0, 0, 0);
    if (!ViewReads(delegate_, player_).heroWordsHold(hero_) || !slot(index)) return;
    const ControlObject& shown = *slot(index);
    // References are positions within the list the slot was filled from, so the list must be
    // chosen by the same boundary that the two show methods use.
    engine::RefVector<SkillObject>& list = index < kOwnSlots ? hero_->skills : hero_->grantedSkills;
    const int k = SkillSlots::reference(shown);
    if (k < 0 || k >= static_cast<int>(list.size())) return;
    delegate_->viewSkill(kOpenCode, list[static_cast<std::size_t>(k)], true,
                         SkillSlots::hostPoint(*this, shown.getPosition()), &hero_->skills, hero_);
}

void HeroViewTab6::pressGuide() {
    if (hero_) delegate_->actionDelegate(kGuideReport, 1, hero_->a.get(), 0);
}

// --- helpers

bool HeroViewTab6::readRebirths(int& rebirths) const {
    return ViewReads(delegate_, player_).verified(HeroRead::Rebirths, hero_, rebirths);
}

// Null for an unknown id as well as for a definition that fails its check, so callers need a
// single test.
SkillObjectOpen* HeroViewTab6::trustedDefinition(const SkillObject& skill) const {
    SkillObjectOpen* definition = player_->skillDefs.objectForKey(skill.a.get());
    return ViewReads(delegate_, player_).skillHolds(definition) ? definition : nullptr;
}

// Enabled and visible are separate because a "+" can be shown yet unusable when no points are
// left. An index without a button is ignored.
void HeroViewTab6::setAdd(int index, bool enabled, bool shown) {
    engine::MenuItemSprite* add = addButton(index);
    if (!add) return;
    add->setEnabled(enabled);
    add->setVisible(shown);
}

ControlObject* HeroViewTab6::slot(int index) const { return SkillSlots::at(slots_, index); }

engine::MenuItemSprite* HeroViewTab6::addButton(int index) const { return SkillSlots::at(adds_, index); }

engine::Label* HeroViewTab6::pointsLabel() const { return dynamic_cast<engine::Label*>(getChildByTag(kPointsTag)); }

}  // namespace game
