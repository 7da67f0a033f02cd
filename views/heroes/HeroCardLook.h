#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/MenuItem.h"
#include "engine/RefVector.h"

namespace engine {
class Sprite;
}

namespace game {

class ControlObject;

/// The pictures and buttons the hero views share: image buttons centred on their
/// place, and the row of kind filters where the chosen one is shown disabled.
class HeroCardLook {
public:
    /// An enabled button centred at `at`; an empty frame leaves that image out.
    static ControlObject* button(int tag, const std::string& normal, const std::string& selected,
                                 const std::string& disabled, engine::Vec2 at, engine::Size size,
                                 engine::MenuItem::Callback callback);
    /// Kind filter `kind` (0 all, 1-5): "herotype%d_dis.png" until chosen, "herotype%d.png" then.
    static ControlObject* kindButton(int kind, engine::Vec2 at, engine::MenuItem::Callback callback);
    /// A picture from the sprite-frame atlas at (x, y).
    static engine::Sprite* sprite(const std::string& frame, float x, float y, float scale = 1.0f);
    /// Enables every button, then disables the chosen one.
    static void choose(const engine::RefVector<ControlObject>& buttons, const ControlObject* chosen);
};

}  // namespace game
