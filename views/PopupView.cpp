/*
 * Stores the player record before buildContent runs, so overrides can read it.
 */
#include "views/PopupView.h"

namespace game {

void PopupView::setPlayer(PlayerClass* player) {
    player_ = player;
    buildContent();
}

}  // namespace game
