/*
 * Creates the autoreleased effect sprite; setPro() then gives it a picture by sprite-frame name.
 */
#include "battle/FireHieuungObject.h"

namespace game {

FireHieuungObject* FireHieuungObject::create() { return engine::createAutoreleased<FireHieuungObject>(); }

bool FireHieuungObject::init() { return Sprite::init(); }

void FireHieuungObject::setPro(const std::string& frameName) { setSpriteFrame(frameName); }

}  // namespace game
