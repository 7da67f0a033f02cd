/*
 * Creates autoreleased achievement records; init has nothing to prepare and succeeds.
 */
#include "core/ArchiObjectOpen.h"

namespace game {

ArchiObjectOpen* ArchiObjectOpen::create() { return engine::createAutoreleased<ArchiObjectOpen>(); }

bool ArchiObjectOpen::init() { return true; }

}  // namespace game
