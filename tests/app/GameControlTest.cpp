/*
 * Checks how the root controller stretches an 800x480 design over windows of other shapes, and how
 * start-up puts that root into a scene. A table gives the expected factors for four windows, and
 * startOn resets the director and rebuilds view, scene and root for each row. The last two tests
 * go through the application delegate instead, once with a working root and once with none. The
 * default frame size outlives a test, so the teardown sets it back to 800x480.
 */
#include "app/AppDelegate.h"
#include "app/GameControl.h"
#include "core/PlayerClass.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "support/EngineTest.h"

namespace {

using engine::Size;
using engine::Vec2;

// The scales are the window size over the design size, separately for each axis: 1024x768 gives
// 1024 / 800 = 1.28 and 768 / 480 = 1.6.
struct WindowCase {
    Size window;
    float scaleX;
    float scaleY;
    Vec2 screenPosition;  // where a screen stands in the root
    float uiScale;        // popup scale, clamped to [0.7, 1]
};

// A screen position is half the difference between window and design, so 600x600 gives (600 - 800)
// / 2 = -100 and (600 - 480) / 2 = 60. The popup scales fit scaleX / scaleY after clamping: 1.28 /
// 1.6 = 0.8, while 0.75 / 1.25 = 0.6 is raised to 0.7 and 1.6 / 1.5 is cut to 1.
constexpr WindowCase kWindows[] = {
    {{800, 480}, 1.0f, 1.0f, {0, 0}, 1.0f},
    {{1280, 720}, 1.6f, 1.5f, {240, 120}, 1.0f},
    {{1024, 768}, 1.28f, 1.6f, {112, 144}, 0.8f},
    {{600, 600}, 0.75f, 1.25f, {-100, 60}, 0.7f},
};

class GameControlTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        engine::GLView::setDefaultFrameSize({800, 480});
        EngineTest::TearDown();
    }

    /// The window the host opens, then the root built on it, as at start-up.
    game::GameControl* startOn(Size window) {
        // The order matters: the old scene goes first, the frame size is set before the view that
        // uses it, and the root comes after the view because its scale depends on the window.
        engine::Director::reset();
        engine::GLView::setDefaultFrameSize(window);
        engine::GLView* view = engine::GLView::create(game::AppDelegate::kWindowName);
        director().setOpenGLView(view);
        // The design resolution equals the window, so the view adds no scaling and the whole
        // stretch comes from the root.
        view->setDesignResolutionSize(window.width, window.height, engine::ResolutionPolicy::NoBorder);
        engine::Scene* scene = engine::Scene::create();
        game::GameControl* root = game::GameControl::create();
        scene->addChild(root, 0, 0);
        director().runWithScene(scene);
        return root;
    }
};

// Allows a small error because factors such as 1.28 have no exact float value.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

TEST_F(GameControlTest, ScreenPlacedInTheRootCoversTheWindowInDesignCoordinates) {
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(testing::Message() << c.window.width << "x" << c.window.height);
        game::GameControl* root = startOn(c.window);
        EXPECT_FLOAT_EQ(root->getScaleXRatio(), c.scaleX);
        EXPECT_FLOAT_EQ(root->getScaleYRatio(), c.scaleY);
        EXPECT_FLOAT_EQ(root->getScaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(root->getScaleY(), c.scaleY);
        expectNear(root->designToRoot({0, 0}), c.screenPosition);
        EXPECT_NEAR(root->getPlayer()->uiScale.get(), c.uiScale, 1e-6);
        // The loading screen is the first screen, placed like every screen.
        ASSERT_NE(root->getChildByTag(0), nullptr);
        EXPECT_EQ(root->getChildByTag(0)->getDescription(), "loading");
        expectNear(root->getChildByTag(0)->getPosition(), c.screenPosition);
        // Model 0 is the loading screen, the same number as its child tag.
        EXPECT_EQ(root->getModel(), 0);

        // A plain layer at the same position shows that the placing alone does the work: on
        // 1280x720 its point (800, 480) lands on the window corner (1280, 720).
        engine::Layer* screen = engine::Layer::create();
        screen->setPosition(c.screenPosition);
        root->addChild(screen, 0, 2);
        expectNear(screen->convertToWorldSpace({0, 0}), {0, 0});
        expectNear(screen->convertToWorldSpace({800, 480}), {c.window.width, c.window.height});
        expectNear(screen->convertToWorldSpace({400, 240}), {c.window.width / 2, c.window.height / 2});
        // The way back, as a touch would need it: the window's right edge is design x 800.
        expectNear(screen->convertToNodeSpace({c.window.width, 0}), {800, 0});
    }
}

// On 600x600 the design point (400, 100) becomes (300, 160) in the root. Scaling about the centre
// (300, 300) then gives y = 300 + 1.25 * (160 - 300) = 125, which is 100 * 1.25.
TEST_F(GameControlTest, NodeAddedToTheRootAtItsDesignPointAppearsThereStretched) {
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(testing::Message() << c.window.width << "x" << c.window.height);
        game::GameControl* root = startOn(c.window);
        engine::Node* toast = engine::Node::create();
        toast->setPosition(root->designToRoot({400, 100}));
        root->addChild(toast);
        expectNear(toast->convertToWorldSpace({0, 0}), {400 * c.scaleX, 100 * c.scaleY});
    }
}

TEST_F(GameControlTest, StartUpBuildsOneSceneWithTheScaledRootUnderTagZero) {
    // Set before launching, because the delegate opens the window itself.
    engine::GLView::setDefaultFrameSize({1280, 720});
    game::AppDelegate app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    engine::Scene* scene = director().getRunningScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    // Tag 0 is how the root is found again in the running scene.
    auto* root = dynamic_cast<game::GameControl*>(scene->getChildByTag(0));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(director().getOpenGLView()->getWindowName(), "tolvarenquistade");
    EXPECT_EQ(director().getWinSize(), Size(1280, 720));
    EXPECT_DOUBLE_EQ(director().getAnimationInterval(), 1.0 / 60.0);
    EXPECT_FLOAT_EQ(root->getScaleX(), 1.6f);
    EXPECT_FLOAT_EQ(root->getScaleY(), 1.5f);
}

/// An application whose root cannot be initialised.
class FailingRootApp : public game::AppDelegate {
protected:
    // A null root stands for a failed initialisation and takes the same path through start-up.
    game::GameControl* createRoot() override { return nullptr; }
};

TEST_F(GameControlTest, StartUpWithARootThatFailsToInitialiseAddsNothingAndReportsFailure) {
    FailingRootApp app;
    EXPECT_FALSE(app.applicationDidFinishLaunching());
    EXPECT_EQ(director().getRunningScene(), nullptr);
    runFrames(2);  // nothing runs, nothing is left half made
    EXPECT_EQ(director().getRunningScene(), nullptr);
}

}  // namespace
