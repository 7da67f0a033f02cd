/*
 * Forwards each call to the root, which owns the state.
 */
#include "app/RootRequestHost.h"

#include "app/GameControl.h"

namespace game {

int RootRequestHost::getShownModel() const { return root_.getModel(); }

// The factory tags a screen with its model number, so the root's current model is also the tag to
// look up.
engine::Node* RootRequestHost::getShownScreen() const { return root_.getChildByTag(root_.getModel()); }

void RootRequestHost::enableShownScreen() { root_.setEnable(true); }

void RootRequestHost::showToast(const std::string& text) { root_.openMessage(text); }

std::string RootRequestHost::getRequestText(int id) { return root_.getText(id); }

engine::Node* RootRequestHost::getSpinnerParent() { return &root_; }

void RootRequestHost::checkDataOnlineReceive(const ReceiveObject& reply) { root_.checkDataOnlineReceive(reply); }

}  // namespace game
