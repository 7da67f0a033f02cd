/*
 * Checks the cultivation tab, where item 614 raises a hero's stars and item 615 its experience. A
 * test stocks the bag, describes a hero and calls show, then compares labels, bars and buttons
 * with the values stored on the hero. Row 0 of the tab handles stars and row 1 experience. A press
 * on a row's use button is expected to take one piece, change the hero and redraw the tab at once,
 * so the assertions after a press read both the model and the nodes.
 */
#include "views/heroes/HeroViewTab10.h"

#include <gtest/gtest.h>

#include "core/ControlObject.h"
#include "core/ExperienceCurve.h"
#include "core/RuneClass.h"
#include "engine/Random.h"
#include "support/LeftEdge.h"
#include "views/heroes/HeroScreenFixture.h"

namespace {

using game::HeroViewTab10;

constexpr int kDraw99 = 2126008811;  // a fraction of 0.99

class HeroViewTab10Test : public herotest::HeroScreenFixture {
protected:
    // Opens the hero screen and switches to the cultivation page. The tests put their items in the
    // bag before this call, so the first counts they read already include them.
    HeroViewTab10* show(const testsupport::HeroSpec& spec) {
        open(spec);
        view()->pressButton(game::HeroView::kCultivation);
        return view()->cultivationTab();
    }
    HeroViewTab10* tab() { return view()->cultivationTab(); }
    std::string count(int row) { return labelIn(tab()->row(row), HeroViewTab10::kCountTag); }
    static std::string labelIn(engine::Node* node, int tag) {
        auto* label = node ? dynamic_cast<engine::Label*>(node->getChildByTag(tag)) : nullptr;
        return label ? label->getString() : "<none>";
    }
    std::string named(const std::string& name) {
        auto* label = dynamic_cast<engine::Label*>(tab()->getChildByName(name));
        return label ? label->getString() : "<none>";
    }
    // The row is dereferenced without a check, so call this after show has returned a tab.
    game::RuneClass* bar(int row) {
        return dynamic_cast<game::RuneClass*>(tab()->row(row)->getChildByTag(HeroViewTab10::kBarTag));
    }
    game::ItemObject* stack(int id, int count) { return giveItem(id, count); }
    int heroValue(int code) { return testsupport::readHero(*hero, character(), code); }
};

TEST_F(HeroViewTab10Test, StarCountsAndBarsAtTheThresholds) {
    struct Case {
        int grade;
        int star;
        int stars;
        int maximum;
        int value;
    };
    // For grade 2 the thresholds start at 6 and double up to 384, the seventh star. Below that,
    // the maximum is the distance between two thresholds and the value is the progress since the
    // last one: 383 is six stars, 383 - 192 = 191 out of 384 - 192 = 192. At seven stars the
    // maximum is the last threshold itself, so grade 3 with 700 gives 576 and 700 - 576 = 124.
    constexpr Case kCases[] = {{2, 0, 0, 6, 0},   {2, 5, 0, 6, 5},       {2, 6, 1, 6, 0},     {2, 11, 1, 6, 5},
                               {2, 12, 2, 12, 0}, {2, 383, 6, 192, 191}, {2, 384, 7, 384, 0}, {3, 700, 7, 576, 124}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.grade << " " << c.star);
        const HeroViewTab10::StarBar bar = HeroViewTab10::starBar(c.grade, c.star);
        EXPECT_EQ(bar.stars, c.stars);
        EXPECT_EQ(bar.maximum, c.maximum);
        EXPECT_EQ(bar.value, c.value);
    }
}

TEST_F(HeroViewTab10Test, SevenStarsCloseTheStarRowAndTheNextColumn) {
    testsupport::HeroSpec spec = squadHero();
    spec.star = 384;
    stack(614, 5);
    ASSERT_NE(show(spec), nullptr);
    EXPECT_EQ(count(0), "5");
    // The five pieces in the bag are still counted, so the button is off because of the stars and
    // not for lack of items.
    EXPECT_FALSE(tab()->useButton(0)->isEnabled());
    EXPECT_FALSE(bar(0)->isVisible());
    EXPECT_EQ(labelIn(tab()->row(0), HeroViewTab10::kCaptionTag), text(250));
    EXPECT_EQ(named("star1"), "7x");
    EXPECT_EQ(named("star2"), "");
    EXPECT_FALSE(tab()->getChildByName("mvstar2")->isVisible());
    // With no eighth star to preview, the arrows and the next column's figures go blank for all
    // four attributes.
    for (int k = 1; k <= 4; ++k) {
        EXPECT_FALSE(tab()->getChildByName("mvrightup" + std::to_string(k))->isVisible()) << k;
        EXPECT_EQ(named("info2_" + std::to_string(k)), "") << k;
    }
}

