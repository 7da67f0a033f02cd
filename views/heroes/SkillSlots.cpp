/*
 * Builds and updates skill slot buttons whose number, skill and reference sit in cells of the
 * ControlObject itself, so the functions here are static and keep nothing between calls. A slot
 * comes out of make() in the cleared state, and show() and clear() then switch it between filled
 * and empty. The rest lays out a tab, refuses skills of another hero type and converts points for
 * the host.
 */
#include "views/heroes/SkillSlots.h"

#include <cstdint>

#include "core/ActionDelegate.h"
#include "core/ControlObject.h"
#include "core/PopupWidgets.h"
#include "core/TextFormat.h"
#include "core/SkillObjectOpen.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace game {
namespace {

constexpr const char* kSlotFrame = "mvskilllvct.png";
constexpr engine::Size kSlotSize{42.0f, 53.0f};
constexpr engine::Vec2 kIconAt{21.0f, 33.0f};
constexpr engine::Vec2 kLevelAt{20.0f, 6.0f};
constexpr float kLevelScale = 0.5f;
constexpr int kIconZ = 5;
constexpr int kLevelZ = 600;
constexpr int kTitleZ = 600;
constexpr float kTitleScale = 0.55f;
constexpr engine::Size kTabSize{360.0f, 390.0f};
constexpr engine::Vec2 kTabAt{605.0f, 220.0f};
constexpr int kAnyHero = 500;
constexpr int kForeignText = 322;

}  // namespace

ControlObject* SkillSlots::make(int number, engine::Vec2 at, const char* font, engine::MenuItem::Callback callback) {
    ControlObject* slot = ControlObject::create();
    slot->setPro(number, kSlotFrame, kSlotFrame, nullptr, std::move(callback), at.x, at.y);
    slot->setContentSize(kSlotSize);
    slot->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(kEmptyIcon);
    icon->setPosition(kIconAt);
    slot->addChild(icon, kIconZ, kIconTag);
    slot->setIconSprite(icon);
    engine::Label* level = engine::Label::createWithBMFont(font, "");
    level->setScale(kLevelScale);
    level->setPosition(kLevelAt);
    slot->addChild(level, kLevelZ, kLevelTag);
    slot->value1.set(static_cast<std::uint32_t>(number));
    // The label must already be a child under kLevelTag, because clear() finds it by that tag. The
    // number doubles as the first reference: slot 3 starts with value1 3, value2 0 and value3 3.
    clear(*slot, number);
    return slot;
}

// Leaves value1 alone, so an emptied slot keeps its number.
void SkillSlots::clear(ControlObject& slot, int reference) {
    slot.value2.set(0);
    slot.value3.set(static_cast<std::uint32_t>(reference));
    slot.setEnabled(false);
    slot.setIcon(kEmptyIcon);
    if (engine::Label* label = level(slot)) label->setString("");
}

// Does not touch the level label: its text stays until the caller sets it through level().
void SkillSlots::show(ControlObject& slot, int skillId, int reference) {
    slot.value2.set(static_cast<std::uint32_t>(skillId));
    slot.value3.set(static_cast<std::uint32_t>(reference));
    slot.setEnabled(true);
    slot.setIcon(formatText("skillicon%d.png", skillId));
}

int SkillSlots::number(const ControlObject& slot) { return static_cast<int>(slot.value1.get()); }
int SkillSlots::skill(const ControlObject& slot) { return static_cast<int>(slot.value2.get()); }
int SkillSlots::reference(const ControlObject& slot) { return static_cast<int>(slot.value3.get()); }

engine::Label* SkillSlots::level(const ControlObject& slot) {
    return dynamic_cast<engine::Label*>(slot.getChildByTag(kLevelTag));
}

void SkillSlots::addTitle(engine::Node& tab, const std::string& text, float y) {
    engine::Sprite* bar = engine::Sprite::createWithSpriteFrameName("mvtitle2.png");
    bar->setPosition(140.0f, y);
    tab.addChild(bar);
    tab.addChild(PopupWidgets::leftLabel(text, kTitleScale, 20.0f, y), kTitleZ);
}

void SkillSlots::placeTab(engine::Node& tab) {
    tab.setContentSize(kTabSize);
    tab.setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    tab.setPosition(kTabAt);
}

engine::Menu* SkillSlots::menuOf(const std::vector<engine::MenuItem*>& items) {
    engine::Menu* menu = engine::Menu::createWithArray(items);
    menu->setPosition(0.0f, 0.0f);
    return menu;
}

bool SkillSlots::refusesForeign(ActionDelegate& host, const SkillObjectOpen& definition, int heroType) {
    const int owner = definition.h.get();
    // An owner of zero or less, or 500, passes for every hero type. Owner 3 with type 2 opens the
    // message and returns true.
    if (owner <= 0 || owner == kAnyHero || owner == heroType) return false;
    host.openMessage(formatText("[SKILL NOT SUPPORT] %s", host.getText(kForeignText).c_str()));
    return true;
}

engine::Vec2 SkillSlots::hostPoint(const engine::Node& tab, engine::Vec2 inTab) {
    // First step, into the parent's coordinates: in an unscaled tab set by placeTab(), (0, 0)
    // lands at (605 - 180, 220 - 195) = (425, 25). Without a parent the result stays there.
    const engine::Vec2 onScreen = tab.getNodeToParentTransform().apply(inTab);
    const engine::Node* screen = tab.getParent();
    return screen ? screen->getNodeToParentTransform().apply(onScreen) : onScreen;
}

}  // namespace game
