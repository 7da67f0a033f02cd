// The window's sound: the audio engine's requests played through SDL_mixer on SDL's
// silent driver, from the game's own sound files.
#include "host/MixerAudio.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "screens/start/LoadingAssets.h"
#include "support/EngineTest.h"
#include "support/ScopedEnvironment.h"

namespace {

using engine::AudioCall;
using engine::AudioEngine;

/// The game's assets as the build copies them, a device on the dummy driver, and the
/// audio engine playing on it.
class MixerAudioTest : public testsupport::EngineTest {
protected:
    // The assertion on mixer_ ends the setup when the device does not open, so the driver name is
    // not asked of a null pointer. That name proves the variable set by silentDevice_ was read.
    void SetUp() override {
        EngineTest::SetUp();
        engine::FileUtils::getInstance()->setAssetsPath(GAME_BINARY_DIR "/assets");
        std::string error;
        mixer_ = host::MixerAudio::open(error);
        ASSERT_NE(mixer_, nullptr) << error;
        EXPECT_EQ(mixer_->getDriverName(), "dummy");
    }
    // The audio engine is a singleton that outlives the fixture, so it must let go of the output
    // before mixer_ is destroyed; otherwise it would keep a pointer to a deleted device. The rest
    // undoes SetUp in reverse order.
    void TearDown() override {
        AudioEngine::getInstance()->setOutput(nullptr);
        mixer_.reset();
        engine::FileUtils::getInstance()->setAssetsPath("");
        EngineTest::TearDown();
    }
    static AudioEngine& audio() { return *AudioEngine::getInstance(); }
    // Counts requests in the audio engine's own record, which is kept apart from what the device
    // started; comparing it with getEffectsStarted() shows a request that was noted but not
    // played.
    int recorded(AudioCall call) const {
        int count = 0;
        for (const engine::AudioEvent& event : audio().getEvents()) count += event.call == call ? 1 : 0;
        return count;
    }

    // A member rather than a line in SetUp: it is set during construction, before the device
    // opens, and being declared before mixer_ it is destroyed after it.
    const testsupport::ScopedEnvironment silentDevice_{"SDL_AUDIODRIVER", "dummy"};
    std::unique_ptr<host::MixerAudio> mixer_;
};

TEST_F(MixerAudioTest, EverySoundTheGameNamesIsReadAndStartsOnTheDevice) {
    namespace assets = game::loadingassets;
    std::vector<std::string> effects(assets::kEffects.begin(), assets::kEffects.end());
    effects.push_back("sound/attackbua.ogg");  // played without a preload
    const engine::LogCapture log;
    audio().setOutput(mixer_.get());
    audio().preloadBackgroundMusic(assets::kMusic);
    audio().playBackgroundMusic(assets::kMusic, true);
    EXPECT_TRUE(mixer_->isMusicPlaying());
    for (const std::string& effect : effects) {
        SCOPED_TRACE(effect);
        // The device's counter runs on over the whole test, so each effect is judged by its own
        // step of one, and SCOPED_TRACE names the file that failed.
        const int before = mixer_->getEffectsStarted();
        audio().playEffect(effect);
        EXPECT_EQ(mixer_->getEffectsStarted(), before + 1);
    }
    // The capture began before the output was set, so complaints from the preload and the music
    // count here as well as those from the effects.
    for (const std::string& line : log.texts()) {
        EXPECT_EQ(line.find("cannot be played"), std::string::npos) << line;
        EXPECT_EQ(line.find("not found"), std::string::npos) << line;
    }
}

TEST_F(MixerAudioTest, EffectsSwitchedOffAreRecordedButNeverStarted) {
    audio().setOutput(mixer_.get());
    struct Step { float volume; int started; };
    // The settings' effects switch sets 0 or 0.7; a gain of 1 at 0 is still silence.
    constexpr Step kSteps[] = {{0.7f, 1}, {0.0f, 0}, {0.7f, 1}};
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.volume);
        audio().setEffectsVolume(step.volume);
        // The last step turns the volume up again, which shows that a spell at 0 does not leave
        // the device mute for later effects.
        const int before = mixer_->getEffectsStarted();
        audio().playEffect("sound/click.ogg", false, 1.0f, 0.0f, 1.0f);
        EXPECT_EQ(mixer_->getEffectsStarted() - before, step.started);
    }
    EXPECT_EQ(recorded(AudioCall::PlayEffect), 3) << "the record stays the whole story";
}

TEST_F(MixerAudioTest, MusicFollowsItsVolumePauseResumeAndStop) {
    audio().setOutput(mixer_.get());
    audio().playBackgroundMusic("sound/bg.mp3", true);
    audio().setBackgroundMusicVolume(0.7f);
    // The argument -1 asks for the volume without changing it. 0.7 * 128 is 89.6, so the expected
    // 90 needs rounding; cutting the fraction off would give 89.
    EXPECT_EQ(Mix_VolumeMusic(-1), 90);  // 0.7 of the mixer's 128
    audio().pauseBackgroundMusic();
    EXPECT_FALSE(mixer_->isMusicPlaying());
    audio().resumeBackgroundMusic();
    EXPECT_TRUE(mixer_->isMusicPlaying());
    audio().setBackgroundMusicVolume(0.0f);
    audio().stopBackgroundMusic();
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    EXPECT_FALSE(mixer_->isMusicPlaying());
}

TEST_F(MixerAudioTest, ADeviceOpenedLateHearsTheMusicAndVolumesAlreadySet) {
    // The loading screen starts the music before the window's device exists.
    audio().setEffectsVolume(0.0f);
    audio().setBackgroundMusicVolume(0.5f);
    audio().playBackgroundMusic("sound/bg.mp3", true);
    // Nothing is requested after this line before the checks, so attaching the output must itself
    // pass on the running music and its volume: 0.5 * 128 = 64.
    audio().setOutput(mixer_.get());
    EXPECT_TRUE(mixer_->isMusicPlaying());
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
    audio().playEffect("sound/click.ogg");
    // The effects volume of 0 was set while no output was attached, and it must still silence an
    // effect played now.
    EXPECT_EQ(mixer_->getEffectsStarted(), 0);
}

TEST_F(MixerAudioTest, AMissingFileOrOneThatIsNoSoundIsReportedOnceAndTheGameGoesOn) {
    audio().setOutput(mixer_.get());
    const engine::LogCapture log;
    audio().playEffect("sound/nothing.ogg");
    audio().playBackgroundMusic("sound/nothing.mp3", true);
    // The last event is the music request; a file that is not found is stopped in the audio
    // engine, before the output.
    EXPECT_FALSE(audio().getEvents().back().fileFound) << "recorded as not found, never sent to the device";
    // This file exists but holds text, so only decoding can fail. It goes straight to the mixer,
    // past the audio engine's file lookup.
    const std::string fake = std::string(GAME_SOURCE_DIR) + "/README.md";
    mixer_->playEffect(1, fake, false, 1.0f);
    mixer_->playEffect(2, fake, false, 1.0f);
    mixer_->playMusic(fake, true);
    int reports = 0;
    for (const std::string& line : log.texts()) reports += line.find("cannot be played") != std::string::npos ? 1 : 0;
    // Three attempts, two as an effect and one as music, share one path and give one report. The
    // missing files above must not add to it, as they never got as far as the device.
    EXPECT_EQ(reports, 1) << "the text file, once";
    EXPECT_EQ(mixer_->getEffectsStarted(), 0);
    EXPECT_FALSE(mixer_->isMusicPlaying());
}

}  // namespace
