/*
 * Checks the recording audio engine, which notes calls as events instead of needing a sound
 * device. The tests reach one shared instance through audio(), make calls on it, then read back
 * its event list, volumes and music state. Because that state outlives a test, the fixture resets
 * the engine before and after each one. The two files it writes give the calls something to find;
 * a separate test uses names that do not exist.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/Log.h"
#include "support/TempFolder.h"

namespace {

using engine::AudioCall;
using engine::AudioEngine;

/// A fresh audio engine and a temporary folder holding two placeholder sound files.
class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Without this, events and volumes left by an earlier test would still be there, and the
        // first test compares the event list from index 0.
        AudioEngine::reset();
        // A failed assertion here ends SetUp and gtest skips the test body, so no test runs
        // without its folder.
        ASSERT_FALSE(folder_.path().empty());
        for (const char* name : {"bg.mp3", "click.ogg"}) folder_.write(name, "sound");
    }
    void TearDown() override {
        AudioEngine::reset();
    }

    std::string sound(const std::string& name) const { return folder_.file(name); }
    static AudioEngine& audio() { return *AudioEngine::getInstance(); }

private:
    const testsupport::TempFolder folder_{"audio"};
};

TEST_F(AudioEngineTest, RecordsEachCallInOrderWithItsFileLoopVolumeAndId) {
    const std::string music = sound("bg.mp3");
    const std::string click = sound("click.ogg");
    audio().preloadBackgroundMusic(music);
    audio().preloadEffect(click);
    audio().playBackgroundMusic(music, true);
    audio().setBackgroundMusicVolume(0.7f);
    audio().setEffectsVolume(0.7f);
    // The last argument is the number that ends up in the event's value: 1.0 here and 0.5 in the
    // next call.
    const int first = audio().playEffect(click, false, 1.0f, 0.0f, 1.0f);
    const int second = audio().playEffect(click, true, 1.0f, 0.0f, 0.5f);
    audio().stopEffect(first);
    audio().stopAllEffects();
    audio().unloadEffect(click);
    audio().stopBackgroundMusic();

    // One event as it should be recorded. The value is the volume for the volume and effect calls
    // and 0 for the rest; fields a call does not use stay at "", false or 0.
    struct Expected { AudioCall call; std::string file; bool loop; float value; int effectId; };
    const std::vector<Expected> expected = {
        {AudioCall::PreloadBackgroundMusic, music, false, 0.0f, 0},
        {AudioCall::PreloadEffect, click, false, 0.0f, 0},
        {AudioCall::PlayBackgroundMusic, music, true, 0.0f, 0},
        {AudioCall::SetBackgroundMusicVolume, "", false, 0.7f, 0},
        {AudioCall::SetEffectsVolume, "", false, 0.7f, 0},
        {AudioCall::PlayEffect, click, false, 1.0f, first},
        {AudioCall::PlayEffect, click, true, 0.5f, second},
        {AudioCall::StopEffect, "", false, 0.0f, first},
        {AudioCall::StopAllEffects, "", false, 0.0f, 0},
        {AudioCall::UnloadEffect, click, false, 0.0f, 0},
        {AudioCall::StopBackgroundMusic, "", false, 0.0f, 0},
    };
    const auto& events = audio().getEvents();
    // An assertion rather than an expectation, because the loop below indexes events by the
    // expected count.
    ASSERT_EQ(events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].call, expected[i].call);
        EXPECT_EQ(events[i].file, expected[i].file);
        EXPECT_EQ(events[i].loop, expected[i].loop);
        EXPECT_FLOAT_EQ(events[i].value, expected[i].value);
        EXPECT_EQ(events[i].effectId, expected[i].effectId);
        // Holds for calls that name no file too, so false is kept for a file that was looked for
        // and not found.
        EXPECT_TRUE(events[i].fileFound);
    }
    // The same file played twice gets two ids, which is what lets stopEffect end one of them.
    EXPECT_NE(first, second);
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 0.7f);
    EXPECT_FLOAT_EQ(audio().getEffectsVolume(), 0.7f);

    audio().clearEvents();
    EXPECT_TRUE(audio().getEvents().empty());
}

TEST_F(AudioEngineTest, VolumesAreKeptWithinZeroAndOne) {
    struct Case { float asked; float kept; };
    // Values outside the range go to the nearer end: -0.5 is kept as 0 and 1.5 as 1, while both
    // ends themselves pass unchanged.
    constexpr Case kCases[] = {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.5f}, {1.0f, 1.0f}, {1.5f, 1.0f}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.asked);
        audio().setBackgroundMusicVolume(c.asked);
        audio().setEffectsVolume(c.asked);
        EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), c.kept);
        EXPECT_FLOAT_EQ(audio().getEffectsVolume(), c.kept);
        // The event holds the volume after limiting, not the one asked for; back() is the effects
        // call made just above.
        EXPECT_FLOAT_EQ(audio().getEvents().back().value, c.kept);
    }
}

TEST_F(AudioEngineTest, MusicPlaysPausesResumesAndStops) {
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    audio().pauseBackgroundMusic();
    audio().resumeBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying()) << "resuming never starts music that was not playing";

    audio().playBackgroundMusic(sound("bg.mp3"), true);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(audio().getBackgroundMusicFile(), sound("bg.mp3"));
    audio().pauseBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    audio().resumeBackgroundMusic();
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    audio().stopBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    // Stopping forgets the paused state, so a resume after it has nothing to bring back.
    audio().resumeBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());

    audio().playBackgroundMusic(sound("bg.mp3"), true);
    // Ending is a static call, yet the instance fetched afterwards still holds the event list,
    // with End as its last entry.
    AudioEngine::end();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(audio().getEvents().back().call, AudioCall::End);
}

TEST_F(AudioEngineTest, MissingFileIsLoggedAndTheCallStillRecorded) {
    engine::LogCapture log;
    audio().playEffect("sound/nothing.ogg");
    audio().playBackgroundMusic("sound/nothing.mp3", true);

    const auto& events = audio().getEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].call, AudioCall::PlayEffect);
    EXPECT_FALSE(events[0].fileFound);
    EXPECT_FALSE(events[1].fileFound);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying()) << "the request stands, as with a real device";
    EXPECT_TRUE(log.contains("sound file not found: sound/nothing.ogg"));
    // The log line carries the loop flag as a number, so true appears as 1.
    EXPECT_TRUE(log.contains("playBackgroundMusic sound/nothing.mp3 loop=1"));
}

}  // namespace
