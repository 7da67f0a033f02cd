#pragma once

#include <cstdint>
#include <string>

#include "core/Cell.h"
#include "engine/MenuItemImage.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"

namespace game {

/// An image button whose normal, pressed and icon frames can be swapped later, with a
/// few cells the owner uses to remember what it stands for. It starts disabled, anchored
/// at its lower-left corner; the owner sets the size, anchor and enabled state it wants.
class ControlObject : public engine::MenuItemImage {
public:
    static ControlObject* create();
    bool init() override;
    ~ControlObject() override;

    /// Tag, frames (an empty pressed frame means no pressed image), the press callback and
    /// the position; the target is ignored.
    void setPro(int tag, const std::string& normalFrame, const std::string& pressedFrame, engine::Ref* target,
                Callback callback, float x, float y);
    void setNormal(const std::string& frameName);
    /// Ignored without a pressed image.
    void setSelected(const std::string& frameName);
    /// Ignored without an icon.
    void setIcon(const std::string& frameName);

    /// The owner creates the icon, adds it as a child and records it here.
    void setIconSprite(engine::Sprite* icon) { icon_ = icon; }
    engine::Sprite* getIconSprite() const { return icon_.get(); }

    std::string getDescription() const override { return "ControlObject"; }

    // --- free for the owner
    Cell<std::uint32_t> value1;
    Cell<std::uint32_t> value2;
    Cell<std::uint32_t> value3;
    FlagCell flag1;
    FlagCell flag2;

    ControlObject() = default;

private:
    engine::RefPtr<engine::Sprite> icon_;
};

}  // namespace game
