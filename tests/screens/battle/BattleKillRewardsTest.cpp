// What kills pay on the battle screen: experience with its one level at most, the squad
// hero's bonus, score tokens, the automatic pick-up onto stacks, and the timed boss's hours.
#include <gtest/gtest.h>

#include "core/CharacterChecks.h"
#include "core/Checksums.h"
#include "core/ExperienceCurve.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/ItemObjectOpen.h"
#include "core/PreparedRecords.h"
#include "core/WorldObject.h"
#include "engine/Clock.h"
#include "engine/SceneDump.h"
#include "screens/battle/BattleFixture.h"

namespace {

using battletest::BattleFixture;
using game::CharacterRead;

// Stages kills and pick-ups on the battle screen and checks what the character, the killer and the
// bag gain. For kills, opponents are queued before the battle is entered, then the first enemy's
// life is zeroed and monterIsDied is called directly. Results are read back by field code through
// the character. Tests that write guarded fields or timers by hand renew the matching check word
// before going on.
constexpr int kPotion = 601;
constexpr int kScoreToken = 666;

class BattleKillRewards : public BattleFixture {
protected:
    // The killer is given before any battle is entered, so that squadUnit can find its unit among
    // the map's player units.
    void SetUp() override {
        BattleFixture::SetUp();
        character().tbsck.set(game::CharacterChecks::tbsck(character()));
        killer_ = giveHero({.type = 1, .serial = 41, .slot = 1, .level = 20});
    }
    game::MapClass& map() const { return *battle().getMap(); }
    // Queues the opponents and sets the timer before entering, so the battle starts with them. A
    // count of 2 gives serials 90 and 91 in slots 1 and 2. The result is null when the battle was
    // not entered, which callers assert against.
    game::play* enterWithEnemies(int map, int count, int level) {
        for (int k = 0; k < count; ++k) {
            game::HeroObject* hero = game::makeHero(character(), {.type = 1, .serial = 90 + k, .slot = k + 1, .level = level});
            hero->battleRole.set(1);
            player().opponentHeroes.pushBack(hero);
        }
        player().battleTimer.set(600);
        return enterBattle(map);
    }
    // Units are matched by their hero pointer. The result is null until a battle holding the
    // killer is entered.
    game::MonterObject* squadUnit() const {
        for (game::MonterObject* unit : map().playerUnits)
            if (unit->hero == killer_) return unit;
        return nullptr;
    }
    // Needs an entered battle with the killer in the squad and at least one enemy standing.
    void killFirstEnemy() {
        game::MonterObject* enemy = map().enemyUnits.front();
        // No hit is played out here, so the life is zeroed by hand before the death is reported.
        enemy->life.set(0);
        battle().monterIsDied(squadUnit()->unitId.get(), squadUnit(), enemy, true);
    }
    void setCharacter(int level, int experience) {
        game::writeStat(character(), game::CharacterWrite::Level, level);
        game::writeStat(character(), game::CharacterWrite::Experience, experience);
        // cll is computed after both writes, and the character is resealed last so that the seal
        // covers the final values.
        character().cll.set(game::computeCll(character()));
        resealCharacter();
    }
    int stat(int code) { return game::readStat(character(), code); }
    int heroExperience() { return game::readHeroField(*killer_, character(), game::HeroRead::Experience); }
    std::string screenText() const { return engine::dumpTree(&battle()); }

    game::HeroObject* killer_ = nullptr;
};

TEST_F(BattleKillRewards, ALevelUpLeavesTheExperienceAtZeroWhateverTheGain) {
    ASSERT_NE(enterWithEnemies(28, 2, 50), nullptr);
    const int need = game::getExp(30, game::expCheck(30));
    // One point short means that the gain of 1500 passes the need by 1499. That rest is dropped:
    // it neither carries over nor buys a second level.
    setCharacter(30, need - 1);
    killFirstEnemy();
    EXPECT_EQ(stat(CharacterRead::Level), 31);
    EXPECT_EQ(stat(CharacterRead::Experience), 0) << "a gain of 1500 for a need of 1";
    EXPECT_TRUE(game::checkWordsHold(character()));
    EXPECT_FALSE(battle().isLeaving());
}

TEST_F(BattleKillRewards, TheCharacterAtLevelOneHundredFiftyGainsNothing) {
    ASSERT_NE(enterWithEnemies(28, 2, 50), nullptr);
    // A starting value of 77 shows a reset to zero as well as a gain.
    setCharacter(150, 77);
    killFirstEnemy();
    EXPECT_EQ(stat(CharacterRead::Experience), 77);
    EXPECT_EQ(stat(CharacterRead::Level), 150);
}

TEST_F(BattleKillRewards, ASquadHeroGetsItsBonusUpToTwoHundredPercentAndNoneAbove) {
    struct Case {
        int bonus;
        int doubleSeconds;  ///< the double-experience item's time left ("t609")
        int gain;           ///< 30 x victim level 10, then the bonus, then doubled
        int characterGain;
    };
    // With a bonus of 200, the base 300 becomes 300 + 600 = 900, and 1800 while the timer runs,
    // even with one second left. At 201 the bonus is dropped altogether, not cut to 200, so the
    // hero gets 300 again. The character's own gain ignores the hero's bonus.
    constexpr Case kCases[] = {{0, 0, 300, 300},    {200, 0, 900, 300},  {201, 0, 300, 300},
                               {0, 60, 600, 600},   {200, 1, 1800, 600}, {201, 60, 600, 600}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.bonus << " with t609 " << c.doubleSeconds);
        character().t609.set(c.doubleSeconds);
        character().tck.set(game::CharacterChecks::tck(character()));
        ASSERT_NE(enterWithEnemies(28, 2, 10), nullptr);
        killer_->stat(game::HeroStat::ExperienceBonus).set(c.bonus);
        // The bonus was written straight into the hero's stats, so upc has to be renewed before
        // the kill reads them.
        killer_->upc.set(static_cast<std::uint32_t>(game::getUpcCk(killer_)));
        setCharacter(30, 0);
        // The same hero serves all the cases, so its gain is measured as a difference; the
        // character is put back to zero in each pass and can be compared directly.
        const int before = heroExperience();
        killFirstEnemy();
        EXPECT_EQ(heroExperience() - before, c.gain);
        EXPECT_EQ(stat(CharacterRead::Experience), c.characterGain);
        EXPECT_TRUE(game::checkWordsHold(*killer_));
        // The battle is removed and a frame run, so that the next case enters a fresh one.
        root()->removeModel(3, true, true);
        runFrames(1);
    }
}

