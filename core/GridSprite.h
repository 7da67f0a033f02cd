#pragma once

#include <string>

#include "core/Cell.h"
#include "engine/Sprite.h"

namespace game {

/// A framed sprite standing on a bag or slot grid, with one value cell for its owner.
template <typename Value>
class GridSprite : public engine::Sprite {
public:
    ~GridSprite() override { removeAllChildrenWithCleanup(true); }

    /// Shows the frame, centred at (x, y).
    void setPro(const std::string& frameName, float x, float y) {
        setSpriteFrame(frameName);
        setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        setPosition(x, y);
    }

    Cell<Value> value;
};

}  // namespace game
