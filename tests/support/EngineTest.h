#pragma once

#include <gtest/gtest.h>

#include "engine/ArmatureDataManager.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/JavaBridge.h"
#include "engine/Random.h"

namespace testsupport {

/// Gives each test a fresh director (800 x 480, 1/60 s, nothing running), a seeded generator,
/// a silent audio engine with an empty record, no armatures and no Java activity.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::reset();
        engine::Random::clearScript();
        engine::Random::seed(1);
        resetMedia();
    }
    void TearDown() override {
        engine::Director::reset();
        resetMedia();
    }

    engine::Director& director() { return *engine::Director::getInstance(); }
    /// Runs `frames` frames of 1/60 s.
    void runFrames(int frames, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) director().tick(dt);
    }

private:
    static void resetMedia() {
        engine::AudioEngine::reset();
        engine::ArmatureDataManager::destroyInstance();
        engine::JavaBridge::reset();
    }
};

}  // namespace testsupport
