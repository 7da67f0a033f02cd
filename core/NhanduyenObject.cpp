/*
 * Creates autoreleased bond records, whose init has nothing to prepare and always succeeds.
 */
#include "core/NhanduyenObject.h"

namespace game {

NhanduyenObject* NhanduyenObject::create() { return engine::createAutoreleased<NhanduyenObject>(); }

bool NhanduyenObject::init() { return true; }

}  // namespace game
