#pragma once

#include "engine/Geometry.h"

namespace engine {
class Node;
}

namespace game {

class PlayerClass;

/// The figure that keeps the shops and the silver purchase: entry 28 of the preloaded
/// skeleton list 5, at scale 0.65 with its looping "stand1", facing left when mirrored.
class ShopKeeper {
public:
    static void add(engine::Node& popup, const PlayerClass& player, engine::Vec2 at, bool mirrored);
};

}  // namespace game
