// The built game driven by a script as a player would, with the player's hands on the
// battle map: a prepared squad clears a stage of map 33 and opens the mechanism it leaves,
// and picks up a silver pouch a kill on map 50 dropped. Each uses two runs with the same
// seed and clock: the first run's dumps give the place, the second taps it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "host/PreparedCharacter.h"
#include "screens/city/CityScripts.h"
#include "support/DumpLines.h"

namespace battle_map_hands_run_test {
namespace {

using hosttest::GameRun;
using hosttest::HostTempFolder;

// Building 4, NPC 18 and its eight rows: row 73 travels to map 50, row 85 to map 33.
const std::string kJourneyTo50 = citytest::journeyToMap50();
const std::string kJourneyTo33 = citytest::kToStationMaster + citytest::npcRowTap(8, 4);
const char* const kAutoAtDoubleSpeed = "tap 720 30\nwait 0.5\ntap 770 30\n";
/// Maps 33 and 50 are 12 x 7 tiles of 64 px; the map root is centred on its position.
constexpr float kHalfMapWidth = 384.0f;
constexpr float kHalfMapHeight = 224.0f;

struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

Point posOf(const std::string& line) {
    const std::size_t pos = line.find("pos=(");
    if (pos == std::string::npos) return {};
    const char* text = line.c_str() + pos + 5;
    char* end = nullptr;
    const float x = std::strtof(text, &end);
    return {x, std::strtof(end + 1, nullptr)};
}

std::string lineAt(const std::string& dump, std::size_t at) {
    const std::size_t start = dump.rfind('\n', at) + 1;  // npos + 1 is 0
    return dump.substr(start, dump.find('\n', at) - start);
}

/// The screen point over map point `at` of the node on the dump's line holding `marker`
/// (plus `lift`), through its parent, the map root; nothing when no line holds it.
std::optional<Point> screenPointOf(const std::string& dump, const std::string& marker, float lift = 0.0f) {
    const std::size_t at = dump.find(marker);
    if (at == std::string::npos) return std::nullopt;
    const std::string line = lineAt(dump, at);
    const std::size_t depth = line.find_first_not_of(' ');
    // The parent is the nearest line above at one level less.
    for (std::size_t start = dump.rfind('\n', at); start != std::string::npos && start > 0;) {
        const std::size_t previous = dump.rfind('\n', start - 1);
        const std::size_t from = previous == std::string::npos ? 0 : previous + 1;
        const std::string above = dump.substr(from, start - from);
        if (above.find_first_not_of(' ') + 2 == depth) {
            const Point root = posOf(above);
            const Point figure = posOf(line);
            return Point{figure.x + root.x - kHalfMapWidth, figure.y + lift + root.y - kHalfMapHeight};
        }
        start = previous;
    }
    return std::nullopt;
}

std::string tapAt(Point point) {
    return "tap " + std::to_string(static_cast<int>(point.x + 0.5f)) + " " + std::to_string(static_cast<int>(point.y + 0.5f)) +
           "\n";
}

int units(const std::string& dump) { return hosttest::occurrences(dump, "MonterObject tag=-1 "); }

/// Units whose HP bar (tag 11) shows less than full.
int hurtUnits(const std::string& dump) {
    const std::vector<std::string_view> bars = testsupport::lifeBarStencils(testsupport::dumpLines(dump));
    return static_cast<int>(std::count_if(bars.begin(), bars.end(), testsupport::barBelowFull));
}

/// A first run's dump that shows what the second run taps, by its index among the dumps.
struct Sighting {
    int index = -1;
    std::string dump;
};

class BattleMapHandsRun : public ::testing::Test {
protected:
    GameRun run(const std::string& script) { return character_.run(script); }
    /// The second run starts from the folder the first one started from.
    GameRun runAgain(const std::string& script) {
        character_.restore();
        return run(script);
    }
    /// The first run's first dump holding `marker`, of one every `step` seconds at most
    /// `dumps` of them; its index is -1 when none holds it.
    Sighting firstSight(const std::string& journey, int dumps, const char* step, const std::string& marker) {
        const GameRun first = run(watch(journey, dumps, step));
        EXPECT_EQ(first.exitCode, 0) << first.err;
        const std::vector<std::string> seen = hosttest::dumpsOf(first.out);
        for (std::size_t k = 0; k < seen.size(); ++k)
            if (seen[k].find(marker) != std::string::npos) return {static_cast<int>(k), seen[k]};
        ADD_FAILURE() << "no dump shows " << marker << "\n" << (seen.empty() ? first.out : seen.back());
        return {};
    }
    /// The same battle again up to the sighting, then `then`: the dumps `then` printed,
    /// none when the replay did not show the same scene.
    std::vector<std::string> replayThen(const std::string& journey, const char* step, const Sighting& sight,
                                        const std::string& then) {
        const GameRun second = runAgain(watch(journey, sight.index + 1, step) + then);
        EXPECT_EQ(second.exitCode, 0) << second.err;
        std::vector<std::string> dumps = hosttest::dumpsOf(second.out);
        const auto seen = static_cast<std::size_t>(sight.index);
        if (dumps.size() <= seen || dumps[seen] != sight.dump) {
            ADD_FAILURE() << "the same seed and clock replay the battle\n" << second.out;
            return {};
        }
        return {dumps.begin() + static_cast<std::ptrdiff_t>(seen) + 1, dumps.end()};
    }
    /// A battle reached by `journey`, one dump every `step` seconds, `dumps` of them.
    static std::string watch(const std::string& journey, int dumps, const char* step) {
        std::string script = std::string(citytest::kEnter) + journey + kAutoAtDoubleSpeed;
        for (int k = 0; k < dumps; ++k) script += std::string("wait ") + step + "\ndump\n";
        return script;
    }
    HostTempFolder temp_;
    hosttest::PreparedCharacter character_{temp_};
};

// Map 33 draws its five enemies from every hero type, 10 to 30 levels under the
// character's: a squad of the character's level clears the stage in about 100 s.
TEST_F(BattleMapHandsRun, TheMechanismOfAClearedStageHealsTheSquadAndBringsTheNextEnemies) {
    ASSERT_TRUE(character_.prepare("--level 60 --heroes 5 --hero-level 60"));
    const std::string figure = "kind=31";
    const Sighting cleared = firstSight(kJourneyTo33, 75, "2", figure);
    ASSERT_GE(cleared.index, 0);
    const std::string& before = cleared.dump;
    EXPECT_EQ(hosttest::occurrences(before, "text=\"Đi tìm cơ quan để mở\""), 1) << before;
    EXPECT_GT(hurtUnits(before), 0) << "the fight left its marks";
    // The figure stands on a point a fifth up its box: 30 px higher is its body.
    const std::optional<Point> mechanism = screenPointOf(before, figure, 30.0f);
    ASSERT_TRUE(mechanism.has_value()) << before;

    const std::vector<std::string> replay =
        replayThen(kJourneyTo33, "2", cleared, tapAt(*mechanism) + "wait 0.5\ndump\n" + citytest::npcRowTap(2, 0) + "dump\n");
    ASSERT_EQ(replay.size(), 2u);
    const std::string& asked = replay.front();
    const std::string dialog = hosttest::dumpSubtree(asked, "NpcView tag=2020");
    ASSERT_FALSE(dialog.empty()) << asked;
    EXPECT_EQ(hosttest::occurrences(dialog, "ControlObject tag="), 2) << dialog;
    EXPECT_EQ(hosttest::occurrences(dialog, "text=\"Mở cơ quan\""), 1) << dialog;
    EXPECT_EQ(hosttest::occurrences(dialog, "text=\"Hủy\""), 1) << dialog;

    const std::string& after = replay.back();
    EXPECT_EQ(after.find("NpcView tag=2020"), std::string::npos) << after;
    EXPECT_EQ(after.find(figure), std::string::npos) << after;
    EXPECT_EQ(hurtUnits(after), 0) << "the squad is healed" << after;
    EXPECT_EQ(units(after), units(before) + 5) << "the next five enemies stand" << after;
}

// A silver pouch from a tomb floor's kill pulses on the ground until a tap puts it in the purse.
TEST_F(BattleMapHandsRun, ASilverPouchOnTheGroundGoesToThePurseWhenTapped) {
    ASSERT_TRUE(character_.prepare("--level 150 --heroes 5 --hero-level 150 --idx50 1"));
    const std::string pouch = "frame=\"itemicon668.png\"";
    const Sighting dropped = firstSight(kJourneyTo50, 60, "1", pouch);
    ASSERT_GE(dropped.index, 0);
    const std::string& before = dropped.dump;
    const std::string ground = hosttest::dumpSubtree(before, pouch);
    // "name (amount)"
    constexpr std::string_view kLabel = "text=\"Túi bạc (";
    const std::size_t label = ground.find(kLabel);
    ASSERT_NE(label, std::string::npos) << ground;
    const std::size_t digits = testsupport::digitsAt(ground, label + kLabel.size());
    ASSERT_GT(digits, 0u) << ground;
    ASSERT_EQ(ground.compare(label + kLabel.size() + digits, 2, ")\""), 0) << ground;
    const std::string amount = ground.substr(label + kLabel.size(), digits);
    const std::optional<Point> place = screenPointOf(before, pouch);
    ASSERT_TRUE(place.has_value()) << before;

    const std::vector<std::string> replay = replayThen(kJourneyTo50, "1", dropped, tapAt(*place) + "wait 0.5\ndump\n");
    ASSERT_EQ(replay.size(), 1u);
    const std::string& after = replay.back();
    EXPECT_EQ(hosttest::occurrences(after, pouch), hosttest::occurrences(before, pouch) - 1) << after;
    const std::string silverLine = "text=\"" + amount + " Túi bạc\"";
    EXPECT_EQ(hosttest::occurrences(before, silverLine), 0);
    EXPECT_EQ(hosttest::occurrences(after, silverLine), 1) << after;
}

}  // namespace
}  // namespace battle_map_hands_run_test
