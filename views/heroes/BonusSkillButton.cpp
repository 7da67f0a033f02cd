/*
 * Keeps a skill id and level in a button as one signed pair, with icon, label and enabled state
 * following it. make hands out a button in the empty state, and fill and empty switch it between
 * the two states.
 */
#include "views/heroes/BonusSkillButton.h"

#include <string>

#include "core/ControlObject.h"
#include "core/TextFormat.h"
#include "engine/Label.h"
#include "views/RowCheck.h"
#include "views/heroes/SkillSlots.h"

namespace game {

ControlObject* BonusSkillButton::make(int tag, engine::Vec2 at, engine::MenuItem::Callback callback) {
    ControlObject* button = SkillSlots::make(tag, at, "fnt_number.fnt", std::move(callback));
    empty(*button);
    return button;
}

void BonusSkillButton::empty(ControlObject& button) {
    RowCheck::sign(button, 0, 0);
    button.setEnabled(false);
    button.setIcon(SkillSlots::kEmptyIcon);
    // A button without a level label is allowed; the other changes still apply.
    if (engine::Label* level = label(button)) level->setString("");
}

void BonusSkillButton::fill(ControlObject& button, int skillId, int level) {
    RowCheck::sign(button, skillId, level);
    button.setIcon(formatText("skillicon%d.png", skillId));
    if (engine::Label* shown = label(button)) shown->setString(std::to_string(level));
    button.setEnabled(true);
}

// Icon and enabled state stay as they are, so an empty button remains disabled. Skill 12 at level
// 3 set to level 4 is signed again as the pair (12, 4).
void BonusSkillButton::setLevel(ControlObject& button, int level) {
    RowCheck::sign(button, skillOf(button), level);
    if (engine::Label* shown = label(button)) shown->setString(std::to_string(level));
}

int BonusSkillButton::skillOf(const ControlObject& button) { return RowCheck::idOf(button); }
int BonusSkillButton::levelOf(const ControlObject& button) { return RowCheck::auxOf(button); }
bool BonusSkillButton::holds(const ControlObject& button) { return RowCheck::holds(button); }
engine::Label* BonusSkillButton::label(const ControlObject& button) { return SkillSlots::level(button); }

}  // namespace game
