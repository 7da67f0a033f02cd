/*
 * Builds stretchable panels from atlas frames or image files and checks how three sizes relate:
 * the image's own size, the cap insets taken from it, and the content size the caller may
 * override. The fixture loads the atlas first, because panels look their frames up by name in the
 * shared frame cache. Missing images are covered too.
 */
#include <string>

#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "support/VisualsTest.h"

namespace {

using engine::Rect;
using engine::Scale9Sprite;
using engine::Size;

class Scale9SpriteTest : public testsupport::VisualsTest {
protected:
    void SetUp() override {
        VisualsTest::SetUp();
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(fixture("atlas.plist"));
    }
};

TEST_F(Scale9SpriteTest, StartsAtTheImageSizeAndStretchesToTheSizeGiven) {
    Scale9Sprite* panel = Scale9Sprite::createWithSpriteFrameName("panel.png");
    EXPECT_EQ(panel->getContentSize(), Size(120, 48));
    // The image is 120 by 48, so a third is 40 by 16, which serves as both the origin and the size
    // of the centre.
    EXPECT_EQ(panel->getCapInsets(), Rect(40, 16, 40, 16));  // middle third when none given
    panel->setPreferredSize(Size(200, 32));
    EXPECT_EQ(panel->getContentSize(), Size(200, 32));
    EXPECT_EQ(panel->getOriginalSize(), Size(120, 48));

    // A new image keeps the size already given.
    panel->setSpriteFrame("hero1.png");
    EXPECT_EQ(panel->getContentSize(), Size(200, 32));
    EXPECT_EQ(panel->getOriginalSize(), Size(40, 60));
}

TEST_F(Scale9SpriteTest, KeepsCapInsetsThatAreGiven) {
    const Scale9Sprite* panel = Scale9Sprite::createWithSpriteFrameName("panel.png", Rect(5, 5, 110, 38));
    EXPECT_EQ(panel->getCapInsets(), Rect(5, 5, 110, 38));
}

TEST_F(Scale9SpriteTest, MissingImageStillMakesASizablePanel) {
    // Both factories, by frame name and by file, must fall back alike: a fixed placeholder size,
    // one log line and a panel that can still be resized.
    for (const bool byFrame : {true, false}) {
        SCOPED_TRACE(byFrame);
        engine::LogCapture log;
        Scale9Sprite* panel = byFrame ? Scale9Sprite::createWithSpriteFrameName("mvtxt.png")
                                      : Scale9Sprite::create(fixture("mvtxt.png"));
        EXPECT_EQ(panel->getContentSize(), engine::Sprite::kMissingSize);
        EXPECT_EQ(log.lines().size(), 1u);
        panel->setContentSize(Size(200, 32));
        std::string line;
        // The dump must keep the name that failed to load, next to the size set afterwards.
        panel->appendDumpAttributes(line);
        EXPECT_NE(line.find(" size=(200,32)"), std::string::npos) << line;
        EXPECT_NE(line.find("mvtxt.png"), std::string::npos) << line;
    }
}

}  // namespace
