/*
 * Checks the hero roster inside a city entered with a level 150 character. Heroes are put into the
 * player's data, the roster is opened through the city, its buttons are pressed through the view's
 * own methods, and its cards are read back. Serials rise from one counter and a card's value2
 * holds its hero's serial, so an expected number names one exact hero on a page. Heroes must be
 * given before the opening or the press that is to show them.
 */
#include "views/heroes/CardListHero.h"

#include <gtest/gtest.h>

#include "core/ControlObject.h"
#include "views/heroes/HeroScreenFixture.h"

namespace {

using game::CardListHero;

class CardListHeroTest : public herotest::HeroScreenFixture {
protected:
    void SetUp() override {
        HeroScreenFixture::SetUp();
        // The helpers below go through city(), which dereferences the shown city, so the city has
        // to be entered before a test body runs.
        enterCity();
    }
    /// `count` heroes of hero type `type` (its kind is 1 + (type - 1) % 5), numbered on.
    void giveHeroes(int count, int type) {
        for (int n = 0; n < count; ++n) {
            testsupport::HeroSpec spec;
            spec.type = type;
            spec.serial = nextSerial_++;
            spec.level = 150;
            // These add up to 750, which is 5 points for each of 150 levels, so no potential is
            // left unspent.
            spec.points = {200, 200, 200, 150};
            giveHero(spec);
        }
    }
    // Null while the city has no such child, which is how a test sees that the roster is gone.
    CardListHero* roster() { return dynamic_cast<CardListHero*>(city().getChildByTag(game::tags::kCardListHero)); }
    CardListHero* openRoster(int page = 1) {
        city().openCardList(page);
        return roster();
    }
    static int shownCards(const CardListHero& view) {
        int shown = 0;
        for (int i = 0; i < CardListHero::kCards; ++i) shown += view.card(i)->isVisible() && view.card(i)->isEnabled();
        return shown;
    }
    static int shownPages(const CardListHero& view) {
        int shown = 0;
        for (int page = 1; page <= CardListHero::kPages; ++page) shown += view.pageButton(page)->isVisible();
        return shown;
    }
    static bool marked(const CardListHero& view, int card) {
        return view.card(card)->getChildByTag(CardListHero::kUpgradeTag)->isVisible();
    }

