// The loading screen as the player meets it: twelve steps, the bar, the hand-over.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/RootFixture.h"
#include "core/ConfigStore.h"
#include "core/PlayerClass.h"
#include "core/RuneClass.h"
#include "engine/AudioEngine.h"
#include "engine/Clock.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/SkeletonData.h"
#include "screens/start/loading.h"

namespace {

// Starts the game under the root fixture and watches the loading screen through its log lines, the
// scale of its bar, the audio engine and the children of the root. Tag 0 under the root is the
// loading screen and tag 1 the title menu that replaces it, so the pair shows whether the
// hand-over took place. Whatever a test wants the screen to find, such as a config file, a device
// time or a damaged asset, has to be in place before start(). Tests that start several times reset
// the shared director first.
constexpr const char* kConfigFile = "\\wyqe170423cf3.xml";

// Has to match the logged text exactly, since the tests compare whole lines; its leading dashes
// are also what the step test filters on.
std::string stepLine(int step) { return "--------step cache----------- " + std::to_string(step); }

class Loading : public roottest::RootFixture {
protected:
    // Gives null once the screen has been replaced, so a non-null result after many frames means
    // that loading stopped.
    game::loading* loadingScreen() const { return dynamic_cast<game::loading*>(root()->getChildByTag(0)); }

    /// Writes a config file as a previous run would have left it.
    void writeConfig(bool music, bool effects, unsigned gid) const {
        game::PlayerClass saved;
        saved.s.set(music);
        saved.se.set(effects);
        saved.gid.set(gid);
        ASSERT_TRUE(game::ConfigStore::saveConfig(saved));
    }
    /// Starts on a copy of the assets with one byte of a static data file changed and
    /// returns the loading screen's message label, if any.
    const engine::Label* startWithDamagedStaticFile(const std::string& name) {
        // The damage goes into a copy, which leaves the real assets intact for other tests.
        const std::string assets = copyAssets();
        const std::filesystem::path damaged = std::filesystem::path(assets) / "datastatic" / name;
        std::string bytes = readFile(damaged);
        EXPECT_GT(bytes.size(), 40u);
        // Puts 'A' in the middle of the file, or 'B' if an 'A' is already there, so the byte is
        // certain to change while the length stays the same.
        bytes[bytes.size() / 2] = bytes[bytes.size() / 2] == 'A' ? 'B' : 'A';
        writeFile(damaged, bytes);
        // Has to come before start(), or the game would begin on the undamaged assets.
        files()->setAssetsPath(assets);
        start();
        runFrames(600);
        const game::loading* screen = loadingScreen();
        if (!screen) return nullptr;
        for (engine::Node* child : screen->getChildren())
            if (const auto* label = dynamic_cast<const engine::Label*>(child)) return label;
        return nullptr;
    }
    /// Runs frame by frame until the log holds `line`; false if it never comes.
    bool runUntilLogged(const engine::LogCapture& log, const std::string& line, int maxFrames = 600) {
        // The log is checked before each frame is run, so a line that is already there costs no
        // frame, and once more after the loop for what the last frame logged.
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (log.contains(line)) return true;
            runFrames(1);
        }
        return log.contains(line);
    }
};

TEST_F(Loading, RunsTheTwelveStepsInOrderAndHandsOverToTheTitleMenu) {
    engine::LogCapture log;
    startAndLoad();

    std::vector<std::string> steps;
    for (const std::string& text : log.texts())
        if (text.starts_with("--------")) steps.push_back(text);
    std::vector<std::string> expected{"--------begin cache-----------"};
    // With twelve steps the expected list has 20 lines: the begin line, 12 step lines, 6 animation
    // lines for steps 5 to 10, and the end line.
    for (int step = 0; step < game::loading::kSteps; ++step) {
        expected.push_back(stepLine(step));
        // Steps 5 to 10 load (or, step 8, only mark) a group of animations.
        if (step >= 5 && step <= 10) expected.push_back("---------------------222---------------------");
    }
    expected.push_back("--------end cache-----------");
    // Comparing whole vectors catches a wrong order, a repeat and an extra line as well as a
    // missing one.
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(log.count("remove loading"), 1);

    EXPECT_EQ(root()->getChildByTag(0), nullptr);
    ASSERT_NE(root()->getChildByTag(1), nullptr);
    EXPECT_EQ(root()->getChildByTag(1)->getDescription(), "menu");
    EXPECT_EQ(root()->getModel(), 1);
    EXPECT_TRUE(std::filesystem::exists(writable(kConfigFile)));
}

TEST_F(Loading, FillsTheSkeletonListsInTheirFixedCounts) {
    startAndLoad();
    // The position in the array is the list's index, and list 2 is expected to stay empty. If
    // kSkeletonLists grew, the added entries would be expected to be 0.
    const std::size_t expected[game::PlayerClass::kSkeletonLists] = {35, 20, 0, 2, 2, 33};
    for (std::size_t list = 0; list < game::PlayerClass::kSkeletonLists; ++list) {
        SCOPED_TRACE(list);
        EXPECT_EQ(player().skeletons[list].size(), expected[list]);
    }
    // The door comes first in list 4, the fallback figure first in list 3.
    EXPECT_NE(player().skeletons[4].front()->getJsonFile().find("maydong/boyun"), std::string::npos);
    EXPECT_NE(player().skeletons[3].front()->getJsonFile().find("npc/fumo"), std::string::npos);
}

