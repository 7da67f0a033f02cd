#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/MenuItem.h"
#include "engine/RefVector.h"

namespace engine {
class Label;
class Menu;
class Node;
class Sprite;
}  // namespace engine

namespace game {

class ActionDelegate;

/// What the full popups of the world, quest and shop views share: the frame, the title
/// whose left edge stays put, the close menu, and the close protocol.
class PopupLook {
public:
    static constexpr int kTitleTag = 10;
    static constexpr int kTitleZ = 10;
    static constexpr int kCloseMenuTag = 222;
    static constexpr int kCloseMenuZ = 5;
    /// The host closes its detail popups and its confirmation dialog on it.
    static constexpr int kClosePopupsReport = 10000;
    static constexpr float kTitleScale = 0.6f;
    static constexpr float kTitleLeft = 65.0f;
    static constexpr float kTitleY = 450.0f;

    /// The popup as the 800 x 480 frame centred on the design space.
    static void frame(engine::Sprite& popup, const std::string& frameName = "formmirek0.png");
    /// The title label (tag 10, z 10), its left edge at `left`.
    static engine::Label* title(engine::Node& popup, const std::string& text, float left = kTitleLeft,
                                float y = kTitleY);
    /// A new title text with the left edge kept at `left`; `tag` for a popup whose title
    /// label carries a tag of its own.
    static void retitle(engine::Node& popup, const std::string& text, float left = kTitleLeft, int tag = kTitleTag);
    /// The menu (tag 222, z 5, at (0, 0)) with the one button that closes the popup.
    static engine::Menu* closeMenu(engine::Node& popup, const std::string& frameName, engine::Vec2 position,
                                   engine::MenuItem::Callback callback);
    /// A menu at (0, 0) with the buttons in their order.
    static engine::Menu* addMenu(engine::Node& popup, const std::vector<engine::MenuItem*>& buttons, int z, int tag);
    template <class Button>
    static engine::Menu* addMenu(engine::Node& popup, const engine::RefVector<Button>& buttons, int z, int tag) {
        return addMenu(popup, std::vector<engine::MenuItem*>(buttons.begin(), buttons.end()), z, tag);
    }
    /// The back button "btformback.png" at (30, 450) in the close menu.
    static engine::Menu* backMenu(engine::Node& popup, engine::MenuItem::Callback callback);

    /// A button's pop-in: from scale 0.1 to 1 over 0.03 s per place in its row (`order`
    /// from 0), then the popup's `movefinish` (`arrived`) with the button.
    static void popIn(engine::Node& button, int order, std::function<void(engine::Node*)> arrived);
    /// What every movefinish does: the button's actions and the popup's stop.
    static void stopPopIn(engine::Node& popup, engine::Node* button);

    /// Switches the popup's menus with these tags; a tag without a menu is skipped.
    static void setMenusEnabled(engine::Node& popup, std::initializer_list<int> menuTags, bool enabled);
    /// The close protocol: the menus off, the close-popups report when asked, then the
    /// popup's own tag with 0, on which the host removes it.
    static void close(engine::Node& popup, ActionDelegate* host, int tag, std::initializer_list<int> menuTags,
                      bool closePopupsFirst);
};

}  // namespace game
