// Every screen a script reaches, drawn and read as a player reads it: each line of text
// against the pixels drawn behind its glyphs, no glyph cut by a clip (but the row a list
// shows in part where it scrolls on) or drawn over (but by rain), no two buttons on top of
// each other, no button's picture painted at a size other than its box's and no picture
// left to a stand-in box. With GAME_SCREENSHOT_FOLDER set
// each screen is also written there as a PNG (`make screenshots`).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/AppDelegate.h"
#include "engine/BMFontCache.h"
#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/JavaBridge.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UserDefault.h"
#include "host/ActivityStandIn.h"
#include "host/HeadlessDriver.h"
#include "host/PreparedCharacter.h"
#include "host/Script.h"
#include "host/ScriptRunner.h"
#include "render/ScreenReader.h"
#include "screens/city/CityScripts.h"
#include "support/EngineTest.h"
#include "support/ScriptDrag.h"
#include "support/TempFolder.h"

namespace {

using citytest::kCreateAndEnter;

struct Screen {
    const char* name;  ///< also the screenshot's file name
    /// datatool make-character options for a prepared character; "" for none (the
    /// script then makes one).
    const char* character;
    std::string script;
};

/// A fault the check finds that is not this code's to mend: `screen` ("*" for any) and
/// `subject`, the line's text or the first button's name as the failure names them; a
/// subject ending in "*" stands for every one that starts so.
struct KnownFault {
    const char* screen;
    const char* subject;
};

/// Faults the art cannot mend without changing a colour or a place the layout gives.
const KnownFault kKnownArtFailures[] = {
    // the feed's opening lines in (31,119,155), 1.30:1 on the city ground, 2.25 to 2.45:1 on
    // the battle's: that colour reaches 4.17:1 at best, on black, and 4.5:1 only on a near
    // white ground, on which the feed's white and yellow lines would not read
    {"*", "Boss: 10,14,17,21,23h"}, {"*", "Map boss 50,60,70,80,90"}, {"*", "Chào mừng đến Kinh thành"},
    // a locked NPC's level note in the red (180, 0, 0) it is given, under the button on the
    // dark view, 2.78 to 2.92:1: that red reaches 2.94:1 at best, on black, so it needs a
    // light ground, and the view is dark for the names and captions around it
    {"*", "(cấp 6)"}, {"*", "(cấp 9)"}, {"*", "(cấp 12)"}, {"*", "(cấp 15)"},
    // the threshold captions run 157 and 163 px, past the lower button 165 px from their start
    {"settings", "Ngưỡng dùng thuốc Sinh lực"}, {"settings", "Ngưỡng dùng thuốc Chân khí"},
    // buttons whose layout gives a size larger than their spacing: cards 140 wide 135 apart,
    // stands 140 wide 120 apart and kind buttons 44 wide 36 apart, stage pins 80 x 87 on
    // the stage path, array tabs 62 high 52 apart
    {"hero_roster", "ControlObject tag=0 \"Kiếm Khách\""}, {"formations", "ControlObject tag=*"},
    {"stage_choice", "ControlObject tag=*"}, {"rankings", "ControlObject tag=*"},
};

/// Lines that what stands in front of them by its own rule covers in part.
const KnownFault kKnownLayoutFaults[] = {
    // the top row's unit walks with its name under the turn-order bar, which stands over
    // the map (2 of 112 pixels); the shop's third tab caption runs under the edge of the
    // quantity popup opened over the shop (36 of 112)
    {"battle", "Đao Khách"}, {"premium_shop_quantity", "Lệnh bài"},
};

/// Pictures that one layout shows on a box of another size than another layout gives it
/// (the platform shows a button's picture at its own size): painted for one, listed for
/// the other.
const KnownFault kKnownPictureSizes[] = {
    // a building's picture is the city's 220 x 200; the training ground makes it a 124 x 64 button
    {"training", "mvbuilding*"},
    // the guide button takes its picture's size everywhere but in the city menu's 50 x 50
    // icon row; at 50 x 50 the settings' guide button would run into their close button
    {"city_menu", "btguide.png"},
};

template <std::size_t N>
bool isListed(const KnownFault (&list)[N], const std::string& screen, const std::string& subject) {
    for (const KnownFault& known : list) {
        if (std::string(known.screen) != "*" && screen != known.screen) continue;
        const std::string_view pattern(known.subject);
        if (subject == pattern) return true;
        if (pattern.ends_with('*') && subject.starts_with(pattern.substr(0, pattern.size() - 1))) return true;
    }
    return false;
}

const std::string kHeroScreen = std::string(kCreateAndEnter) + "tap 180 120\nwait 1\n";
const std::string kCampaignMap = std::string(kCreateAndEnter) + "tap 750 50\nwait 0.2\n";
const std::string kToSteward = std::string(kCreateAndEnter) + "tap 205 455\nwait 1\ntap 280 390\nwait 1\n";
const std::string kToBuilding3 = std::string(kCreateAndEnter) +
                                 "touch down 400 400\ntouch move 400 300\nwait 0.016\ntouch move 400 150\nwait 0.016\n"
                                 "touch up 400 150\nwait 0.5\ntap 665 300\nwait 1\n";
/// Auto battle and double speed on, and the battle left to play itself to its end.
constexpr const char* kLetItPlay = "tap 720 30\nwait 0.5\ntap 770 30\nwait 150\n";
const std::string kSettings = std::string(kCreateAndEnter) + "tap 30 450\nwait 0.2\n";

std::vector<Screen> screens() {
    return {
        {"title", "", "wait 7\n"},
        {"character_select", "", "wait 7\ntap 600 180\nwait 1\n"},
        {"character_creation", "", "wait 7\ntap 600 180\nwait 1\ntap 628 85\nwait 1\ntap 400 30\ntype Tieu Dao Tu\n"},
        {"city", "", "wait 7\ntap 600 180\nwait 1\ntap 628 85\nwait 1\ntap 400 30\ntype Tiêu Dao Tử\ntap 550 30\nwait 1\n"
                     "tap 628 85\nwait 2\n"},
        {"building", "", std::string(kCreateAndEnter) + "tap 450 60\nwait 1\n"},
        {"npc_dialog", "", std::string(kCreateAndEnter) + citytest::kToStationMaster},
        {"npc_dialog_steward", "", kToSteward},
        {"city_menu", "", std::string(kCreateAndEnter) + "tap 770 405\nwait 0.2\n"},
        {"hero_screen", "", kHeroScreen},
        {"hero_cultivation", "", kHeroScreen + "tap 33 200\nwait 0.5\n"},
        {"hero_skills", "", kHeroScreen + "tap 470 427\nwait 0.5\n"},
        {"item_popup", "", kHeroScreen + "tap 455 385\nwait 0.5\n"},
        {"hero_roster", "", std::string(kCreateAndEnter) + "tap 45 30\nwait 0.5\n"},
        {"chests", "", std::string(kCreateAndEnter) + citytest::kOpenChests},
        {"chest_two", "", std::string(kCreateAndEnter) + citytest::kOpenChests + "tap 180 407\nwait 0.2\n"},
        {"formations", "", std::string(kCreateAndEnter) + "tap 145 30\nwait 0.5\n"},
        {"summon", "", std::string(kCreateAndEnter) + "tap 195 30\nwait 0.5\n"},
        {"premium_shop", "", std::string(kCreateAndEnter) + "tap 620 405\nwait 0.2\n"},
        {"premium_shop_quantity", "", std::string(kCreateAndEnter) + "tap 620 405\nwait 0.2\ntap 365 400\nwait 0.2\n"
                                                                     "tap 46 345\nwait 0.2\n"},
        {"silver_shop", "", std::string(kCreateAndEnter) + testsupport::scriptDrag(400, 200, 400, 100, 8) +
                                "wait 0.5\ntap 450 415\nwait 1\ntap 280 390\nwait 1\n" + citytest::npcRowTap(6, 1)},
        {"silver_shop_good", "", std::string(kCreateAndEnter) + testsupport::scriptDrag(400, 200, 400, 100, 8) +
                                     "wait 0.5\ntap 450 415\nwait 1\ntap 280 390\nwait 1\n" +
                                     citytest::npcRowTap(6, 1) + "tap 195 385\nwait 0.2\n"},
        {"box_forge", "", kToBuilding3 + "tap 430 390\nwait 1\n" + citytest::npcRowTap(7, 4)},
        {"caster_forge", "", kToBuilding3 + "tap 730 390\nwait 1\n" + citytest::npcRowTap(6, 4)},
        {"quests", "", kToSteward + citytest::npcRowTap(6, 1)},
        {"achievements", "", kToSteward + citytest::npcRowTap(6, 2)},
        {"settings", "", kSettings},
        {"guide", "", kSettings + "tap 670 390\nwait 0.2\n"},
        {"campaign_map", "", kCampaignMap},
        {"stage_choice", "", kCampaignMap + "tap 80 80\nwait 0.5\n"},
        {"training", "", std::string(kCreateAndEnter) + "tap 660 50\nwait 0.5\n"},
        {"battle", "", kCampaignMap + "tap 80 80\nwait 0.5\ntap 179 355\nwait 0.2\ntap 350 66\nwait 3\n"},
        // read once the toast saying that the server cannot be reached has gone from over the title
        {"rankings", "--level 50 --heroes 2", std::string(citytest::kEnter) + "tap 670 405\nwait 5.5\n"},
        {"result_victory", "--level 150 --heroes 5 --hero-level 150 --idx50 1",
         std::string(citytest::kEnter) + citytest::journeyToMap50() + kLetItPlay},
        {"result_defeat", "--level 60 --heroes 1 --idx50 24",
         std::string(citytest::kEnter) + citytest::journeyToMap50() + kLetItPlay},
    };
}

std::string colourText(SDL_Color c) {
    char text[32];
    std::snprintf(text, sizeof text, "(%d,%d,%d)", c.r, c.g, c.b);
    return text;
}

std::string boxText(const SDL_Rect& box) {
    char text[48];
    std::snprintf(text, sizeof text, "%dx%d at (%d,%d)", box.w, box.h, box.x, box.y);
    return text;
}

/// The game started on a fresh (or prepared) data folder as the host starts it, played
/// through the screen's script in this process, so the running scene can be read.
class EveryScreen : public testsupport::EngineTest, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_FALSE(temp_.path().empty());
        hosttest::PreparedCharacter character(temp_);
        if (*GetParam().character) {
            ASSERT_TRUE(character.make(GetParam().character));
        } else {
            std::filesystem::create_directories(character.data());
        }
        engine::FileUtils::getInstance()->setWritablePath(character.data());
        engine::FileUtils::getInstance()->setAssetsPath(std::string(GAME_BINARY_DIR) + "/assets");
        engine::UserDefault::destroyInstance();
        clearCaches();
        engine::GLView::setDefaultFrameSize({800, 480});
        engine::Random::seed(7);
        engine::Clock::setDeviceSeconds(citytest::kScriptClock);
        engine::JavaBridge::setHost(&activity_);
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::JavaBridge::setHost(nullptr);
        clearCaches();
        engine::UserDefault::destroyInstance();
        engine::Clock::useWallTime();
        engine::FileUtils::getInstance()->setWritablePath("");
        engine::FileUtils::getInstance()->setAssetsPath("");
    }

    /// Starts the game and plays the script; false when it could not.
    bool play(const std::string& script) {
        const host::ScriptParseResult parsed = host::parseScript(script);
        if (!parsed.ok()) {
            ADD_FAILURE() << "script line " << parsed.errorLine << ": " << parsed.error;
            return false;
        }
        app_.initGLContextAttrs();
        if (!app_.applicationDidFinishLaunching()) return false;
        host::HeadlessDriver driver;
        driver.setWaitsForReplies(true);
        std::ostringstream dumps;
        host::ScriptRunner(driver, app_, {800, 480}, dumps).run(parsed.commands);
        return true;
    }

