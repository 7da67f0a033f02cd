/*
 * Turns the touches of one finger into the press, highlight and activation of a child item.
 * onTouchBegan records the touch and the item under it, the later handlers ignore other touches,
 * and letGo ends the press however it finishes: lift, cancel, disabling or leaving the tree.
 */
#include "engine/Menu.h"

#include "engine/MenuItem.h"
#include "engine/Touch.h"

namespace engine {

Menu* Menu::create() { return createAutoreleased<Menu>(); }

Menu* Menu::create(std::initializer_list<MenuItem*> items) { return createWithArray(std::vector<MenuItem*>(items)); }

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    Menu* menu = create();
    if (!menu) return nullptr;
    for (MenuItem* item : items)
        if (item) menu->addChild(item);
    return menu;
}

bool Menu::init() {
    if (!Layer::init()) return false;
    setPosition(Vec2());
    setTouchMode(TouchMode::OneByOne);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void Menu::appendDumpAttributes(std::string& line) const {
    if (!enabled_) line += " enabled=0";
}

void Menu::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) letGo();
}

// --- touch

bool Menu::onTouchBegan(Touch* touch) {
    if (!enabled_ || trackedTouch_) return false;
    MenuItem* item = itemUnder(touch->getLocation());
    if (!item) return false;
    trackedTouch_ = touch;
    pressedItem_ = item;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (touch != trackedTouch_.get() || !pressedItem_) return;
    const bool onItem = canFire(*pressedItem_, touch->getLocation());
    if (onItem && !pressedItem_->isSelected()) pressedItem_->selected();
    else if (!onItem && pressedItem_->isSelected()) pressedItem_->unselected();
}

void Menu::onTouchEnded(Touch* touch) {
    if (touch != trackedTouch_.get()) return;
    // Held here because letGo empties pressedItem_. The press ends before activate runs, so a
    // callback that disables or removes the menu finds no press in progress.
    const RefPtr<MenuItem> item = pressedItem_;
    const bool fire = item && canFire(*item, touch->getLocation());
    letGo();
    if (fire) item->activate();
}

void Menu::onTouchCancelled(Touch* touch) {
    if (touch == trackedTouch_.get()) letGo();
}

void Menu::onExit() {
    letGo();
    Layer::onExit();
}

MenuItem* Menu::itemUnder(const Vec2& worldPoint) const {
    // Children are stored back to front, so the reverse walk meets the front-most item first.
    const std::vector<Node*>& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(worldPoint)) return item;
    }
    return nullptr;
}

// Checks more than itemUnder does, since the item may have been removed, hidden or disabled since
// the finger came down.
bool Menu::canFire(const MenuItem& item, const Vec2& worldPoint) const {
    return enabled_ && item.getParent() == this && item.isRunning() && item.isVisibleInTree() && item.isEnabled() &&
           item.containsWorldPoint(worldPoint);
}

void Menu::letGo() {
    trackedTouch_.reset();
    if (!pressedItem_) return;
    // The member is emptied before unselected, a virtual call, so a nested letGo finds nothing
    // left to undo.
    const RefPtr<MenuItem> item = std::move(pressedItem_);
    pressedItem_.reset();
    if (item->isSelected()) item->unselected();
}

}  // namespace engine
