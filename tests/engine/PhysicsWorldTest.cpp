/*
 * Runs a real PhysicsWorld through Box2D and reads the results back from the bodies it returns.
 * One test inspects the static boundary and the gravity vector. The other pushes a circle into a
 * wall, steps the world and checks where the moving and resting bodies end up.
 */
#include <gtest/gtest.h>

#include "engine/PhysicsWorld.h"

namespace {

using engine::PhysicsWorld;

TEST(PhysicsWorldTest, BoundsAreFourEdgesOnOneStaticBody) {
    PhysicsWorld physics;
    b2Body* bounds = physics.addEdgeBounds(31.0f, 18.0f);
    EXPECT_EQ(bounds->GetType(), b2_staticBody);
    int edges = 0;
    for (const b2Fixture* fixture = bounds->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        EXPECT_EQ(fixture->GetType(), b2Shape::e_edge);
        EXPECT_FLOAT_EQ(fixture->GetFriction(), 0.2f);
        EXPECT_FLOAT_EQ(fixture->GetRestitution(), 0.0f);
        ++edges;
    }
    EXPECT_EQ(edges, 4);
    EXPECT_EQ(physics.getWorld().GetGravity(), b2Vec2(0.0f, 0.0f));
}

TEST(PhysicsWorldTest, CircleDrivenIntoAnEdgeStopsThereWithoutFalling) {
    PhysicsWorld physics;
    physics.addEdgeBounds(10.0f, 10.0f);
    b2Body* mover = physics.addCircle(b2Vec2(5.0f, 5.0f), 0.5f, false, 42);
    b2Body* resting = physics.addCircle(b2Vec2(8.0f, 8.0f), 0.5f, false);
    mover->ApplyLinearImpulse(b2Vec2(-3.0f, 0.0f), mover->GetPosition(), true);
    // At density 1 a circle of radius 0.5 has mass of about 0.785, so the impulse gives about 3.8
    // units per second. The 4.5 units to the wall take about 1.2 of the 4.95 simulated seconds.
    for (int frame = 0; frame < 300; ++frame) physics.step(0.0165f);

    EXPECT_NEAR(mover->GetPosition().x, 0.5f, 0.05f) << "the left edge holds it";
    EXPECT_NEAR(mover->GetPosition().y, 5.0f, 1e-4f) << "no gravity";
    EXPECT_EQ(mover->GetUserData().pointer, 42u);
    EXPECT_EQ(resting->GetPosition(), b2Vec2(8.0f, 8.0f));
    EXPECT_EQ(mover->GetFixtureList()->GetShape()->GetType(), b2Shape::e_circle);
    EXPECT_FLOAT_EQ(mover->GetFixtureList()->GetDensity(), 1.0f);
}

}  // namespace
