#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/BMFontCache.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace testsupport {

/// A running scene, empty sprite-frame and font caches, and a scratch folder for files
/// a test writes itself. Fixture files live in tests/fixtures/visuals.
class VisualsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::BMFontCache::getInstance()->clear();
        ASSERT_FALSE(scratch_.path().empty());
        scene_ = engine::Scene::create();
        director().runWithScene(scene_);
    }
    void TearDown() override {
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::BMFontCache::getInstance()->clear();
        EngineTest::TearDown();
    }

    static std::string fixture(const std::string& name) {
        return std::string(GAME_SOURCE_DIR) + "/tests/fixtures/visuals/" + name;
    }
    /// Writes `bytes` to a file of the scratch folder and returns its absolute path.
    std::string writeScratch(const std::string& name, const std::string& bytes) const {
        return scratch_.write(name, bytes);
    }
    engine::Scene* scene() const { return scene_; }

private:
    const TempFolder scratch_{"visuals"};
    engine::Scene* scene_ = nullptr;
};

}  // namespace testsupport
