/*
 * Creates an autoreleased projectile sprite, gives it its picture by frame name and describes its
 * cells for dumps.
 */
#include "battle/FireObject.h"

namespace game {

FireObject* FireObject::create() { return engine::createAutoreleased<FireObject>(); }

bool FireObject::init() { return Sprite::init(); }

void FireObject::setPro(const std::string& frameName) { setSpriteFrame(frameName); }

void FireObject::appendDumpAttributes(std::string& line) const {
    // Called first so that the sprite's own attributes precede the projectile's.
    Sprite::appendDumpAttributes(line);
    line += " skill=" + std::to_string(skillId.get());
    if (delay.get() != 0) line += " delay=" + std::to_string(delay.get());
    if (patternFlag.get()) line += " flag=1";
}

}  // namespace game
