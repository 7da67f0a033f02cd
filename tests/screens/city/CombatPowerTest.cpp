#include "core/CombatPowerCheck.h"
#include "screens/city/CityFixture.h"
#include "screens/city/CombatPower.h"
#include "screens/city/MapClassCity.h"

namespace {

using testsupport::HeroSpec;

class CityCombatPower : public citytest::CityFixture {
protected:
    /// Two squad heroes, one hero left out of the squad and two card-slot items. By hand:
    ///   first:  13 (5^2 + 10^2) + 1900 x 1 + 3 (30 / 5) = 3543; 10 (2 + 3) + 360 / 10 = 86;
    ///           2 x 10 = 20; skill 11011 at 3: 75 + 12 x 30 = 435; item 12 of tier 10:
    ///           550 + 24 x 25 + 15 = 1165; bond to type 2 (in the squad) 135, to type 9 (not
    ///           owned) 0: 5384
    ///   second: 13 (7^2 + 20^2) = 5837; bond to type 7 (owned, out of the squad) 15, to
    ///           type 1 (in the squad) 135: 5987
    ///   cards:  item 12 of tier 4: 300 + 850 + 15 = 1165; item 672 (type 305) nothing
    static constexpr int kExpected = 5384 + 5987 + 1165;

    void giveTwoHeroFixture() {
        giveCharacter();
        game::ItemObject* sword = testsupport::makeItem(character(), {.definition = 12, .serial = 901, .tier = 10, .state = 1});
        giveHero({.type = 1, .serial = 1, .slot = 1, .level = 10, .grade = 5, .rebirth = 1, .star = 30,
                  .points = {1, 2, 3, 4}, .bonus = {2, 3}, .meridians = {10, 20, 30, 40, 50, 60, 70, 80},
                  .skills = {{11011, 3}}, .bonds = {{2, 1, 5}, {9, 1, 5}}},
                 {sword});
        giveHero({.type = 2, .serial = 2, .slot = 5, .level = 20, .grade = 7, .bonds = {{7, 1, 5}, {1, 2, 5}}});
        giveHero({.type = 7, .serial = 3, .level = 90, .grade = 7, .star = 900});
        player().cardSlots.pushBack(testsupport::makeItem(character(), {.definition = 12, .serial = 902, .tier = 4, .state = 11}));
        player().cardSlots.pushBack(testsupport::makeItem(character(), {.definition = 672, .serial = 903, .tier = 9, .state = 11}));
    }
};

TEST_F(CityCombatPower, SumsTheSquadHeroesAndTheCardSlots) {
    giveTwoHeroFixture();
    game::city* city = enterCity();
    EXPECT_EQ(character().lc.get(), kExpected);
    EXPECT_EQ(character().lcck.get(), game::combatPowerCheck(kExpected));
    const auto* label = dynamic_cast<const engine::Label*>(city->getChildByTag(game::city::kCombatPowerTag));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), std::to_string(kExpected));
    EXPECT_FLOAT_EQ(label->getPositionX(), label->getContentSize().width * 0.25f + 55.0f);
    EXPECT_EQ(game::CombatPower::compute(player(), *city), kExpected);
}

TEST_F(CityCombatPower, LeavingTheSquadRecomputesIt) {
    giveTwoHeroFixture();
    game::city* city = enterCity();
    game::HeroObject* second = player().squad[1];
    second->i.set(0);
    resealHero(second);
    player().squad.eraseObject(second);
    city->updateTranView(second);
    // Without the second hero: its own share goes, and the first hero's bond to type 2 now
    // finds that type owned but out of the squad.
    EXPECT_EQ(character().lc.get(), kExpected - 5987 - 135 + 15);
    EXPECT_EQ(city->getMap()->getFigures().size(), 1u);
}

TEST_F(CityCombatPower, AnEmptySquadShowsZero) {
    giveCharacter();
    giveHero({.type = 3, .serial = 5, .level = 50, .grade = 6});
    game::city* city = enterCity();
    EXPECT_EQ(character().lc.get(), 0);
    EXPECT_EQ(dynamic_cast<const engine::Label*>(city->getChildByTag(game::city::kCombatPowerTag))->getString(), "0");
}

TEST_F(CityCombatPower, AStoredPowerWhoseCheckWordDisagreesIsLeftAlone) {
    giveTwoHeroFixture();
    character().lc.set(777);
    character().lcck.set(game::combatPowerCheck(777) + 1);
    game::city* city = enterCity();
    EXPECT_EQ(character().lc.get(), 777);
    EXPECT_EQ(character().lcck.get(), game::combatPowerCheck(777) + 1);
    EXPECT_EQ(dynamic_cast<const engine::Label*>(city->getChildByTag(game::city::kCombatPowerTag))->getString(), "");
}

TEST_F(CityCombatPower, AHeroOfGradeZeroAddsNoStarShare) {
    giveCharacter();
    giveHero({.type = 1, .serial = 1, .slot = 1, .level = 2, .grade = 0, .star = 500});
    enterCity();
    EXPECT_EQ(character().lc.get(), 13 * 4);
}

}  // namespace
