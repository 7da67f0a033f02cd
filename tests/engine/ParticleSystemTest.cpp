/*
 * Runs particle systems frame by frame and checks how many particles are alive, when emission
 * stops and that rain leaves the game's random numbers alone. Expected counts follow from rate,
 * life, duration and total, with 60 frames to a second.
 */
#include <string>

#include "engine/ParticleRain.h"
#include "engine/Random.h"
#include "engine/RefPtr.h"
#include "engine/SceneDump.h"
#include "support/VisualsTest.h"

namespace {

using engine::ParticleRain;
using engine::ParticleSystem;

using ParticleSystemTest = testsupport::VisualsTest;

TEST_F(ParticleSystemTest, RainCoversTheTopEdgeAndNeverEnds) {
    const ParticleRain* rain = ParticleRain::create();
    // With a spread of 400 either side of x = 400, drops start anywhere from 0 to 800 along the
    // top and at no other height.
    EXPECT_EQ(rain->getPosition(), engine::Vec2(400, 480));
    EXPECT_EQ(rain->getPosVar(), engine::Vec2(400, 0));
    EXPECT_EQ(rain->getDuration(), ParticleSystem::kDurationInfinity);
    EXPECT_FLOAT_EQ(rain->getEmissionRate(), ParticleRain::kTotalParticles / ParticleRain::kLife);
    EXPECT_TRUE(rain->isActive());
}

TEST_F(ParticleSystemTest, EmitsOnlyWhileOnScreenAndUpToItsTotal) {
    // The handle keeps the system alive through the first 60 frames, when no parent holds it.
    const engine::RefPtr<ParticleSystem> system = ParticleSystem::create(50);
    system->setEmissionRate(30);
    system->setLife(2);
    runFrames(60);
    EXPECT_EQ(system->getParticleCount(), 0u);  // not in a running scene

    scene()->addChild(system.get());
    runFrames(60);
    EXPECT_NEAR(static_cast<double>(system->getParticleCount()), 30.0, 1.0);
    runFrames(120);
    EXPECT_EQ(system->getParticleCount(), 50u);  // 60 would be alive, the total caps it
}

TEST_F(ParticleSystemTest, StoppedSystemRunsOutAndResetStartsAfresh) {
    ParticleSystem* system = ParticleSystem::create(100);
    system->setEmissionRate(20);
    system->setLife(1);
    scene()->addChild(system);
    runFrames(30);
    EXPECT_GT(system->getParticleCount(), 0u);
    system->stopSystem();
    EXPECT_FALSE(system->isActive());
    // Particles live one second, so 61 frames after the stop even the youngest has run out.
    runFrames(61);
    EXPECT_EQ(system->getParticleCount(), 0u);
    EXPECT_NE(engine::dumpTree(system).find("active=0"), std::string::npos);

    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    runFrames(30);
    EXPECT_GT(system->getParticleCount(), 0u);
}

// Half a second at 60 a second emits about 30. The life of 10 seconds and the total of 1000 keep
// expiry and the cap out of the count.
TEST_F(ParticleSystemTest, FiniteSystemStopsEmittingAfterItsDuration) {
    ParticleSystem* system = ParticleSystem::create(1000);
    system->setEmissionRate(60);
    system->setLife(10);
    system->setDuration(0.5f);
    scene()->addChild(system);
    runFrames(60);
    EXPECT_FALSE(system->isActive());
    EXPECT_NEAR(static_cast<double>(system->getParticleCount()), 30.0, 1.0);
}

// The same seed gives the same first number. If rain drew even one number from this generator, the
// value read after 120 frames would come from further along the sequence.
TEST_F(ParticleSystemTest, RainLeavesTheGameRandomSequenceAlone) {
    engine::Random::seed(7);
    const int expected = engine::Random::next();
    engine::Random::seed(7);
    scene()->addChild(ParticleRain::create());
    runFrames(120);
    EXPECT_EQ(engine::Random::next(), expected);
}

}  // namespace
