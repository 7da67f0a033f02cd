/*
 * Creates autoreleased NPC records; setPro replaces a null frame name with empty text, since
 * std::string cannot be assigned from null.
 */
#include "core/NpcObjectOpen.h"

namespace game {

NpcObjectOpen* NpcObjectOpen::create() { return engine::createAutoreleased<NpcObjectOpen>(); }

bool NpcObjectOpen::init() { return true; }

void NpcObjectOpen::setPro(const char* frameName, int x, int y) {
    frameName_ = frameName != nullptr ? frameName : "";
    x_ = x;
    y_ = y;
}

}  // namespace game
