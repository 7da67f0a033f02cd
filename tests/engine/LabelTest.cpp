/*
 * Checks how Label turns text into lines and sizes, with expected numbers worked out by hand from
 * the test font's advances and kerning. A label lays its text out from font, string and line
 * width, and its content size is the widest line by the number of lines times the line height.
 * Other tests cover the fallback for a missing font, system fonts, the scene dump and the layouts
 * that labels share. Those layouts and the parsed fonts stay cached until BMFontCache is cleared.
 */
#include <string>
#include <vector>

#include "engine/BMFontCache.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/SceneDump.h"
#include "engine/Utf8.h"
#include "support/VisualsTest.h"

namespace {

using engine::Label;
using engine::Size;
using engine::TextHAlignment;

class LabelTest : public testsupport::VisualsTest {
protected:
    // A width of 0 means no limit, so lines then break at newlines alone.
    static Label* make(const std::string& text, float maxLineWidth = 0,
                       TextHAlignment alignment = TextHAlignment::Left) {
        return Label::createWithBMFont(fixture("test_font.fnt"), text, alignment, maxLineWidth);
    }
    static std::vector<std::string> lineTexts(const Label* label) {
        std::vector<std::string> texts;
        for (const engine::TextLine& line : label->getLines()) texts.push_back(engine::encodeUtf8(line.codePoints));
        return texts;
    }
};

// Advances of the test font: space 5, capitals 10 (I 4, M 12, W 13), small letters 7
// (i, j, l 3; f, r, t 5; m 11; w 10), Đ 11, ư ữ 8, ế ệ ờ 7. Kerning A-V and V-A -2,
// T-o -1, Đ-ư -1. Line height 20.
struct WidthCase {
    const char* text;
    float width;
};
// Hello World is 30 for Hello, 5 for the space and 35 for World, so 70. The last row is split into
// two literals because b is a hex digit and would be read as part of the escape.
constexpr WidthCase kWidths[] = {
    {"Hello World", 70},
    {"AVA", 26},            // two kerned pairs
    {"Tomato", 46},         // T-o kerned, the second o not
    {"Đường", 39},          // five code points in nine bytes, Đ-ư kerned
    {"Tiếng Việt", 64},
    {"Sữa", 25},
    {"a~b", 19},            // a glyph the font lacks advances like a space
    {"a\xFF" "b", 19},      // so does a malformed byte
};

TEST_F(LabelTest, WidthIsTheSumOfAdvancesAndKerning) {
    for (const WidthCase& c : kWidths) {
        SCOPED_TRACE(c.text);
        const Label* label = make(c.text);
        EXPECT_EQ(label->getContentSize(), Size(c.width, 20));
        EXPECT_EQ(label->getStringNumLines(), 1);
    }
}

// A line may be exactly as wide as the limit. A long word starts on a line of its own and is cut
// where the next letter would not fit: at 30, four letters of 7 make 28 and a fifth would make 35.
// A trailing newline adds an empty line, while an empty string has no lines at all.
TEST_F(LabelTest, LinesBreakAtNewlinesAndAtSpacesBeyondTheWidth) {
    const struct {
        const char* label;
        const char* text;
        float maxLineWidth;
        std::vector<std::string> lines;
        Size size;
    } cases[] = {
        {"no limit", "Hello World", 0, {"Hello World"}, {70, 20}},
        {"exactly the width fits", "Hello World", 70, {"Hello World"}, {70, 20}},
        {"one short breaks", "Hello World", 69, {"Hello", "World"}, {35, 40}},
        {"space at the break is dropped", "Hello World ", 70, {"Hello World"}, {70, 20}},
        {"Vietnamese words", "Đường Tiếng Việt", 70, {"Đường", "Tiếng Việt"}, {64, 40}},
        {"long word breaks between characters", "aaaaaaaaaa", 30, {"aaaa", "aaaa", "aa"}, {28, 60}},
        {"long word after a short one", "Hi aaaaaaaaaa", 30, {"Hi", "aaaa", "aaaa", "aa"}, {28, 80}},
        {"explicit newlines", "AVA\nHello World", 0, {"AVA", "Hello World"}, {70, 40}},
        {"newlines and wrapping", "Hello World\nAVA", 50, {"Hello", "World", "AVA"}, {35, 60}},
        {"trailing newline is a line", "a\n", 0, {"a", ""}, {7, 40}},
        {"empty lines count", "\n\n", 0, {"", "", ""}, {0, 60}},
        {"no text", "", 0, {}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const Label* label = make(c.text, c.maxLineWidth);
        EXPECT_EQ(lineTexts(label), c.lines);
        EXPECT_EQ(label->getContentSize(), c.size);
    }
}

TEST_F(LabelTest, ScaledLabelWrappedAtWidthOverScaleStaysWithinTheWidth) {
    // The dialog's way: scale 0.6, line width 255 / 0.6, so no line is wider than 255 once scaled.
    Label* label =
        make("Tiếng Việt Đường Hello World Tomato Sữa AVA Tiếng Việt Đường Hello World", 100 / 0.6f);
    // Scaling changes the bounding box but not the layout, which is why the limit was divided by
    // the scale: about 166.7 unscaled comes to 100 here.
    label->setScale(0.6f);
    EXPECT_GT(label->getStringNumLines(), 1);
    // The small allowance covers float rounding from dividing and multiplying by 0.6.
    for (const engine::TextLine& line : label->getLines()) EXPECT_LE(line.width * 0.6f, 100.0f + 1e-3f);
    EXPECT_LE(label->getBoundingBox().size.width, 100.0f + 1e-3f);
}

// AVA is 26 wide and Hello World 70, which leaves 44 free: centred text starts at half of that,
// 22, and right-aligned text at 44.
TEST_F(LabelTest, AlignmentPlacesShorterLinesInsideTheWidestOne) {
    const struct {
        TextHAlignment alignment;
        float offset;
    } cases[] = {{TextHAlignment::Left, 0}, {TextHAlignment::Center, 22}, {TextHAlignment::Right, 44}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        const Label* label = make("AVA\nHello World", 0, c.alignment);
        EXPECT_EQ(label->getLineOffsetX(0), c.offset);
        EXPECT_EQ(label->getLineOffsetX(1), 0.0f);
        EXPECT_EQ(label->getContentSize(), Size(70, 40));
    }
}

TEST_F(LabelTest, ChangingTextOrWidthResizes) {
    Label* label = make("AVA");
    EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    label->setString("Hello World");
    EXPECT_EQ(label->getContentSize(), Size(70, 20));
    // The limit applies to the text already set: Hello World breaks into lines of 30 and 35, so
    // the size becomes 35 by 40.
    label->setMaxLineWidth(50);
    EXPECT_EQ(label->getContentSize(), Size(35, 40));
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
    EXPECT_EQ(label->getString(), "");
}

// The fallback counts code points, not bytes: the first Vietnamese line has five, so 5 x 16 = 80,
// although it takes nine bytes. Two labels with the same absent font still give one log line.
TEST_F(LabelTest, MissingFontUsesFixedMetricsAndLogsOnce) {
    engine::LogCapture log;
    const Label* ascii = Label::createWithBMFont("fonts/absent.fnt", "Hello");
    const Label* vietnamese = Label::createWithBMFont("fonts/absent.fnt", "Đường\nSữa");
    // 32 high, 16 per code point.
    EXPECT_EQ(ascii->getContentSize(), Size(80, 32));
    EXPECT_EQ(vietnamese->getContentSize(), Size(80, 64));
    EXPECT_EQ(log.count("missing bitmap font fonts/absent.fnt"), 1);
    EXPECT_EQ(log.lines().size(), 1u);
}

// Each of the five letters takes half the font size: 5 x 9 = 45 at size 18 and 5 x 15 = 75 at size
// 30.
TEST_F(LabelTest, SystemFontLabelIsSizedInProportionToItsFontSize) {
    Label* label = Label::createWithSystemFont("Hello", "arial", 18);
    EXPECT_EQ(label->getContentSize(), Size(45, 18));
    EXPECT_EQ(label->getSystemFontName(), "arial");
    label->setSystemFontSize(30);
    EXPECT_EQ(label->getContentSize(), Size(75, 30));
    EXPECT_EQ(label->getBMFontFilePath(), "");
}

TEST_F(LabelTest, DumpShowsTheText) {
    Label* label = make("Say \"hi\"\nĐường");
    scene()->addChild(label, 600, 14);
    // In a raw string the backslashes are literal, so the dump must show the quotes and the
    // newline escaped and the Vietnamese letters as they are.
    const std::string expected = R"(Label tag=14 z=600 pos=(0,0) scale=(1,1) text="Say \"hi\"\nĐường")";
    EXPECT_NE(engine::dumpTree(scene()).find(expected), std::string::npos)
        << engine::dumpTree(scene());
}

TEST_F(LabelTest, LabelsShareALayoutOnlyForTheSameFontTextAndWidth) {
    const Label* first = make("Hello World");
    const Label* again = make("Hello World");
    const Label* wrapped = make("Hello World", 50);
    // Compares addresses, not contents: equal font, text and width must give the very same line
    // list.
    EXPECT_EQ(&first->getLines(), &again->getLines());
    EXPECT_EQ(lineTexts(first), std::vector<std::string>{"Hello World"});
    EXPECT_EQ(lineTexts(wrapped), (std::vector<std::string>{"Hello", "World"}));

    // A font read again after the cache is cleared lays its texts out afresh.
    const auto font = [](int advance) {
        // Describes a single glyph, code 65, the letter A, so the text AA is twice the advance
        // wide.
        return "common lineHeight=10 base=8\nchar id=65 xadvance=" + std::to_string(advance) + "\n";
    };
    const std::string path = writeScratch("changing.fnt", font(6));
    EXPECT_EQ(Label::createWithBMFont(path, "AA")->getContentSize(), Size(12, 10));
    writeScratch("changing.fnt", font(9));
    EXPECT_EQ(Label::createWithBMFont(path, "AA")->getContentSize(), Size(12, 10));  // read once
    // Until this call the rewritten file goes unnoticed and the width stays 2 x 6 = 12; afterwards
    // it is 2 x 9 = 18.
    engine::BMFontCache::getInstance()->clear();
    EXPECT_EQ(Label::createWithBMFont(path, "AA")->getContentSize(), Size(18, 10));
    // The fixture font was dropped from the cache as well and has to load again with the same
    // result.
    EXPECT_EQ(make("Hello World")->getContentSize(), Size(70, 20));
}

}  // namespace
