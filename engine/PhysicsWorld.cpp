/*
 * Creates a Box2D world and fills it with bodies, passing lengths on unconverted, so callers
 * supply metres. The world owns its bodies: a returned pointer is valid only until that body or
 * the world is destroyed.
 */
#include "engine/PhysicsWorld.h"

#include <array>

namespace engine {

PhysicsWorld::PhysicsWorld() : world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))) {}

b2Body* PhysicsWorld::addEdgeBounds(float right, float top) {
    // A default body definition is static, so the simulation never moves the edges.
    b2BodyDef definition;
    definition.position.Set(0.0f, 0.0f);
    b2Body* body = world_->CreateBody(&definition);
    const std::array<std::array<b2Vec2, 2>, 4> edges{{
        {b2Vec2(0.0f, 0.0f), b2Vec2(0.0f, top)},
        {b2Vec2(right, 0.0f), b2Vec2(right, top)},
        {b2Vec2(0.0f, 0.0f), b2Vec2(right, 0.0f)},
        {b2Vec2(0.0f, top), b2Vec2(right, top)},
    }};
    for (const auto& [from, to] : edges) {
        // CreateFixture copies the shape, so a local one is enough.
        b2EdgeShape shape;
        shape.SetTwoSided(from, to);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.friction = 0.2f;
        fixture.restitution = 0.0f;
        fixture.density = 0.0f;
        body->CreateFixture(&fixture);
    }
    return body;
}

b2Body* PhysicsWorld::addCircle(const b2Vec2& position, float radius, bool isStatic, std::uintptr_t userData) {
    b2BodyDef definition;
    definition.type = isStatic ? b2_staticBody : b2_dynamicBody;
    definition.position = position;
    definition.userData.pointer = userData;
    b2Body* body = world_->CreateBody(&definition);
    b2CircleShape shape;
    shape.m_radius = radius;
    b2FixtureDef fixture;
    fixture.shape = &shape;
    // Box2D gives static bodies no mass, so density matters only for a dynamic circle.
    fixture.density = 1.0f;
    fixture.friction = 0.0f;
    fixture.restitution = 0.0f;
    body->CreateFixture(&fixture);
    return body;
}

void PhysicsWorld::step(float dt) { world_->Step(dt, kVelocityIterations, kPositionIterations); }

}  // namespace engine
