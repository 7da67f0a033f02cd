// The built game driven by a script as a player would: a prepared character travels from
// the city to map 50, the battle screen shows its map, squad and controls, and its back
// key leaves for character select with a full save.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "core/GameConstants.h"
#include "core/SaveEnvelope.h"
#include "core/SaveFileNames.h"
#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "host/PreparedCharacter.h"
#include "screens/city/CityScripts.h"
#include "support/RenameWatch.h"

namespace battle_run_test {
namespace {

using hosttest::GameRun;
using hosttest::HostTempFolder;
using hosttest::occurrences;

// Building 4, NPC 18, row 73: the journey to map 50.
const std::string kJourney =
    std::string(citytest::kEnter) + citytest::journeyToMap50();

class BattleRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(character_.make("--level 60 --heroes 3"));
        ASSERT_TRUE(character_.start());  // the first start makes the config
    }
    GameRun run(const std::string& script) { return character_.run(script); }
    std::string data() const { return character_.data(); }
    int savedCounter() const {
        const game::EnvelopeRead read = game::SaveEnvelope::readFile(
            data() + "/" + game::SaveFileNames::characterFile(), game::constants::kSaveKey);
        return read ? read.document->child("at").child("a").attribute("cet").as_int(-1) : -1;
    }

    HostTempFolder temp_;
    hosttest::PreparedCharacter character_{temp_};
};