TEST_F(Loading, TheBarMovesAStepAtATimeAndIsFullAfterStepTen) {
    engine::LogCapture log;
    start();
    game::RuneClass* bar = loadingScreen()->getBar();
    EXPECT_FLOAT_EQ(bar->getStencil()->getScaleX(), 0.0f);
    ASSERT_TRUE(runUntilLogged(log, stepLine(1)));
    // Step 1 is logged after one of eleven equal moves, hence 1/11. By step 11 all eleven are
    // done, so the bar is full before the last step has finished.
    EXPECT_NEAR(bar->getStencil()->getScaleX(), 1.0f / 11.0f, 1e-6);
    ASSERT_TRUE(runUntilLogged(log, stepLine(11)));
    EXPECT_FLOAT_EQ(bar->getStencil()->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(bar->getStencil()->getScaleY(), 1.0f);
    // Eleven bar moves of 0.3 s, then the 0.5 s fade.
    runFrames(29);
    // Together with the check two frames later this brackets the end of the fade: the screen is
    // still there after 29 frames and gone after 31.
    EXPECT_NE(root()->getChildByTag(0), nullptr);
    runFrames(2);
    EXPECT_EQ(root()->getChildByTag(0), nullptr);
    EXPECT_NE(root()->getChildByTag(1), nullptr);
}

TEST_F(Loading, MusicAndEffectsFollowTheConfig) {
    struct SoundCase {
        bool music;
        bool effects;
    };
    for (const SoundCase& c : {SoundCase{true, true}, SoundCase{false, true}, SoundCase{true, false},
                               SoundCase{false, false}}) {
        SCOPED_TRACE(testing::Message() << "music " << c.music << " effects " << c.effects);
        // Both engines outlive a loop pass, so without the resets a case could see the screens or
        // the volumes of the one before it.
        engine::Director::reset();
        engine::AudioEngine::reset();
        writeConfig(c.music, c.effects, 1);
        startAndLoad();
        engine::AudioEngine* audio = engine::AudioEngine::getInstance();
        EXPECT_EQ(audio->isBackgroundMusicPlaying(), c.music);
        if (c.music) {
            EXPECT_EQ(audio->getBackgroundMusicFile(), "sound/bg.mp3");
        }
        // Switching the music off has to set its volume to 0 and not merely leave the track
        // unplayed.
        EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), c.music ? 0.7f : 0.0f);
        EXPECT_FLOAT_EQ(audio->getEffectsVolume(), c.effects ? 0.7f : 0.0f);
    }
}

TEST_F(Loading, AnInstallStampOfZeroBecomesTheStartTimeAndIsSavedAtOnce) {
    struct StampCase {
        unsigned stored;
        unsigned expected;
    };
    // Being constexpr lets this 64-bit value initialise an unsigned member inside braces: the
    // compiler can see that 1700000000 fits, so it is no narrowing error.
    constexpr std::int64_t kStart = 1700000000;
    for (const StampCase& c : {StampCase{0, kStart}, StampCase{12345, 12345}}) {
        SCOPED_TRACE(c.stored);
        engine::Director::reset();
        writeConfig(true, true, c.stored);
        // Set before start(), because a stored stamp of 0 is replaced by the device time. A stored
        // 12345 has to survive unchanged.
        engine::Clock::setDeviceSeconds(kStart);
        start();
        // No frames are run between start() and this check, so the stamp has to be in place by the
        // time start() returns.
        EXPECT_EQ(player().gid.get(), c.expected);
        game::PlayerClass reread;
        game::ConfigStore::readConfig(reread, kStart);
        EXPECT_EQ(reread.gid.get(), c.expected);
    }
}

TEST_F(Loading, ADamagedStaticFileStopsAtStepZeroWithTheRedMessage) {
    engine::LogCapture log;
    const engine::Label* message = startWithDamagedStaticFile("hero17042023.bin");
    EXPECT_TRUE(log.contains(stepLine(0)));
    // The helper has already run 600 frames, so the missing line means that loading stopped at
    // step 0.
    EXPECT_FALSE(log.contains(stepLine(1)));
    game::loading* screen = loadingScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(root()->getChildByTag(1), nullptr);
    EXPECT_FLOAT_EQ(screen->getBar()->getStencil()->getScaleX(), 0.0f);

    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getString(), root()->getText(game::loading::kFailureText));
    // Needed beside the comparison above, which would also hold if the text table gave an empty
    // string.
    EXPECT_FALSE(message->getString().empty());
    // The outer parentheses keep the commas inside the braces from being read as separators of
    // macro arguments.
    EXPECT_EQ(message->getColor(), (engine::Color3B{255, 0, 0}));
    EXPECT_FLOAT_EQ(message->getScale(), 0.6f);
    EXPECT_EQ(message->getPosition(), engine::Vec2(400, 150));
    EXPECT_EQ(message->getLocalZOrder(), 100);
}

TEST_F(Loading, ADamagedTextTableStillShowsTheMessageInItsBuiltInWords) {
    // The damaged file is the text table itself, so the message cannot come from there and has to
    // equal the constant built into the screen.
    const engine::Label* message = startWithDamagedStaticFile("text17042023.bin");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getString(), game::loading::kFailureFallback);
    EXPECT_EQ(root()->getChildByTag(1), nullptr);
}

}  // namespace
