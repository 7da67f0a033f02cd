/*
 * Creates autoreleased buff records and keeps a copy of the frame name last given to setPro.
 */
#include "core/HotroObject.h"

namespace game {

HotroObject* HotroObject::create() { return engine::createAutoreleased<HotroObject>(); }

bool HotroObject::init() { return true; }

void HotroObject::setPro(const std::string& frameName) { frameName_ = frameName; }

}  // namespace game
