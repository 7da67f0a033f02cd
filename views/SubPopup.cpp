/*
 * Puts one popup over its opener under a fixed tag, by which it is later found and removed.
 */
#include "views/SubPopup.h"

#include "engine/Node.h"
#include "views/PopupLook.h"

namespace game {

void SubPopup::open(engine::Node& opener, engine::Node* popup, std::initializer_list<int> openerMenus) {
    PopupLook::setMenusEnabled(opener, openerMenus, false);
    if (popup) opener.addChild(popup, kZ, kTag);
}

// Leaves the opener's menus off; only cancel switches them on again.
void SubPopup::remove(engine::Node& opener) { opener.removeChildByTag(kTag, true); }

void SubPopup::cancel(engine::Node& opener, std::initializer_list<int> openerMenus) {
    remove(opener);
    // Pass the tags given to open, since a menu left out here stays off.
    PopupLook::setMenusEnabled(opener, openerMenus, true);
}

engine::Node* SubPopup::shown(const engine::Node& opener) { return opener.getChildByTag(kTag); }

}  // namespace game
