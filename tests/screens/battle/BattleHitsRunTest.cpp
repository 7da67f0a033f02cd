// The built game driven by a script: on map 50 with auto battle at double speed, hits
// show floating numbers that vanish again, hit units' HP bars shorten, and a unit at
// 0 HP leaves the map and the turn bar while the battle goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "host/PreparedCharacter.h"
#include "screens/city/CityScripts.h"
#include "support/DumpLines.h"

namespace battle_hits_run_test {
namespace {

using hosttest::GameRun;
using hosttest::HostTempFolder;

constexpr int kDumps = 240;  // 60 s
const std::string kJourney = citytest::journeyToMap50();
const char* const kAutoAtDoubleSpeed = "tap 720 30\nwait 0.1\ntap 770 30\n";

/// What one dump shows of the fight.
struct FightView {
    int units = 0;
    int turnIcons = 0;
    int numbers = 0;
    bool shortBar = false;
};

FightView viewOf(const std::string& dump) {
    FightView view;
    const std::vector<testsupport::DumpLine> lines = testsupport::dumpLines(dump);
    for (const testsupport::DumpLine& line : lines) {
        if (line.is("MonterObject", -1)) ++view.units;
        // Floating numbers sit straight under the map root, drawn over everything on it.
        if (line.is("Label", -1) && line.z() == 4000) {
            const std::optional<std::string_view> text = line.field("text");
            if (text && (testsupport::allDigits(*text) || *text == "Né")) ++view.numbers;
        }
    }
    view.turnIcons = hosttest::occurrences(dump, "frame=\"mvherotime.png\"") +
                     hosttest::occurrences(dump, "frame=\"mvmontertime.png\"");
    const std::vector<std::string_view> bars = testsupport::lifeBarStencils(lines);
    view.shortBar = std::any_of(bars.begin(), bars.end(), testsupport::barBelowFull);
    return view;
}

TEST(BattleHitsRun, HitsShowNumbersShortenBarsAndAUnitAtZeroLeaves) {
    HostTempFolder temp;
    const hosttest::PreparedCharacter character(temp);
    ASSERT_TRUE(character.make("--level 60 --heroes 3"));
    ASSERT_TRUE(character.start());  // the first start makes the config
    std::string script = std::string(citytest::kEnter) + kJourney + kAutoAtDoubleSpeed;
    for (int k = 0; k < kDumps; ++k) script += "wait 0.25\ndump\n";
    const GameRun result = character.run(script);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::vector<FightView> views;
    for (const std::string& dump : hosttest::dumpsOf(result.out)) views.push_back(viewOf(dump));
    ASSERT_EQ(views.size(), static_cast<std::size_t>(kDumps));
    ASSERT_EQ(views.front().units, 8) << "the squad and the floor's five guards";
    ASSERT_EQ(views.front().turnIcons, 8);

    std::size_t shown = 0;
    while (shown < views.size() && views[shown].numbers == 0) ++shown;
    ASSERT_LT(shown, views.size()) << "a hit shows its number";
    std::size_t gone = shown;
    while (gone < views.size() && views[gone].numbers > 0) ++gone;
    EXPECT_LT(gone, views.size()) << "and the number vanishes";
    EXPECT_LE(gone - shown, 4u) << "within a second";

    bool shortBar = false;
    for (const FightView& view : views) shortBar |= view.shortBar;
    EXPECT_TRUE(shortBar) << "a hit unit's HP bar shows a shorter fill";

    const FightView& last = views.back();
    EXPECT_LT(last.units, 8) << "a unit at 0 HP left the map";
    EXPECT_EQ(last.turnIcons, last.units) << "and the turn bar";
    bool fightAfterDeath = false;
    for (std::size_t k = 1; k < views.size(); ++k)
        fightAfterDeath |= views[k].units < views.front().units && views[k].numbers > 0 && views[k].units > 0;
    EXPECT_TRUE(fightAfterDeath) << "the battle goes on with the rest";
}

}  // namespace
}  // namespace battle_hits_run_test
