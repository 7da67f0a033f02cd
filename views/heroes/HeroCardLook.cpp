/*
 * Makes atlas sprites and centred image buttons; a kind filter relies on being disabled to look
 * chosen, so kindButton and choose have to agree on that.
 */
#include "views/heroes/HeroCardLook.h"

#include <cstdint>

#include "core/ControlObject.h"
#include "core/TextFormat.h"
#include "engine/Sprite.h"

namespace game {
namespace {

constexpr engine::Size kKindSize{55.0f, 54.0f};

}  // namespace

ControlObject* HeroCardLook::button(int tag, const std::string& normal, const std::string& selected,
                                    const std::string& disabled, engine::Vec2 at, engine::Size size,
                                    engine::MenuItem::Callback callback) {
    ControlObject* button = ControlObject::create();
    button->setPro(tag, normal, selected, nullptr, std::move(callback), at.x, at.y);
    if (!disabled.empty()) button->setDisabledImage(engine::Sprite::createWithSpriteFrameName(disabled));
    button->setContentSize(size);
    button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    button->setEnabled(true);
    return button;
}

ControlObject* HeroCardLook::kindButton(int kind, engine::Vec2 at, engine::MenuItem::Callback callback) {
    const std::string shown = formatText("herotype%d_dis.png", kind);
    // The disabled slot carries the chosen look: kind 3 shows herotype3_dis.png while it can be
    // pressed and herotype3.png after choose disables it.
    ControlObject* button =
        HeroCardLook::button(kind, shown, shown, formatText("herotype%d.png", kind), at, kKindSize, std::move(callback));
    button->value2.set(static_cast<std::uint32_t>(kind));
    return button;
}

engine::Sprite* HeroCardLook::sprite(const std::string& frame, float x, float y, float scale) {
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frame);
    picture->setPosition(x, y);
    picture->setScale(scale);
    return picture;
}

void HeroCardLook::choose(const engine::RefVector<ControlObject>& buttons, const ControlObject* chosen) {
    // Buttons are compared by address, so one pass frees the former choice and disables the new
    // one. A null `chosen`, or one outside the row, leaves them all enabled.
    for (ControlObject* button : buttons) button->setEnabled(button != chosen);
}

}  // namespace game
