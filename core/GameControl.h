#pragma once

#include "engine/Layer.h"

namespace game {

/// The root controller: the scene's only child (tag 0) for the life of the process.
/// It maps the 800 x 480 design space onto the window by scaling itself about the
/// window centre.
class GameControl : public engine::Layer {
public:
    static constexpr float kDesignWidth = 800.0f;
    static constexpr float kDesignHeight = 480.0f;

    static GameControl* create();
    bool init() override;
    std::string getDescription() const override { return "GameControl"; }

    float getScaleXRatio() const { return scaleXRatio_; }
    float getScaleYRatio() const { return scaleYRatio_; }
    /// Where a node added to the root must stand to appear at design point `design`.
    engine::Vec2 designToRoot(engine::Vec2 design) const;

    GameControl() = default;

private:
    float scaleXRatio_ = 1.0f;
    float scaleYRatio_ = 1.0f;
};

}  // namespace game
