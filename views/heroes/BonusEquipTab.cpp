/*
 * Builds the tab in a single pass from setPlayer and opens the skill popup for its buttons. The
 * derived class fills the middle through addBody; a false there leaves the tab without skill
 * buttons, slot item icons and the afterBuild step. The cells must exist before addPresentItems
 * runs, because items whose slot number has no cell are skipped.
 */
#include "views/heroes/BonusEquipTab.h"

#include "core/ActionDelegate.h"
#include "core/ControlObject.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/SkillObject.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "views/ViewTags.h"
#include "views/heroes/BonusSkillButton.h"
#include "views/heroes/SkillSlots.h"

namespace game {
namespace {

constexpr float kTextScale = 0.6f;
constexpr float kSkillStep = 44.0f;
constexpr int kSkillPopupCode = 9999;

}  // namespace

BonusEquipTab::~BonusEquipTab() {
    skillButtons_.clear();
    engine::log("REMOVE ITEM VIEW INFO GAME 2");
}

void BonusEquipTab::setPlayer(PlayerClass* player) {
    player_ = player;
    // The delegate has to be set before this call, otherwise the player is stored but nothing is
    // built.
    if (!delegate_ || !player_ || !player_->character) return;
    addTitle(delegate_->getText(look_.titleText));
    addChild(PopupWidgets::leftLabel("-Đứng đúng vị trí trận pháp mở sẽ được", kTextScale, 65.0f, 70.0f), 10);
    addChild(PopupWidgets::leftLabel(" cộng thêm hỗ trợ từ trang bị trận pháp", kTextScale, 65.0f, 50.0f), 10);
    if (!addBody()) return;
    addSkillButtons();
    addPresentItems();
    afterBuild();
}

void BonusEquipTab::addSkillButtons() {
    for (int i = 0; i < kSkillButtons; ++i) {
        const engine::Vec2 at(look_.firstSkillX + kSkillStep * static_cast<float>(i), look_.skillY);
        // The index is captured by value, since the callback runs long after the loop variable is
        // gone.
        skillButtons_.pushBack(BonusSkillButton::make(i, at, [this, i](engine::Ref*) { pressSkill(i); }));
    }
    engine::Menu* menu = SkillSlots::menuOf(skillButtons_);
    addChild(menu, 100, kSkillMenuTag);
}

void BonusEquipTab::setEnable(bool enabled) {
    if (auto* menu = dynamic_cast<engine::Menu*>(getChildByTag(kSkillMenuTag))) menu->setEnabled(enabled);
}

ControlObject* BonusEquipTab::skillButton(int index) const { return SkillSlots::at(skillButtons_, index); }

void BonusEquipTab::pressSkill(int index) {
    ControlObject* button = skillButton(index);
    if (!button || !delegate_) return;
    delegate_->actionDelegate(tags::kDetailView, 0, 0, 0);
    const int skillId = BonusSkillButton::skillOf(*button);
    engine::log("view skill = %d", skillId);
    SkillObject* skill = SkillObject::create();
    skill->a.set(skillId);
    skill->b.set(BonusSkillButton::levelOf(*button));
    // The button's position is in the tab's space, so it is mapped to the parent's space for the
    // popup.
    delegate_->viewSkill(kSkillPopupCode, skill, true, getNodeToParentTransform().apply(button->getPosition()), nullptr,
                         nullptr);
}

}  // namespace game
