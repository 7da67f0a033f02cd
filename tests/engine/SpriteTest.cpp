/*
 * Tests sprites built from atlas frames, from image files and from nothing. The fixture loads one
 * atlas into the shared SpriteFrameCache before each test, so a frame name resolves there, and a
 * name that does not resolve gives a small placeholder sprite and a log line. Image files are
 * written as bare PNG headers, which is enough because the sprite reads its size from the header.
 * Tests that count log lines open a LogCapture before the call that should log.
 */
#include <string>

#include "engine/Log.h"
#include "engine/SceneDump.h"
#include "engine/Sprite.h"
#include "support/VisualsTest.h"

namespace {

using engine::Size;
using engine::Sprite;
using engine::SpriteFrameCache;
using engine::Vec2;

/// The first bytes of a PNG: signature and IHDR with the given size (enough for its header).
std::string pngHeader(unsigned width, unsigned height) {
    // The length 16 is passed because the literal holds zero bytes, and building the string from a
    // plain pointer would stop at the first one.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // Big-endian, high byte first: 300 is 0x12C and becomes 00 00 01 2C.
    for (const unsigned value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xFF);
    // Five more bytes, again with an explicit length for the zeros. The result is 16 + 8 + 5 = 29
    // bytes, with no checksum and no pixels.
    bytes += std::string("\x08\x06\0\0\0", 5);
    return bytes;
}

class SpriteTest : public testsupport::VisualsTest {
protected:
    void SetUp() override {
        // The base set-up runs first; the frames hero1.png, hero2.png and panel.png used below
        // come from this atlas.
        VisualsTest::SetUp();
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(fixture("atlas.plist"));
    }
};

TEST_F(SpriteTest, FrameSpriteShowsTheUntrimmedSizeAroundItsCentre) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("hero2.png");
    EXPECT_EQ(sprite->getContentSize(), Size(40, 60));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(sprite->getFrameName(), "hero2.png");
    EXPECT_EQ(sprite->getSpriteFrame(), SpriteFrameCache::getInstance()->getSpriteFrameByName("hero2.png"));
    EXPECT_TRUE(sprite->isFrameDisplayed("hero2.png"));
}

TEST_F(SpriteTest, MissingFrameGivesASmallSpriteAndOneLogLine) {
    engine::LogCapture log;
    Sprite* sprite = Sprite::createWithSpriteFrameName("nothere.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Sprite::kMissingSize);
    EXPECT_EQ(sprite->getSpriteFrame(), nullptr);
    EXPECT_EQ(sprite->getFrameName(), "nothere.png");
    // Fatal on purpose, since the next line reads element 0.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("nothere.png"), std::string::npos);

    // It can still be given a real frame later.
    sprite->setSpriteFrame("panel.png");
    EXPECT_EQ(sprite->getContentSize(), Size(120, 48));
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(SpriteTest, EachMissingFrameNameIsLoggedOnlyTheFirstTime) {
    engine::LogCapture log;
    // Together with the setSpriteFrame call below, gone.png is missed four times by four sprites.
    // One line in total shows that the names already reported are remembered across sprites and
    // across both ways of asking.
    for (int i = 0; i < 3; ++i) Sprite::createWithSpriteFrameName("gone.png");
    Sprite::create()->setSpriteFrame("gone.png");
    Sprite::createWithSpriteFrameName("also-gone.png");
    EXPECT_EQ(log.count("missing sprite frame gone.png"), 1);
    EXPECT_EQ(log.count("missing sprite frame also-gone.png"), 1);
    EXPECT_EQ(log.lines().size(), 2u);

    // Once the cache is emptied (a new set of atlases), a name missed again is reported again.
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    Sprite::createWithSpriteFrameName("gone.png");
    EXPECT_EQ(log.count("missing sprite frame gone.png"), 2);
}

TEST_F(SpriteTest, ImageFileSpriteTakesItsSizeFromThePngHeader) {
    // Unequal sides would show a swap of width and height.
    const std::string path = writeScratch("wide.png", pngHeader(300, 17));
    engine::LogCapture log;
    Sprite* sprite = Sprite::create(path);
    EXPECT_EQ(sprite->getContentSize(), Size(300, 17));
    EXPECT_EQ(sprite->getFileName(), path);
    EXPECT_EQ(sprite->getFrameName(), "");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SpriteTest, UnusableImageFileGivesASmallSpriteAndOneLogLine) {
    const struct {
        const char* label;
        std::string name;
        std::string bytes;  ///< empty: not written
    } cases[] = {
        {"missing", "absent.png", ""},
        {"not a png", "text.png", "just some text, long enough to pass twenty-four bytes"},
        {"cut short", "short.png", pngHeader(10, 10).substr(0, 20)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Empty bytes stand for a file that does not exist, so the path is only composed. The
        // cut-short case keeps 20 of 29 bytes: the width is there, the height is not.
        const std::string path = c.bytes.empty() ? fixture(c.name) : writeScratch(c.name, c.bytes);
        // A new capture for each case, so the expected count of one starts from zero.
        engine::LogCapture log;
        Sprite* sprite = Sprite::create(path);
        EXPECT_EQ(sprite->getContentSize(), Sprite::kMissingSize);
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

TEST_F(SpriteTest, DumpNamesTheFrameOrFileAndFlips) {
    const engine::LogCapture quiet;
    Sprite* fromFrame = Sprite::createWithSpriteFrameName("hero1.png");
    fromFrame->setFlippedX(true);
    Sprite* fromFile = Sprite::create("pic/bg.png");
    Sprite* bare = Sprite::create();
    std::string line;
    // The call appends to the string, hence the clear() before each further sprite.
    fromFrame->appendDumpAttributes(line);
    EXPECT_EQ(line, " frame=\"hero1.png\" flipX=1");
    line.clear();
    fromFile->appendDumpAttributes(line);
    EXPECT_EQ(line, " file=\"pic/bg.png\"");
    line.clear();
    bare->appendDumpAttributes(line);
    EXPECT_EQ(line, "");
    EXPECT_EQ(bare->getContentSize(), Size(0, 0));

    scene()->addChild(fromFrame, 3, 7);
    EXPECT_NE(engine::dumpTree(scene()).find("Sprite tag=7 z=3"), std::string::npos);
}

TEST_F(SpriteTest, ChangingTheFrameFollowsTheNewFrameSize) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("hero1.png");
    sprite->setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName("panel.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(120, 48));
    // Setting a frame object, not a name, leaves the frame name empty, yet isFrameDisplayed still
    // recognises panel.png.
    EXPECT_EQ(sprite->getFrameName(), "");
    EXPECT_TRUE(sprite->isFrameDisplayed("panel.png"));
    EXPECT_FALSE(sprite->isFrameDisplayed("hero1.png"));
}

}  // namespace
