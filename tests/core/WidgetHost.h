#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "screens/common/HostScreen.h"
#include "support/VisualsTest.h"

namespace widgettest {

/// A host screen that writes down the reports it receives and answers texts "text <id>".
class RecordingHost : public game::HostScreen {
public:
    static RecordingHost* create() { return engine::createAutoreleased<RecordingHost>(); }

    void actionDelegate(int code, int a, int b, int c) override { reports.push_back({code, a, b, c}); }
    const std::string& getText(int id) override {
        auto [it, inserted] = texts_.try_emplace(id, "text " + std::to_string(id));
        return it->second;
    }
    std::string getDescription() const override { return "RecordingHost"; }

    std::vector<std::array<int, 4>> reports;

private:
    std::map<int, std::string> texts_;
};

/// A running scene with the host screen in it and the built frame lists and fonts.
class WidgetTest : public testsupport::VisualsTest {
protected:
    void SetUp() override {
        VisualsTest::SetUp();
        engine::FileUtils::getInstance()->setAssetsPath(std::string(GAME_BINARY_DIR) + "/assets");
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("component/main.plist"));
        host_ = RecordingHost::create();
        scene()->addChild(host_);
    }
    void TearDown() override {
        VisualsTest::TearDown();
        engine::FileUtils::getInstance()->setAssetsPath("");
    }

    /// The window point at the centre of a node.
    static engine::Vec2 centreOf(const engine::Node& node) {
        const engine::Size& size = node.getContentSize();
        return node.convertToWorldSpace({size.width / 2, size.height / 2});
    }

    RecordingHost* host_ = nullptr;
};

}  // namespace widgettest
