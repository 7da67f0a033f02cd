// The fill bar: its stencil placement, clamping and animation.
#include "WidgetHost.h"
#include "core/RuneClass.h"

namespace {

class RuneClassTest : public widgettest::WidgetTest {
protected:
    /// The loading screen's bar (448 x 28 frames) with the given orientation.
    game::RuneClass* makeBar(int orientation) {
        game::RuneClass* bar = game::RuneClass::create();
        bar->setPro(0, "logoload1.png", "logoload2.png", "logoload2.png", 448, 28, 400, 80, orientation);
        host_->addChild(bar);
        return bar;
    }
    // Loads the frame sheet after the base setup and before a bar is made. A fatal failure here
    // makes GoogleTest skip the test body.
    void SetUp() override {
        WidgetTest::SetUp();
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("logo/logo.plist"));
    }
    /// The scale along the axis the orientation fills.
    static float fill(const game::RuneClass& bar) {
        return bar.getOrientation() == game::RuneClass::kUpward ? bar.getStencil()->getScaleY()
                                                                 : bar.getStencil()->getScaleX();
    }
    // The scale of the other axis, which has to stay at 1 whatever the value is.
    static float across(const game::RuneClass& bar) {
        return bar.getOrientation() == game::RuneClass::kUpward ? bar.getStencil()->getScaleX()
                                                                 : bar.getStencil()->getScaleY();
    }
};

// The clipper sits at (224, 14), the middle of the 448 x 28 bar, so stencil positions count from
// the centre: y = -14 is the bottom edge, x = -224 the left and x = 224 the right one. The anchor
// lies on the same edge, which keeps that edge still while the stencil is scaled. Orientation 7
// shows what a number outside 0 to 2 gives: a centred stencil.
TEST_F(RuneClassTest, TheStencilStartsAtTheEdgeItGrowsFrom) {
    struct PlacementCase {
        int orientation;
        engine::Vec2 anchor;
        engine::Vec2 position;
    };
    constexpr PlacementCase kPlacements[] = {
        {0, {0.5f, 0.0f}, {0, -14}},
        {1, {0.0f, 0.5f}, {-224, 0}},
        {2, {1.0f, 0.5f}, {224, 0}},
        {7, {0.5f, 0.5f}, {0, 0}},
    };
    for (const PlacementCase& c : kPlacements) {
        SCOPED_TRACE(c.orientation);
        game::RuneClass* bar = makeBar(c.orientation);
        EXPECT_EQ(bar->getContentSize(), engine::Size(448, 28));
        EXPECT_EQ(bar->getPosition(), engine::Vec2(400, 80));
        EXPECT_EQ(bar->getStencil()->getAnchorPoint(), c.anchor);
        EXPECT_EQ(bar->getStencil()->getPosition(), c.position);
        EXPECT_EQ(bar->getClipper()->getPosition(), engine::Vec2(224, 14));
        EXPECT_EQ(bar->getClipper()->getLocalZOrder(), 10);
        EXPECT_FALSE(bar->getClipper()->isInverted());
        // A new bar shows full.
        EXPECT_FLOAT_EQ(bar->getStencil()->getScaleX(), 1.0f);
        EXPECT_FLOAT_EQ(bar->getStencil()->getScaleY(), 1.0f);
    }
}

// The fraction is the stored value over the maximum of 200: 50 gives 0.25 and 150 gives 0.75. 250
// is stored as 200 and -5 as 0, so the scale stays between 0 and 1.
TEST_F(RuneClassTest, ValuesAreClampedAndFillOnlyTheirAxis) {
    struct ValueCase {
        int orientation;
        int value;
        int stored;
        float fraction;
    };
    constexpr ValueCase kValues[] = {
        {1, 50, 50, 0.25f}, {1, 250, 200, 1.0f}, {1, -5, 0, 0.0f}, {0, 150, 150, 0.75f}, {2, 20, 20, 0.1f},
    };
    for (const ValueCase& c : kValues) {
        SCOPED_TRACE(testing::Message() << "orientation " << c.orientation << " value " << c.value);
        game::RuneClass* bar = makeBar(c.orientation);
        // The maximum comes first, because setValue() clamps against it; with no maximum set the
        // value is stored unclamped.
        bar->setMax(200);
        bar->setValue(c.value);
        EXPECT_EQ(bar->getValue(), c.stored);
        runFrames(30);  // the 0.5 s animation is over
        EXPECT_FLOAT_EQ(fill(*bar), c.fraction);
        EXPECT_FLOAT_EQ(across(*bar), 1.0f);
        EXPECT_EQ(bar->getStencil()->getNumberOfRunningActions(), 0u);
    }
}

