// The game heard in its window: on SDL's dummy video and audio drivers a run opens a sound
// device, plays the music, the title menu's click and a battle's attack on it; with the
// effects switched off in the settings the same run starts no effect at all.
#include <gtest/gtest.h>

#include <future>
#include <string>

#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "host/PreparedCharacter.h"
#include "screens/city/CityScripts.h"
#include "support/ScopedEnvironment.h"

namespace {

using hosttest::GameRun;

/// Into the city, on to map 50, auto battle at double speed, and a few seconds of fighting.
std::string toAFight() {
    return std::string(citytest::kEnter) + citytest::journeyToMap50() + "tap 720 30\nwait 0.1\ntap 770 30\nwait 6\n";
}

/// What one window run on a fresh character left in its log.
struct Heard {
    GameRun result;
    std::string log;
};

Heard playInTheWindow(bool effectsOn) {
    const hosttest::HostTempFolder temp;
    const hosttest::PreparedCharacter character(temp);
    Heard heard;
    if (!character.make("--level 60 --heroes 3") || !character.start()) return heard;
    if (!effectsOn && !character.setConfig({{"se", "false"}})) return heard;
    heard.result = character.run(toAFight(), {.log = true, .more = {"--window"}});
    heard.log = character.logText();
    return heard;
}

int linesWith(const std::string& log, const std::string& part) { return hosttest::occurrences(log, part); }

TEST(WindowSoundRun, MusicClicksAndAttacksArePlayedAndEffectsSwitchedOffStartNothing) {
    const testsupport::ScopedEnvironment noDisplay("SDL_VIDEODRIVER", "dummy");
    // The window runs in real time: both at once.
    auto quiet = std::async(std::launch::async, [] { return playInTheWindow(false); });
    const Heard loud = playInTheWindow(true);
    const Heard silent = quiet.get();

    for (const Heard* run : {&loud, &silent}) {
        ASSERT_EQ(run->result.exitCode, 0) << run->result.err;
        EXPECT_EQ(linesWith(run->log, "[audio] sound device open (dummy)"), 1) << run->log;
        EXPECT_EQ(linesWith(run->log, "/assets/sound/bg.mp3"), linesWith(run->log, "playing music ")) << run->log;
        EXPECT_GE(linesWith(run->log, "[audio] playing music "), 1) << "the music is on in both";
    }
    EXPECT_GE(linesWith(loud.log, "[audio] playing effect "), 3);
    EXPECT_GE(linesWith(loud.log, "/assets/sound/click.ogg on channel "), 2) << "the title menu's and select's Play";
    EXPECT_GE(linesWith(loud.log, "/assets/sound/attack.ogg on channel "), 1) << "an attack in the battle";
    EXPECT_EQ(linesWith(silent.log, "[audio] playing effect "), 0) << silent.log;
    EXPECT_EQ(linesWith(silent.log, "playEffect "), 0) << "not even asked for";
}

}  // namespace
