// What the screen check takes for a line cut or covered: a clip that hides part of it,
// except the edge of a list that scrolls on; anything drawn over it, except rain.
#include "render/ScreenReader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ClippingNode.h"
#include "engine/Label.h"
#include "engine/ParticleRain.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "render/PlaceholderColor.h"
#include "support/RenderFixture.h"

namespace {

using engine::Vec2;

// Builds small scenes around a single label and checks what the screen reader reports for it:
// pixels clipped away, glyph pixels still showing, and contrast with what lies behind. Each test
// places the label with a clip, a cover, rain or a panel, has a fresh reader read the scene, and
// compares the resulting text reading. Covers and panels are frames registered in the sprite frame
// cache by hand, so their sizes are set in the test.
class ScreenReaderTest : public rendertest::RenderFixture {
protected:
    static engine::Label* line(const std::string& text, float fontSize) {
        return engine::Label::createWithSystemFont(text, "Arial", fontSize, engine::TextHAlignment::Left);
    }
    /// The reading of the one line on the screen.
    render::TextReading readLine() {
        // Requires exactly one line in the scene. With none, the failure is recorded and a default
        // reading returned, because front() on an empty vector is undefined.
        render::ScreenReader reader(kWidth, kHeight);
        const render::ScreenReading reading = reader.read(scene());
        EXPECT_EQ(reading.texts.size(), 1u);
        return reading.texts.empty() ? render::TextReading{} : reading.texts.front();
    }
};

TEST_F(ScreenReaderTest, TellsARowRunningOutOfItsListFromALineCutByAClip) {
    struct Case {
        const char* name;
        /// Puts the line into a 200 x 50 window at (100, 100), across its lower edge.
        std::function<engine::Node*(engine::Label* text)> wrap;
        // Expected flag: true only where the content continues past the window edge that cuts the
        // line.
        bool scrolledOut;
    };
    // A list of `height` whose top is at the top of the window, the line on the window's lower edge.
    const auto list = [](float height) {
        // Height is captured by value because the returned function runs after this call has
        // ended. For a list of 300 the offset is -250 and the line sits at 250, which lands on the
        // window's lower edge; for a list of 50 the offset is 0 and the line sits at 0, the same
        // place on screen.
        return [height](engine::Label* text) -> engine::Node* {
            engine::ScrollView* view = engine::ScrollView::create({200, 50});
            view->setPosition(100, 100);
            view->setContainerSize({200, height});
            view->setContentOffset({0, 50 - height});
            text->setPosition(100, height - 50);
            view->getContainer()->addChild(text);
            return view;
        };
    };
    const Case cases[] = {
        {"list going on below its window", list(300), true},
        {"list ending with its window", list(50), false},
        {"clipping node",
         [](engine::Label* text) {
             // The same window as the lists use, but with no content to scroll. The clipping node
             // stays at the origin, so the line's y of 100 is the window's lower edge.
             engine::Node* stencil = engine::Node::create();
             stencil->setContentSize({200, 50});
             stencil->setPosition(100, 100);
             engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
             text->setPosition(200, 100);
             clip->addChild(text);
             return static_cast<engine::Node*>(clip);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene()->removeAllChildren();
        scene()->addChild(c.wrap(line("Sinh lực", 20)));
        const render::TextReading reading = readLine();
        // The line must lose pixels in each case, so the flag alone tells a list row from a cut
        // line.
        EXPECT_GT(reading.clippedPixels, 0);
        EXPECT_EQ(reading.scrolledOut, c.scrolledOut);
    }
}

TEST_F(ScreenReaderTest, CountsAPictureOverALineAsCoveringItButNotRainFallingOnIt) {
    engine::Label* text = line("Mưa rơi trên dòng chữ này", 40);
    text->setPosition(400, 240);
    scene()->addChild(text);
    engine::ParticleRain* rain = engine::ParticleRain::create();
    scene()->addChild(rain);
    // Gives the rain time to spread drops over the line before anything is read.
    runFrames(240);

    // No frames run between the two readings, so the drops don't move and the rain's visibility is
    // the only difference. Two readers are needed because both canvases are compared below.
    rain->setVisible(false);
    render::ScreenReader dry(kWidth, kHeight);
    dry.read(scene());
    rain->setVisible(true);
    render::ScreenReader wetReader(kWidth, kHeight);
    const render::ScreenReading reading = wetReader.read(scene());
    ASSERT_EQ(reading.texts.size(), 1u);
    const render::TextReading& wet = reading.texts.front();
    ASSERT_GT(wet.glyphPixels, 0);
    EXPECT_EQ(wet.shownPixels, wet.glyphPixels);
    // The drops did fall on it.
    int wetPixels = 0;
    // Without at least one changed pixel inside the line's ink box, the equality above would prove
    // nothing about rain.
    for (int y = wet.ink.y; y < wet.ink.y + wet.ink.h; ++y)
        for (int x = wet.ink.x; x < wet.ink.x + wet.ink.w; ++x)
            if (!(dry.canvas().pixelAt(x, y) == wetReader.canvas().pixelAt(x, y))) ++wetPixels;
    EXPECT_GT(wetPixels, 0);

    // Hidden so that any loss of shown pixels comes from the cover alone.
    rain->setVisible(false);
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::create("nowhere/cover.png", engine::Rect(0, 0, 40, 80)), "cover.png");
    engine::Sprite* cover = engine::Sprite::createWithSpriteFrameName("cover.png");
    // At 40 x 80 and centred on the label, the cover hides the middle of the line and leaves its
    // ends showing, so the line is covered yet still seen.
    cover->setPosition(400, 240);
    scene()->addChild(cover);
    const render::TextReading covered = readLine();
    EXPECT_LT(covered.shownPixels, covered.glyphPixels);
    EXPECT_TRUE(covered.isSeen());
}

TEST_F(ScreenReaderTest, MeasuresALineAgainstThePanelDrawnBehindIt) {
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::create("nowhere/panel.png", engine::Rect(0, 0, 400, 100)), "panel.png");
    engine::Sprite* panel = engine::Sprite::createWithSpriteFrameName("panel.png");
    panel->setPosition(400, 240);
    scene()->addChild(panel);
    engine::Label* text = line("Chữ trên bảng", 30);
    text->setPosition(400, 240);
    scene()->addChild(text, 1);
    // The expected ratios take the panel to be painted in the placeholder colour for its frame
    // name.
    const engine::Color3B panelColour = render::placeholderColor("panel.png");
    const engine::Color3B white{255, 255, 255};
    const engine::Color3B black{0, 0, 0};
    // Takes whichever of white and black stands out more, so the test holds whatever colour the
    // panel gets.
    const engine::Color3B other =
        render::contrastRatio(white, panelColour) > render::contrastRatio(black, panelColour) ? white : black;
    // Keeps the two expected values well apart; a reader that reported 1 for everything would then
    // fail the second case.
    ASSERT_GT(render::contrastRatio(other, panelColour), 3.0);
    struct Case {
        engine::Color3B colour;
        double expected;
    };
    // In the panel's own colour the line is not there to read; the screen check fails it.
    for (const Case& c : {Case{panelColour, 1.0}, Case{other, render::contrastRatio(other, panelColour)}}) {
        // Only the colour changes between readings, so the difference in contrast can't come from
        // position or size.
        text->setColor(c.colour);
        EXPECT_NEAR(readLine().contrast, c.expected, 0.05);
    }
}

}  // namespace
