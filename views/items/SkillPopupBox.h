#pragma once

#include "engine/Geometry.h"

namespace engine {
class Sprite;
}

namespace game {

/// Size and place of a skill popup from its rows: the widest row and the running height
/// (20 a row), and the design point it was asked to stand near. The detail popup stops
/// growing at 460 and scrolls; the definition popup grows with its rows.
struct SkillPopupBox {
    static constexpr float kDetailMostHeight = 460.0f;

    float width = 0.0f;
    float height = 0.0f;
    engine::Vec2 centre;
    bool scrolls = false;

    /// The owned-skill popup: height + 20, at most 460; the upper bound is tested first.
    static SkillPopupBox detail(float widestRow, int runningHeight, engine::Vec2 near);
    /// The definition popup: height + 10; the lower bound is tested first.
    static SkillPopupBox definition(float widestRow, int runningHeight, engine::Vec2 near);

    /// Sizes, anchors and places the popup, and lays "formview3.png" under it (tag 0, z −10).
    void applyTo(engine::Sprite& popup) const;
};

}  // namespace game
