// The committed sample art (tools/make_art.py): every frame the lists name has its picture
// at its listed size, and the label colours the screens use stay readable on their panels.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/Geometry.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "support/VisualsTest.h"

namespace sample_art_test {
namespace {

namespace fs = std::filesystem;

// Checks the sample art against its own lists and against the text drawn on it, working from
// decoded pixels rather than from a rendered screen. The first test reads the listed sizes
// straight from each plist's XML, then compares them with the frames the sprite frame cache
// returns under the same names and with the pixels of their pictures. The second averages the
// pixels of a panel frame and measures a label colour's contrast against that average. Both use
// loadRgba and pixel, and both fill the shared frame cache, which the first test empties again
// list by list.
const fs::path kAssets = fs::path(GAME_SOURCE_DIR) / "assets";

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The picture as 32-bit RGBA, so pixels read the same whatever the file's format.
Surface loadRgba(const std::string& path) {
    // IMG_Load gives null when a picture can't be read. The empty result is passed on, so callers
    // must test it before use, and they report IMG_GetError. The converted surface is a separate
    // copy, which is why the loaded one may be freed on return.
    Surface loaded(IMG_Load(path.c_str()), &SDL_FreeSurface);
    if (!loaded) return {nullptr, &SDL_FreeSurface};
    return {SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface};
}

// Expects a surface from loadRgba: four bytes a pixel, red first on either byte order. Rows are
// stepped by pitch, not by width times four, because SDL may pad them: with a pitch of 64, pixel
// (3, 2) starts at byte 2 * 64 + 3 * 4 = 140. Nothing checks x and y here, so they must lie inside
// the picture.
SDL_Color pixel(const SDL_Surface& s, int x, int y) {
    const auto* p = static_cast<const Uint8*>(s.pixels) + y * s.pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

/// Frame name -> its listed size (the untrimmed size a sprite shows), read from the list.
std::map<std::string, engine::Size> listedSizes(const fs::path& plist) {
    // Returned empty when the file doesn't parse or names no frames, which the test treats as a
    // failure.
    std::map<std::string, engine::Size> sizes;
    pugi::xml_document doc;
    if (!doc.load_file(plist.c_str())) return sizes;
    const pugi::xml_node top = doc.child("plist").child("dict");
    for (pugi::xml_node key = top.child("key"); key; key = key.next_sibling("key")) {
        if (std::string(key.text().get()) != "frames") continue;
        // A plist dict holds its keys and values as alternating siblings, so the value of a key is
        // the next sibling of the expected type. pugixml answers a missing node with an empty
        // handle, so an incomplete list ends these loops early instead of crashing.
        for (pugi::xml_node name = key.next_sibling("dict").child("key"); name; name = name.next_sibling("key")) {
            const pugi::xml_node entry = name.next_sibling("dict");
            for (pugi::xml_node field = entry.child("key"); field; field = field.next_sibling("key")) {
                if (std::string(field.text().get()) != "sourceSize") continue;
                float w = 0, h = 0;
                // "{64,32}" gives w = 64 and h = 32. Text that doesn't match leaves the zeros set
                // above.
                std::sscanf(field.next_sibling("string").text().get(), "{%f,%f}", &w, &h);
                sizes[name.text().get()] = engine::Size(w, h);
            }
        }
    }
    return sizes;
}

std::vector<fs::path> frameLists() {
    std::vector<fs::path> lists;
    for (const auto& entry : fs::recursive_directory_iterator(kAssets))
        if (entry.path().extension() == ".plist") lists.push_back(entry.path());
    // Directory iteration has no fixed order; sorting makes each run visit the lists, and report
    // failures, in the same order.
    std::sort(lists.begin(), lists.end());
    return lists;
}

/// A fresh engine, whose frame cache the lists are read into.
class SampleArt : public testsupport::VisualsTest {};

TEST_F(SampleArt, EveryListedFrameHasItsPictureAtItsListedSize) {
    const std::vector<fs::path> lists = frameLists();
    ASSERT_FALSE(lists.empty());
    std::size_t frames = 0;
    for (const fs::path& plist : lists) {
        SCOPED_TRACE(plist.string());
        const std::map<std::string, engine::Size> sizes = listedSizes(plist);
        // An empty map would skip the frame loop and let an unreadable list pass.
        ASSERT_FALSE(sizes.empty());
        engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
        ASSERT_TRUE(cache->addSpriteFramesWithFile(plist.string()));
        // Many frames share one picture, so each picture is decoded once per list and kept under
        // its file name.
        std::map<std::string, Surface> atlases;
        for (const auto& [name, size] : sizes) {
            SCOPED_TRACE(name);
            const engine::SpriteFrame* frame = cache->getSpriteFrameByName(name);
            ASSERT_NE(frame, nullptr);
            const std::string texture = frame->getTextureFileName();
            auto atlas = atlases.find(texture);
            if (atlas == atlases.end()) atlas = atlases.emplace(texture, loadRgba(texture)).first;
            // A fatal check: it leaves the test before the null surface could be dereferenced.
            ASSERT_TRUE(atlas->second) << texture << ": " << IMG_GetError();
            const SDL_Surface& image = *atlas->second;
            // The frame's rectangle holds the listed size, lies inside the picture and is painted.
            const engine::Rect& rect = frame->getRect();
            // The rectangle is compared before any swap for rotation, so both sizes are of the
            // upright frame. A rectangle smaller than the listed size, as trimming empty borders
            // would give, fails here.
            EXPECT_EQ(rect.size.width, size.width);
            EXPECT_EQ(rect.size.height, size.height);
            // A rotated frame lies on its side in the picture, so its width and height trade
            // places there: an upright 30 x 50 frame covers 50 x 30 pixels.
            const int w = static_cast<int>(frame->isRotated() ? rect.size.height : rect.size.width);
            const int h = static_cast<int>(frame->isRotated() ? rect.size.width : rect.size.height);
            const int x0 = static_cast<int>(rect.origin.x);
            const int y0 = static_cast<int>(rect.origin.y);
            // Must hold before the loop below, since pixel would otherwise read outside the
            // surface.
            ASSERT_TRUE(x0 >= 0 && y0 >= 0 && x0 + w <= image.w && y0 + h <= image.h)
                << "rect " << x0 << "," << y0 << " " << w << "x" << h << " outside " << image.w << "x" << image.h;
            int painted = 0;
            for (int y = y0; y < y0 + h; ++y)
                for (int x = x0; x < x0 + w; ++x) painted += pixel(image, x, y).a > 0 ? 1 : 0;
            // Any alpha above zero counts as painted. The division is on integers: a 20 x 20 frame
            // needs more than 40 painted pixels, and a 3 x 3 one needs at least 1.
            EXPECT_GT(painted, w * h / 10) << "almost nothing painted";
            ++frames;
        }
        // Drops this list's frames so that a name a later list fails to supply can't be answered
        // by a leftover from this one.
        cache->removeSpriteFramesFromFile(plist.string());
    }
    EXPECT_GT(frames, 1000u);
}

// --- text on panels

struct Rgb {
    double r, g, b;
};

// Turns an sRGB channel of 0 to 255 into linear light of 0 to 1; 155 becomes about 0.33, not 0.61,
// so averaging or weighting raw values would misjudge brightness.
double channel(double c) {
    c /= 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white gives 1.
double luminance(Rgb c) { return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b); }

// The order of the two colours doesn't matter, and the result runs from 1 for equal luminance to
// 21 for white on black. Red on black gives (0.2126 + 0.05) / 0.05, about 5.25.
double contrast(Rgb a, Rgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

/// The colour a frame shows behind its text: its pixels averaged, seen over the black the
/// window is cleared to (a veil lets the black through).
Rgb panelColour(const std::string& plist, const std::string& frameName) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile((kAssets / plist).string());
    const engine::SpriteFrame* frame = cache->getSpriteFrameByName(frameName);
    if (!frame) {
        // ADD_FAILURE is used because the fatal ASSERT macros need a function returning void. The
        // caller gets black back and carries on with the remaining labels.
        ADD_FAILURE() << frameName << " is not in " << plist;
        return {};
    }
    const Surface image = loadRgba(frame->getTextureFileName());
    if (!image) {
        ADD_FAILURE() << frame->getTextureFileName() << ": " << IMG_GetError();
        return {};
    }
    const engine::Rect& rect = frame->getRect();
    Rgb sum{0, 0, 0};
    int count = 0;
    for (int y = static_cast<int>(rect.getMinY()); y < static_cast<int>(rect.getMaxY()); ++y) {
        for (int x = static_cast<int>(rect.getMinX()); x < static_cast<int>(rect.getMaxX()); ++x) {
            const SDL_Color c = pixel(*image, x, y);
            const double a = c.a / 255.0;
            // Weighting by alpha is the same as drawing over black: a white pixel at alpha 128
            // adds 128 to each channel. A fully transparent pixel adds nothing but is still
            // counted, so it darkens the average.
            sum = {sum.r + c.r * a, sum.g + c.g * a, sum.b + c.b * a};
            ++count;
        }
    }
    return {sum.r / count, sum.g / count, sum.b / count};
}

// The plist path is relative to the assets folder, and the frame must be in that list. The where
// text serves only to name the row in a failure message.
struct LabelOnPanel {
    const char* where;
    Rgb label;
    const char* plist;
    const char* frame;
};

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kGreen{0, 255, 0};
// Red's luminance is 0.2126, so it reaches 4.5 to 1 only on panels of about 0.008 or darker. Even
// pure white behind it gives just 4.0.
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kSkyBlue{0, 155, 255};
constexpr Rgb kGrey{155, 155, 155};
constexpr Rgb kOrange{255, 180, 0};
// As a label, black needs the opposite of the others: a panel with a luminance of at least 0.175.
constexpr Rgb kBlack{0, 0, 0};

// Each coloured label of the screens with the frame it sits on; white is the label default.
const LabelOnPanel kLabels[] = {
    {"loading note", kRed, "logo/logo.plist", "door.png"},
    {"title version", kGreen, "logo/logo.plist", "door.png"},
    {"title play", kWhite, "component/main.plist", "btplaygo.png"},
    {"select heading", kWhite, "logo/logo.plist", "door.png"},
    {"select name", kYellow, "component/main.plist", "mvcharslinfo.png"},
    {"select level", kWhite, "component/main.plist", "mvcharslinfo.png"},
    {"select buildings", kSkyBlue, "component/main.plist", "mvcharslinfo.png"},
    {"buttons", kWhite, "component/main.plist", "btsmall.png"},
    {"creation name box", kBlack, "component/main.plist", "mvtxt.png"},
    {"creation name", kYellow, "logo/logo.plist", "door.png"},
    {"creation buildings", kSkyBlue, "logo/logo.plist", "door.png"},
    {"city name", kGreen, "component/main.plist", "mvlevelct.png"},
    {"city level", kWhite, "component/main.plist", "mvlevelct.png"},
    {"city currencies", kWhite, "component/main.plist", "mvmoneyct.png"},
    {"city figure names", kGreen, "component/main.plist", "mapcityview.png"},
    {"city experience", kWhite, "component/main.plist", "mapcityview.png"},
    {"city reward bubble", kRed, "component/main.plist", "herotextpop.png"},
    {"building heading", kYellow, "component/main.plist", "formmirek0.png"},
    {"building met", kGreen, "component/main.plist", "formmirek0.png"},
    {"building unmet", kRed, "component/main.plist", "formmirek0.png"},
    {"building open npc", kSkyBlue, "component/main.plist", "formmirek0.png"},
    {"building locked npc", kGrey, "component/main.plist", "formmirek0.png"},
    {"building text", kWhite, "component/main.plist", "formmirek0.png"},
    {"summon captions and costs", kGreen, "component/main.plist", "formmirek0.png"},
    {"summon costs short", kRed, "component/main.plist", "formmirek0.png"},
    {"open dialog", kRed, "component/main.plist", "formmirek3.png"},
    {"open dialog text", kWhite, "component/main.plist", "formmirek3.png"},
    {"npc title", kGreen, "component/main.plist", "formview3.png"},
    {"npc rows", kOrange, "component/main.plist", "btnpcitem.png"},
    {"npc locked rows", kRed, "component/main.plist", "btnpcitem.png"},
    {"npc finished quests", kGreen, "component/main.plist", "btnpcitem.png"},
    {"npc faction row", {0, 182, 228}, "component/main.plist", "btnpcitem.png"},
    {"item popup text", kWhite, "component/main.plist", "formview3.png"},
    {"item popup names", kYellow, "component/main.plist", "formview3.png"},
    {"item popup active lines", kGreen, "component/main.plist", "formview3.png"},
    {"item popup unmet", kRed, "component/main.plist", "formview3.png"},
    {"tab headings", {254, 249, 223}, "component/main.plist", "mvtitle2.png"},
    {"figure and portal titles", kYellow, "component/main.plist", "mvtitle.png"},
    {"tab captions", kWhite, "component/main.plist", "bttab.png"},
    {"current tab caption", kWhite, "component/main.plist", "bttab_dis.png"},
    {"toast", kWhite, "component/main.plist", "bgmessage.png"},
    {"toast levels", kOrange, "component/main.plist", "bgmessage.png"},
    {"toast experience", kRed, "component/main.plist", "bgmessage.png"},
    {"forge lines met", kGreen, "component/main.plist", "formmirek0.png"},
    {"forge lines unmet", kRed, "component/main.plist", "formmirek0.png"},
    {"forge notes", {255, 0, 255}, "component/main.plist", "formmirek0.png"},
    {"forge set stones", kYellow, "component/main.plist", "formmirek0.png"},
    {"forge event mark", {49, 150, 245}, "component/main.plist", "formmirek0.png"},
    {"forge high tiers", {211, 249, 255}, "component/main.plist", "formmirek0.png"},
    {"forge tier 2", {0, 120, 255}, "component/main.plist", "formmirek0.png"},
};

TEST_F(SampleArt, LabelColoursReachFourAndAHalfToOneOnTheirPanels) {
    for (const LabelOnPanel& row : kLabels) {
        const Rgb panel = panelColour(row.plist, row.frame);
        // Not fatal, so one run lists each failing row. The ratio is against the panel's average,
        // so a bright patch under the text can go unnoticed when the rest is dark.
        EXPECT_GE(contrast(row.label, panel), 4.5)
            << row.where << ": label " << row.label.r << "," << row.label.g << "," << row.label.b << " on " << row.frame
            << " (" << panel.r << "," << panel.g << "," << panel.b << ")";
    }
}

}  // namespace
}  // namespace sample_art_test