// Without setMax() there is no range to clamp to and no fraction to scale by, so -40 is stored as
// it is and the stencil keeps its full scale.
TEST_F(RuneClassTest, WithoutAMaxTheValueIsKeptAsGivenAndNothingMoves) {
    game::RuneClass* bar = makeBar(1);
    bar->setValue(-40);
    EXPECT_EQ(bar->getValue(), -40);
    runFrames(30);
    EXPECT_FLOAT_EQ(bar->getStencil()->getScaleX(), 1.0f);
    EXPECT_EQ(bar->getStencil()->getNumberOfRunningActions(), 0u);
}

TEST_F(RuneClassTest, ASecondValueTakesOverFromWhereTheFirstGotTo) {
    game::RuneClass* bar = makeBar(1);
    bar->setMax(100);
    // A new bar already shows full, so setting 100 of 100 would start no animation. Emptying it
    // first gives the animation the whole way to go.
    bar->setEmpty();
    bar->setValue(100);
    runFrames(15);  // halfway toward full
    const float reached = bar->getStencil()->getScaleX();
    EXPECT_NEAR(reached, 0.5f, 0.02f);
    bar->setValue(0);
    runFrames(1);
    EXPECT_LT(bar->getStencil()->getScaleX(), reached);
    // One action, not two: the second value replaces the running animation. Were both left
    // running, they would pull the same scale in opposite directions.
    EXPECT_EQ(bar->getStencil()->getNumberOfRunningActions(), 1u);
    // The second animation has its own full duration, counted from the second setValue(), so the
    // 15 frames already spent do not shorten it.
    runFrames(30);
    EXPECT_FLOAT_EQ(bar->getStencil()->getScaleX(), 0.0f);
}

TEST_F(RuneClassTest, EmptyingZeroesTheFillAxisAtOnce) {
    for (const int orientation : {0, 1, 2}) {
        SCOPED_TRACE(orientation);
        game::RuneClass* bar = makeBar(orientation);
        bar->setMax(10);
        bar->setValue(10);
        // No frame is run before the checks, so the scale must be set directly and not through an
        // animation.
        bar->setEmpty();
        EXPECT_FLOAT_EQ(fill(*bar), 0.0f);
        EXPECT_FLOAT_EQ(across(*bar), 1.0f);
        EXPECT_EQ(bar->getStencil()->getNumberOfRunningActions(), 0u);
    }
}

// What decides is the scale the stencil shows, not the value stored last. Setting 40 twice
// restarts the animation while the bar is still moving, but does nothing once the scale has
// reached 40 / 100 = 0.4.
TEST_F(RuneClassTest, AValueTheBarAlreadyShowsStartsNothingAndAChangeStillAnimates) {
    for (const int orientation : {0, 1}) {
        SCOPED_TRACE(orientation);
        game::RuneClass* bar = makeBar(orientation);
        bar->setMax(100);
        bar->setValue(250);  // clamped to the full bar it already shows
        EXPECT_EQ(bar->getStencil()->getNumberOfRunningActions(), 0u);
        EXPECT_FLOAT_EQ(fill(*bar), 1.0f);
        bar->setValue(40);
        EXPECT_EQ(bar->getStencil()->getNumberOfRunningActions(), 1u);
        runFrames(1);
        bar->setValue(40);  // still on its way: the animation starts again from here
        runFrames(30);
        EXPECT_FLOAT_EQ(fill(*bar), 0.4f);
        bar->setValue(40);
        EXPECT_EQ(bar->getStencil()->getNumberOfRunningActions(), 0u);
        EXPECT_FLOAT_EQ(across(*bar), 1.0f);
    }
}

}  // namespace