TEST_F(BattleKillRewards, ATokenAtItsCeilingIsSkippedAndASecondTokenOfTheMapIsMade) {
    ASSERT_NE(enterWithEnemies(28, 1, 5), nullptr);
    // The line pairs map 42 with a score already at the ceiling of 9999.
    game::ItemObject* full = testsupport::makeItem(
        character(), {.definition = kScoreToken, .serial = 501, .level = 1, .cell = 0, .lines = {{42, 9999}}});
    player().bag.pushBack(full);
    // The full token cannot take the 7 points, so they go to a new token for the same map.
    ASSERT_TRUE(battle().addScoreTo666(42, 7));
    int tokens = 0;
    for (game::ItemObject* item : player().bag) {
        if (item->a.get() != kScoreToken) continue;
        ++tokens;
        const int value = game::readItemField(*item, character(), game::ItemCode::FirstOptionValue);
        EXPECT_EQ(value, item == full ? 9999 : 7);
        EXPECT_TRUE(game::checkWordsHold(*item));
    }
    EXPECT_EQ(tokens, 2);
    // The new one takes the next points, capped at 9999.
    ASSERT_TRUE(battle().addScoreTo666(42, 9995));
    for (game::ItemObject* item : player().bag)
        if (item->a.get() == kScoreToken && item != full) {
            EXPECT_EQ(game::readItemField(*item, character(), game::ItemCode::FirstOptionValue), 9999); }
}

TEST_F(BattleKillRewards, AStackOfFortyNineTakesOneMoreAndAStackOfFiftyNone) {
    struct Case {
        int inBag;
        int taken;
        int after;
    };
    constexpr Case kCases[] = {{49, 1, 50}, {50, 0, 50}};
    player().t00.set(true);
    player().t1.set(true);
    player().t5.set(true);
    ASSERT_NE(enterWithEnemies(28, 1, 5), nullptr);
    game::ItemObjectOpen* definition = player().itemDefs.objectForKey(kPotion);
    ASSERT_NE(definition, nullptr);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.inBag);
        // Without this, a stack left from the case before could take the drop.
        player().bag.clear();
        game::ItemObject* stack = givePotions(kPotion, c.inBag);
        // givePotions puts the drop into the bag. The reference is taken before the drop is erased
        // from there, so the object outlives its removal.
        const engine::RefPtr<game::ItemObject> drop(givePotions(kPotion, 1));
        player().bag.eraseObject(drop.get());
        const int result = battle().autoItem(drop.get(), definition);
        EXPECT_EQ(result, c.taken);
        EXPECT_EQ(game::readItemField(*stack, character(), game::ItemCode::Level), c.after);
        // Whether merged or refused, the dropped object itself does not enter the bag; only the
        // stack's count can change.
        EXPECT_EQ(player().bag.contains(drop.get()), false);
    }
}

