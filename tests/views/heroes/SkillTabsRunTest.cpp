// The skills tab and the skill-book tab played through the built game: a new player raises
// the first hero's first skill, looks at it, and finds no book to draw it into; the raise
// is in the hero file once the city is left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameConstants.h"
#include "core/SaveEnvelope.h"
#include "core/SaveFileNames.h"
#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "screens/city/CityScripts.h"

namespace skill_tabs_run_test {
namespace {

/// The line of a dump that starts with `start` (after its indent), or "".
std::string lineOf(const std::string& dump, const std::string& start) {
    // A hit counts only at the start of the dump or after a space or line break. Otherwise the
    // search goes on one character further, so text that merely ends in the wanted words, such as
    // "XLabel tag=1 " for "Label tag=1 ", is passed over.
    for (std::size_t at = dump.find(start); at != std::string::npos; at = dump.find(start, at + 1)) {
        if (at > 0 && dump[at - 1] != ' ' && dump[at - 1] != '\n') continue;
        // On a last line without a line break find gives npos; the length is then larger than what
        // remains, and substr stops at the end of the dump.
        return dump.substr(at, dump.find('\n', at) - at);
    }
    return "";
}


TEST(SkillTabsRun, RaiseLookAndDrawAsANewPlayerMeetsThem) {
    hosttest::HostTempFolder temp;
    // The four dumps show the skills tab as first opened, the tab after the raise, the skill
    // popup, and the book tab with its dialog. The checks below rely on this order.
    const std::string script = std::string(citytest::kCreateAndEnter) +
                               "tap 180 120\nwait 1\ntap 470 427\nwait 0.5\ndump\n"
                               "tap 464 316\nwait 0.5\ndump\n"
                               "tap 452 335\nwait 0.5\ndump\n"
                               "tap 600 45\nwait 0.5\ntap 452 294\nwait 0.5\ntap 730 335\nwait 0.5\ndump\n"
                               "tap 393 180\nwait 0.5\ntap 30 450\nwait 0.5\nback\nwait 2\n";
    // A fixed seed and clock make each run start from the same state, which the tap positions and
    // exact texts depend on.
    const hosttest::GameRun run = hosttest::runGame({"--data", temp.file("data"), "--seed", "7", "--clock",
                                                     std::to_string(citytest::kScriptClock), "--script",
                                                     temp.write("skills.txt", script)},
                                                    temp.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> dumps = hosttest::dumpsOf(run.out);
    ASSERT_EQ(dumps.size(), 4u) << run.out;

    const std::string skills = hosttest::dumpSubtree(dumps[0], "HeroViewTab6 tag=106 ");
    ASSERT_NE(skills.find("HeroViewTab6 tag=106 z=4 pos=(605,220)"), std::string::npos) << dumps[0];
    const std::string points = lineOf(skills, "Label tag=33 ");
    // The last four characters are the count and the closing quote, so the caption in front may
    // have any wording. The new player starts with one point, and the raise brings it to 0.
    EXPECT_EQ(points.substr(points.size() - 4), ": 1\"") << points;

    const std::string raised = hosttest::dumpSubtree(dumps[1], "HeroViewTab6 tag=106 ");
    EXPECT_NE(hosttest::dumpSubtree(raised, "ControlObject tag=0 ").find("Label tag=11 z=600 pos=(12,5) scale=(0.5,0.5) text=\"1\""),
              std::string::npos)
        << raised;
    const std::string afterPoints = lineOf(raised, "Label tag=33 ");
    EXPECT_EQ(afterPoints.substr(afterPoints.size() - 4), ": 0\"") << afterPoints;
    const std::string adds = hosttest::dumpSubtree(raised, "Menu tag=220 ");
    std::size_t buttons = 0;
    for (std::size_t at = adds.find("MenuItemSprite"); at != std::string::npos; at = adds.find("MenuItemSprite", at + 1)) {
        ++buttons;
        // The search for "enabled=0" is cut off at the end of the button's own line, so a
        // neighbour's state cannot stand in for it. With no point left, all six add buttons must
        // be disabled.
        EXPECT_NE(adds.substr(at, adds.find('\n', at) - at).find("enabled=0"), std::string::npos);
    }
    EXPECT_EQ(buttons, 6u) << adds;

    const std::string popup = hosttest::dumpSubtree(dumps[2], "SkillView tag=20000 ");
    ASSERT_NE(popup.find("SkillView tag=20000 z=2200"), std::string::npos) << dumps[2];
    // The space after "tag=1" keeps labels such as tag 11 from matching.
    EXPECT_NE(lineOf(popup, "Label tag=1 ").find("text=\"Phá Sơn Đao\""), std::string::npos) << popup;

    EXPECT_NE(dumps[3].find("HeroViewTab12 tag=112 "), std::string::npos);
    const std::string dialog = hosttest::dumpSubtree(dumps[3], "OpenDialog tag=30000 ");
    EXPECT_NE(dialog.find("text=\"Không có [Bí kíp bổ trợ] thứ 1 trong túi đồ\""), std::string::npos) << dumps[3];

    // The file is read after the game process has ended, so it holds what the run really saved.
    const game::EnvelopeRead heroes = game::SaveEnvelope::readFile(
        temp.file("data") + "/" + game::SaveFileNames::heroFile(1, 0), game::constants::kSaveKey);
    ASSERT_TRUE(heroes);
    bool raisedSaved = false;
    // Every skill of every hero is searched, but number 11020 and level 1 must stand on the same
    // skill node.
    for (const pugi::xml_node hero : heroes.document->child("at").children("a"))
        for (const pugi::xml_node skill : hero.child("sk").children("a"))
            raisedSaved = raisedSaved || (skill.attribute("a").as_int() == 11020 && skill.attribute("b").as_int() == 1);
    EXPECT_TRUE(raisedSaved);
}

}  // namespace
}  // namespace skill_tabs_run_test
