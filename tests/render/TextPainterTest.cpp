/*
 * Places labels and edit boxes in the fixture's scene, draws it offscreen and judges the text by
 * counting lit pixels instead of comparing exact glyph shapes. Several checks hold the lit area
 * against the node's own box in window points, so layout and painting must agree on place and
 * size. A changed tree has to be drawn again before pixels are read; loops either empty the scene
 * between cases or change the same node.
 */
#include "render/TextPainter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/EditBox.h"
#include "engine/Label.h"
#include "support/RenderFixture.h"

namespace {

using engine::Rect;

class TextPainterTest : public rendertest::RenderFixture {
protected:
    /// The label's box in window points.
    static Rect windowBox(const engine::Node& node) {
        // Maps the local box through the node's whole transform, so scale counts too: an 80 x 20
        // label at scale 2.5 gives 200 x 50.
        const engine::Size& size = node.getContentSize();
        return node.getNodeToWorldTransform().applyToRect(Rect(0, 0, size.width, size.height));
    }
};

TEST_F(TextPainterTest, DrawsLabelTextInsideItsMetricBoxAndNowhereElse) {
    struct Case {
        const char* text;
        float fontSize;
        float scale;
        engine::TextHAlignment alignment;
    };
    // The fallback metrics give every character half the line height: wide letters must
    // shrink to fit, narrow ones stay at full height.
    const Case cases[] = {
        {"WWWWWWWW", 32, 1, engine::TextHAlignment::Left},
        {"iiiiii", 32, 1, engine::TextHAlignment::Center},
        {"Tiếng Việt: Hành trang", 24, 1, engine::TextHAlignment::Left},
        {"Vào game", 20, 2.5f, engine::TextHAlignment::Right},
        {"Hai dòng\nmột dòng dài hơn", 24, 1, engine::TextHAlignment::Center},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        scene()->removeAllChildren();
        engine::Label* label = engine::Label::createWithSystemFont(c.text, "Arial", c.fontSize, c.alignment);
        label->setPosition(400, 240);
        label->setScale(c.scale);
        scene()->addChild(label);
        draw();
        const Rect box = windowBox(*label);
        // For the W's the box is 8 * 16 = 128 wide and 32 high, so the share required below is
        // 4096 * 0.04, cut to 163.
        const LitCount lit = countLit(box);
        EXPECT_EQ(lit.outside, 0);
        // Real text covers a fair share of its box, not a dot in the middle of it.
        EXPECT_GT(lit.inside, static_cast<int>(box.size.width * box.size.height * 0.04f));
    }
}

TEST_F(TextPainterTest, TextTooWideForItsBoxKeepsItsThinStrokes) {
    // A "+" is wider in the font than the fallback metrics give it, so it must be made to
    // fit; shrinking its picture would drop the one-pixel bar and leave an upright stroke.
    for (const float fontSize : {9.0f, 11.0f, 12.0f, 14.0f, 17.0f, 20.0f, 26.0f}) {
        SCOPED_TRACE(fontSize);
        scene()->removeAllChildren();
        engine::Label* label = engine::Label::createWithSystemFont("+", "Arial", fontSize);
        label->setPosition(400, 240);
        scene()->addChild(label);
        draw();
        int widestRow = 0;
        int litRows = 0;
        for (int y = 0; y < kHeight; ++y) {
            int lit = 0;
            // Forty columns around the centre hold the whole sign: at size 26 its box is 13 wide.
            for (int x = 380; x < 420; ++x) lit += isBlack(canvas_.pixelAt(x, y)) ? 0 : 1;
            widestRow = std::max(widestRow, lit);
            litRows += lit > 0 ? 1 : 0;
        }
        // A blank canvas would pass the next check with 0 >= 0, so real rows are required here.
        // With 9 lit rows the bar must then be 9 * 2 / 3 = 6 wide.
        EXPECT_GE(litRows, 3);
        EXPECT_GE(widestRow, litRows * 2 / 3) << "the bar is as wide as the upright is tall";
    }
}

TEST_F(TextPainterTest, FillsEachLineOfAMultiLineLabel) {
    engine::Label* label = engine::Label::createWithSystemFont("Trên\nDưới", "Arial", 30);
    label->setPosition(400, 240);  // two lines of 30: y 210..240 and 240..270
    scene()->addChild(label);
    draw();
    const Rect box = windowBox(*label);
    // Each strip stops two points short of the boundary at 240, so strokes of one line do not
    // count for the other.
    EXPECT_GT(countLit(Rect(box.getMinX(), 242, box.size.width, 28)).inside, 30);
    EXPECT_GT(countLit(Rect(box.getMinX(), 210, box.size.width, 28)).inside, 30);
}

TEST_F(TextPainterTest, DrawsTextInTheLabelsColour) {
    engine::Label* label = engine::Label::createWithSystemFont("MMMM", "Arial", 40);
    label->setPosition(400, 240);
    label->setColor({255, 0, 0});
    scene()->addChild(label);
    draw();
    int red = 0;
    int other = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const engine::Color4B c = canvas_.pixelAt(x, y);
            // Edge pixels blend with the black background into darker reds such as (90, 0, 0), so
            // the test is zero green and blue, not full red.
            if (isBlack(c)) continue;
            (c.g == 0 && c.b == 0 ? red : other)++;
        }
    }
    EXPECT_GT(red, 100);
    EXPECT_EQ(other, 0);
}

TEST_F(TextPainterTest, WritesAnEditBoxsTextOrPlaceholderInsideTheBox) {
    engine::EditBox* box = engine::EditBox::create({240, 40}, nullptr);
    box->setPosition(400, 240);
    box->setFontSize(20);
    box->setPlaceholder("Tên nhân vật");
    box->setPlaceholderFontColor({0, 255, 0});
    box->setFontColor({255, 255, 0});
    scene()->addChild(box);
    struct Case {
        const char* text;
        engine::Color4B color;
    };
    const Case cases[] = {{"", {0, 255, 0, 255}}, {"Lý Tiêu Dao", {255, 255, 0, 255}}};
    // The same box serves both passes: empty text shows the green placeholder, then the name
    // replaces it in yellow.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        box->setText(c.text);
        draw();
        const Rect area = windowBox(*box);
        EXPECT_EQ(countLit(area).outside, 0);
        // Counts points in the exact colour, which soft glyph edges miss.
        int full = 0;
        for (float x = area.getMinX(); x < area.getMaxX(); ++x)
            for (float y = area.getMinY(); y < area.getMaxY(); ++y) full += at(x, y) == c.color ? 1 : 0;
        EXPECT_GT(full, 50);
    }
}

}  // namespace
