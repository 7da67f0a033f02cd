#pragma once

#include <cstdint>
#include <memory>

#include <box2d/box2d.h>

namespace engine {

/// A Box2D world as the battle map uses it: no gravity, four static edges around the map,
/// circle bodies, stepped with 10 velocity and 10 position iterations. Thin on purpose:
/// callers reach the world itself for anything else.
class PhysicsWorld {
public:
    static constexpr float kPixelsPerMetre = 32.0f;
    static constexpr int kVelocityIterations = 10;
    static constexpr int kPositionIterations = 10;

    PhysicsWorld();

    b2World& getWorld() { return *world_; }
    const b2World& getWorld() const { return *world_; }

    /// One static body at the origin with the edges (0,0)-(0,top), (right,0)-(right,top),
    /// (0,0)-(right,0) and (0,top)-(right,top); friction 0.2, no restitution.
    b2Body* addEdgeBounds(float right, float top);
    /// A circle body (metres); density 1, no friction, no restitution.
    b2Body* addCircle(const b2Vec2& position, float radius, bool isStatic, std::uintptr_t userData = 0);
    void step(float dt);

private:
    std::unique_ptr<b2World> world_;
};

}  // namespace engine