TEST_F(HeroViewTab10Test, TheStarThatReachesAThresholdShowsOnRowAndTable) {
    testsupport::HeroSpec spec = squadHero();
    spec.star = 5;
    // The table shows potential times stars: info1 for the present star count, info2 for the next.
    // With potential 4 and 3, going from zero to one star turns info1_1 from 0 into 4 and makes
    // info2_2 3 * 2 = 6.
    spec.potential = {4, 3, 2, 1};
    stack(614, 2);
    ASSERT_NE(show(spec), nullptr);
    EXPECT_EQ(named("star1"), "0x");
    EXPECT_EQ(named("info1_1"), "0");
    EXPECT_EQ(named("info2_1"), "4");
    tab()->useButton(0)->activate();
    EXPECT_EQ(heroValue(69), 6);
    EXPECT_EQ(named("star1"), "1x");
    EXPECT_EQ(named("info1_1"), "4");
    EXPECT_EQ(named("info2_2"), "6");
    auto* sprite = dynamic_cast<engine::Sprite*>(tab()->row(0)->getChildByTag(HeroViewTab10::kMarkTag));
    EXPECT_EQ(sprite->getFrameName(), "mvstar1.png");
    // The bar restarts at zero for the stretch from 6 to 12, which is again 6 long.
    EXPECT_EQ(bar(0)->getMax(), 6);
    EXPECT_EQ(bar(0)->getValue(), 0);
    EXPECT_EQ(count(0), "1");
    EXPECT_TRUE(tab()->useButton(0)->isEnabled());
    EXPECT_TRUE(tab()->isReady());
}

TEST_F(HeroViewTab10Test, AHeroAtTheCharactersLevelTakesNoExperience) {
    stack(615, 3);
    // Level 150 equals the character's own level, the cap quoted in the label below. The row
    // closes although three pills are in the bag.
    ASSERT_NE(show(squadHero(150)), nullptr);
    EXPECT_EQ(count(1), "3");
    EXPECT_FALSE(tab()->useButton(1)->isEnabled());
    EXPECT_FALSE(bar(1)->isVisible());
    EXPECT_EQ(labelIn(tab()->row(1), HeroViewTab10::kCaptionTag), text(250));
    auto* level = dynamic_cast<engine::Label*>(tab()->row(1)->getChildByTag(HeroViewTab10::kMarkTag));
    EXPECT_EQ(level->getColor(), (engine::Color3B{255, 0, 0}));
    EXPECT_EQ(level->getString(), text(16) + ": 150 (Tối đa 150 cấp)");
    // The level label and the bar's caption both start at x 60 of the row.
    EXPECT_FLOAT_EQ(testsupport::leftEdgeOf(*level), 60.0f);
    EXPECT_FLOAT_EQ(testsupport::leftEdgeOf(*tab()->row(1)->getChildByTag(HeroViewTab10::kCaptionTag)), 60.0f);
}

TEST_F(HeroViewTab10Test, ExperienceThatReachesTheNeedGivesOneLevelAndDropsTheSurplus) {
    testsupport::HeroSpec spec = squadHero(30);
    // One point short of the need, so a gain of a single point already completes the level.
    // Anything above that is surplus, which the zero experience at level 31 shows is not carried
    // over.
    spec.experience = game::getExp(30, game::expCheck(30)) - 1;
    game::ItemObject* pills = stack(615, 5);
    // Both values are read before the press, because the remaining stack is expected to keep its
    // cell but carry a different serial afterwards.
    const int cell = pills->f.get();
    const int serial = pills->b.get();
    ASSERT_NE(show(spec), nullptr);
    engine::Random::script({kDraw99});
    tab()->useButton(1)->activate();
    EXPECT_EQ(heroValue(31), 31);
    EXPECT_EQ(heroValue(36), 0);
    EXPECT_EQ(bar(1)->getMax(), game::getExp(31, game::expCheck(31)));
    EXPECT_EQ(count(1), "4");
    ASSERT_EQ(countInBag(615), 1);
    for (game::ItemObject* item : player().bag) {
        if (item->a.get() != 615) continue;
        EXPECT_NE(item->b.get(), serial);
        EXPECT_EQ(item->f.get(), cell);
    }
    EXPECT_TRUE(game::checkWordsHold(*hero));
}

TEST_F(HeroViewTab10Test, OnlyBagStacksWithSoundWordsCountAndTheFirstGivesThePiece) {
    game::ItemObject* first = stack(615, 2);
    stack(615, 3);
    game::ItemObject* chest = stack(615, 7);
    chest->e.set(5);
    // Resealed after the change, so its check words hold and the value in e alone keeps this stack
    // out of the count.
    game::storeCheckWords(*chest);
    game::ItemObject* broken = stack(615, 11);
    // The check word is shifted and not resealed, so these 11 pieces must not be counted. The
    // total is therefore 2 + 3 = 5.
    broken->ck.set(broken->ck.get() + 1);
    testsupport::HeroSpec spec = squadHero(30);
    ASSERT_NE(show(spec), nullptr);
    EXPECT_EQ(count(1), "5");
    // The stack is looked up by cell after the press, since using a piece gives what is left a new
    // serial. It must drop from 2 to 1 while the second stack keeps its 3.
    const int firstCell = first->f.get();
    tab()->useButton(1)->activate();
    EXPECT_EQ(count(1), "4");
    EXPECT_GT(heroValue(36), 499);
    int counted = 0;
    for (game::ItemObject* item : player().bag) {
        if (item->a.get() != 615 || item->e.get() != 0 || item == broken) continue;
        counted += testsupport::readItem(*item, &character(), 51);
        if (item->f.get() == firstCell) {
            EXPECT_EQ(testsupport::readItem(*item, &character(), 51), 1);
        }
    }
    EXPECT_EQ(counted, 4);
}

}  // namespace
