/*
 * Makes autoreleased map records; initialising one does nothing and cannot fail.
 */
#include "core/WorldObject.h"

namespace game {

WorldObject* WorldObject::create() { return engine::createAutoreleased<WorldObject>(); }

bool WorldObject::init() { return true; }

}  // namespace game
