#pragma once

#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/Random.h"

namespace testsupport {

/// Gives each test a fresh director (800 x 480, 1/60 s, nothing running) and a seeded generator.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::reset();
        engine::Random::clearScript();
        engine::Random::seed(1);
    }
    void TearDown() override { engine::Director::reset(); }

    engine::Director& director() { return *engine::Director::getInstance(); }
    /// Runs `frames` frames of 1/60 s.
    void runFrames(int frames, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) director().tick(dt);
    }
};

}  // namespace testsupport
