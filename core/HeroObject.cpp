/*
 * Creates hero objects through the engine's autorelease factory; init has nothing to prepare.
 */
#include "core/HeroObject.h"

namespace game {

HeroObject* HeroObject::create() { return engine::createAutoreleased<HeroObject>(); }

bool HeroObject::init() { return true; }

}  // namespace game
