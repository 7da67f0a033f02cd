#include "battle/MapObject.h"

namespace game {

MapObject* MapObject::create() { return engine::createAutoreleased<MapObject>(); }

bool MapObject::init() {
    if (!Sprite::init()) return false;
    kind.set(0);
    return true;
}

void MapObject::setPro(const std::string& frameName, int x, int y) {
    setSpriteFrame(frameName);
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    setPosition(static_cast<float>(x), static_cast<float>(y));
}

void MapObject::appendDumpAttributes(std::string& line) const {
    Sprite::appendDumpAttributes(line);
    line += " kind=" + std::to_string(kind.get());
}

}  // namespace game
