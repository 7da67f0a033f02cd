#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/BMFontCache.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "support/EngineTest.h"

namespace testsupport {

/// A running scene, empty sprite-frame and font caches, and a scratch folder for files
/// a test writes itself. Fixture files live in tests/fixtures/visuals.
class VisualsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::BMFontCache::getInstance()->clear();
        std::string pattern = (std::filesystem::temp_directory_path() / "visuals-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        scratch_ = pattern;
        scene_ = engine::Scene::create();
        director().runWithScene(scene_);
    }
    void TearDown() override {
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::BMFontCache::getInstance()->clear();
        EngineTest::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(scratch_, ignored);
    }

    static std::string fixture(const std::string& name) {
        return std::string(GAME_SOURCE_DIR) + "/tests/fixtures/visuals/" + name;
    }
    /// Writes `bytes` to a file of the scratch folder and returns its absolute path.
    std::string writeScratch(const std::string& name, const std::string& bytes) const {
        const std::string path = scratch_ + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    engine::Scene* scene() const { return scene_; }

private:
    std::string scratch_;
    engine::Scene* scene_ = nullptr;
};

}  // namespace testsupport
