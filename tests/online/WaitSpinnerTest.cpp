/*
 * Shows a WaitSpinner on the root of a running scene and checks its place, its turning over time
 * and its removal.
 */
#include "online/WaitSpinner.h"

#include "engine/Layer.h"
#include "engine/Scene.h"
#include "support/EngineTest.h"

namespace {

using game::WaitSpinner;

class WaitSpinnerTest : public testsupport::EngineTest {
protected:
    engine::Layer* startRoot() {
        engine::Scene* scene = engine::Scene::create();
        engine::Layer* root = engine::Layer::create();
        scene->addChild(root, 0, 0);
        director().runWithScene(scene);
        return root;
    }
};

TEST_F(WaitSpinnerTest, TurnsAQuarterEveryEightTenthsOfASecondAndIsNeverShownTwice) {
    engine::Layer* root = startRoot();
    WaitSpinner::show(*root, 0.7f);
    WaitSpinner::show(*root, 0.7f);
    // The second show finds the spinner already there and adds nothing.
    ASSERT_EQ(root->getChildrenCount(), 1u);
    engine::Node* spinner = root->getChildByTag(WaitSpinner::kTag);
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->getPosition(), engine::Vec2(400, 240));
    EXPECT_FLOAT_EQ(spinner->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(spinner->getScaleY(), 0.7f);
    // 48 frames of 1/60 s make 0.8 s, one quarter turn. The second batch shows that the angle goes
    // on to 180 and does not start over.
    runFrames(48);
    EXPECT_NEAR(spinner->getRotation(), 90.0f, 0.01f);
    runFrames(48);
    EXPECT_NEAR(spinner->getRotation(), 180.0f, 0.01f);
    WaitSpinner::remove(*root);
    EXPECT_FALSE(WaitSpinner::isShown(*root));
}

}  // namespace
