// The built game driven by a script: on map 50 turns pass on the battle clock, enemy
// units act by themselves, a squad unit's turn shows the skill bar and its countdown,
// a tap on the basic attack attacks and ends the turn, and the auto toggle is saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/ConfigStore.h"
#include "core/GameConstants.h"
#include "core/SaveEnvelope.h"
#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "host/PreparedCharacter.h"
#include "screens/city/CityScripts.h"
#include "support/DumpLines.h"

namespace battle_turns_run_test {
namespace {

using hosttest::GameRun;
using hosttest::HostTempFolder;

constexpr int kDumps = 160;
const std::string kJourney = citytest::journeyToMap50();
const char* const kStep = "wait 0.25\ndump\n";

std::string repeat(const char* text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

/// What one dump shows of the turn: the clock's text, button 0's place, the units' places.
struct TurnView {
    std::string clock;
    std::string attackButton;
    std::vector<std::string> units;
    std::vector<std::string> lifeBars;  ///< each HP bar's fill stencil
    int buffIcons = 0;                  ///< icons of the buffs units carry
    bool shot = false;
};

/// A frame of a falling shot's flight, `fireno10000N_M.png` with N from 1 to 5.
bool showsShotFrame(const std::string& dump) {
    constexpr std::string_view kFrame = "frame=\"fireno10000";
    const std::string_view text = dump;
    for (std::size_t at = text.find(kFrame); at != std::string_view::npos; at = text.find(kFrame, at + 1)) {
        const std::size_t n = at + kFrame.size();
        if (n + 1 >= text.size() || text[n] < '1' || text[n] > '5' || text[n + 1] != '_') continue;
        const std::size_t digits = testsupport::digitsAt(text, n + 2);
        if (digits > 0 && text.substr(n + 2 + digits).starts_with(".png\"")) return true;
    }
    return false;
}

TurnView viewOf(const std::string& dump) {
    TurnView view;
    constexpr std::string_view kClock = "name=\"txttime\" text=\"";
    if (const std::size_t at = dump.find(kClock); at != std::string::npos) {
        const std::size_t from = at + kClock.size();
        const std::size_t end = dump.find('"', from);
        if (end != std::string::npos) view.clock = dump.substr(from, end - from);
    }
    const std::vector<testsupport::DumpLine> lines = testsupport::dumpLines(dump);
    bool button = false;
    for (const testsupport::DumpLine& line : lines) {
        if (!button && line.is("ControlObject", 1)) {
            view.attackButton = line.pos();
            button = true;
        }
        if (line.is("MonterObject", -1)) view.units.emplace_back(line.pos());
        if (testsupport::buffIconOf(line)) ++view.buffIcons;
    }
    for (const std::string_view bar : testsupport::lifeBarStencils(lines)) view.lifeBars.emplace_back(bar);
    view.shot = dump.find("FireObject ") != std::string::npos || showsShotFrame(dump);
    return view;
}

/// The first dump from `from` on where the skill bar is up (or down); the count when none.
std::size_t barAt(const std::vector<TurnView>& views, std::size_t from, bool up) {
    while (from < views.size() && (views[from].attackButton == "237,35") != up) ++from;
    return from;
}
std::size_t barRises(const std::vector<TurnView>& views, std::size_t from) { return barAt(views, from, true); }
std::size_t barDrops(const std::vector<TurnView>& views, std::size_t from) { return barAt(views, from, false); }

class BattleTurnsRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(character_.make("--level 60 --heroes 3"));
        ASSERT_TRUE(character_.start());  // auto battle off
        ASSERT_FALSE(autoBattleSaved());
        character_.keep();
    }
    /// Every play starts from the same saves.
    std::vector<TurnView> play(const std::string& afterEntry) {
        character_.restore();
        const GameRun result = character_.run(std::string(citytest::kEnter) + kJourney + afterEntry);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        std::vector<TurnView> views;
        for (const std::string& dump : hosttest::dumpsOf(result.out)) views.push_back(viewOf(dump));
        lastOut_ = result.out;
        return views;
    }
    bool autoBattleSaved() const {
        const game::EnvelopeRead read = game::SaveEnvelope::readFile(
            character_.data() + "/" + game::ConfigStore::kConfigFileName, game::constants::kSaveKey);
        return read && read.document->child("at").child("a").attribute("t00").as_bool();
    }