    // GoogleTest builds a new fixture for each test, so numbering restarts at 1001 there, while
    // repeated giveHeroes calls within a test never reuse a serial.
    int nextSerial_ = 1001;
};

TEST_F(CardListHeroTest, PagesCountTenHeroesAPage) {
    struct Case {
        int kind;
        int pages;
        int cards;
    };
    // Type 1 gives kind 1 the serials 1001 to 1010, type 2 gives kind 2 the serials 1011 to 1021,
    // and kind 3 stays empty, so it must show no page at all.
    giveHeroes(10, 1);
    giveHeroes(11, 2);
    for (const Case c : {Case{3, 0, 0}, Case{1, 1, 10}, Case{2, 2, 10}}) {
        SCOPED_TRACE(c.kind);
        CardListHero* view = openRoster();
        ASSERT_NE(view, nullptr);
        view->pressKind(c.kind);
        EXPECT_EQ(view->pageCount(), c.pages);
        EXPECT_EQ(shownPages(*view), c.pages);
        EXPECT_EQ(shownCards(*view), c.cards);
        EXPECT_FALSE(view->kindButton(c.kind)->isEnabled()) << "the chosen kind shows disabled";
        EXPECT_TRUE(view->kindButton(0)->isEnabled());
        city().actionDelegate(game::tags::kCardListHero, 0, 0, 0);
    }
    // The second page of kind 2 holds its eleventh hero alone.
    CardListHero* view = openRoster();
    view->pressKind(2);
    view->pressPage(2);
    EXPECT_EQ(shownCards(*view), 1);
    EXPECT_EQ(view->card(0)->value2.get(), 1021u);
}

TEST_F(CardListHeroTest, PageButtonsStandCentredOn370) {
    const float kFirst[] = {370, 342, 314, 286, 258};
    // Buttons stand 56 apart, so each further page moves the first one 28 to the left: three pages
    // start at 370 - 2 * 28 = 314.
    for (int pages = 1; pages <= 5; ++pages) EXPECT_FLOAT_EQ(CardListHero::firstPageX(pages), kFirst[pages - 1]) << pages;
    // With no pages the result is the same as for two.
    EXPECT_FLOAT_EQ(CardListHero::firstPageX(0), 342.0f);
    giveHeroes(11, 1);
    CardListHero* view = openRoster();
    EXPECT_FLOAT_EQ(view->pageButton(1)->getPositionX(), 342.0f);
    EXPECT_FLOAT_EQ(view->pageButton(2)->getPositionX(), 398.0f);
    EXPECT_FALSE(view->pageButton(3)->isVisible());
    EXPECT_FALSE(view->pageButton(3)->isEnabled());
    EXPECT_FALSE(view->pageButton(1)->isEnabled()) << "the current page shows disabled";
    EXPECT_TRUE(view->pageButton(2)->isEnabled());
}

TEST_F(CardListHeroTest, AskedPageWaitsForAFilterWithThatManyPages) {
    giveHeroes(15, 1);
    // Fifteen heroes fill only two pages, so the view falls back to page 2 and keeps the request
    // for page 3 pending.
    CardListHero* view = openRoster(3);
    EXPECT_EQ(view->currentPage(), 2) << "two pages only: the last one";
    EXPECT_EQ(view->requestedPage(), 3);
    view->pressKind(1);
    EXPECT_EQ(view->currentPage(), 2);
    // Now 25 heroes of kind 1 make three pages. The open view counts them at the next pressKind,
    // which meets the request and sets it back to 1.
    giveHeroes(10, 1);
    view->pressKind(1);
    EXPECT_EQ(view->currentPage(), 3) << "the first filter with three pages";
    EXPECT_EQ(view->requestedPage(), 1);
    view->pressKind(0);
    EXPECT_EQ(view->currentPage(), 1) << "applied once";
}

TEST_F(CardListHeroTest, FiftyFirstHeroIsNeverShown) {
    giveHeroes(51, 1);
    CardListHero* view = openRoster(9);
    // 51 heroes need six pages but only five buttons show, so page 5 ends with the fiftieth hero,
    // 1001 + 49 = 1050.
    EXPECT_EQ(view->pageCount(), 6);
    EXPECT_EQ(view->currentPage(), 1) << "a page past the buttons shows page 1";
    EXPECT_EQ(shownPages(*view), 5);
    view->pressPage(5);
    EXPECT_EQ(view->card(9)->value2.get(), 1050u);
}

TEST_F(CardListHeroTest, UpgradeMarkFollowsItsFourCauses) {
    struct Case {
        const char* cause;
        int pointsSpent;  // of 5 x 10 levels
        int skillLevel;   // of skill 11010 (cap 20); 0 none
        int star;         // of grade 2
        int level;
        int bagItem;      // added before the roster opens; items stay
        bool marked;
    };
    // The order of the rows matters: the row at the star cap relies on item 614 from the row
    // before it, and the last row on item 615.
    const Case kCases[] = {
        {"nothing to do", 50, 0, 0, 10, 0, false},
        {"unspent potential", 49, 0, 0, 10, 0, true},
        {"unspent skill points", 50, 9, 0, 10, 0, true},
        {"skills spent", 50, 10, 0, 10, 0, false},
        {"star item below the cap", 50, 0, 383, 10, 614, true},
        {"star item at the cap", 50, 0, 384, 10, 0, false},
        {"experience item below the player", 50, 0, 384, 149, 615, true},
        {"experience item at the player's level", 50, 0, 384, 150, 0, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.cause);
        // Card 0 has to be this round's hero, so those of earlier rounds are taken out first.
        player().heroes.clear();
        player().squad.clear();
        if (c.bagItem) {
            ASSERT_NE(giveItem(c.bagItem), nullptr);
        }
        testsupport::HeroSpec spec;
        spec.serial = nextSerial_++;
        // At level 149 the points below come to 50 + 5 * 139 = 745, which is 5 * 149, so unspent
        // potential can't set the mark in place of the cause under test.
        spec.level = c.level;
        spec.grade = 2;
        spec.star = c.star;
        // Levels above 10 bring their own points: keep them all spent.
        spec.points = {c.pointsSpent + 5 * (c.level - 10), 0, 0, 0};
        // A hero without any skill isn't marked for unspent skill points, as the first row
        // expects.
        if (c.skillLevel) spec.skills = {{11010, c.skillLevel}};
        giveHero(spec);
        CardListHero* view = openRoster();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(marked(*view, 0), c.marked);
        city().actionDelegate(game::tags::kCardListHero, 0, 0, 0);
    }
}

TEST_F(CardListHeroTest, CardShowsTheHeroAndItsSquadMark) {
    testsupport::HeroSpec spec = squadHero(42);
    // Grade 2 makes this 12, for which the card must show mvstar2.png.
    spec.star = 6 * spec.grade;
    giveHero(spec);
    CardListHero* view = openRoster();
    const game::ControlObject& card = *view->card(0);
    EXPECT_EQ(card.value2.get(), 501u);
    EXPECT_EQ(card.getPosition(), engine::Vec2(100.0f, 340.0f));
    EXPECT_TRUE(card.getChildByTag(CardListHero::kSquadTag)->isVisible());
    EXPECT_EQ(dynamic_cast<const engine::Sprite*>(card.getChildByTag(CardListHero::kStarsTag))->getFrameName(), "mvstar2.png");
    EXPECT_EQ(dynamic_cast<const engine::Sprite*>(card.getChildByTag(CardListHero::kGradeTag))->getFrameName(), "donghanh2.png");
    EXPECT_EQ(dynamic_cast<const engine::Label*>(card.getChildByTag(CardListHero::kLevelTag))->getString(), text(16) + " 42");
    // Card 5 starts the second row, 170 below card 0.
    EXPECT_EQ(view->card(5)->getPosition(), engine::Vec2(100.0f, 170.0f));
}

TEST_F(CardListHeroTest, HeroScreenOpenedFromACardReturnsToItsPage) {
    giveHeroes(15, 1);
    CardListHero* view = openRoster();
    // Page 2 holds serials 1011 to 1015, so its card 1 is hero 1012.
    view->pressPage(2);
    view->pressCard(1);
    // The local roster pointer hides the fixture's view(), hence the explicit this.
    ASSERT_NE(this->view(), nullptr) << "the hero screen";
    EXPECT_EQ(this->view()->getChildByTag(game::CardBagView::kTag), nullptr) << "a hero outside the squad opens on its skills";
    EXPECT_EQ(roster(), nullptr);
    EXPECT_EQ(city().getOpenViews().tags(), std::vector<int>{game::tags::kHeroView});
    this->view()->pressButton(game::HeroView::kClose);
    // The roster is looked up afresh after a frame has run; the pointer from before the press is
    // not used again.
    runFrames(1);
    ASSERT_NE(roster(), nullptr);
    EXPECT_EQ(roster()->currentPage(), 2);
    EXPECT_EQ(roster()->card(1)->value2.get(), 1012u);
    EXPECT_EQ(city().getOpenViews().tags(), std::vector<int>{game::tags::kCardListHero});
}

}  // namespace
