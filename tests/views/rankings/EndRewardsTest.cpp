// The rewards a finished battle grants on its result screen: the map reward table, the
// random items with their rare chances, the silver bands and the campaign map rank,
// each driven with scripted draws on our sample maps and items.
#include "views/rankings/EndRewards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/FieldCodes.h"
#include "engine/Log.h"
#include "views/rankings/EndOfBattleFixture.h"
#include "views/rankings/MapRank.h"

namespace {

using game::CharacterRead;
using game::EndRewards;

// Every EndRewards built here works on the fixture's own host and player, so what it grants shows
// up in the bag, stats and recorded calls that the tests read back.
class EndRewardsTest : public rankingstest::EndOfBattleFixture {
protected:
    EndRewards rewards(int map, bool victory = true) { return EndRewards(*host_, player(), world(map), victory); }
    /// The item the map reward made, 0 for none.
    int mapRewardItem(EndRewards& made, int level) {
        game::ItemObject* item = made.mapReward(units_, level);
        return item ? item->a.get() : 0;
    }
    // Expects randomItems to return true even where nothing is drawn, so callers treat an empty
    // list as a normal answer and not as a failure.
    std::vector<int> drawnItems(EndRewards& made) {
        std::vector<EndRewards::Drawn> drawn;
        EXPECT_TRUE(made.randomItems(drawn));
        std::vector<int> ids;
        for (const EndRewards::Drawn& entry : drawn) ids.push_back(entry.item->a.get());
        return ids;
    }
    // Silver is split over two stats, one counting units of 10,000 and one the rest, so 3 units
    // and a rest of 500 read as 30,500. The long long factor keeps the product from overflowing an
    // int.
    long long silver() { return stat(CharacterRead::SilverUnits) * 10'000LL + stat(CharacterRead::SilverRest); }
};

TEST_F(EndRewardsTest, TheMapRewardTableGivesEachMapItsItemByRoundLevelAndUnits) {
    struct Case {
        const char* what;
        int map;
        int round;
        int level;
        std::vector<int> ownTypes;
        std::vector<double> draws;  ///< the honour grant's draw first, where the map grants honour
        int item;
        int honour;
    };
    // The fractions sit in the middle of a step, so rounding cannot tip them over: 0.295 is 29 of
    // 100 and 0.305 is 30, one on each side of the limit at map 30. In the same way 0.0155 is 15
    // of 1000 and 0.0205 is 20.
    const Case kCases[] = {
        {"30 below round 3", 30, 2, 60, {}, {0.1}, 0, 0},
        {"30 at 3, r100 29", 30, 3, 60, {}, {0.295}, 907, 0},
        {"30 at 3, r100 30", 30, 3, 60, {}, {0.305}, 211, 0},
        {"32 at 5", 32, 5, 60, {}, {0.1}, 0, 0},
        {"32 at 6", 32, 6, 60, {}, {}, 211, 0},
        {"32 at 12", 32, 12, 60, {}, {0.5}, 238, 2},
        {"44, r1000 15, level 119", 44, 0, 119, {}, {0.5, 0.0155}, 931, 2},
        {"44, r1000 15, level 120", 44, 0, 120, {}, {0.5, 0.0155}, 959, 2},
        {"44, r1000 20", 44, 0, 120, {}, {0.5, 0.0205}, 958, 2},
        {"52 without types 111/133", 52, 0, 60, {1}, {0.99}, 0, 0},
        {"52 with 133, 0.96", 52, 0, 60, {1, 133}, {0.96}, 252, 0},
        {"52 with 111, 0.97", 52, 0, 60, {111}, {0.97}, 239, 0},
        {"53 with 111", 53, 0, 60, {111}, {}, 252, 0},
        {"53 without 111, round 4", 53, 4, 60, {133}, {}, 0, 0},
        {"53 without 111, round 5", 53, 5, 60, {}, {}, 907, 0},
        {"39, r100 59", 39, 0, 60, {}, {0.9, 0.595}, 958, 4},
        {"an unlisted map", 28, 0, 60, {}, {}, 0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // The unit list belongs to the fixture and outlives a case, so it is emptied before the
        // case's own types go in. The key -2 puts them on the player's side.
        units_.clear();
        for (const int type : c.ownTypes) unit(type, -2);
        player().mapRound.set(static_cast<unsigned>(c.round));
        std::deque<int> raws;
        for (const double x : c.draws) raws.push_back(testsupport::rawFor(x));
        engine::Random::script(raws);
        // The honour granted is kept in the EndRewards object, so each case needs a new one, and
        // mapReward has to run before getHonourGranted is read.
        EndRewards made = rewards(c.map);
        EXPECT_EQ(mapRewardItem(made, c.level), c.item);
        EXPECT_EQ(made.getHonourGranted(), c.honour);
        EXPECT_FALSE(made.isStopped());
        // Drops draws a case did not use, so that they cannot reach the next one.
        engine::Random::clearScript();
    }
}

TEST_F(EndRewardsTest, TheMapRewardChangesItsCountersAndReportsTheSaves) {
    // 36: the stack gains 1 to 3; at 9,999 a new stack starts.
    testsupport::makeScoreStack(giveItem(666), character(), 36, 9999);
    // 0.99 picks the top of the 1 to 3 range. The full stack keeps its 9,999 and the new one holds
    // 3, while mapReward itself hands back no item for this map.
    script({0.99});
    EndRewards battlefield = rewards(36);
    EXPECT_EQ(mapRewardItem(battlefield, 60), 0);
    EXPECT_EQ(countInBag(666), 2);
    EXPECT_EQ(stackAmount(36), 9999 + 3);

    // 39 and 50: the battle's end of stage raised "fix39" and "idx50" already; the reward
    // gives only the item, so a cleared floor counts once.
    const int fix39 = player().fix39.get();
    // The honour draw comes first, so 0.1 is the item draw: 10 of 100 gives item 907, where 59 of
    // 100 gave 958 in the table test.
    script({0.5, 0.1});
    EndRewards desert = rewards(39);
    EXPECT_EQ(mapRewardItem(desert, 60), 907);
    EXPECT_EQ(player().fix39.get(), fix39);
    // Finding no such call means that the reward did not send this report itself.
    EXPECT_EQ(std::find(host_->calls.begin(), host_->calls.end(), "report 23 0 0"), host_->calls.end());

    const int floor = character().idx50.get();
    EndRewards town = rewards(50);
    EXPECT_EQ(mapRewardItem(town, 60), 661);
    EXPECT_EQ(character().idx50.get(), floor);
    EXPECT_TRUE(checkWordsHold());

    // 55: the frontier stage of campaign map 6 (order 4) is captured; a replay only saves.
    player().stageParam.set(6);
    player().viewToReopen.set(2);
    reseal(world(6));
    // 62 is the progress at which this stage is the frontier, so the reward moves it to 63. At 70
    // the stage lies behind the character and the value must stay.
    for (const int progress : {62, 70}) {
        SCOPED_TRACE(progress);
        setStat(game::CharacterWrite::SiegeFirst, progress);
        // The host's list grows across passes, so it is emptied for the count of exactly one
        // report to hold in both.
        host_->calls.clear();
        script({0.5});
        EndRewards siege = rewards(55);
        EXPECT_EQ(mapRewardItem(siege, 60), 610);
        EXPECT_EQ(stat(CharacterRead::SiegeFirst), progress == 62 ? 63 : 70);
        EXPECT_EQ(std::count(host_->calls.begin(), host_->calls.end(), "report 28 0 0"), 1);
    }
}

TEST_F(EndRewardsTest, ADefeatGrantsNoMapRewardAndOneOrTwoItems) {
    // The draw is high enough to grant honour after a victory at this map, so the 0 below comes
    // from the defeat and not from the draw.
    script({0.9});
    EndRewards lost = rewards(44, false);
    EXPECT_EQ(mapRewardItem(lost, 60), 0);
    EXPECT_EQ(lost.getHonourGranted(), 0);
    // A count worked out as 1 plus the whole part of twice the fraction gives 1 at 0.0 and 2 at
    // 0.99, but would give 3 at exactly 1.0. The last value pins that upper edge.
    for (const double count : {0.0, 0.99, 1.0}) {
        SCOPED_TRACE(count);
        script({count});
        EndRewards again = rewards(44, false);
        EXPECT_EQ(drawnItems(again).size(), count < 0.5 ? 1u : 2u) << "a fraction of 1 draws no third";
    }
}

TEST_F(EndRewardsTest, HonourAtItsCapIsNotRaised) {
    setStat(game::CharacterWrite::HonourFirst, 1'000'000);
    script({0.5, 0.5});
    EndRewards lake = rewards(43);
    mapRewardItem(lake, 60);
    EXPECT_EQ(lake.getHonourGranted(), 0);
    // Reaching the cap is an ordinary outcome. It must not be taken for a grant that failed to add
    // up, which would stop the later grants as well.
    EXPECT_FALSE(lake.isStopped());
    EXPECT_EQ(stat(CharacterRead::HonourFirst), 1'000'000);
}

TEST_F(EndRewardsTest, AnHonourGrantThatDoesNotAddUpStopsEveryLaterGrant) {
    // The currency guard refuses the honour, so the total after the grant falls short.
    character().checkValue.set(character().checkValue.get() + 1);
    // Resealing after the change keeps the character's other checks in order, so that only the
    // altered checkValue is left to make the guard refuse.
    resealCharacter();
    const long long before = silver();
    script({0.5});
    EndRewards lake = rewards(43);
    // The map reward has to run first, because its honour grant is what sets the stop. The random
    // items and the silver then find it set and leave bag and purse alone.
    EXPECT_EQ(mapRewardItem(lake, 60), 0) << "no special item";
    EXPECT_TRUE(lake.isStopped());
    EXPECT_TRUE(drawnItems(lake).empty());
    EXPECT_EQ(lake.silver(), 0);
    EXPECT_EQ(silver(), before);
    EXPECT_TRUE(player().bag.empty());
}

TEST_F(EndRewardsTest, RareChancesOpenOnlyNearTheMapsLevelAndTheCounterBringsItsChests) {
    // Map 6 is of level 20: rare chances for characters up to level 28.
    struct Case {
        const char* what;
        int map;
        int level;
        int counter;
        std::vector<double> draws;  ///< after the count draw (3 draws)
        int first;
    };
    // Eight draws of 0.99 miss the rare chances that come before the counter's chest, so the next
    // scripted draw is the one that decides about the chest.
    const std::vector<double> noRare(8, 0.99);
    // Takes the head by value, so appending the tail leaves the shared noRare list unchanged.
    auto with = [](std::vector<double> head, std::vector<double> tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    // Level 28 is the map's 20 plus 8, the last level that still qualifies. 385 is a multiple of
    // both 35 and 55, so both chests are due and one has to be preferred. In the last row 0.1
    // chooses the chest, 0.85 turns it down, and the first item then comes from the pool.
    const Case kCases[] = {
        {"level 28, the first chance", 6, 28, 1, {0.0, 0.5}, 632},
        {"level 29: the pool", 6, 29, 1, {0.0}, 0},
        {"a map below level 20", 5, 15, 1, {0.0}, 0},
        {"the 35th battle", 6, 28, 35, with(noRare, {0.1, 0.5}), 672},
        {"the 55th battle", 6, 28, 55, with(noRare, {0.1, 0.5}), 673},
        {"the 385th takes the 35th's", 6, 28, 385, with(noRare, {0.25, 0.5}), 672},
        {"a chosen chest kept only below 0.8", 6, 28, 35, with(noRare, {0.1, 0.85, 0.0}), 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        player().bag.clear();
        player().bagGrid.reset();
        // The character is replaced before the counter is set. The other order would lose the
        // counter, and the reseal has to follow both.
        giveCharacter(c.level, 0);
        character().cpb.set(c.counter);
        resealCharacter();
        // The count draw of 0.0 still yields three items after a victory, while it yields one
        // after a defeat.
        std::deque<int> raws{testsupport::rawFor(0.0)};
        for (const double x : c.draws) raws.push_back(testsupport::rawFor(x));
        engine::Random::script(raws);
        EndRewards made = rewards(c.map);
        const std::vector<int> items = drawnItems(made);
        engine::Random::clearScript();
        // Stops the test here on a wrong size, since the code below indexes the first item.
        ASSERT_EQ(items.size(), 3u);
        if (c.first != 0) {
            EXPECT_EQ(items[0], c.first);
        } else {
            // A first item of 0 in the table stands for any item of the pool, so the drawn one is
            // checked by its definition and not by its id.
            const game::ItemObjectOpen* drawn = player().itemDefs.objectForKey(items[0]);
            EXPECT_LE(drawn->t.get(), 9);
            EXPECT_LE(drawn->g.get(), 0);
            EXPECT_LE(drawn->l.get(), world(c.map).l.get()) << "from the map's pool";
        }
        for (std::size_t k = 1; k < items.size(); ++k)
            EXPECT_TRUE(items[k] != 632 && items[k] != 672 && items[k] != 673) << "one rare chance a screen";
    }
}

TEST_F(EndRewardsTest, AnEmptyPoolGrantsNothingForItsDraws) {
    // With the map's limit at -1 no item definition fits, as pool items must not exceed it.
    world(6).l.set(-1);
    engine::LogCapture log;
    // A defeat with a count draw of 0.0 asks for one item, which is why the log line is expected
    // exactly once.
    script({0.0});
    EndRewards made = rewards(6, false);
    EXPECT_TRUE(drawnItems(made).empty());
    EXPECT_EQ(log.count("map 6 has no item to draw"), 1);
    EXPECT_TRUE(player().bag.empty());
}

TEST_F(EndRewardsTest, SilverFollowsTheBattleCounterAndADefeatPaysAFifth) {
    struct Case {
        int counter;
        bool victory;
        double f;
        int amount;
    };
    // The victory rows fit 10,000 + 30,000 x f at counter 100, 500 + 5,000 x f at 10 and 500 +
    // 3,000 x f at 7, with the fraction cut off: 0.99999 gives 5,499. 200 is also a multiple of
    // 10, yet its defeat pays 2,000, a fifth of 10,000, so the hundreds come before the tens.
    const Case kCases[] = {
        {100, true, 1.0, 40000}, {100, true, 0.0, 10000}, {200, false, 0.0, 2000}, {10, true, 0.99999, 5499},
        {30, true, 0.0, 500},    {7, true, 0.5, 2000},     {7, false, 0.5, 400},    {7, true, 1.0, 3500},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.counter);
        character().cpb.set(c.counter);
        resealCharacter();
        const long long before = silver();
        script({c.f});
        EndRewards made = rewards(28, c.victory);
        EXPECT_EQ(made.silver(), c.amount);
        // Compares the whole purse, so a payment that carries over from the rest into the units is
        // counted properly too.
        EXPECT_EQ(silver(), before + c.amount);
        EXPECT_TRUE(checkWordsHold());
    }
}

class MapRankTest : public rankingstest::EndOfBattleFixture {
protected:
    // Each call uses a new MapRank, so whatever lasts from one battle to the next is held by the
    // map and the character.
    int rank(game::WorldObject& map, bool victory) { return game::MapRank(*host_, player()).update(map, victory); }
    void standAt(int position) {
        character().maps.set(position);
        resealCharacter();
    }
};

TEST_F(MapRankTest, TheThirdVictoryMovesTheConquestOnAndADefeatLowersThePoints) {
    game::WorldObject& camp = world(6);  // campaign order 4
    // Here countdown counts victories upwards and counter holds the points. Starting at 1 makes
    // the first call below the second victory.
    camp.countdown.set(1);
    camp.counter.set(0);
    reseal(camp);
    standAt(4);
    script({0.5});
    // 0 is the answer as long as no lap is completed.
    EXPECT_EQ(rank(camp, true), 0);
    EXPECT_EQ(camp.countdown.get(), 2);
    EXPECT_EQ(camp.counter.get(), 300);
    EXPECT_EQ(character().maps.get(), 4);
    rank(camp, true);
    EXPECT_EQ(camp.countdown.get(), 3);
    EXPECT_EQ(character().maps.get(), 5) << "the third victory";
    rank(camp, true);
    EXPECT_EQ(camp.countdown.get(), 3);
    EXPECT_EQ(character().maps.get(), 5) << "later victories move only the points";
    EXPECT_TRUE(checkWordsHold());

    // Defeats take 50 to 250 points; at 0 the count drops, and at a count of 0 the position.
    camp.counter.set(100);
    // One defeat runs through the whole chain: a draw of 0.5 takes about 150 points, more than the
    // 100 left, so the points stop at 0, the count falls from 1 to 0 and the position from 4 to 3.
    camp.countdown.set(1);
    // The fields were changed by hand, so the checks must be made anew. A map whose static check
    // fails is passed over, as the end of this test shows.
    reseal(camp);
    standAt(4);
    script({0.5});
    rank(camp, false);
    EXPECT_EQ(camp.counter.get(), 0);
    EXPECT_EQ(camp.countdown.get(), 0);
    EXPECT_EQ(character().maps.get(), 3);
    EXPECT_EQ(camp.progressCheck.get(), game::getWorldCk(&camp));
    EXPECT_TRUE(checkWordsHold());

    // Maps of type 5 and above, and maps whose static check fails, have no rank.
    game::WorldObject& tomb = world(28);
    const int points = tomb.counter.get();
    rank(tomb, true);
    EXPECT_EQ(tomb.counter.get(), points);
    camp.staticCheck.set(camp.staticCheck.get() + 1);
    rank(camp, true);
    EXPECT_EQ(camp.counter.get(), 0);
}

TEST_F(MapRankTest, TheLastPositionCompletesALapAndEmptiesEveryValidMapsCount) {
    game::WorldObject& last = world(10);
    last.z.set(35);
    // One victory short of three, so the single call below completes the map at the last position.
    last.countdown.set(2);
    reseal(last);
    // A second map with a full count shows that the lap empties other maps too, not just the one
    // that was won.
    world(3).countdown.set(3);
    reseal(world(3));
    standAt(35);
    setStat(game::CharacterWrite::SiegeSecond, 1);
    EXPECT_EQ(rank(last, true), 2) << "laps shown: the new lap count";
    EXPECT_EQ(character().maps.get(), 0);
    EXPECT_EQ(stat(CharacterRead::SiegeSecond), 2);
    EXPECT_EQ(last.countdown.get(), 0);
    EXPECT_EQ(world(3).countdown.get(), 0);
    EXPECT_EQ(world(3).staticCheck.get(),
              game::getStaticCk(game::kStaticWorld, nullptr, nullptr, nullptr, nullptr, &world(3), nullptr));
    EXPECT_TRUE(checkWordsHold());
}

}  // namespace