    HostTempFolder temp_;
    hosttest::PreparedCharacter character_{temp_};
    std::string lastOut_;
};

TEST_F(BattleTurnsRun, TurnsPassEnemiesActAndASquadTurnCountsDownFromTen) {
    const std::vector<TurnView> views = play(repeat(kStep, kDumps));
    ASSERT_EQ(views.size(), static_cast<std::size_t>(kDumps));
    ASSERT_EQ(views[0].units.size(), 8u) << "the squad and the floor's five guards";
    const std::vector<std::string> standing = views[0].units;

    // Equal waits may hand the opening turn to either side, so the squad turn looked at is
    // the one after the first squad turn's bar dropped: the turns between belong to enemies.
    const std::size_t firstSquadTurn = barRises(views, 0);
    const std::size_t from = barDrops(views, firstSquadTurn);
    const std::size_t squadTurn = barRises(views, from);
    ASSERT_LT(squadTurn + 40, views.size()) << "a squad unit gets a turn after the enemies' turns";
    ASSERT_LT(from, squadTurn);
    EXPECT_EQ(views[squadTurn].clock, "10");
    for (std::size_t k = from; k < squadTurn; ++k) EXPECT_EQ(views[k].attackButton, "237,-100") << k;

    // Before it, enemies acted on their own: one walked up and came back, and its shot shows.
    bool walked = false;
    bool shot = false;
    for (std::size_t k = from; k < squadTurn; ++k) {
        walked |= views[k].units != standing;
        shot |= views[k].shot;
    }
    EXPECT_TRUE(walked);
    EXPECT_TRUE(shot);
    // Hits land now, so a unit may have fallen; whoever stands is back in its place.
    for (const std::string& at : views[squadTurn].units)
        EXPECT_NE(std::find(standing.begin(), standing.end(), at), standing.end()) << at << " is back in place";

    // With no press the turn runs its ten ticks down.
    EXPECT_EQ(views[squadTurn + 4].clock, "09");
    EXPECT_EQ(views[squadTurn + 39].clock, "01");
    EXPECT_NE(views[squadTurn + 40].clock, "01") << "the next turn began";
    ASSERT_EQ(views[0].lifeBars.size(), 8u);
}

TEST_F(BattleTurnsRun, ATapOnTheBasicAttackAttacksAndPassesTheTurnThreeTicksLater) {
    const std::vector<TurnView> first = play(repeat(kStep, kDumps));
    std::size_t squadTurn = 0;
    while (squadTurn < first.size() && first[squadTurn].attackButton != "237,35") ++squadTurn;
    ASSERT_LT(squadTurn, first.size());

    const std::string script = repeat(kStep, static_cast<int>(squadTurn) + 1) + "tap 237 35\n" + repeat(kStep, 20) +
                               "tap 720 30\nwait 0.1\ndump\n";
    const std::vector<TurnView> views = play(script);
    ASSERT_EQ(views.size(), squadTurn + 22);
    EXPECT_EQ(views[squadTurn].attackButton, "237,35") << "the same turn as the first run";
    const TurnView& after = views[squadTurn + 1];
    EXPECT_EQ(after.attackButton, "237,-100") << "the bar dropped";
    EXPECT_EQ(after.clock, "");
    bool walked = false;
    bool shot = false;
    for (std::size_t k = squadTurn + 1; k <= squadTurn + 4; ++k) {
        walked |= views[k].units != views[squadTurn].units;
        shot |= views[k].shot;
    }
    EXPECT_TRUE(walked) << "the nearest enemy stands beyond 80 px";
    EXPECT_TRUE(shot);
    // Three ticks later the next unit has the turn, where the first run still counted down.
    const std::size_t next = squadTurn + 12;
    EXPECT_EQ(first[next].clock, "07");
    // A squad unit's turn shows a fresh clock; an enemy's shows it walking up, or casting
    // the buff it casts before it attacks, within its first tick.
    bool enemyActed = false;
    for (std::size_t k = next; k <= next + 4; ++k)
        enemyActed |= views[k].units != views[next - 1].units || views[k].buffIcons > views[next - 1].buffIcons;
    EXPECT_TRUE(views[next].clock == "10" || enemyActed) << "clock '" << views[next].clock << "'";
    EXPECT_EQ(first[next + 4].units, first[next - 1].units) << "the first run's turn goes on untouched";

    EXPECT_NE(lastOut_.rfind("Bật tự động xuất chiêu"), std::string::npos);
    EXPECT_TRUE(autoBattleSaved());
}

}  // namespace
}  // namespace battle_turns_run_test