TEST_F(BattleKillRewards, TheTimedBossComesOnlyInItsHoursAndWaitsOutItsCooldown) {
    // The local midnight of the fixture's day, then hours and minutes from it.
    const std::int64_t now = engine::Clock::deviceSeconds();
    const engine::LocalDate today = engine::Clock::localDateOf(now);
    // At 12:30:05, for example, 43200 + 1800 + 5 = 45005 seconds are taken off.
    const std::int64_t midnight = now - (today.hour * 3600 + today.minute * 60 + today.second);
    player().battleTimer.set(-1);
    character().map.set(58);
    ASSERT_NE(enterBattle(58), nullptr);
    // Walks a copy, because removeHeroEp takes units out of the map's own list during the loop.
    // The map has to be empty for the later count of one enemy.
    const engine::RefVector<game::MonterObject> standing = map().enemyUnits;
    for (game::MonterObject* unit : standing) map().removeHeroEp(unit, true);

    ASSERT_NE(battle().getWorld(), nullptr);
    ASSERT_EQ(battle().getWorld()->i.get(), 58) << battle().getWorld()->t.get() << " " << battle().getWorld()->l.get();
    engine::Clock::setDeviceSeconds(midnight + 9 * 3600 + 59 * 60);
    battle().addBoss50();
    EXPECT_FALSE(map().bossPresent.get()) << "09:59";

    engine::Clock::setDeviceSeconds(midnight + 10 * 3600);
    // The cooldown ends 307 seconds from the set clock, which is the 5 minutes 7 seconds the
    // screen must show.
    character().tbs.set(static_cast<std::uint32_t>(midnight + 10 * 3600 + 307));
    character().tbsck.set(game::CharacterChecks::tbsck(character()));
    battle().addBoss50();
    EXPECT_FALSE(map().bossPresent.get()) << "still in its cooldown";
    EXPECT_NE(screenText().find("Còn 05 phút 07 giây"), std::string::npos);

    // With the cooldown cleared at the same clock time, the boss appears, so 10:00 itself already
    // belongs to its hours.
    character().tbs.set(0);
    character().tbsck.set(game::CharacterChecks::tbsck(character()));
    battle().addBoss50();
    ASSERT_TRUE(map().bossPresent.get()) << "10:00";
    EXPECT_EQ(map().enemyUnits.size(), 1u);
    EXPECT_EQ(map().bossUnitId.get(), map().enemyUnits.front()->unitId.get());

    // The end is exclusive: at 11:00 sharp the boss is taken away.
    engine::Clock::setDeviceSeconds(midnight + 11 * 3600);
    battle().removeBoss50();
    EXPECT_FALSE(map().bossPresent.get()) << "11:00";
    EXPECT_TRUE(map().enemyUnits.empty());
    // The clock is static and would keep the moved time after this test.
    engine::Clock::setDeviceSeconds(kNow);
}

TEST_F(BattleKillRewards, AKillOnALevelSixtyMapGrowsTheCardSlotItemsInTheirPlaces) {
    character().t611.set(100);
    character().t612.set(100);
    character().tck.set(game::CharacterChecks::tck(character()));
    // Integer division: a getExp of 10050 would give 50 + 50 = 100. The companion starts one point
    // short of this need at level 29, so the kill lifts it to 30 with nothing left over.
    const int companionNeed = game::getExp(29, game::expCheck(29)) / 200 + 50;
    const auto slot = [&](int definition, int serial, std::vector<std::pair<int, int>> lines, int tier = 3) {
        game::ItemObject* item = testsupport::makeItem(
            character(), {.definition = definition, .serial = serial, .tier = tier, .state = 11, .lines = std::move(lines)});
        // The order of the calls is the order in the card slots, and it decides which treasures
        // grow.
        player().cardSlots.pushBack(item);
        return item;
    };
    game::ItemObject* card = slot(672, 601, {{10, 0}});
    // The first pair is level and points, and the second pair's value is the highest level: 5 of 5
    // is full, while the two treasures below may still reach 9.
    game::ItemObject* capped = slot(525, 602, {{5, 0}, {0, 5}});
    game::ItemObject* treasure = slot(526, 603, {{5, 0}, {0, 9}});
    // Has room to grow, but the two places are already taken by the items before it, the full one
    // included.
    game::ItemObject* third = slot(527, 604, {{5, 0}, {0, 9}});
    game::ItemObject* companion = slot(511, 605, {{29, companionNeed - 1}, {0, 0}, {0, 0}, {0, 0}, {7, 1}});
    ASSERT_NE(enterWithEnemies(28, 2, 10), nullptr);
    ASSERT_EQ(battle().getWorld()->l.get(), 60);
    killFirstEnemy();
    const auto read = [&](game::ItemObject* item, int code) { return game::readItemField(*item, character(), code); };
    // For these items the first option's code holds the level and its value the points.
    constexpr int kLevel = game::ItemCode::FirstOptionCode;
    constexpr int kPoints = game::ItemCode::FirstOptionValue;
    EXPECT_GE(read(card, kPoints), 42);
    EXPECT_LE(read(card, kPoints), 53);
    EXPECT_EQ(read(capped, kPoints), 0) << "at its cap, yet one of the two places";
    EXPECT_GE(read(treasure, kPoints), 61);
    EXPECT_LE(read(treasure, kPoints), 121);
    EXPECT_EQ(read(third, kPoints), 0);
    EXPECT_EQ(read(companion, kLevel), 30);
    EXPECT_EQ(read(companion, kPoints), 0);
    EXPECT_EQ(read(companion, game::ItemCode::Tier), 10) << "grade 3 with a fifth line becomes 10";
    for (game::ItemObject* item : {card, capped, treasure, third, companion}) EXPECT_TRUE(game::checkWordsHold(*item));
    EXPECT_FALSE(battle().isLeaving());
}

}  // namespace
