/*
 * Creates autoreleased item definitions; init only reports success.
 */
#include "core/ItemObjectOpen.h"

namespace game {

ItemObjectOpen* ItemObjectOpen::create() { return engine::createAutoreleased<ItemObjectOpen>(); }

bool ItemObjectOpen::init() { return true; }

}  // namespace game
