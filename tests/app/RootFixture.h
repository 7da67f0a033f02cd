#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/AppDelegate.h"
#include "app/GameControl.h"
#include "core/PlayerClass.h"
#include "engine/BMFontCache.h"
#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UserDefault.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace roottest {

/// The game as the host starts it: a fresh writable folder, the built assets (our frame
/// lists, fonts, stand-ins and the static data that datatool builds), and the root
/// controller on a window of the test's choosing. Ending the test ends the engine, so the
/// root's exit save runs while the folder is still there.
class RootFixture : public testsupport::EngineTest {
protected:
    /// Frames the loading screen takes to hand over: its steps, 11 bar moves and the fade.
    static constexpr int kLoadingFrames = 300;

    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_FALSE(temp_.path().empty());
        std::filesystem::create_directories(folder() / "data");
        files()->setWritablePath((folder() / "data").string());
        files()->setAssetsPath(builtAssets());
        engine::UserDefault::destroyInstance();
        clearCaches();
    }

    void TearDown() override {
        EngineTest::TearDown();
        clearCaches();
        engine::GLView::setDefaultFrameSize({800, 480});
        engine::UserDefault::destroyInstance();
        engine::Clock::useWallTime();
        files()->setWritablePath("");
        files()->setAssetsPath("");
    }

    static engine::FileUtils* files() { return engine::FileUtils::getInstance(); }
    static std::string builtAssets() { return std::string(GAME_BINARY_DIR) + "/assets"; }
    std::string writable(const std::string& name) const { return files()->getWritablePath() + name; }
    std::filesystem::path folder() const { return temp_.path(); }

    /// Starts the game on a window of that size, as the host does.
    game::GameControl* start(engine::Size window = {800, 480}) {
        engine::GLView::setDefaultFrameSize(window);
        game::AppDelegate app;
        EXPECT_TRUE(app.applicationDidFinishLaunching());
        return root();
    }
    /// Starts the game and lets the loading screen hand over to the title menu.
    game::GameControl* startAndLoad(engine::Size window = {800, 480}) {
        game::GameControl* started = start(window);
        runFrames(kLoadingFrames);
        return started;
    }
    game::GameControl* root() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        return scene ? dynamic_cast<game::GameControl*>(scene->getChildByTag(0)) : nullptr;
    }
    game::PlayerClass& player() const { return *root()->getPlayer(); }

    /// A private copy of the built assets, for tests that damage one of them.
    std::string copyAssets() const {
        const std::filesystem::path copy = folder() / "assets";
        std::filesystem::copy(builtAssets(), copy, std::filesystem::copy_options::recursive);
        return copy.string();
    }
    static std::string readFile(const std::filesystem::path& path) { return testsupport::readFile(path); }
    static void writeFile(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

private:
    static void clearCaches() {
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::BMFontCache::getInstance()->clear();
    }

    const testsupport::TempFolder temp_{"root"};
};

}  // namespace roottest
