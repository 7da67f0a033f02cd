/*
 * Creates autoreleased items and keeps a copy of the frame name given to setPro.
 */
#include "core/ItemObject.h"

namespace game {

ItemObject* ItemObject::create() { return engine::createAutoreleased<ItemObject>(); }

bool ItemObject::init() { return true; }

void ItemObject::setPro(const std::string& frameName) { frameName_ = frameName; }

}  // namespace game
