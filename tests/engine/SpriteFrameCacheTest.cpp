/*
 * Loads atlas descriptions into the shared sprite frame cache and reads the frames back by name.
 * The fixture files cover three layouts of the same information, while scratch files written by
 * the tests supply broken, overlapping or changing content. Besides geometry, the tests follow
 * which atlas owns a frame, since removing an atlas goes by ownership, and they count log lines to
 * show that bad input is reported without stopping the rest.
 */
#include <string>

#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "support/LogLines.h"
#include "support/VisualsTest.h"

namespace {

using engine::Rect;
using engine::Size;
using engine::SpriteFrame;
using engine::SpriteFrameCache;
using engine::Vec2;

class SpriteFrameCacheTest : public testsupport::VisualsTest {
protected:
    static SpriteFrameCache& cache() { return *SpriteFrameCache::getInstance(); }
};

// What one frame should look like after loading, whichever layout it came from. The texture is a
// bare file name; the test resolves it against the fixture directory, where the atlas lies.
struct FrameCase {
    const char* atlas;
    const char* name;
    Rect rect;
    bool rotated;
    Vec2 offset;
    Size originalSize;
    const char* texture;
};

// For hero3.png the rectangle is 58 by 38 but the original is 40 by 60: the frame lies turned on
// the sheet, and the rectangle keeps the measurements as they are there.
constexpr FrameCase kFrames[] = {
    // Geometry strings, with trimming, offsets and rotation.
    {"atlas.plist", "hero1.png", {2, 2, 40, 60}, false, {0, 0}, {40, 60}, "atlas.png"},
    {"atlas.plist", "hero2.png", {44, 2, 38, 58}, false, {1, -1}, {40, 60}, "atlas.png"},
    {"atlas.plist", "hero3.png", {84, 2, 58, 38}, true, {-1, 1}, {40, 60}, "atlas.png"},
    {"atlas.plist", "panel.png", {2, 64, 120, 48}, false, {0, 0}, {120, 48}, "atlas.png"},
    // Oldest layout: separate keys; a negative original height counts by its size, and
    // without original sizes the frame is untrimmed. No texture named: the plist's own name.
    {"atlas_old.plist", "coin.png", {0, 0, 30, 28}, false, {1.5f, -1}, {32, 32}, "atlas_old.png"},
    {"atlas_old.plist", "gem.png", {32, 0, 16, 16}, false, {0, 0}, {16, 16}, "atlas_old.png"},
    // Newest layout: the same geometry under other keys.
    {"atlas_v3.plist", "flag.png", {100, 4, 24, 20}, true, {2, 0}, {24, 24}, "flags.png"},
};

TEST_F(SpriteFrameCacheTest, ReadsEveryFrameOfEachAtlasLayout) {
    for (const char* atlas : {"atlas.plist", "atlas_old.plist", "atlas_v3.plist"})
        ASSERT_TRUE(cache().addSpriteFramesWithFile(fixture(atlas)));
    // The total must equal the table's length, so a frame that was loaded but is not listed fails
    // the test too. This counts on the cache being empty at the start.
    EXPECT_EQ(cache().size(), std::size(kFrames));
    for (const FrameCase& c : kFrames) {
        SCOPED_TRACE(c.name);
        const SpriteFrame* frame = cache().getSpriteFrameByName(c.name);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getRect(), c.rect);
        EXPECT_EQ(frame->isRotated(), c.rotated);
        EXPECT_EQ(frame->getOffset(), c.offset);
        EXPECT_EQ(frame->getOriginalSize(), c.originalSize);
        EXPECT_EQ(frame->getTextureFileName(), fixture(c.texture));
    }
}

TEST_F(SpriteFrameCacheTest, RemovingAnAtlasRemovesOnlyTheFramesItDefined) {
    cache().addSpriteFramesWithFile(fixture("atlas.plist"));
    cache().addSpriteFramesWithFile(fixture("atlas_old.plist"));
    // Added by hand, so no atlas owns it: removing an atlas leaves it in place, while clearing the
    // whole cache takes it as well.
    cache().addSpriteFrame(SpriteFrame::create("loose.png", Rect(0, 0, 4, 4)), "loose.png");

    cache().removeSpriteFramesFromFile(fixture("atlas.plist"));
    EXPECT_FALSE(cache().isSpriteFramesWithFileLoaded(fixture("atlas.plist")));
    EXPECT_TRUE(cache().isSpriteFramesWithFileLoaded(fixture("atlas_old.plist")));
    EXPECT_EQ(cache().getSpriteFrameByName("hero1.png"), nullptr);
    EXPECT_NE(cache().getSpriteFrameByName("coin.png"), nullptr);
    EXPECT_NE(cache().getSpriteFrameByName("loose.png"), nullptr);

    cache().removeSpriteFrames();
    EXPECT_EQ(cache().size(), 0u);
    // Clearing must also forget which files were loaded, not just the frames.
    EXPECT_FALSE(cache().isSpriteFramesWithFileLoaded(fixture("atlas_old.plist")));
}

