/*
 * Checks which window points a ClippingNode hides, and how its stencil lives along with it. The
 * fixture builds scene, holder, clip and stencil at known offsets, so the tests can ask clipsOut
 * about points in window coordinates after scaling, inverting or removing the stencil. The stencil
 * is not an ordinary child, so further tests check that it starts, runs actions and stops together
 * with the clip.
 */
#include <string>

#include "engine/ActionInterval.h"
#include "engine/ClippingNode.h"
#include "engine/SceneDump.h"
#include "engine/Sprite.h"
#include "support/VisualsTest.h"

namespace {

using engine::ClippingNode;
using engine::Node;
using engine::Sprite;
using engine::Vec2;

class ClippingNodeTest : public testsupport::VisualsTest {
protected:
    void SetUp() override {
        VisualsTest::SetUp();
        // Must come before the sprites are created, since they look up their frames by name.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(fixture("atlas.plist"));
        Node* holder = Node::create();
        holder->setPosition(100, 100);
        scene()->addChild(holder);
        // A fill-bar stencil: 120 x 48, growing rightward from its left edge at x -60.
        stencil_ = Sprite::createWithSpriteFrameName("panel.png");
        stencil_->setAnchorPoint(Vec2(0.0f, 0.5f));
        stencil_->setPosition(-60, 0);
        clip_ = ClippingNode::create(stencil_);
        // The offsets add up to the stencil's window box: the left edge is 100 + 50 - 60 = 90 and
        // the middle height 100 + 20 = 120, so 120 x 48 covers x 90..210 and y 96..144.
        clip_->setPosition(50, 20);
        holder->addChild(clip_, 10);
    }

    Sprite* stencil_ = nullptr;
    ClippingNode* clip_ = nullptr;
};

TEST_F(ClippingNodeTest, PointsOutsideTheStencilBoxAreClippedOut) {
    // The stencil covers x 90..210, y 96..144 of the window.
    const struct {
        Vec2 point;
        bool clipped;
    } cases[] = {
        {{150, 120}, false}, {{90, 96}, false}, {{210, 144}, false},
        {{89, 120}, true},   {{211, 120}, true}, {{150, 95}, true}, {{150, 145}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        // Points exactly on the edge, such as (90, 96) and (210, 144), count as inside.
        EXPECT_EQ(clip_->clipsOut(c.point), c.clipped);
        clip_->setInverted(true);
        EXPECT_EQ(clip_->clipsOut(c.point), !c.clipped);
        clip_->setInverted(false);
    }
}

TEST_F(ClippingNodeTest, StencilTransformsMoveTheVisibleArea) {
    // The anchor is on the left edge, so that edge stays at 90 and the width shrinks to 120 * 0.5
    // = 60.
    stencil_->setScaleX(0.5f);  // now x 90..150
    EXPECT_FALSE(clip_->clipsOut({140, 120}));
    EXPECT_TRUE(clip_->clipsOut({160, 120}));
    EXPECT_TRUE(clip_->clipsOut({190, 140}));
    // The left edge goes from 10 left of the holder to 20 left of it, and the middle height from
    // 20 above to 40 above, with 48 on either side.
    clip_->getParent()->setScale(2.0f);  // about the holder's origin (100, 100): now x 80..200, y 92..188
    EXPECT_FALSE(clip_->clipsOut({190, 140}));
    EXPECT_TRUE(clip_->clipsOut({210, 140}));
    EXPECT_TRUE(clip_->clipsOut({190, 190}));
}

TEST_F(ClippingNodeTest, WithoutAStencilNothingIsClipped) {
    clip_->setStencil(nullptr);
    EXPECT_FALSE(clip_->clipsOut({-1000, 5000}));
    // Inverting does not turn "nothing clipped" into "everything clipped" when there is no
    // stencil.
    clip_->setInverted(true);
    EXPECT_FALSE(clip_->clipsOut({150, 120}));
}

TEST_F(ClippingNodeTest, ActionsOnTheStencilRunWhileTheClipIsOnScreen) {
    stencil_->runAction(engine::ScaleTo::create(0.5f, 0.25f, 1.0f));
    runFrames(30);
    EXPECT_FLOAT_EQ(stencil_->getScaleX(), 0.25f);

    // Taken off screen with cleanup, the stencil's actions stop too.
    stencil_->runAction(engine::ScaleTo::create(0.5f, 1.0f, 1.0f));
    // Removal drops the parent's hold on the clip; this reference keeps it and its stencil alive
    // for the checks below.
    const engine::RefPtr<ClippingNode> kept = clip_;
    clip_->removeFromParent();
    runFrames(30);
    // Still the value from the first action: the second was stopped before it could move the scale
    // towards 1.
    EXPECT_FLOAT_EQ(stencil_->getScaleX(), 0.25f);
    EXPECT_EQ(stencil_->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(stencil_->isRunning());
}

TEST_F(ClippingNodeTest, StencilSetWhileOnScreenStartsRunning) {
    Sprite* other = Sprite::createWithSpriteFrameName("hero1.png");
    clip_->setStencil(other);
    EXPECT_TRUE(other->isRunning());
    EXPECT_FALSE(stencil_->isRunning());
}

TEST_F(ClippingNodeTest, DumpDescribesTheStencil) {
    clip_->setAlphaThreshold(0.0f);
    stencil_->setScaleX(0.5f);
    std::string line;
    clip_->appendDumpAttributes(line);
    EXPECT_EQ(line, " alphaThreshold=0 stencil=[Sprite pos=(-60,0) scale=(0.5,1) frame=\"panel.png\"]");
}

}  // namespace
