#pragma once

#include <optional>

namespace engine {
class Sprite;
}

namespace game {

/// The directional frames of a projectile picture: eight drawn directions, the other
/// half of the circle mirrored.
class FireRotation {
public:
    struct Direction {
        int frame;   ///< 1-8
        bool mirrored;
    };
    /// None for angles outside 12..348 whole degrees.
    static std::optional<Direction> directionFor(int angle);
    /// Rotation 0, then frame "fireicon<image>_1_<d>.png" and the mirror; an angle with
    /// no direction keeps the frame. Nothing for a null sprite.
    static void apply(engine::Sprite* sprite, int imageId, int angle);
};

}  // namespace game