TEST_F(SpriteFrameCacheTest, NameRedefinedByALaterAtlasSurvivesRemovalOfTheFirst) {
    // Defines hero1.png again with a 9 by 9 rectangle that cannot be mistaken for the first
    // atlas's 40 by 60.
    const std::string later = writeScratch("later.plist", R"(<plist><dict>
        <key>frames</key><dict>
          <key>hero1.png</key><dict><key>frame</key><string>{{0,0},{9,9}}</string></dict>
        </dict>
        <key>metadata</key><dict><key>format</key><integer>2</integer></dict>
      </dict></plist>)");
    cache().addSpriteFramesWithFile(fixture("atlas.plist"));
    cache().addSpriteFramesWithFile(later);

    // The name hero1.png now belongs to the later atlas, so removing the first must pass over it.
    // hero2.png, which the later one does not define, has to go.
    cache().removeSpriteFramesFromFile(fixture("atlas.plist"));
    const SpriteFrame* frame = cache().getSpriteFrameByName("hero1.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getRect(), Rect(0, 0, 9, 9));
    EXPECT_EQ(cache().getSpriteFrameByName("hero2.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, BrokenAtlasFilesLogAndAddNothing) {
    struct BadCase {
        const char* label;
        const char* bytes;  ///< null: the file does not exist
        const char* logged;
    };
    // The cases fail at different stages: no file, text cut off in the middle of a tag, no frames
    // entry, and a frames entry of the wrong type. The last two share one message.
    const BadCase cases[] = {
        {"missing", nullptr, "missing atlas"},
        {"not xml", "<plist><dict><key>frames", "unreadable atlas"},
        {"no frames", "<plist><dict><key>metadata</key><dict/></dict></plist>", "has no frames"},
        {"frames not a dict", "<plist><dict><key>frames</key><string>x</string></dict></plist>", "has no frames"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.label);
        // A null text selects a path that is never written, which tests a missing file rather than
        // an empty one.
        const std::string path = c.bytes ? writeScratch("bad.plist", c.bytes) : fixture("absent.plist");
        engine::LogCapture log;
        EXPECT_FALSE(cache().addSpriteFramesWithFile(path));
        // Exactly one line is expected, so a failure may not be reported a second time further up.
        // The line has to carry both the reason and the path.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].text.find(c.logged), std::string::npos) << log.lines()[0].text;
        EXPECT_NE(log.lines()[0].text.find(path), std::string::npos);
        EXPECT_EQ(cache().size(), 0u);
    }
}

TEST_F(SpriteFrameCacheTest, MalformedFrameIsSkippedAndTheRestLoads) {
    const std::string path = writeScratch("mixed.plist", R"(<plist><dict>
        <key>frames</key><dict>
          <key>bad.png</key><dict><key>frame</key><string>{{1,2},{oops}}</string></dict>
          <key>short.png</key><dict><key>frame</key><string>{{1,2},{3}}</string></dict>
          <key>good.png</key><dict><key>frame</key><string>{{1,2},{3,4}}</string></dict>
        </dict>
        <key>metadata</key><dict><key>format</key><integer>2</integer></dict>
      </dict></plist>)");
    engine::LogCapture log;
    EXPECT_TRUE(cache().addSpriteFramesWithFile(path));
    // One line for each bad frame: "oops" is not a number, and "{3}" lacks its second number.
    // Neither makes the load as a whole fail.
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(cache().getSpriteFrameByName("bad.png"), nullptr);
    EXPECT_EQ(cache().getSpriteFrameByName("short.png"), nullptr);
    ASSERT_NE(cache().getSpriteFrameByName("good.png"), nullptr);
    // The entry gives no original size, so the frame's own 3 by 4 is used.
    EXPECT_EQ(cache().getSpriteFrameByName("good.png")->getOriginalSize(), Size(3, 4));
}

TEST_F(SpriteFrameCacheTest, AReloadSeesTheAtlasAsItIsNowOnDisk) {
    // Parsed atlases are shared within the process; a rewritten file must give its new
    // frames, and a repeated load of a bad frame must log it again.
    const auto atlas = [](const char* goodRect) {
        return std::string(R"(<plist><dict><key>frames</key><dict>
          <key>bad.png</key><dict><key>frame</key><string>{{1,2},{oops}}</string></dict>
          <key>good.png</key><dict><key>frame</key><string>)") +
               goodRect + R"(</string></dict>
        </dict><key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>)";
    };
    struct Step {
        const char* rect;
        Rect expected;
    };
    // The third step goes back to the first content. It must give the first rectangle again and
    // log the bad frame again, although the same text has been parsed before.
    constexpr Step kSteps[] = {{"{{1,2},{3,4}}", {1, 2, 3, 4}},
                               {"{{5,6},{7,8}}", {5, 6, 7, 8}},
                               {"{{1,2},{3,4}}", {1, 2, 3, 4}}};
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.rect);
        const std::string path = writeScratch("changing.plist", atlas(step.rect));
        // Drops the frames of the step before, so the frame found below can only come from this
        // load.
        cache().removeSpriteFrames();
        engine::LogCapture log;
        ASSERT_TRUE(cache().addSpriteFramesWithFile(path));
        // The capture is new in every step, so the count of 1 belongs to this load alone.
        EXPECT_EQ(testsupport::linesContaining(log, path + ": bad frame bad.png"), 1);
        const SpriteFrame* frame = cache().getSpriteFrameByName("good.png");
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getRect(), step.expected);
        // The metadata names no texture, so the expected name is the atlas path with its "plist"
        // ending replaced by "png".
        EXPECT_EQ(frame->getTextureFileName(), path.substr(0, path.size() - std::string("plist").size()) + "png");
    }
}

TEST_F(SpriteFrameCacheTest, ExplicitTextureOverridesTheMetadata) {
    // The second argument takes precedence over the atlas.png named in the file, and is kept as
    // written instead of being resolved against the atlas's directory.
    cache().addSpriteFramesWithFile(fixture("atlas.plist"), "other/sheet.png");
    EXPECT_EQ(cache().getSpriteFrameByName("hero1.png")->getTextureFileName(), "other/sheet.png");
}

}  // namespace
