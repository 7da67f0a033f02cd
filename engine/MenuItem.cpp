#include "engine/MenuItem.h"

namespace engine {

MenuItem* MenuItem::create(Callback callback) {
    MenuItem* item = createAutoreleased<MenuItem>();
    if (item) item->setCallback(std::move(callback));
    return item;
}

bool MenuItem::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

void MenuItem::appendDumpAttributes(std::string& line) const {
    if (!enabled_) line += " enabled=0";
    if (selected_) line += " selected=1";
}

void MenuItem::activate() {
    if (!enabled_) return;
    retain();
    // A copy, so that a callback which replaces itself keeps running on a live object.
    if (const Callback callback = callback_) callback(this);
    autorelease();
}

bool MenuItem::containsWorldPoint(const Vec2& worldPoint) const {
    const Size& size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(worldPoint));
}

}  // namespace engine
