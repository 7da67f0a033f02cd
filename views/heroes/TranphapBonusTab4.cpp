/*
 * Builds a tab of fifteen cells in three rows, where each type-32 item in the first row shows its
 * skill on the button of the same place. The buttons follow the drop hooks: onPlaced fills one,
 * onMoving empties one, and onLeaving rebuilds them from cardSlots. Placing or moving items of
 * types 33 to 42 leaves the buttons alone.
 */
#include "views/heroes/TranphapBonusTab4.h"

#include <array>

#include "core/ActionDelegate.h"
#include "core/ControlObject.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/TextFormat.h"
#include "engine/Label.h"
#include "views/ViewReads.h"
#include "views/heroes/BonusSkillButton.h"

namespace game {
namespace {

constexpr int kSkillItemType = 32;
constexpr int kLastType = 42;
constexpr int kSkillLevelCode = 31;
constexpr int kSkillIdCode = 32;
constexpr int kMaxLevelCode = 12;
constexpr int kTextSkill = 23;
constexpr int kTextTitle = 350;
constexpr engine::Color3B kWhite{255, 255, 255};
constexpr engine::Color3B kRed{255, 0, 0};

constexpr float cellX(int k) { return 145.0f + 40.0f * static_cast<float>(k); }

/// Row 1 takes type 32 in slots 32-36; rows 2 and 3 one type each, slot = type + 5.
constexpr std::array<BonusSlot, 15> kSlots{{
    {32, 32, cellX(0), 350}, {32, 33, cellX(1), 350}, {32, 34, cellX(2), 350}, {32, 35, cellX(3), 350},
    {32, 36, cellX(4), 350}, {33, 38, cellX(0), 190}, {34, 39, cellX(1), 190}, {35, 40, cellX(2), 190},
    {36, 41, cellX(3), 190}, {37, 42, cellX(4), 190}, {38, 43, cellX(0), 120}, {39, 44, cellX(1), 120},
    {40, 45, cellX(2), 120}, {41, 46, cellX(3), 120}, {42, 47, cellX(4), 120},
}};
constexpr BonusEquipLook kLook{kTextTitle, kSlots, "mvitembag1.png", 30.0f, 135.0f, 270.0f};

}  // namespace

TranphapBonusTab4* TranphapBonusTab4::create() { return engine::createAutoreleased<TranphapBonusTab4>(); }
TranphapBonusTab4::TranphapBonusTab4() : BonusEquipTab(kLook, kSkillItemType, kLastType) {}
bool TranphapBonusTab4::init() { return Sprite::init(); }

bool TranphapBonusTab4::addBody() {
    const ViewReads reads(delegate_, player_);
    const int rebirths = reads.stat(CharacterRead::Rebirths);
    // Comes before the first addHeading, so a failed check returns false with nothing added.
    if (!GuardedReads(*delegate_, player_->character.get()).statIs(CharacterRead::Rebirths, rebirths)) return false;
    addHeading("Pháp bảo", engine::Vec2(225.0f, 225.0f), 1.4f);
    addHeading("Kỳ môn trận", engine::Vec2(225.0f, 155.0f), 1.4f);
    addCells(kSlots, look().cellFrame, look().cellSize);
    addHeading(formatText("%s %s", delegate_->getText(kTextSkill).c_str(), delegate_->getText(kTextTitle).c_str()),
               engine::Vec2(225.0f, 315.0f), 1.4f);
    return true;
}

// Does not read the items: it sets each held skill's level again from the button itself. Which
// skill sits on which button is decided by the drop hooks.
void TranphapBonusTab4::updateHeroSkillView() {
    for (int i = 0; i < kSkillButtons; ++i) {
        ControlObject* button = skillButton(i);
        if (button && BonusSkillButton::skillOf(*button) != 0)
            BonusSkillButton::setLevel(*button, BonusSkillButton::levelOf(*button));
    }
}

// --- the drop hooks

void TranphapBonusTab4::onPlaced(ItemObject& item, const ItemObjectOpen& definition) {
    // The slot gives the button: slot 34 is button 34 - 32 = 2, so a gap between items stays a gap
    // between buttons.
    if (definition.t.get() == kSkillItemType) fillButton(item.f.get() - kFirstSkillSlot, item);
}

void TranphapBonusTab4::onMoving(ItemObject& item, const ItemObjectOpen& definition) {
    if (definition.t.get() == kSkillItemType) emptyButton(item.f.get() - kFirstSkillSlot);
}

// Rebuilds from scratch whatever the type of the item that leaves. That item is passed over by
// comparing b; if it is still in cardSlots, it would otherwise fill its button again.
void TranphapBonusTab4::onLeaving(ItemObject& item, const ItemObjectOpen&) {
    for (int i = 0; i < kSkillButtons; ++i) emptyButton(i);
    for (ItemObject* other : player_->cardSlots) {
        if (other->e.get() != kSlotState || other->b.get() == item.b.get() || !itemWordsHold(other)) continue;
        const ItemObjectOpen* definition = definitionOf(*other);
        if (definition && definition->t.get() == kSkillItemType) fillButton(other->f.get() - kFirstSkillSlot, *other);
    }
}

void TranphapBonusTab4::fillButton(int index, ItemObject& item) {
    ControlObject* button = skillButton(index);
    if (!button) return;
    const GuardedReads reads(*delegate_, player_->character.get());
    const int skillId = reads.item(kSkillIdCode, &item);
    // An item without a skill id leaves the button as it was.
    if (skillId < 1) return;
    const int level = reads.item(kSkillLevelCode, &item);
    BonusSkillButton::fill(*button, skillId, level);
    // Red marks a level that has reached the item's code 12 value: 10 of 10 is red, 9 of 10 is
    // white.
    if (engine::Label* label = BonusSkillButton::label(*button))
        label->setColor(level >= reads.item(kMaxLevelCode, &item) ? kRed : kWhite);
}

void TranphapBonusTab4::emptyButton(int index) {
    if (ControlObject* button = skillButton(index)) BonusSkillButton::empty(*button);
}

}  // namespace game
