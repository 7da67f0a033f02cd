#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "support/EngineTest.h"

namespace {

class SchedulerTest : public testsupport::EngineTest {
protected:
    engine::Scene* startScene() {
        engine::Scene* scene = engine::Scene::create();
        director().runWithScene(scene);
        return scene;
    }
};

TEST_F(SchedulerTest, SixtyFramesOfOneSixtiethFireOneSecondTimerExactlyOnce) {
    engine::Scene* scene = startScene();
    std::vector<unsigned long> firedOnFrames;
    scene->schedule([&](float) { firedOnFrames.push_back(director().getTotalFrames()); }, 1.0f, "tick");
    runFrames(59);
    EXPECT_TRUE(firedOnFrames.empty());
    runFrames(1);
    ASSERT_EQ(firedOnFrames.size(), 1u);
    EXPECT_EQ(firedOnFrames[0], 60u);
    runFrames(60);
    EXPECT_EQ(firedOnFrames.size(), 2u);
}

}  // namespace
