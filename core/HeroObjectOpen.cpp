/*
 * Creates autoreleased hero types and stores the frame name and place that a caller sets for
 * display.
 */
#include "core/HeroObjectOpen.h"

namespace game {

HeroObjectOpen* HeroObjectOpen::create() { return engine::createAutoreleased<HeroObjectOpen>(); }

bool HeroObjectOpen::init() { return true; }

void HeroObjectOpen::setPro(const char* frameName, int x, int y) {
    // A null name is stored as an empty string, because std::string can't be assigned a null
    // pointer.
    frameName_ = frameName != nullptr ? frameName : "";
    x_ = x;
    y_ = y;
}

}  // namespace game
