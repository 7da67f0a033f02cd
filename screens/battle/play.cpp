#include "screens/battle/play.h"

#include "core/GameplayDelegate.h"
#include "engine/TouchDispatcher.h"

namespace game {

play* play::create() { return engine::createAutoreleased<play>(); }

bool play::init() {
    if (!HostScreen::init()) return false;
    setKeyboardEnabled(true);
    return true;
}

void play::onKeyReleased(int keyCode) {
    GameplayDelegate* root = getDelegate();
    if (keyCode != engine::kKeyCodeBack || !root) return;
    root->addModel(kCityModel, 0);
    root->removeModel(kBattleModel, true, true);
}

}  // namespace game
