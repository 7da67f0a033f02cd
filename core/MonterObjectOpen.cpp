/*
 * Creates autoreleased look records; setPro stores a null frame name as empty text and the
 * position as plain integers.
 */
#include "core/MonterObjectOpen.h"

namespace game {

MonterObjectOpen* MonterObjectOpen::create() { return engine::createAutoreleased<MonterObjectOpen>(); }

bool MonterObjectOpen::init() { return true; }

void MonterObjectOpen::setPro(const char* frameName, int x, int y) {
    frameName_ = frameName != nullptr ? frameName : "";
    x_ = x;
    y_ = y;
}

}  // namespace game
