// Figures that move as they act and particles that are drawn: skeletons and armatures step
// through the cells of their motion sheets on their timing, rain drops fall.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "engine/Armature.h"
#include "engine/ArmatureDataManager.h"
#include "engine/ParticleRain.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "render/FigurePainter.h"
#include "render/TreeRenderer.h"
#include "support/RenderFixture.h"

namespace {

using engine::Color4B;

/// A colour of its own for each cell of a sheet.
Color4B cellColour(int row, int column) {
    // Row 1, column 3 gives red 40 + 180 = 220 and green 60 + 90 = 150. Up to four columns and
    // three rows stay within a byte; beyond that the sums wrap around. Blue is always 120, so no
    // cell can be taken for the black background.
    return {static_cast<std::uint8_t>(40 + 60 * column), static_cast<std::uint8_t>(60 + 90 * row), 120, 255};
}

class MotionRendererTest : public rendertest::RenderFixture {
protected:
    /// A sheet of `rows` x `columns` cells of `cell` pixels, each in its cellColour.
    void writeSheet(const std::string& name, int rows, int columns, int cellWidth, int cellHeight) {
        // Whole-number division turns a pixel into its cell: with cells 40 wide, x 85 lies in
        // column 2.
        writePng(name, columns * cellWidth, rows * cellHeight,
                 [&](int x, int y) { return cellColour(y / cellHeight, x / cellWidth); });
    }
};

TEST_F(MotionRendererTest, ASkeletonShowsTheCellItsFrontAnimationHasReached) {
    // 40 x 60, standby (1 s) and attack (0.5 s): four cells a row, a row an animation.
    const std::string json = writeScratch(
        "hero.json", R"({"width": 40, "height": 60, "animations": {"standby": {"duration": 1}, "attack": {"duration": 0.5}}})");
    const std::string atlas = writeScratch("hero.atlas", "hero.png\nsize: 40,60\n");
    writeSheet("hero_motion.png", 2, 4, 40, 60);
    // The figures below get a bare pointer to this data, so it is kept alive for the whole loop.
    const std::unique_ptr<engine::SkeletonData> data = engine::SkeletonData::createWithFiles(json, atlas);
    ASSERT_NE(data, nullptr);

    struct Case {
        const char* what;
        bool attack;  ///< a one-shot attack on track 2 over the looping standby
        int frames;   ///< of 1/60 s
        int row;
        int column;
    };
    // The cell is the share of the duration that has passed, times four, rounded down. Standby
    // after 20 of 60 frames gives 1.33, cell 1; after 63 it has wrapped to frame 3, cell 0. Attack
    // lasts 30 frames: 10 give 1.33, cell 1, and 25 give 3.33, cell 3. As it does not loop, 90
    // frames leave it on cell 3.
    constexpr Case kCases[] = {
        {"standby at its start", false, 0, 0, 0},
        {"standby a third through", false, 20, 0, 1},
        {"standby in its second cycle", false, 63, 0, 0},
        {"attack covers standby", true, 10, 1, 1},
        {"attack near its end", true, 25, 1, 3},
        {"a finished attack holds its last cell", true, 90, 1, 3},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        engine::SkeletonAnimation* figure = engine::SkeletonAnimation::createWithData(data.get());
        figure->setAnimation(0, "standby", true);
        // The higher track is the one shown, so standby goes on underneath while row 1 of the
        // sheet is drawn.
        if (c.attack) figure->setAnimation(2, "attack", false);
        figure->setPosition(400, 100);  // the cell stands on y 100, x 380..420
        scene()->addChild(figure);
        runFrames(c.frames);
        draw();
        EXPECT_EQ(at(400, 130), cellColour(c.row, c.column));
        // 96 is just below the feet at 100, and 424 is just past the right edge at 420, so these
        // two points catch a cell drawn too large or out of place.
        EXPECT_TRUE(isBlack(at(400, 96)));
        EXPECT_TRUE(isBlack(at(424, 130)));
        // Without this the next case would draw its figure over this one in the same spot.
        figure->removeFromParent();
    }
}

TEST_F(MotionRendererTest, AnArmatureShowsItsCurrentFrameCentredOnItsOrigin) {
    // The file itself stays empty, since the description is passed as text; its path is what leads
    // to ring_motion.png next to it.
    const std::string config = writeScratch("ring.ExportJson", "");
    ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureJson(
        R"({"name": "ring", "movements": {"loading": {"frames": 4, "fps": 8, "loop": true}}})", config));
    writeSheet("ring_motion.png", 1, 4, 20, 20);
    engine::Armature* ring = engine::Armature::create("ring");
    ASSERT_NE(ring, nullptr);
    ring->setPosition(200, 200);
    scene()->addChild(ring);
    draw();
    EXPECT_TRUE(allBlack()) << "nothing plays yet";

