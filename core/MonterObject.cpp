/*
 * Creates battle units as autoreleased nodes; setPro keeps the frame name as text and moves the
 * node itself.
 */
#include "core/MonterObject.h"

namespace game {

MonterObject* MonterObject::create() { return engine::createAutoreleased<MonterObject>(); }

bool MonterObject::init() {
    return Node::init();
}

void MonterObject::setPro(const std::string& frameName, int x, int y) {
    frameName_ = frameName;
    setPosition(static_cast<float>(x), static_cast<float>(y));
}

}  // namespace game
