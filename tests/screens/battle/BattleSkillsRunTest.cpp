// The built game driven by a script as a player would: the README's prepared character
// (level 60, three heroes at its level) travels to map 50 and lets auto battle fight for
// a minute. Units cast their skills: shots fly across the map between dumps, a buff shows
// its icon over a unit, and the squad beats the floor's guards.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "host/PreparedCharacter.h"
#include "screens/city/CityScripts.h"
#include "support/DumpLines.h"

namespace battle_skills_run_test {
namespace {

using hosttest::GameRun;
using hosttest::HostTempFolder;
using hosttest::occurrences;

constexpr int kDumps = 240;  // a minute, a dump every quarter second
const char* const kAutoBattle = "tap 720 30\nwait 0.1\n";
const char* const kGuardName = "text=\"Thủ Vệ Tháp\"";

/// What one dump shows of the fight.
struct SkillView {
    std::multiset<std::string> shots;  ///< the places of the projectiles in flight
    std::set<int> buffIcons;           ///< the sources of the buff icons over units
    int guards = 0;
    int units = 0;
    bool resultScreen = false;
};

SkillView viewOf(const std::string& dump) {
    SkillView view;
    for (const testsupport::DumpLine& line : testsupport::dumpLines(dump)) {
        if (line.valid() && line.type() == "FireObject" && testsupport::pointOf(line.pos())) view.shots.emplace(line.pos());
        // A buff's icon: a child of its unit at z 10, 200 px up, at 0.7 scale.
        if (const std::optional<int> skill = testsupport::buffIconOf(line)) view.buffIcons.insert(*skill);
    }
    view.guards = occurrences(dump, kGuardName);
    view.units = occurrences(dump, "MonterObject tag=-1 ");
    view.resultScreen = dump.find("TkRankEnd tag=2049 ") != std::string::npos;
    return view;
}

TEST(BattleSkillsRun, TheReadmeCharacterCastsSkillsOnMapFiftyAndClearsTheFloor) {
    HostTempFolder temp;
    const hosttest::PreparedCharacter character(temp);
    ASSERT_TRUE(character.make("--level 60 --heroes 3"));
    ASSERT_TRUE(character.start());  // the first start makes the config
    std::string script = std::string(citytest::kEnter) + citytest::journeyToMap50() + kAutoBattle;
    for (int k = 0; k < kDumps; ++k) script += "wait 0.25\ndump\n";
    const GameRun result = character.run(script, {.log = true});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::vector<SkillView> views;
    for (const std::string& dump : hosttest::dumpsOf(result.out)) views.push_back(viewOf(dump));
    ASSERT_EQ(views.size(), static_cast<std::size_t>(kDumps));
    ASSERT_EQ(views.front().guards, 5) << "the floor's five guards";
    ASSERT_EQ(views.front().units, 8);

    // Basic attacks burst where they strike and fire nothing: a projectile is a cast skill.
    int withShots = 0;
    bool moved = false;
    for (std::size_t k = 0; k < views.size(); ++k) {
        if (views[k].shots.empty()) continue;
        ++withShots;
        if (k == 0 || views[k - 1].shots.empty()) continue;
        moved |= std::any_of(views[k].shots.begin(), views[k].shots.end(),
                             [&](const std::string& at) { return views[k - 1].shots.count(at) == 0; });
    }
    EXPECT_GE(withShots, 3) << "skills fire shots, turn after turn";
    EXPECT_TRUE(moved) << "a shot in flight stands elsewhere a quarter second later";

    std::set<int> buffs;
    for (const SkillView& view : views) buffs.insert(view.buffIcons.begin(), view.buffIcons.end());
    EXPECT_FALSE(buffs.empty()) << "a buff shows its icon over a unit";
    EXPECT_TRUE(std::all_of(buffs.begin(), buffs.end(), [](int id) { return id > 10000; }))
        << "every icon is a skill's";

    // The floor is won: every guard fell while the squad still stands, and the result
    // screen comes up with the victory's mark (negative) in the log.
    std::size_t cleared = 0;
    while (cleared < views.size() && views[cleared].guards > 0) ++cleared;
    ASSERT_LT(cleared, views.size()) << "the guards are beaten within the minute";
    EXPECT_GE(views[cleared].units, 1) << "by a squad still standing";
    EXPECT_TRUE(views.back().resultScreen);
    const std::vector<int> marks = character.battleEndMarks();
    ASSERT_EQ(marks.size(), 1u) << character.logText();
    EXPECT_LT(marks[0], 0) << "won";
}

}  // namespace
}  // namespace battle_skills_run_test