    ring->play("loading", 0, 1);
    struct Step { int frames; int column; };
    // The steps add up to 1, 10, 20 and 34 frames. Divided by 7.5 that is frame 0, 1, 2 and 4, and
    // the last wraps to 0 because the movement has four frames and loops.
    constexpr Step kSteps[] = {{1, 0}, {9, 1}, {10, 2}, {14, 0}};  // 8 frames a second: 7.5 of ours each
    for (const Step& step : kSteps) {
        runFrames(step.frames);
        draw();
        SCOPED_TRACE(ring->getCurrentFrameIndex());
        EXPECT_EQ(at(200, 200), cellColour(0, step.column));
        // A 20 x 20 cell centred on (200, 200) reaches from 190 to 210, so this point is close to
        // a corner, and 212 is already outside.
        EXPECT_EQ(at(191, 209), cellColour(0, step.column));
        EXPECT_TRUE(isBlack(at(212, 200)));
    }
}

TEST_F(MotionRendererTest, RainDropsAreDrawnInTheirColourAndFall) {
    scene()->addChild(engine::ParticleRain::create());
    runFrames(120);
    // Draws the scene afresh on each call and returns where it is lit, so two calls can be
    // compared as sets of positions.
    const auto lit = [this] {
        draw();
        std::set<std::pair<int, int>> pixels;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (!isBlack(canvas_.pixelAt(x, y))) pixels.emplace(x, y);
        return pixels;
    };
    const std::set<std::pair<int, int>> first = lit();
    // Two seconds of drops at 222 a second, a 4-point square each, some overlapping.
    EXPECT_GT(first.size(), 300u * 8u);
    const Color4B drop = canvas_.pixelAt(first.begin()->first, first.begin()->second);
    EXPECT_GT(drop.b, drop.r) << "pale blue";
    // pixelAt counts y from the top edge down, so the largest y belongs to the drop that has
    // fallen furthest.
    int lowest = 0;
    for (const auto& [x, y] : first) lowest = std::max(lowest, y);
    EXPECT_GT(lowest, 150) << "the oldest drops fell well down from the top edge";
    EXPECT_LT(lowest, kHeight - 100) << "and none has reached the ground yet";
    runFrames(1);
    EXPECT_NE(lit(), first) << "a frame later they are elsewhere";
}

/// The game's own sheets: one that fits every skeleton and armature, and an attack that moves.
class GameMotionSheets : public ::testing::Test {};

// A file that cannot be opened gives an empty text and no error here.
std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(GameMotionSheets, FitEverySkeletonAndArmatureAndTheAttackRowMoves) {
    namespace fs = std::filesystem;
    const fs::path assets = fs::path(GAME_SOURCE_DIR) / "assets";
    int skeletons = 0;
    for (const auto& entry : fs::recursive_directory_iterator(assets)) {
        // Each atlas stands for one skeleton, whose JSON lies beside it under the same name.
        if (entry.path().extension() != ".atlas") continue;
        SCOPED_TRACE(entry.path().string());
        fs::path json = entry.path();
        json.replace_extension(".json");
        const std::unique_ptr<engine::SkeletonData> data =
            engine::SkeletonData::createWithJson(readText(json), json.string(), entry.path().string());
        ASSERT_NE(data, nullptr);
        const std::string sheetPath = render::FigurePainter::motionSheetOf(entry.path().string());
        SDL_Surface* loaded = IMG_Load(sheetPath.c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        // Brings every sheet to four bytes a pixel, which the byte offsets in rowBytes count on.
        SDL_Surface* sheet = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        const int w = static_cast<int>(data->getWidth());
        const int h = static_cast<int>(data->getHeight());
        // One row for each animation, each as high as the skeleton.
        EXPECT_EQ(sheet->h, h * static_cast<int>(data->getAnimations().size()));
        EXPECT_GE(sheet->w / w, 3) << "a few frames an animation";
        EXPECT_EQ(sheet->w % w, 0);
        const engine::SkeletonAnimationInfo* attack = data->findAnimation("attack");
        if (attack && json.string().find("spine/char/") != std::string::npos) {
            // findAnimation points into the list of animations, so the distance from its start is
            // the animation's index, and the index is its row in the sheet.
            const int row = static_cast<int>(attack - data->getAnimations().data());
            // Copies one cell line by line, because the lines of a cell lie a whole sheet pitch
            // apart in memory. Column 1 starts w * 4 bytes into each line.
            const auto rowBytes = [&](int column) {
                std::string bytes;
                for (int y = row * h; y < (row + 1) * h; ++y)
                    bytes.append(static_cast<const char*>(sheet->pixels) + y * sheet->pitch + column * w * 4,
                                 static_cast<std::size_t>(w) * 4);
                return bytes;
            };
            EXPECT_NE(rowBytes(0), rowBytes(1)) << "a fighter's attack frames differ";
            EXPECT_NE(rowBytes(1), rowBytes(2));
        }
        SDL_FreeSurface(sheet);
        ++skeletons;
    }
    // Guards against a walk that finds few or no atlases, in which case the checks in the loop
    // would hardly run.
    EXPECT_GT(skeletons, 50);
    for (const char* config : {"spine/ui/guangquan/guangquan.ExportJson", "spine/ui/ui_dachenggong/ui_dachenggong.ExportJson"}) {
        SCOPED_TRACE(config);
        EXPECT_TRUE(fs::exists(render::FigurePainter::motionSheetOf((assets / config).string())));
    }
}

}  // namespace