private:
    static void clearCaches() {
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::BMFontCache::getInstance()->clear();
    }

    const testsupport::TempFolder temp_{"screen"};
    host::ActivityStandIn activity_;
    game::AppDelegate app_;
};

TEST_P(EveryScreen, ReadsAsThePlayerSeesIt) {
    const Screen& screen = GetParam();
    ASSERT_TRUE(play(screen.script));
    render::ScreenReader reader(800, 480);
    ASSERT_TRUE(reader.isValid());
    const render::ScreenReading reading = reader.read(director().getRunningScene());
    if (const char* folder = std::getenv("GAME_SCREENSHOT_FOLDER")) {
        std::string error;
        EXPECT_TRUE(reader.savePng(std::string(folder) + "/" + screen.name + ".png", error)) << error;
    }

    // Each fault found, with what it concerns; known ones are told of, the rest fail.
    std::vector<std::pair<std::string, std::string>> faults;
    const auto fault = [&faults](const std::string& subject, const std::string& what) {
        faults.emplace_back(subject, what);
    };
    int seen = 0;
    double lowest = 21.0;
    char figure[64];
    for (const render::TextReading& text : reading.texts) {
        if (!text.isSeen()) continue;
        ++seen;
        lowest = std::min(lowest, text.contrast);
        const std::string line = "\"" + text.text + "\" in " + colourText(text.color) + " at " + boxText(text.ink);
        std::snprintf(figure, sizeof figure, " %dpx %.2f:1", text.pointSize, text.contrast);
        std::printf("%s: %s%s\n", screen.name, line.c_str(), figure);
        if (text.contrast < text.neededContrast()) {
            std::snprintf(figure, sizeof figure, "%.2f:1, under %.1f:1", text.contrast, text.neededContrast());
            fault(text.text, line + " stands out " + figure + " from what is drawn behind it");
        }
        if (text.clippedPixels > 0 && text.scrolledOut)
            std::printf("%s: %s runs out of its scrolling list, %d pixels on\n", screen.name, line.c_str(),
                        text.clippedPixels);
        else if (text.clippedPixels > 0)
            fault(text.text, line + " has " + std::to_string(text.clippedPixels) + " pixels of its glyphs cut by a clip");
        if (text.shownPixels < text.glyphPixels)
            fault(text.text, line + " has " + std::to_string(text.glyphPixels - text.shownPixels) + " of its " +
                                 std::to_string(text.glyphPixels) + " glyph pixels drawn over");
    }
    for (std::size_t i = 0; i < reading.buttons.size(); ++i) {
        for (std::size_t j = i + 1; j < reading.buttons.size(); ++j) {
            const render::ButtonReading& a = reading.buttons[i];
            const render::ButtonReading& b = reading.buttons[j];
            SDL_Rect both;
            if (a.menu != b.menu || !SDL_IntersectRect(&a.box, &b.box, &both) || both.w <= 1 || both.h <= 1) continue;
            fault(a.name, a.name + " " + boxText(a.box) + " and " + b.name + " " + boxText(b.box) + " overlap by " +
                              std::to_string(both.w) + "x" + std::to_string(both.h));
        }
    }
    int offSize = 0;
    for (const render::ButtonReading& button : reading.buttons) {
        if (!button.isPictureOffSize()) continue;
        ++offSize;
        char sizes[64];
        std::snprintf(sizes, sizeof sizes, " at %dx%d on a box of %dx%d", button.picture.w, button.picture.h,
                      button.wholeBox.w, button.wholeBox.h);
        fault(button.pictureName, button.name + " shows its picture \"" + button.pictureName + "\"" + sizes);
    }
    for (const render::StandInReading& standIn : reading.standIns)
        fault(standIn.name, standIn.name + " " + boxText(standIn.box) + " is drawn as a stand-in box");

    int known = 0;
    for (const auto& [subject, what] : faults) {
        if (isListed(kKnownArtFailures, screen.name, subject)) {
            std::printf("%s: known, the art's: %s\n", screen.name, what.c_str());
            ++known;
        } else if (isListed(kKnownLayoutFaults, screen.name, subject)) {
            std::printf("%s: known, a layout left as it is: %s\n", screen.name, what.c_str());
            ++known;
        } else if (isListed(kKnownPictureSizes, screen.name, subject)) {
            std::printf("%s: known, one picture on two box sizes: %s\n", screen.name, what.c_str());
            ++known;
        } else {
            ADD_FAILURE() << screen.name << ": " << what;
        }
    }
    std::printf("%s: %d lines seen, the lowest %.2f:1; %zu buttons, %d of them with a picture off their box's size, "
                "%zu stand-in boxes; %zu faults, %d of them known\n",
                screen.name, seen, lowest, reading.buttons.size(), offSize, reading.standIns.size(), faults.size(), known);
}

INSTANTIATE_TEST_SUITE_P(Scripts, EveryScreen, ::testing::ValuesIn(screens()),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace
