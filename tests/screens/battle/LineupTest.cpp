// Enemy line-ups by world map, as the battle screen and the city build them.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "battle/HeroClass.h"
#include "battle/LineupBuilder.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/WorldObject.h"
#include "engine/Random.h"
#include "screens/battle/BattleFixture.h"

namespace {

using battletest::BattleFixture;

/// Records what the rules ask of their screen; AI heroes are noted, not built.
class RecordingHost : public game::LineupHost {
public:
    // The members follow the argument order of addAIToPhoban(), because the recorder fills them by
    // position.
    struct AI {
        int count, type, kind, level;
    };
    // Answers forCity(), so a test can switch the same rules between the battle screen and the
    // city.
    bool city = false;
    std::vector<AI> ai;
    std::vector<std::string> feed;
    std::vector<std::string> toasts;
    std::vector<int> travels;
    std::vector<engine::Vec2> drops;
    // Stays at -1 until the rules ask for guards, which keeps "not asked" apart from a request for
    // zero.
    int guards = -1;

    bool forCity() const override { return city; }
    void addAIToPhoban(int count, int type, int kind, int level) override { ai.push_back({count, type, kind, level}); }
    void lineupFeed(int, const std::string& text) override { feed.push_back(text); }
    void lineupToast(const std::string& text) override { toasts.push_back(text); }
    void lineupTravel(int map) override { travels.push_back(map); }
    // Only the position is kept. The item is not retained, so a test cannot look at it later.
    void lineupGroundItem(game::ItemObject*, engine::Vec2 at) override { drops.push_back(at); }
    void lineupGuards(int count) override { guards = count; }
    // Neither side offers a unit list here, so the rules work without units standing on a screen
    // and have to cope with null.
    engine::RefVector<game::MonterObject>* lineupPlayerUnits() override { return nullptr; }
    engine::RefVector<game::MonterObject>* lineupEnemyUnits() override { return nullptr; }
};

// Runs the line-up rules with a real battle and a real hero builder, but with a recording host in
// place of the screen. Fixed units appear in the player's opponentHeroes and escortHeroes, while
// AI heroes, messages, travel and drops are read from host_.
class Lineup : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // Level 120 is the highest level expected in these tests, so the cap at the character's
        // level does not lower a line-up unnoticed.
        giveCharacter(120);
        ASSERT_NE(enterBattle(50), nullptr);
        heroes_.setDelegate(&battle());
        heroes_.setPlayer(&player());
        engine::Random::seed(11);
    }
    // The heroes leave the player's lists before the base class takes down the rest.
    void TearDown() override {
        player().opponentHeroes.clear();
        player().escortHeroes.clear();
        BattleFixture::TearDown();
    }
    // Fetches the map or creates it, and resets its name and check value on every call. Changes a
    // test made to those are therefore lost when it asks for the map again.
    game::WorldObject& world(int id) {
        game::WorldObject* found = player().worldDefs.objectForKey(id);
        if (!found) {
            found = game::WorldObject::create();
            found->i.set(id);
            found->l.set(60);
            player().worldDefs.setObject(id, found);
        }
        found->name.set("Map");
        found->m.set(0);
        // Computed last, from the finished map. A test that changes the countdown afterwards has
        // to stamp the map again, or the rules refuse it.
        found->progressCheck.set(battle().getWorldCk(found));
        return *found;
    }
    // The round is set before the builder runs, because some maps rewrite it. The map goes through
    // world() and so always arrives with a valid check value; tests of an altered map call
    // LineupBuilder themselves.
    bool build(int id, int wave) {
        player().mapRound.set(static_cast<unsigned>(wave));
        return game::LineupBuilder(player(), battle(), heroes_, host_).build(world(id), wave);
    }
    std::vector<int> types(const engine::RefVector<game::HeroObject>& list) const {
        std::vector<int> found;
        for (const game::HeroObject* hero : list) found.push_back(hero->a.get());
        return found;
    }
    int level(game::HeroObject* hero) { return game::GuardedReads(battle(), &character()).hero(game::HeroRead::Level, hero); }
    // Adds to the squad instead of replacing it. Slots and serials go on from the present size, so
    // a call with three levels and then one with two give slots 1 to 5 and serials 101 to 105.
    void squadOf(std::initializer_list<int> levels) {
        for (const int l : levels) {
            const int slot = static_cast<int>(player().squad.size()) + 1;
            giveHero({.type = 1, .serial = 100 + slot, .slot = slot, .level = l});
        }
    }

    game::HeroClass heroes_;
    RecordingHost host_;
};

TEST_F(Lineup, EachMapBuildsItsListsOnBothScreens) {
    struct Case {
        int map;
        int wave;
        bool city;
        std::vector<int> enemyTypes;  // in order; 0 for a pool class
        std::vector<int> allyTypes;
        std::size_t aiCalls;
    };
    // Wave and screen both change a list: map 32 has a leading 126 at wave 12 that the city's wave
    // 1 lacks, and map 47 grows from two 125s to five and a 130 at wave 5. The last row expects
    // empty lists right after a nine-unit one, so build() has to clear them itself.
    const std::vector<Case> cases = {
        {29, 1, false, {109}, {}, 0},
        {31, 5, false, {111}, {}, 2},
        {31, 1, true, {}, {}, 1},
        {32, 12, false, {126, 131, 131, 131, 0, 0, 0, 111}, {}, 0},
        {32, 1, true, {131, 131, 131, 0, 0, 0, 111}, {}, 0},
        {35, 1, false, {}, {}, 1},
        {38, 1, false, {127, 127, 127}, {}, 0},
        {40, 1, false, {0, 0, 0, 0, 0, 111}, {111}, 0},
        {42, 1, true, {0, 0, 0, 0, 0, 111, 126, 126, 126}, {}, 0},
        {43, 1, false, {}, {}, 1},
        {45, 5, false, {131, 131, 131}, {}, 2},
        {46, 1, false, {0, 0, 0, 0, 0, 111}, {111}, 0},
        {47, 1, false, {125, 125, 131, 131, 131, 131}, {}, 0},
        {47, 5, false, {125, 125, 125, 125, 125, 130, 131, 131, 131, 131}, {}, 0},
        {52, 3, false, {}, {133}, 2},
        {52, 1, true, {}, {133}, 1},
        {53, 1, false, {125, 125, 125, 125, 125}, {111}, 0},
        {54, 1, true, {0, 0, 0, 0, 0, 111}, {111}, 0},
        {56, 1, false, {0, 0, 0, 0, 0}, {}, 0},
        {61, 1, false, {-1, -1, -1, -1, -1, -1}, {}, 0},
        {112, 1, true, {0, 0, 0, 0, 0, 0, 0, 0, 0}, {}, 0},
        {9999, 1, false, {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "map " << c.map << " wave " << c.wave << (c.city ? " city" : ""));
        // A new host drops the AI calls counted in the case before.
        host_ = RecordingHost();
        host_.city = c.city;
        ASSERT_TRUE(build(c.map, c.wave));
        const std::vector<int> enemies = types(player().opponentHeroes);
        ASSERT_EQ(enemies.size(), c.enemyTypes.size());
        for (std::size_t k = 0; k < enemies.size(); ++k) {
            // Positive types have to match exactly. The -1 entries of map 61 pass both conditions
            // and are covered below, where its six units must share one type.
            if (c.enemyTypes[k] > 0) { EXPECT_EQ(enemies[k], c.enemyTypes[k]) << k; }
            if (c.enemyTypes[k] == 0) { EXPECT_TRUE(enemies[k] >= 1 && enemies[k] <= 35) << k; }
        }
        if (c.map == 61) { EXPECT_EQ(std::set<int>(enemies.begin(), enemies.end()).size(), 1u) << "one drawn type"; }
        EXPECT_EQ(types(player().escortHeroes), c.allyTypes);
        EXPECT_EQ(host_.ai.size(), c.aiCalls);
    }
}

TEST_F(Lineup, LevelsKindsAndSlotsOfTheFixedUnits) {
    // Wave 4 gives seven units, one fewer than wave 12 in the table above, so the three 131s come
    // first and the tower stands at index 6.
    ASSERT_TRUE(build(32, 4));
    const auto& gate = player().opponentHeroes;
    ASSERT_EQ(gate.size(), 7u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(gate[k]->i.get(), static_cast<int>(k) + 1);
        EXPECT_EQ(level(gate[k]), 40);
        EXPECT_EQ(gate[k]->battleRole.get(), 10);
    }
    for (std::size_t k = 3; k < 6; ++k) {
        EXPECT_EQ(level(gate[k]), 60);
        EXPECT_EQ(gate[k]->battleRole.get(), 4);
    }
    EXPECT_EQ(gate[6]->i.get(), 11);
    EXPECT_EQ(gate[6]->battleRole.get(), 1);
    // The text joins the map name set by world() with the wave number.
    EXPECT_EQ(host_.feed, std::vector<std::string>{"[HT]Map cửa 4"});
}

TEST_F(Lineup, TeamLevelPicksTheLineUpLevelBand) {
    squadOf({40, 50, 60});
    game::LineupBuilder rules(player(), battle(), heroes_, host_);
    // The plain mean of 40, 50 and 60 is 50, so a team level of 55 shows that the strongest heroes
    // weigh more or the mean is raised.
    EXPECT_EQ(rules.teamLevel(), 55);
    // The level is drawn, so a hundred draws are held against the band: for a team of 55 a map
    // level of 30 gives 50 to 55, and one of 60 gives 55 to 65.
    for (int k = 0; k < 100; ++k) {
        const int low = game::LineupBuilder::lineupLevel(30, 55);
        EXPECT_TRUE(low >= 50 && low <= 55) << low;
        const int high = game::LineupBuilder::lineupLevel(60, 55);
        EXPECT_TRUE(high >= 55 && high <= 65) << high;
    }
    EXPECT_EQ(game::LineupBuilder::lineupLevel(200, 0), 120) << "capped";
}

TEST_F(Lineup, AiCountFollowsWaveSquadAndCharacterLevel) {
    squadOf({10, 10, 10});
    game::LineupBuilder rules(player(), battle(), heroes_, host_);
    EXPECT_EQ(rules.aiCount(1, 25), 3);
    EXPECT_EQ(rules.aiCount(1, 40), 3);
    // These two join the first three, which makes a squad of five. The rules object was created
    // earlier and still counts them, so it reads the squad when called.
    squadOf({10, 10});
    EXPECT_EQ(rules.aiCount(3, 25), 5);
    EXPECT_EQ(rules.aiCount(3, 40), 5);
}

TEST_F(Lineup, TowerFloorsSetTheWaveCountAndLevel) {
    struct Case {
        int floor;
        std::size_t guards;
        int level;
        const char* toast;
    };
    // The expected levels fit 3 x floor + 5: floor 24 gives 77, floor 31 gives 98 and floor 0
    // gives 5. Floor 0 also leaves the number out of the toast.
    const Case kCases[] = {{24, 7, 77, "[HT]Đã vào Map tầng thứ 24"}, {31, 10, 98, "[HT]Đã vào Map tầng thứ 31"},
                           {0, 5, 5, "[HT]Đã vào Map"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.floor);
        host_ = RecordingHost();
        // The floor comes from the character and not from the wave, which is 1 in every case here.
        character().idx50.set(c.floor);
        ASSERT_TRUE(build(50, 1));
        ASSERT_EQ(player().opponentHeroes.size(), c.guards);
        for (game::HeroObject* hero : player().opponentHeroes) {
            EXPECT_EQ(hero->a.get(), 112);
            EXPECT_EQ(level(hero), c.level);
        }
        // build() set the round to 1 beforehand, so the floor found here was written by the rules.
        EXPECT_EQ(player().mapRound.get(), static_cast<unsigned>(c.floor));
        EXPECT_EQ(host_.toasts, std::vector<std::string>{c.toast});
        EXPECT_EQ(host_.feed.size(), c.floor > 0 ? 2u : 1u);
    }
}

TEST_F(Lineup, RoundsAndFactionsTakeDistinctClasses) {
    // The classes are drawn, and a repeat might not show in a single build, so twenty builds each
    // have to give five different ones.
    for (int k = 0; k < 20; ++k) {
        ASSERT_TRUE(build(56, 2));
        const std::vector<int> round = types(player().opponentHeroes);
        EXPECT_EQ(std::set<int>(round.begin(), round.end()).size(), 5u);
        EXPECT_EQ(level(player().opponentHeroes[0]), 110);
    }
    host_.city = true;
    ASSERT_TRUE(build(56, 2));
    // The city moves the round on from 2 to 3, and the toast already names the new one.
    EXPECT_EQ(player().mapRound.get(), 3u) << "the city counts the round it sends to";
    EXPECT_EQ(host_.toasts.back(), "Map vòng 3 bắt đầu");
}

TEST_F(Lineup, NegativeLevelBonusesAreRaisedToZero) {
    player().fix39.set(-5);
    ASSERT_TRUE(build(39, 1));
    // The raised value is written back to the player and not merely used for this one line-up.
    EXPECT_EQ(player().fix39.get(), 0);
    for (game::HeroObject* hero : player().opponentHeroes) EXPECT_GE(level(hero), 75);
    player().fix54.set(-3);
    ASSERT_TRUE(build(54, 1));
    EXPECT_EQ(player().fix54.get(), 0);
}

TEST_F(Lineup, TheProgressValueStaysTheVictoryCountOnPlainMapsAndBecomesFifteenMinutesOnTheOthers) {
    struct Case {
        int map;  // its type in our world data
        int before;
        int after;
    };
    // Maps 3, 5 and 20 keep the value they had. Maps 28, 29 and 39 end at 15 whether they started
    // from 0 or 4, so the old value is replaced and not added to.
    constexpr Case kCases[] = {{3, 2, 2}, {5, 1, 1}, {20, 3, 3}, {28, 0, 15}, {29, 4, 15}, {39, 0, 15}};
    for (const bool city : {false, true}) {
        host_.city = city;
        for (const Case& c : kCases) {
            SCOPED_TRACE(testing::Message() << "map " << c.map << (city ? " in the city" : ""));
            game::WorldObject& map = world(c.map);
            map.countdown.set(c.before);
            // The countdown has just changed, so the stamp from world() no longer fits and the
            // rules would turn the map away.
            map.progressCheck.set(battle().getWorldCk(&map));
            build(c.map, 1);
            EXPECT_EQ(map.countdown.get(), c.after);
            // The rules change the countdown too, so they have to stamp the map again, or its next
            // check would fail.
            EXPECT_EQ(map.progressCheck.get(), battle().getWorldCk(&map)) << "the map stays valid";
        }
    }
}

// Map 29 normally fields a 109. The change to the map below makes it a boss map, for which the
// rules succeed with an empty list.
TEST_F(Lineup, ABossMapBuildsNothingAndSetsTheClockOnWaveOne) {
    game::WorldObject& boss = world(29);
    // Starts from a value the rules do not set, so the 3000 below must have been written by this
    // build.
    player().battleTimer.set(-1);
    boss.m.set(3);
    // A leftover from an earlier line-up, which has to be gone even though no new unit takes its
    // place.
    player().opponentHeroes.pushBack(game::HeroObject::create());
    // Called directly, because the fixture's build() would go through world() and undo the change
    // to the map.
    EXPECT_TRUE(game::LineupBuilder(player(), battle(), heroes_, host_).build(boss, 1));
    EXPECT_EQ(player().battleTimer.get(), 3000);
    EXPECT_TRUE(player().opponentHeroes.empty());
}

TEST_F(Lineup, AFailedMapCheckSendsToMapOneButNeverFromMapOne) {
    game::WorldObject& tampered = world(29);
    // One off the right value is enough to fail the check. The builder is then called directly,
    // since world() would stamp the right value again.
    tampered.progressCheck.set(tampered.progressCheck.get() + 1);
    EXPECT_FALSE(game::LineupBuilder(player(), battle(), heroes_, host_).build(tampered, 1));
    EXPECT_EQ(host_.travels, std::vector<int>{1});
    EXPECT_TRUE(player().opponentHeroes.empty());

    // Drops the journey recorded in the first half, so an empty list below speaks for map 1 alone.
    host_ = RecordingHost();
    game::WorldObject& first = world(1);
    first.progressCheck.set(first.progressCheck.get() + 1);
    EXPECT_FALSE(game::LineupBuilder(player(), battle(), heroes_, host_).build(first, 1));
    // Map 1 is where a failed check sends the player, so from there the build fails without
    // another journey.
    EXPECT_TRUE(host_.travels.empty());
}

TEST_F(Lineup, TheTournamentFillsItsBracketAndFindsTheOpposingGroup) {
    squadOf({50, 60});
    ASSERT_TRUE(build(30, 0));
    // A copy, because the player's bracket is replaced further down. It holds 120 values: 40
    // types, then 40 levels, then 40 rounds reached, in groups of five heroes.
    const std::vector<std::int32_t> bracket = player().mapParams;
    ASSERT_EQ(bracket.size(), 120u);
    EXPECT_EQ(bracket[0], 1);
    // The squad of two fills the first two places of its own group, and an empty place holds 0.
    // Index 41 is 40 + 1, the level of the second hero.
    EXPECT_EQ(bracket[2], 0);
    EXPECT_EQ(bracket[41], 60);
    EXPECT_TRUE(std::all_of(bracket.begin() + 80, bracket.end(), [](int v) { return v == 1; }));
    EXPECT_EQ(player().mapRound.get(), 1u) << "a fresh bracket starts at round 1";
    ASSERT_EQ(player().opponentHeroes.size(), 5u);
    // The first five places belong to the player's squad, so the first opponent is at index 5.
    EXPECT_EQ(player().opponentHeroes[0]->a.get(), bracket[5]);
    EXPECT_EQ(host_.feed, std::vector<std::string>{"Map vòng 1"});

    // Round 2: the sixth group is the first to have reached it.
    std::vector<std::int32_t> later(120, 1);
    // Index 90 is 80 + 10, the round reached by the hero at place 10. The group to be found
    // therefore has its types at 10 to 14 and its levels at 50 to 54.
    later[90] = 2;
    for (int k = 0; k < 5; ++k) later[10 + k] = 20 + k;
    for (int k = 0; k < 5; ++k) later[50 + k] = 30;
    player().mapParams = later;
    ASSERT_TRUE(build(30, 2));
    EXPECT_EQ(types(player().opponentHeroes), (std::vector<int>{20, 21, 22, 23, 24}));
    // The stored level is 30, and the hero built for round 2 stands at 32.
    EXPECT_EQ(level(player().opponentHeroes[0]), 32);
    EXPECT_EQ(player().mapRound.get(), 2u) << "the battle screen keeps the round";

    host_.city = true;
    ASSERT_TRUE(build(30, 2));
    EXPECT_EQ(player().mapRound.get(), 1u) << "the city starts from round 1";
}

// Round 0 fills a new bracket, but a later round does not. With no values, or with three where 120
// are needed, the build still returns true and leaves the list and the feed alone.
TEST_F(Lineup, AnEmptiedBracketBuildsNothing) {
    player().mapParams.clear();
    ASSERT_TRUE(build(30, 1));
    EXPECT_TRUE(player().opponentHeroes.empty());
    EXPECT_TRUE(host_.feed.empty());
    player().mapParams = {1, 2, 3};
    host_.city = true;
    ASSERT_TRUE(build(30, 3));
    EXPECT_TRUE(player().opponentHeroes.empty());
}

TEST_F(Lineup, TheBattleScreenBuildsOnAMapChangeAndNotWhileEnemiesStand) {
    character().idx50.set(3);
    player().opponentHeroes.clear();
    // Runs the rules through the battle screen itself. The heroes end up as units on the map, and
    // the player's list is empty again afterwards.
    battle().getMonterHeroAtk(1);
    const std::size_t standing = battle().getMap()->enemyUnits.size();
    EXPECT_GE(standing, 5u);
    battle().getMonterHeroAtk(1);
    EXPECT_EQ(battle().getMap()->enemyUnits.size(), standing) << "a second call changes nothing";
    EXPECT_TRUE(player().opponentHeroes.empty());
}

TEST_F(Lineup, TheSiegeLevelsFollowItsStageOnBothScreens) {
    // The siege on map 55 takes its strength from another map, found through stageParam, so map 7
    // has to be in the world list before the build.
    game::WorldObject& stageMap = world(7);
    stageMap.z.set(5);
    player().stageParam.set(7);
    player().viewToReopen.set(6);  // S = 15 x 5 + 495 x 0 + 6 = 81
    ASSERT_TRUE(build(55, 1));
    EXPECT_EQ(types(player().opponentHeroes), std::vector<int>{111});
    EXPECT_EQ(level(player().opponentHeroes[0]), 120);
    EXPECT_EQ(player().opponentHeroes[0]->i.get(), 11);
    ASSERT_EQ(host_.ai.size(), 1u);
    EXPECT_EQ(host_.ai[0].level, 81);
    EXPECT_EQ(host_.ai[0].kind, 4);
    EXPECT_EQ(host_.ai[0].type, 0);
    EXPECT_EQ(host_.guards, 5);
    EXPECT_EQ(host_.toasts, std::vector<std::string>{"Tấn công phá thành"});

    // S is 75 plus the stage count, so 6, -52 and 281 give 81, 23 and 356. For the last, 357 / 3 +
    // 1 is 120.
    struct CityCase {
        int stageCount;
        int aiLevel;  // trunc((S + 1) / 3) + 1
        int lowestTower, highestTower;
    };
    // S + 1 = 82: 28, the tower lowered by up to 5; S + 1 = 24: 9, not lowered; 357: the tower at 120.
    const CityCase kCity[] = {{6, 28, 23, 28}, {-52, 9, 9, 9}, {281, 120, 120, 120}};
    host_.city = true;
    for (const CityCase& c : kCity) {
        SCOPED_TRACE(c.stageCount);
        // Clears just the recorded AI calls. A new host would also reset the city flag set above.
        host_.ai.clear();
        player().viewToReopen.set(c.stageCount);
        ASSERT_TRUE(build(55, 1));
        ASSERT_EQ(host_.ai.size(), 1u);
        EXPECT_EQ(host_.ai[0].level, c.aiLevel);
        const int tower = level(player().opponentHeroes[0]);
        EXPECT_GE(tower, c.lowestTower);
        EXPECT_LE(tower, c.highestTower);
    }

    // The battle screen entering the siege keeps the guards' count for its clock.
    clearLineUp();
    player().opponentHeroes.clear();
    // The city loop left the count at 281, so the siege values are set back before the real screen
    // enters.
    player().viewToReopen.set(6);
    battle().updateMap(55, false, false, false);
    EXPECT_EQ(battle().getGuardSpawnsLeft(), 5);
    EXPECT_EQ(battle().getMap()->enemyUnits.size(), 1u + 3u) << "the tower and three AI heroes at C 120";

    // Also switches back to the battle screen and forgets the AI calls, so an empty list below
    // shows that the failed build asked for none.
    host_ = RecordingHost();
    player().stageParam.set(999);
    EXPECT_FALSE(build(55, 1)) << "no stage map: nothing may be placed";
    EXPECT_TRUE(player().opponentHeroes.empty());
    EXPECT_TRUE(host_.ai.empty());
}

TEST_F(Lineup, TheTreasureMapStrewsGearOnTheBattleScreensGroundOnly) {
    // Whether gear falls is drawn anew for each build, so a single one may have no drops. Over
    // twenty builds at least one has to.
    int withDrops = 0;
    for (int k = 0; k < 20; ++k) {
        host_ = RecordingHost();
        ASSERT_TRUE(build(37, 1));
        // One boss and ten others. The boss is first in the list, which the checks on index 0 rely
        // on.
        ASSERT_EQ(player().opponentHeroes.size(), 11u);
        EXPECT_EQ(player().opponentHeroes[0]->i.get(), 5) << "the boss in the centre";
        EXPECT_LE(host_.drops.size(), 11u);
        for (const engine::Vec2& at : host_.drops) {
            EXPECT_TRUE(at.x >= 50.0f && at.x <= 750.0f) << at.x;
            EXPECT_TRUE(at.y >= 100.0f && at.y <= 400.0f) << at.y;
        }
        if (!host_.drops.empty()) ++withDrops;
    }
    EXPECT_GT(withDrops, 0);
    host_.city = true;
    for (int k = 0; k < 20; ++k) {
        // Only the drops are cleared, so the host still answers as the city.
        host_.drops.clear();
        ASSERT_TRUE(build(37, 1));
        EXPECT_TRUE(host_.drops.empty());
        const game::HeroObject* boss = player().opponentHeroes[0];
        if (boss->a.get() == 109) {
            EXPECT_EQ(boss->i.get(), 5) << "only this boss stands in the centre on the city's list";
        }
    }
}

TEST_F(Lineup, TheTreasureMapEnteredOnTheBattleScreenLaysLabelledItems) {
    clearLineUp();
    // Created before the battle enters the map. The reference is kept to confirm that the battle
    // uses this same object.
    game::WorldObject& treasure = world(37);
    // A seed whose ten draws over the item list meet gear.
    engine::Random::seed(2);
    battle().updateMap(37, false, false, false);
    ASSERT_EQ(battle().getWorld(), &treasure);
    game::MapClass& map = *battle().getMap();
    EXPECT_EQ(map.enemyUnits.size(), 9u) << "the boss and eight of the ten bears find a slot";
    ASSERT_FALSE(map.groundItems.empty());
    for (const game::GroundItem* node : map.groundItems) {
        const game::ItemObject* item = node->getItem();
        const game::ItemObjectOpen* definition = player().itemDefs.objectForKey(item->a.get());
        ASSERT_NE(definition, nullptr);
        // Gear is a single item, so its label is the bare name from the definition, without an
        // amount.
        EXPECT_EQ(node->getLabel()->getString(), definition->name.str());
        EXPECT_EQ(item->m.get(), 71) << "acquired on the treasure map";
        EXPECT_EQ(node->getParent(), map.getRoot());
    }
}

}  // namespace