TEST_F(BattleRun, TheJourneyToMapFiftyShowsTheBattleAndItsBackKeySavesAndLeaves) {
    const int before = savedCounter();
    ASSERT_GE(before, 0);
    const testsupport::RenameWatch watch(data());
    ASSERT_TRUE(watch.ok());
    const GameRun result = run(kJourney + "dump\nback\nwait 1\ndump\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> dumps = hosttest::dumpsOf(result.out);
    ASSERT_EQ(dumps.size(), 2u) << result.out;

    const std::string& battle = dumps[0];
    EXPECT_NE(battle.find(" play tag=3 "), std::string::npos) << battle;
    EXPECT_EQ(battle.find(" city tag=2 "), std::string::npos);
    EXPECT_NE(battle.find("TMXTiledMap tag=-1 z=-5 pos=(0,0) scale=(1,1) file=\"map/tmx/mapgame50.tmx\""),
              std::string::npos);
    EXPECT_NE(battle.find("Label tag=67 z=110 pos=(757,470) scale=(0.55,0.55) text=\"60. Cổ Trấn\""), std::string::npos);
    EXPECT_NE(battle.find("Menu tag=5 z=419 "), std::string::npos);
    EXPECT_NE(battle.find("MapObject tag=-1 z=0 pos=(32,160) scale=(1,1) frame=\"mvbuilding1_1.png\" kind=1"),
              std::string::npos) << "the building on its cell";
    EXPECT_NE(battle.find("MapObject tag=-1 z=2584 pos=(32,416) scale=(1,1) kind=1"), std::string::npos)
        << "decor on its cell, deeper the higher it stands";
    EXPECT_EQ(occurrences(battle, "MonterObject tag=-1 "), 8) << "the squad and the floor's five guards";
    for (const char* slot : {"z=2690 pos=(344,310)", "z=2785 pos=(324,215)", "z=2880 pos=(304,120)"})
        EXPECT_NE(battle.find(std::string("MonterObject tag=-1 ") + slot), std::string::npos) << slot;
    EXPECT_EQ(occurrences(battle, "RuneClass tag=11 "), 8);
    EXPECT_EQ(occurrences(battle, "RuneClass tag=10 "), 8);
    // The city built the line-up before the door: guards ringed, their names raised.
    EXPECT_EQ(occurrences(battle, "Armature tag=-1 z=5 pos=(40,40) scale=(1,0.5) armature=\"guangquan\""), 5);
    EXPECT_EQ(occurrences(battle, "RuneClass tag=11 z=200 pos=(40,230) "), 5);
    EXPECT_NE(battle.find("[HT]Đã vào Cổ Trấn"), std::string::npos) << "the city's toast still shows";
    // Five tower guards (type 112), bosses drawn 1.4 times larger, each on a cell of the
    // enemy grid: x = W / 2 + 40 + 100c + 20r, y = 310 - 95r, W / 2 = 384 on this map.
    EXPECT_EQ(occurrences(battle, "scale=(0.5,0.5) text=\"Thủ Vệ Tháp\""), 5);
    EXPECT_EQ(occurrences(battle, "SkeletonAnimation tag=0 z=10 pos=(40,40) scale=(-0.658,0.658) "), 5);
    std::set<std::pair<int, int>> enemyCells;
    for (std::size_t at = battle.find("MonterObject tag=-1 "); at != std::string::npos;
         at = battle.find("MonterObject tag=-1 ", at + 1)) {
        int z = 0, x = 0, y = 0;
        ASSERT_EQ(std::sscanf(battle.c_str() + at, "MonterObject tag=-1 z=%d pos=(%d,%d)", &z, &x, &y), 3);
        EXPECT_EQ(z, 3000 - y);
        if (x < 384) continue;
        const int r = (310 - y) / 95;
        const int c = (x - 424 - 20 * r) / 100;
        EXPECT_TRUE(r >= 0 && r < 3 && c >= 0 && c < 3) << x << "," << y;
        EXPECT_EQ(x, 424 + 100 * c + 20 * r);
        EXPECT_EQ(y, 310 - 95 * r);
        enemyCells.insert({c, r});
    }
    EXPECT_EQ(enemyCells.size(), 5u) << "one guard a cell";
    EXPECT_NE(battle.find("frame=\"mvherotime.png\""), std::string::npos);
    EXPECT_NE(battle.find("pos=(30,30) scale=(1,1) frame=\"mvherotime.png\""), std::string::npos);
    EXPECT_NE(battle.find("Menu tag=111 z=100 "), std::string::npos);
    EXPECT_EQ(occurrences(battle, ",-100) scale=(1,1)\n          ClippingNode"), 7) << "seven hidden skill buttons";

    EXPECT_NE(dumps[1].find(" mychar tag=10 "), std::string::npos) << dumps[1];
    EXPECT_EQ(dumps[1].find(" play tag=3 "), std::string::npos);

    std::vector<std::string> saves;
    const std::vector<std::string> kSaveFiles{
        game::SaveFileNames::characterFile(), game::SaveFileNames::itemFile(1), game::SaveFileNames::heroFile(1, 0),
        game::SaveFileNames::heroFile(1, 1),  game::SaveFileNames::heroFile(1, 2), game::SaveFileNames::archiFile(1),
        game::SaveFileNames::questFile(1)};
    std::vector<std::string> names = watch.names();
    // The leave is the last full save of the run.
    const auto last = std::find(names.rbegin(), names.rend(), kSaveFiles.front());
    ASSERT_NE(last, names.rend());
    for (auto it = last.base() - 1; it != names.end(); ++it)
        if (std::find(kSaveFiles.begin(), kSaveFiles.end(), *it) != kSaveFiles.end()) saves.push_back(*it);
    EXPECT_EQ(saves, kSaveFiles);
    const int step = savedCounter() - before;
    EXPECT_GE(step, 19);
    EXPECT_LE(step, 27);
}

TEST_F(BattleRun, ATapOnASquadUnitShowsItsHeroPopup) {
    // The squad's first slot stands at (344, 310) on the 768 x 448 map, whose root is
    // anchored at its centre on (400, 240): (360, 326) on the screen.
    const GameRun result = run(kJourney + "tap 360 326\nwait 0.1\ndump\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> dumps = hosttest::dumpsOf(result.out);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_NE(dumps[0].find("HeroPopView tag=20001 z=2000 "), std::string::npos) << dumps[0];
}

}  // namespace
}  // namespace battle_run_test
