/*
 * Forwards each call of the request layer to the root it refers to, which also owns it, so it must
 * not be used beyond that root's life. The screen is looked up afresh every time and is null when
 * no child has the current tag.
 */
#include "app/GameControlRequestRoot.h"

#include "app/GameControl.h"

namespace game {

int GameControlRequestRoot::getShownModel() const { return root_.getModel(); }

engine::Node* GameControlRequestRoot::getShownScreen() const { return root_.getChildByTag(root_.getModel()); }

void GameControlRequestRoot::enableShownScreen() { root_.setEnable(true); }

void GameControlRequestRoot::showToast(const std::string& text) { root_.openMessage(text); }

std::string GameControlRequestRoot::getRequestText(int id) { return root_.getText(id); }

engine::Node* GameControlRequestRoot::getSpinnerParent() { return &root_; }

void GameControlRequestRoot::checkDataOnlineReceive(const ReceiveObject& reply) { root_.checkDataOnlineReceive(reply); }

}  // namespace game
