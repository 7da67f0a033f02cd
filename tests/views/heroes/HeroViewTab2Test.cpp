/*
 * Checks the equipment tab: the star picture, the rules for wearing an item and moving a worn item
 * between slots. A test gives the hero an item, shows it in the bag view and drops its icon over a
 * slot. An accepted drop writes the slot number into the item's f field, while a refused one
 * leaves the bag cell there. Worn items are put on before the screen is reopened, so that the tab
 * builds their icons.
 */
#include "views/heroes/HeroViewTab2.h"

#include <gtest/gtest.h>

#include "views/heroes/HeroScreenFixture.h"

namespace {

using game::HeroViewTab2;

class HeroViewTab2Test : public herotest::HeroScreenFixture {};

TEST_F(HeroViewTab2Test, StarsCountTheDoublingThresholds) {
    struct Case {
        int star;
        int stars;
    };
    for (const Case c :
         {Case{5, 0}, Case{6, 1}, Case{11, 1}, Case{12, 2}, Case{383, 6}, Case{384, 7}, Case{100000, 7}}) {
        SCOPED_TRACE(c.star);
        EXPECT_EQ(HeroViewTab2::starCount(2, c.star), c.stars);
    }
}

TEST_F(HeroViewTab2Test, WearRulesRefuseInOrderAndChangeNothing) {
    struct Case {
        const char* name;
        int definition;
        int slot;
        bool accepted;
        const char* message;
    };
    // Hero type 1 at level 10 with 15 points in each of the first two attributes,
    // wearing two rings (slots 2, 3) and a necklace (slot 5).
    constexpr Case kCases[] = {
        {"type of another slot", 3, 0, false, ""},
        {"slot taken", 5, 5, false, ""},
        {"a third ring", 3, 2, false, ""},
        {"type 15 fits no slot", 15, 1, false, ""},
        {"type 20 is no equipment", 708, 0, false, ""},
        {"level 15 needed", 12, 12, false, ""},
        {"attribute minimums", 21, 8, false, ""},
        {"another hero type", 22, 5, false, ""},
        {"the weapon", 1, 0, true, ""},
        {"darts at level 10", 10, 10, true, ""},
    };
    testsupport::HeroSpec spec = squadHero(10);
    spec.points = {15, 15, 0, 0};
    open(spec);
    wear(giveItem(3), 2);
    wear(giveItem(3), 3);
    wear(giveItem(5), 5);
    // The items were put on directly, so the screen is closed and opened again to show them.
    city().closeView(game::tags::kHeroView);
    city().openHeroInfo(hero, false, 0, 0);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        clearToast();
        game::ItemObject* item = giveItem(c.definition);
        ASSERT_NE(item, nullptr);
        // Noted before the drop, because f holds the slot number once the item is worn.
        const int cell = item->f.get();
        bag()->addItemToBag(item->b.get());
        EXPECT_EQ(drop(item, overSlot(c.slot)), c.accepted);
        EXPECT_EQ(toast(), c.message);
        EXPECT_EQ(item->f.get(), c.accepted ? c.slot : cell);
        // Wearing the item frees its bag cell, and a refusal keeps the cell occupied.
        EXPECT_EQ(player().bagGrid.test(static_cast<std::size_t>(cell)), !c.accepted);
    }
}

TEST_F(HeroViewTab2Test, ASectBoundPendantGoesOnlyOnAHeroOfItsSect) {
    // Pendant 45 is bound to the sect letter V: hero type 1 is of Võ Đang, type 2 of Thiếu Lâm.
    struct Case {
        int heroType;
        bool accepted;
    };
    for (const Case c : {Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.heroType);
        // Starts each round without the previous hero, so that the hero type is the one thing that
        // differs between the two drops.
        if (shownCity()) city().closeView(game::tags::kHeroView);
        player().heroes.clear();
        player().squad.clear();
        testsupport::HeroSpec spec = squadHero(40);
        spec.type = c.heroType;
        open(spec);
        game::ItemObject* pendant = giveItem(45);
        ASSERT_NE(pendant, nullptr);
        const int cell = pendant->f.get();
        bag()->addItemToBag(pendant->b.get());
        EXPECT_EQ(drop(pendant, overSlot(9)), c.accepted);
        EXPECT_EQ(pendant->f.get(), c.accepted ? 9 : cell);
    }
}

TEST_F(HeroViewTab2Test, HeroOutsideTheSquadIsToldAndWearsNothing) {
    testsupport::HeroSpec spec = squadHero();
    // Slot 0 is outside the squad, so a sword that a squad hero can wear in slot 0 is refused,
    // this time with a message.
    spec.slot = 0;
    open(spec);
    view()->pressButton(game::HeroView::kBag);
    game::ItemObject* sword = giveItem(1);
    bag()->addItemToBag(sword->b.get());
    EXPECT_FALSE(drop(sword, overSlot(0)));
    EXPECT_EQ(toast(), "Tướng ngoài trận không thể mặc thêm trang bị");
    EXPECT_TRUE(equipment()->wornIcons().empty());
}

TEST_F(HeroViewTab2Test, WornItemMovesToAFreeSlotOfItsTypeButNotOntoItsOwn) {
    // The reduced scale checks that a drop point on the screen still finds the right slot when the
    // view is shrunk.
    for (const float scale : {1.0f, 0.8f}) {
        SCOPED_TRACE(scale);
        testsupport::HeroSpec spec = squadHero();
        // The first round's hero is not removed, so the second gets a serial of its own.
        spec.serial = scale == 1.0f ? 901 : 902;
        open(spec, scale);
        game::ItemObject* ring = giveItem(3);
        wear(ring, 2);
        city().closeView(game::tags::kHeroView);
        city().openHeroInfo(hero, false, 0, 0);
        // Reopening must keep the scale, or the second round would only repeat the first.
        ASSERT_EQ(view()->getScaleY(), scale);
        ASSERT_EQ(equipment()->wornIcons().size(), 1u);
        EXPECT_EQ(view()->setTouchBegin(overSlot(2)), iconOf(ring));
        EXPECT_FALSE(drop(ring, overSlot(2)));
        // The refused drop goes back where it was.
        iconOf(ring)->setPosition(0.0f, 0.0f);
        view()->resetTouch(iconOf(ring), ring);
        EXPECT_EQ(iconOf(ring)->getPosition(), equipment()->slotAt(2)->getPosition());
        EXPECT_TRUE(drop(ring, overSlot(3)));
        EXPECT_EQ(ring->f.get(), 3);
        // Still one icon, so the move to slot 3 did not leave a copy in slot 2.
        EXPECT_EQ(equipment()->wornIcons().size(), 1u);
        EXPECT_EQ(iconOf(ring)->getPosition(), equipment()->slotAt(3)->getPosition());
        city().closeView(game::tags::kHeroView);
    }
}

TEST_F(HeroViewTab2Test, StarPictureFollowsTheStarExperience) {
    open(squadHero());
    // Looks the sprite up by tag at every call, so it also works if a refresh replaces the node.
    const auto frame = [this] {
        return dynamic_cast<engine::Sprite*>(equipment()->getChildByTag(HeroViewTab2::kStarTag))->getFrameName();
    };
    EXPECT_EQ(frame(), "mvstar0.png");
    testsupport::writeHero(*hero, character(), 59, 384);
    // The star value was written directly, so the hero is sealed again before the view reads it.
    // For a grade 2 hero, 384 is the seventh star.
    resealHero(hero);
    view()->updateHeroUpcView(hero->a.get(), hero->b.get());
    EXPECT_EQ(frame(), "mvstar7.png");
}

}  // namespace
