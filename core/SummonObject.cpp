/*
 * Makes autoreleased summon records; initialising one does nothing and cannot fail.
 */
#include "core/SummonObject.h"

namespace game {

SummonObject* SummonObject::create() { return engine::createAutoreleased<SummonObject>(); }

bool SummonObject::init() { return true; }

}  // namespace game
