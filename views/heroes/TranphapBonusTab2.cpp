/*
 * Builds a tab of two type-45 item cells and shows the skills of the items lying in them. addBody
 * lays out the cells and the heading; updateHeroSkillView then empties the skill buttons and fills
 * them again from the player's cardSlots. The tab keeps no list of its own, so it is brought up to
 * date by calling updateHeroSkillView again.
 */
#include "views/heroes/TranphapBonusTab2.h"

#include <array>

#include "core/ActionDelegate.h"
#include "core/ControlObject.h"
#include "core/GuardedCalls.h"
#include "core/ItemObject.h"
#include "core/PlayerClass.h"
#include "core/SkillObjectOpen.h"
#include "core/TextFormat.h"
#include "views/heroes/BonusSkillButton.h"

namespace game {
namespace {

constexpr int kArrayItemType = 45;
/// The owner hero type of the skills the array items carry.
constexpr int kArraySkillOwner = -5;
constexpr int kSkillLevelCode = 31;
constexpr int kSkillIdCode = 32;
constexpr int kTextSkill = 23;
constexpr int kTextTitle = 4;

constexpr std::array<BonusSlot, 2> kSlots{{{kArrayItemType, 145, 180, 290}, {kArrayItemType, 146, 290, 290}}};
constexpr BonusEquipLook kLook{kTextTitle, kSlots, "mvitemct4.png", 76.0f, 149.0f, 180.0f};

}  // namespace

TranphapBonusTab2* TranphapBonusTab2::create() { return engine::createAutoreleased<TranphapBonusTab2>(); }
TranphapBonusTab2::TranphapBonusTab2() : BonusEquipTab(kLook, kArrayItemType, kArrayItemType) {}
bool TranphapBonusTab2::init() { return Sprite::init(); }

bool TranphapBonusTab2::addBody() {
    addCells(kSlots, look().cellFrame, look().cellSize);
    addHeading(formatText("%s %s", delegate_->getText(kTextSkill).c_str(), delegate_->getText(kTextTitle).c_str()),
               engine::Vec2(235.0f, 230.0f), 1.7f);
    return true;
}

// Buttons fill from the first one on, in the order of cardSlots and not by cell: if the first item
// fails a test and the second passes, the second gets button 0.
void TranphapBonusTab2::updateHeroSkillView() {
    if (!delegate_ || !player_ || !player_->character) return;
    // Emptied first, so a button whose item is gone does not keep the old skill.
    for (int i = 0; i < kSkillButtons; ++i)
        if (ControlObject* button = skillButton(i)) BonusSkillButton::empty(*button);
    const GuardedReads reads(*delegate_, player_->character.get());
    int next = 0;
    for (ItemObject* item : player_->cardSlots) {
        if (next >= kSkillButtons) return;
        if (item->e.get() != kSlotState || cellOfSlot(item->f.get()) < 0 || !itemWordsHold(item)) continue;
        const int level = reads.item(kSkillLevelCode, item);
        const int skillId = reads.item(kSkillIdCode, item);
        const SkillObjectOpen* skill = player_->skillDefs.objectForKey(skillId);
        if (!skill || skill->h.get() != kArraySkillOwner) continue;
        BonusSkillButton::fill(*skillButton(next++), skillId, level);
    }
}

}  // namespace game
