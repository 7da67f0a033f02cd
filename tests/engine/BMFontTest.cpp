/*
 * Checks the bitmap font parser and the cache in front of it. BMFont::parse turns font text into
 * an optional font with metrics, glyphs and kerning, and gives nothing when no usable line height
 * is found. BMFontCache reads a path once, returns a reference to the stored font, and stores a
 * fallback font for a missing or broken file. The cache is shared by the whole process, so its
 * tests clear it before relying on what a read does.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/BMFont.h"
#include "engine/BMFontCache.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "support/LogLines.h"
#include "support/TempFolder.h"

namespace {

using engine::BMFont;

// A fixture that cannot be read comes back as "", which the parser refuses, so the test then stops
// at its has_value assertion.
std::string fixtureText(const char* name) {
    return engine::FileUtils::getInstance()->getStringFromFile(std::string(GAME_SOURCE_DIR) +
                                                              "/tests/fixtures/visuals/" + name);
}

TEST(BMFont, ReadsCommonPagesGlyphsAndKerning) {
    const std::optional<BMFont> font = BMFont::parse(fixtureText("test_font.fnt"), "test_font.fnt");
    ASSERT_TRUE(font.has_value());
    EXPECT_EQ(font->getLineHeight(), 20.0f);
    EXPECT_EQ(font->getBase(), 16.0f);
    EXPECT_EQ(font->getPages().at(0), "test_font.png");
    const BMFont::Glyph* d = font->findGlyph(U'\u0110');
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->xAdvance, 11);
    EXPECT_EQ(d->width, 10);
    EXPECT_EQ(d->height, 18);
    EXPECT_EQ(d->yOffset, 2);
    EXPECT_EQ(font->kerning(U'A', U'V'), -2.0f);
    EXPECT_EQ(font->kerning(U'V', U'V'), 0.0f);
    // Pairs are looked up by code point, so letters beyond ASCII kern like the others; a pair with
    // no entry, as above, gives 0.
    EXPECT_EQ(font->kerning(U'\u0110', U'\u01B0'), -1.0f);
    EXPECT_FALSE(font->isFallback());
}

TEST(BMFont, MissingGlyphAdvancesLikeASpaceOrHalfALine) {
    const std::optional<BMFont> withSpace = BMFont::parse(fixtureText("test_font.fnt"), "test_font.fnt");
    ASSERT_TRUE(withSpace.has_value());
    EXPECT_EQ(withSpace->advance(U'~'), 5.0f);
    const std::optional<BMFont> noSpace = BMFont::parse(
        "common lineHeight=30 base=24\nchar id=65 x=0 y=0 width=9 height=20 xoffset=0 yoffset=0 xadvance=10\n", "x");
    ASSERT_TRUE(noSpace.has_value());
    // There is no space glyph to borrow from, so the advance is half the line height: 30 / 2 = 15.
    EXPECT_EQ(noSpace->advance(U'~'), 15.0f);
    // 10 for A, 15 for the missing glyph and 10 for A again.
    EXPECT_EQ(noSpace->measure(U"A~A"), 35.0f);
}

TEST(BMFont, ToleratesOddButReadableLines) {
    // The lines end in \r\n and two quoted values contain spaces; neither may leak into a number
    // or cut a file name short.
    const std::optional<BMFont> font = BMFont::parse(
        "info face=\"Two Words\" size=12\r\n"
        "common lineHeight=14 base=11\r\n"
        "page id=0 file=\"my font.png\"\r\n"
        "char id=-5 xadvance=9\r\n"            // not a code point: ignored
        "char id=1114112 xadvance=9\r\n"       // beyond U+10FFFF: ignored
        "char id=66 xadvance=abc\r\n"          // unreadable number counts as 0
        "kerning first=66 second=x amount=3\r\n"
        "garbage line without equals\r\n",
        "odd.fnt");
    ASSERT_TRUE(font.has_value());
    EXPECT_EQ(font->getLineHeight(), 14.0f);
    EXPECT_EQ(font->getPages().at(0), "my font.png");
    // The unreadable advance costs the glyph its width, not its existence: B is found and advances
    // by 0.
    EXPECT_NE(font->findGlyph(U'B'), nullptr);
    EXPECT_EQ(font->advance(U'B'), 0.0f);
    EXPECT_EQ(font->kerning(U'B', U'x'), 0.0f);
}

TEST(BMFont, TextWithoutALineHeightIsRefusedWithALogLine) {
    // Three ways to have no line height: no text, no common line, and a common line that says 0.
    for (const char* text : {"", "info face=\"x\"\nchar id=65 xadvance=3\n", "common lineHeight=0 base=0\n"}) {
        SCOPED_TRACE(text);
        engine::LogCapture log;
        EXPECT_FALSE(BMFont::parse(text, "bad.fnt").has_value());
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

TEST(BMFontCache, ReadsEachFileOnceAndRemembersMissingOnesAsFallback) {
    auto* cache = engine::BMFontCache::getInstance();
    cache->clear();
    const std::string path = std::string(GAME_SOURCE_DIR) + "/tests/fixtures/visuals/test_font.fnt";
    const BMFont& first = cache->get(path);
    // Compares addresses, so the second read must return the very same stored font and not an
    // equal copy.
    EXPECT_EQ(&cache->get(path), &first);
    EXPECT_FALSE(first.isFallback());

    engine::LogCapture log;
    const BMFont& missing = cache->get("no/such/font.fnt");
    EXPECT_TRUE(missing.isFallback());
    EXPECT_EQ(missing.getLineHeight(), engine::BMFontCache::kFallbackNominalSize);
    // The fallback has no glyphs to measure, so a character advances by half its line height, as
    // in a font without a space.
    EXPECT_EQ(missing.advance(U'x'), engine::BMFontCache::kFallbackNominalSize / 2);
    cache->get("no/such/font.fnt");
    // Two reads but one log line: the miss itself is remembered.
    EXPECT_EQ(log.count("missing bitmap font no/such/font.fnt"), 1);
    cache->clear();
}

TEST(BMFontCache, AReadAfterClearingSeesTheFontAsItIsNowOnDisk) {
    // Parsed fonts are shared within the process; a rewritten file must give its new
    // metrics, and a broken one must be logged on every read.
    const testsupport::TempFolder folder("fonts");
    struct Step {
        const char* text;
        float lineHeight;  ///< 0: broken, read as the fallback
    };
    // The steps go from good to changed, then broken twice in a row to show that the second
    // failure is logged again, and back to good to show that a fallback does not stick.
    constexpr Step kSteps[] = {{"common lineHeight=20 base=16\n", 20},
                               {"common lineHeight=30 base=24\n", 30},
                               {"info face=x\n", 0},
                               {"info face=x\n", 0},
                               {"common lineHeight=20 base=16\n", 20}};
    auto* cache = engine::BMFontCache::getInstance();
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.text);
        const std::string path = folder.write("changing.fnt", step.text);
        // Has to come between the write and the read; otherwise the path, which is the same in
        // each step, would return the font of the step before.
        cache->clear();
        engine::LogCapture log;
        const BMFont& font = cache->get(path);
        EXPECT_EQ(font.isFallback(), step.lineHeight == 0);
        EXPECT_EQ(font.getLineHeight(), step.lineHeight == 0 ? engine::BMFontCache::kFallbackNominalSize : step.lineHeight);
        EXPECT_EQ(testsupport::linesContaining(log, "bad bitmap font " + path), step.lineHeight == 0 ? 1 : 0);
    }
    cache->clear();
}

}  // namespace
