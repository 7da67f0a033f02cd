/*
 * Checks the attributes tab, where unspent points are put into four attributes. Row 5 shows the
 * points left, rows 6 to 9 carry the add buttons, and later rows show derived figures. Pressing a
 * button changes the hero, and the refresh that follows updates the number and the buttons.
 */
#include "views/heroes/HeroViewTab1.h"

#include <gtest/gtest.h>

#include "core/ControlObject.h"
#include "core/ListApp.h"
#include "engine/Menu.h"
#include "views/heroes/HeroScreenFixture.h"

namespace {

using game::HeroViewTab1;

class HeroViewTab1Test : public herotest::HeroScreenFixture {
protected:
    /// The attributes tab of a hero of `level` with spent points t1-t4.
    HeroViewTab1* show(int level, std::array<int, 4> points) {
        testsupport::HeroSpec spec = squadHero(level);
        spec.points = points;
        open(spec);
        view()->pressButton(game::HeroView::kAttributes);
        return attributes();
    }
    engine::Label* number(int row) {
        return dynamic_cast<engine::Label*>(attributes()->row(row)->getChildByTag(HeroViewTab1::kNumberTag));
    }
    // Returns null when the row has no such button, which differs from a button that exists but is
    // hidden.
    game::ControlObject* add(int row, int tag) {
        engine::Node* menu = attributes()->row(row)->getChildByTag(HeroViewTab1::kAddMenuTag);
        return menu ? dynamic_cast<game::ControlObject*>(menu->getChildByTag(tag)) : nullptr;
    }
};

TEST_F(HeroViewTab1Test, NoUnspentPointsShowRedWithTheAddButtonsOff) {
    // A level gives 5 points, so level 10 has 50 and 20 + 10 + 10 + 10 uses them all. The button
    // for ten is then not built at all.
    show(10, {20, 10, 10, 10});
    ASSERT_EQ(attributes()->list()->getRows().size(), 30u);
    EXPECT_EQ(number(5)->getString(), "0");
    EXPECT_EQ(number(5)->getColor(), (engine::Color3B{255, 0, 0}));
    for (int row = 6; row <= 9; ++row) {
        EXPECT_FALSE(add(row, HeroViewTab1::kAddOneTag)->isEnabled()) << row;
        EXPECT_EQ(add(row, HeroViewTab1::kAddTenTag), nullptr) << row;
    }
}

TEST_F(HeroViewTab1Test, TenPointsGoToVitalityAndTheCityRefreshTakesTheTensAway) {
    // Level 13 gives 65 points, of which 50 are spent, leaving 15. That is enough for both kinds
    // of button.
    show(13, {20, 10, 10, 10});
    EXPECT_EQ(number(5)->getString(), "15");
    for (int row = 6; row <= 9; ++row) {
        EXPECT_TRUE(add(row, HeroViewTab1::kAddOneTag)->isEnabled()) << row;
        ASSERT_NE(add(row, HeroViewTab1::kAddTenTag), nullptr) << row;
    }
    // Row 8 feeds the third attribute, index 2. After ten points 5 remain, so adding one still
    // works, while the buttons for ten stay in place but become invisible.
    add(8, HeroViewTab1::kAddTenTag)->activate();
    EXPECT_EQ(hero->potentialPoints[2].get(), 20);
    EXPECT_EQ(number(5)->getString(), "5");
    for (int row = 6; row <= 9; ++row) {
        EXPECT_TRUE(add(row, HeroViewTab1::kAddOneTag)->isEnabled()) << row;
        EXPECT_FALSE(add(row, HeroViewTab1::kAddTenTag)->isVisible()) << row;
    }
    // More than is unspent: nothing changes.
    attributes()->updateTiemnang(39, 6);
    EXPECT_EQ(hero->potentialPoints[0].get(), 20);
}

TEST_F(HeroViewTab1Test, AnUnknownAttributeSpendsNothingButStillReseals) {
    show(13, {20, 10, 10, 10});
    // Codes 39 to 42 cover the four attributes, so 43 matches none. The sum must stay at 50 and
    // the hero's check words must still hold.
    attributes()->updateTiemnang(43, 1);
    EXPECT_EQ(hero->potentialPoints[0].get() + hero->potentialPoints[1].get() + hero->potentialPoints[2].get() +
                  hero->potentialPoints[3].get(),
              50);
    EXPECT_TRUE(game::checkWordsHold(*hero));
}

TEST_F(HeroViewTab1Test, DamageRangesAndElementColours) {
    EXPECT_EQ(HeroViewTab1::damageRange(25), "23-27");
    EXPECT_EQ(HeroViewTab1::damageRange(11), "11-13");
    struct Case {
        int percent;
        engine::Color3B colour;
    };
    // The colour changes exactly at 75 and at 80, so the rows take the values on either side of
    // each limit.
    constexpr Case kCases[] = {{74, {255, 255, 255}}, {75, {43, 88, 135}}, {79, {43, 88, 135}}, {80, {255, 168, 0}}};
    for (const Case& c : kCases) EXPECT_EQ(HeroViewTab1::elementColour(c.percent), c.colour) << c.percent;
    // Shown so on the tab after a refresh: row 25 is the first element.
    show(13, {20, 10, 10, 10});
    hero->stat(game::HeroStat::Resistance1).set(80);
    hero->stat(game::HeroStat::InnerAttack).set(25);
    // The labels keep their old text until this refresh reads the changed stats.
    attributes()->updateHeroUpcView();
    EXPECT_EQ(number(25)->getString(), "80%");
    EXPECT_EQ(number(25)->getColor(), (engine::Color3B{255, 168, 0}));
    EXPECT_EQ(number(11)->getString(), "23-27");
}

}  // namespace
