/*
 * Checks the bonds tab at two levels: BondLine, which turns a bond's code and value into text, and
 * the rows the tab builds from a hero's bonds. The code selects a class, and the class selects the
 * shape of the line. The row tests put partner heroes in place before the screen opens, then press
 * over to the tab and read icons, colours and labels from its list.
 */
#include "views/heroes/HeroViewTab8.h"

#include <gtest/gtest.h>

#include "core/AppObject.h"
#include "core/HeroObjectOpen.h"
#include "core/ListApp.h"
#include "core/SkillObjectOpen.h"
#include "views/heroes/BondLine.h"
#include "views/heroes/HeroPanels.h"
#include "views/heroes/HeroScreenFixture.h"

namespace {

using game::BondLine;

class HeroBondsTest : public herotest::HeroScreenFixture {
protected:
    game::HeroViewTab8* bondsTab() {
        view()->pressButton(game::HeroView::kBonds);
        return dynamic_cast<game::HeroViewTab8*>(view()->getChildByTag(game::HeroViewTab8::kTag));
    }
    // Slot 0 leaves the hero outside the squad; the other slots used here place it inside.
    static testsupport::HeroSpec heroOf(int type, int serial, int slot) {
        testsupport::HeroSpec spec;
        spec.type = type;
        spec.serial = serial;
        spec.slot = slot;
        return spec;
    }
};

TEST_F(HeroBondsTest, EachAttributeClassShowsItsLine) {
    enterCity();
    // A skill the sample data leaves out: skill bonds name skills 1-1999.
    game::SkillObjectOpen* bonded = game::SkillObjectOpen::create();
    // A skill bond's code is the skill id plus 1000, so 1205 looks up 205.
    bonded->i.set(205);
    bonded->name.set("Kiếm Duyên");
    player().skillDefs.setObject(205, bonded);
    struct Case {
        int kind;
        int value;
        std::string line;
    };
    const std::string points = " " + text(192);
    // Codes above 3000 lose 3000 before the text and class are chosen: 3042 reads as 42. Codes 55
    // and 69 show their caption alone, so the value 9 does not appear.
    const Case kCases[] = {
        {3042, 7, text(42) + ": +7" + points},                              // reduced, then like 42
        {3050, 6, text(50) + ": +6" + points},
        {1205, 3, text(23) + " [Kiếm Duyên] +3 " + text(16)},
        {1999, 1, text(23) + " [] +1 " + text(16)},  // no such skill: an empty name
        {55, 9, text(55)},
        {69, 9, text(69)},
        {147, 5, text(147) + ": 5" + points},
        {3185, 20, text(185) + ": 20" + points},  // the reduced code's class, not 3185's
        {43, 4, text(43) + ": +4%"},
        {171, 8, text(171) + ": -8%"},
        {165, 2, text(165) + ": -2"},
        {32, 11, text(32) + ": 11"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(BondLine::format(city(), player(), c.kind, c.value), c.line);
    }
}

// Several pairs sit on either side of a class border, such as 165 and 166 or 175 and 176.
// checkUpcType() does not reduce its argument, so 3185 is kPercent while 185 is kPoints; the shape
// of a shown line needs textIdOf() first. Reduction starts at 3001, so 3000 stays as it is.
TEST_F(HeroBondsTest, ClassTableEdges) {
    const std::pair<int, int> kClasses[] = {
        {1001, BondLine::kSkill}, {2999, BondLine::kSkill}, {3000, BondLine::kPlain}, {1000, BondLine::kPlain},
        {3185, BondLine::kPercent}, {185, BondLine::kPoints}, {362, BondLine::kPlusPoints}, {361, BondLine::kPlain},
        {166, BondLine::kMinusPercent}, {175, BondLine::kMinusPercent}, {176, BondLine::kPercent}, {165, BondLine::kMinus},
        {69, BondLine::kCaption}, {54, BondLine::kPlain}};
    for (const auto& [id, shape] : kClasses) EXPECT_EQ(BondLine::checkUpcType(id), shape) << id;
    EXPECT_EQ(BondLine::textIdOf(3001), 1);
    EXPECT_EQ(BondLine::textIdOf(3000), 3000);
}

// A bond is in force when a hero of the partner type stands in the squad: the row is white with
// the lit icon. An owned partner outside gives the dimmed icon, an unowned one no icon, and both
// rows are grey. The two heroes of type 5 show that the search must not settle for the first
// match.
TEST_F(HeroBondsTest, RowsShowWhetherEachBondIsInForce) {
    // Type 2 stands in the squad, type 3 is owned outside it, type 4 is not owned, and of
    // two heroes of type 5 only the second stands.
    giveHero(heroOf(2, 902, 2));
    giveHero(heroOf(3, 903, 0));
    giveHero(heroOf(5, 905, 0));
    giveHero(heroOf(5, 906, 3));
    testsupport::HeroSpec shown = squadHero();
    // Each entry is partner type, bond code and value.
    shown.bonds = {{2, 42, 10}, {3, 147, 5}, {4, 165, 2}, {5, 43, 4}};
    open(shown);
    game::HeroViewTab8* tab = bondsTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getPosition(), engine::Vec2(605.0f, 220.0f));
    const auto& rows = tab->list()->getRows();
    ASSERT_EQ(rows.size(), 4u);
    struct Expect {
        int type;
        const char* icon;
        bool white;
    };
    constexpr Expect kRows[] = {{2, "mvatkicon.png", true}, {3, "mvatkicon_dis.png", false}, {4, nullptr, false},
                                {5, "mvatkicon.png", true}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(kRows[i].type);
        const game::AppObject& row = *rows[i];
        EXPECT_EQ(row.rowId.get(), kRows[i].type);
        EXPECT_TRUE(herotest::hasFrame(row, "heroimg" + std::to_string(kRows[i].type) + ".png"));
        EXPECT_EQ(herotest::hasFrame(row, "mvatkicon.png"), kRows[i].icon && std::string(kRows[i].icon) == "mvatkicon.png");
        EXPECT_EQ(herotest::hasFrame(row, "mvatkicon_dis.png"),
                  kRows[i].icon && std::string(kRows[i].icon) == "mvatkicon_dis.png");
        const engine::Color3B colour = kRows[i].white ? engine::Color3B{255, 255, 255} : engine::Color3B{165, 165, 165};
        const engine::Label* bonus = herotest::labelOf(row, game::HeroViewTab8::kBonusTag);
        ASSERT_NE(bonus, nullptr);
        EXPECT_EQ(bonus->getColor(), colour);
        EXPECT_EQ(herotest::labelOf(row, game::HeroViewTab8::kNameTag)->getColor(), colour);
        EXPECT_EQ(herotest::labelOf(row, game::HeroViewTab8::kNameTag)->getString(),
                  player().heroDefs.objectForKey(kRows[i].type)->name.str());
    }
    EXPECT_EQ(herotest::labelOf(*rows[0], game::HeroViewTab8::kBonusTag)->getString(),
              text(42) + ": +10 " + text(192));
}

// The word is altered after the screen opens but before the tab is asked for. The tab still exists
// then, with an empty list.
TEST_F(HeroBondsTest, AHeroWhoseWordsFailShowsNoBonds) {
    testsupport::HeroSpec shown = squadHero();
    shown.bonds = {{2, 42, 10}};
    open(shown);
    hero->ck.set(hero->ck.get() + 1);
    game::HeroViewTab8* tab = bondsTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->list()->getRows().empty());
}

}  // namespace
