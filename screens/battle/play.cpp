#include "screens/battle/play.h"

namespace game {

play* play::create() { return engine::createAutoreleased<play>(); }

bool play::init() {
    if (!HostScreen::init()) return false;
    setKeyboardEnabled(true);
    return true;
}

}  // namespace game
