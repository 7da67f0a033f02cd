/*
 * Drives the hero screen inside a running city and checks which tab, button, mark or message each
 * action leaves behind. Most tests build a hero from a spec, open the screen through the fixture,
 * act by pressing a button, sending a code or tapping a point, and then look up child nodes by
 * tag. Items are worn while the screen is up, then it is closed and opened again, so the equipment
 * tab is built with them in place. Loops that show several heroes close the screen at the end of
 * each round, leaving the city ready for the next one.
 */
#include "views/heroes/HeroView.h"

#include <gtest/gtest.h>

#include "core/ItemObjectOpen.h"
#include "core/OpenDialog.h"
#include "engine/Menu.h"
#include "views/heroes/HeroScreenFixture.h"
#include "items/ItemPacking.h"
#include "support/GuardedRecords.h"

namespace {

using game::HeroView;

class HeroViewTest : public herotest::HeroScreenFixture {
protected:
    engine::MenuItemSprite* button(int id) { return view()->button(id); }
    // The mark is a child node of the button, so its presence is the whole state. The id must
    // belong to a button that was built: button() gives null for the city buttons in battle mode.
    bool marked(int id) { return button(id)->getChildByTag(HeroView::kMarkTag) != nullptr; }
};

TEST_F(HeroViewTest, OpensOnTheEquipmentTabWithTheBagForASquadHeroElseTheSkills) {
    struct Case {
        int slot;
        int rightTag;
    };
    // Slot 1 brings the bag to the right side. Slot 0 brings panel 106, the one battle mode also
    // shows when it opens on the skills.
    for (const Case c : {Case{1, game::CardBagView::kTag}, Case{0, 106}}) {
        SCOPED_TRACE(c.slot);
        testsupport::HeroSpec spec = squadHero();
        spec.slot = c.slot;
        // The serials are 601 and then 600, so the second hero does not share one with the first.
        spec.serial = 600 + c.slot;
        ASSERT_NE(open(spec), nullptr);
        EXPECT_EQ(view()->leftTab(), 2);
        EXPECT_NE(equipment(), nullptr);
        EXPECT_NE(view()->getChildByTag(c.rightTag), nullptr);
        EXPECT_EQ(view()->getScaleY(), 1.0f);
        // The open tab's own button is the disabled one; the buttons of other tabs stay enabled.
        EXPECT_FALSE(button(HeroView::kEquipment)->isEnabled());
        EXPECT_TRUE(button(HeroView::kAttributes)->isEnabled());
        city().closeView(game::tags::kHeroView);
    }
}

TEST_F(HeroViewTest, MeridiansButtonFollowsLevelTwentyAndTheLevelUpReport) {
    struct Case {
        int level;
        bool shown;
        float cultivationX;
    };
    // Both buttons use the place at x 630. At level 19 cultivation stands there; at level 20
    // meridians takes it and cultivation moves to 710.
    for (const Case c : {Case{19, false, 630.0f}, Case{20, true, 710.0f}}) {
        SCOPED_TRACE(c.level);
        testsupport::HeroSpec spec = squadHero(c.level);
        spec.serial = 700 + c.level;
        open(spec);
        EXPECT_EQ(button(HeroView::kMeridians)->isVisible(), c.shown);
        EXPECT_EQ(button(HeroView::kCultivation)->getPositionX(), c.cultivationX);
        if (!c.shown) {
            // A level-up from a later tab: the button appears and cultivation moves back.
            testsupport::writeHero(*hero, character(), 11, 20);
            // The reseal comes after the write and before the report: a hero whose level was
            // changed without one opens with nothing but the close button, as the untrusted level
            // test shows.
            resealHero(hero);
            // Code 48 reaches the screen while it is open, so the buttons have to move without a
            // rebuild by closing and reopening.
            view()->OkNap(48, 0, 0);
            EXPECT_TRUE(button(HeroView::kMeridians)->isVisible());
            EXPECT_TRUE(button(HeroView::kMeridians)->isEnabled());
            EXPECT_EQ(button(HeroView::kMeridians)->getPositionX(), 630.0f);
            EXPECT_EQ(button(HeroView::kCultivation)->getPositionX(), 710.0f);
        }
        city().closeView(game::tags::kHeroView);
    }
}

TEST_F(HeroViewTest, AttributesTabHidesTheCityButtonsAndKeepsTheBag) {
    open(squadHero());
    view()->pressButton(HeroView::kAttributes);
    EXPECT_NE(attributes(), nullptr);
    EXPECT_EQ(equipment(), nullptr);
    EXPECT_NE(bag(), nullptr);
    // The three buttons still exist here and are both hidden and disabled. In battle mode they are
    // not built at all, and button() returns null.
    for (const int id : {HeroView::kDismissal, HeroView::kBag, HeroView::kUnequipAll}) {
        EXPECT_FALSE(button(id)->isVisible()) << id;
        EXPECT_FALSE(button(id)->isEnabled()) << id;
    }
    // Unequip-all asks for the equipment tab first, even with the bag open.
    view()->unequipmentItem();
    EXPECT_EQ(toast(), "Cần mở trang bị tướng mới có thể tháo trang bị");
}

TEST_F(HeroViewTest, SmallButtonTogglesBetweenATabAndItsSubView) {
    open(squadHero());
    view()->pressButton(HeroView::kSkills);
    view()->pressButton(HeroView::kSkillBooks);
    EXPECT_EQ(view()->rightTab(), HeroView::kSkillBooks);
    // Panel 112 replaces panel 106 on the right side; the two are not stacked.
    EXPECT_NE(view()->getChildByTag(112), nullptr);
    EXPECT_EQ(view()->getChildByTag(106), nullptr);
    const auto caption = [this](int id) {
        return dynamic_cast<engine::Label*>(button(id)->getChildByTag(HeroView::kCaptionTag))->getString();
    };
    EXPECT_EQ(caption(HeroView::kSkillBooks), text(23));
    // A second press on the same small button leads back to the tab it belongs to, so its id is
    // the right tab only every other time.
    view()->pressButton(HeroView::kSkillBooks);
    EXPECT_EQ(view()->rightTab(), HeroView::kSkills);
    view()->pressButton(HeroView::kCultivation);
    // Cultivation has a small button of its own, which takes over from the skill-books one.
    EXPECT_TRUE(button(HeroView::kItemUse)->isVisible());
    EXPECT_FALSE(button(HeroView::kSkillBooks)->isVisible());
    view()->pressButton(HeroView::kItemUse);
    EXPECT_EQ(view()->rightTab(), HeroView::kItemUse);
    EXPECT_EQ(caption(HeroView::kItemUse), text(343));
}

TEST_F(HeroViewTest, StarItemAtTheCapGivesNoCultivationMarkEvenWithAnExperienceItem) {
    struct Case {
        const char* name;
        int star;
        bool starItem;
        bool shown;
    };
    // With item 614 in the bag the mark follows the star value: 383 gives it, 384 does not,
    // although item 615 is there too. Without 614 the same 384 no longer matters, and 615 alone
    // brings the mark.
    constexpr Case kCases[] = {
        {"star item, below the cap", 383, true, true},
        {"star item, at the cap", 384, true, false},
        {"only the experience item, hero below the character", 384, false, true},
    };
    int serial = 800;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // List and grid are emptied together, so item 614 from the first two rounds cannot decide
        // the third, which is about 615 alone.
        player().bag.clear();
        player().bagGrid.reset();
        if (c.starItem) { ASSERT_NE(giveItem(614), nullptr); }
        ASSERT_NE(giveItem(615), nullptr);
        testsupport::HeroSpec spec = squadHero();
        spec.serial = ++serial;
        spec.star = c.star;
        open(spec);
        EXPECT_EQ(marked(HeroView::kCultivation), c.shown);
        city().closeView(game::tags::kHeroView);
    }
}

TEST_F(HeroViewTest, MarkRequestForSkillsTouchesOnlyTheSkillsMark) {
    open(squadHero());
    ASSERT_TRUE(marked(HeroView::kAttributes));  // 150 unspent points
    // Removing the mark by hand exposes a refresh that goes too far. The points are still unspent,
    // so if code 47 with argument 6 renewed the attributes mark as well, it would come back.
    button(HeroView::kAttributes)->removeChildByTag(HeroView::kMarkTag, true);
    view()->OkNap(47, 6, 0);
    EXPECT_FALSE(marked(HeroView::kAttributes));
}

TEST_F(HeroViewTest, AnswersReachTheTabThatAsked) {
    struct Case {
        int code;
        int tag;
        int forwarded;
    };
    // Two ranges are tried at both ends. From 9000001 to 9999999 the answer goes to tab 109 with
    // 9000000 taken off, so 9000001 arrives as 1, while 9000000 itself has no receiver. 7000001
    // and 8999999 go to tab 112 unchanged. 91 stays with the hero screen, its neighbour 92 goes
    // nowhere.
    constexpr Case kCases[] = {
        {11, 111, 11},        {9000001, 109, 1},    {9999999, 109, 999999}, {9000000, 0, 0},
        {7000001, 112, 7000001}, {8999999, 112, 8999999}, {91, game::tags::kHeroView, 91}, {92, 0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.code);
        const HeroView::AnswerRoute route = HeroView::routeAnswer(c.code);
        EXPECT_EQ(route.tag, c.tag);
        // Tag 0 means that nobody receives the answer, so the forwarded code has no meaning there.
        if (c.tag != 0) { EXPECT_EQ(route.code, c.forwarded); }
    }
}

TEST_F(HeroViewTest, UnequipAllNeedsAFreeCellPerWornItemAndMovesNothingWithout) {
    open(squadHero());
    for (const auto& [id, slot] : {std::pair{3, 2}, std::pair{5, 5}, std::pair{9, 9}}) wear(giveItem(id), slot);
    city().closeView(game::tags::kHeroView);
    // Three worn items need three cells and only two are left. The refusal has to come before the
    // first item moves, which the three sizes compared at the end prove.
    fillBagLeaving(2);
    city().openHeroInfo(hero, false, 0, 0);
    ASSERT_EQ(equipment()->wornIcons().size(), 3u);
    const std::size_t bagBefore = player().bag.size();
    // 91 is the answer the hero screen keeps for itself, the player's yes to unequip-all. Sending
    // it directly skips the dialog.
    view()->buttonDelegate(91);
    EXPECT_EQ(toast(), "Cần tối thiểu 3 ô trống hòm đồ để tháo trang bị");
    EXPECT_EQ(hero->it.size(), 3u);
    EXPECT_EQ(player().bag.size(), bagBefore);
    EXPECT_EQ(equipment()->wornIcons().size(), 3u);
}

TEST_F(HeroViewTest, UnequipAllPacksEveryWornItemOnceIntoABoxThatCarriesIt) {
    open(squadHero());
    std::vector<game::PackedItem> expected;
    // Two of the items share definition 3 and differ by slot, so packing by definition alone would
    // lose or double one.
    for (const auto& [id, slot] : {std::pair{3, 2}, std::pair{3, 3}, std::pair{1, 0}}) {
        game::ItemObject* item = giveItem(id);
        ASSERT_NE(item, nullptr);
        game::PackedItem packed{item->a.get(), item->d.get(), testsupport::readItem(*item, &character(), 50), {}, {}};
        // Seven pairs are recorded before the item is worn: codes from fields 31 to 37 and values
        // from 11 to 17. For k = 6 that is 37 and 17.
        for (int k = 0; k < 7; ++k) {
            packed.codes[static_cast<std::size_t>(k)] = testsupport::readItem(*item, &character(), 31 + k);
            packed.values[static_cast<std::size_t>(k)] = testsupport::readItem(*item, &character(), 11 + k);
        }
        expected.push_back(packed);
        wear(item, slot);
    }
    city().closeView(game::tags::kHeroView);
    city().openHeroInfo(hero, false, 0, 0);
    view()->pressButton(HeroView::kUnequipAll);
    // The button only asks; nothing is taken off until answer 91 arrives.
    const auto* dialog = dynamic_cast<game::OpenDialog*>(city().getChildByTag(game::OpenDialog::kTag));
    ASSERT_NE(dialog, nullptr);
    view()->buttonDelegate(91);

    EXPECT_EQ(toast(), "Đã tháo 3 trang bị vào hộp trong túi đồ");
    EXPECT_TRUE(hero->it.empty());
    EXPECT_TRUE(equipment()->wornIcons().empty());
    std::vector<game::PackedItem> boxes;
    for (game::ItemObject* item : player().bag) {
        if (item->a.get() != game::ItemPacking::kBoxId) continue;
        game::PackedItem packed;
        // Definition and element share one field of the box and have to be split. The tier and the
        // seven pairs are read with the same field numbers as on the bare item.
        game::ItemPacking::unpackElementField(*item, character(), packed.definitionId, packed.element);
        packed.tier = testsupport::readItem(*item, &character(), 50);
        for (int k = 0; k < 7; ++k) {
            packed.codes[static_cast<std::size_t>(k)] = testsupport::readItem(*item, &character(), 31 + k);
            packed.values[static_cast<std::size_t>(k)] = testsupport::readItem(*item, &character(), 11 + k);
        }
        boxes.push_back(packed);
        EXPECT_NE(iconOf(item), nullptr) << "the bag panel shows the box";
    }
    // Comparing whole vectors checks count and order too: one box for each item, in the order they
    // were worn, slots 2, 3 and 0, not sorted by slot.
    EXPECT_EQ(boxes, expected);
}

TEST_F(HeroViewTest, AttributeButtonTappedSpendsThroughTheCity) {
    open(squadHero(1));
    view()->pressButton(HeroView::kAttributes);
    game::AppObject* row = attributes()->row(6);
    ASSERT_NE(row, nullptr);
    auto* menu = row->getChildByTag(game::HeroViewTab1::kAddMenuTag);
    ASSERT_NE(menu, nullptr);
    engine::Node* plusOne = menu->getChildByTag(game::HeroViewTab1::kAddOneTag);
    // Row 6 of the list, where the player sees it.
    EXPECT_EQ(onScreen(*plusOne), engine::Vec2(255.0f, 226.5f));
    // The tap goes to the button's place on the screen instead of calling its handler, so layout,
    // touch and the city's handling are tested together.
    testsupport::tap(onScreen(*plusOne));
    runFrames(1);
    EXPECT_EQ(hero->potentialPoints[0].get(), 1);
    // Spending changes a guarded value, so the hero's check words must have been renewed with it.
    EXPECT_TRUE(game::checkWordsHold(*hero));
}

TEST_F(HeroViewTest, CloseReportsToTheCityWhichRemovesTheScreen) {
    open(squadHero());
    testsupport::tap(onScreen(*button(HeroView::kClose)));
    runFrames(1);
    EXPECT_EQ(view(), nullptr);
    // The entry in the city's list of open views has to go along with the screen itself.
    EXPECT_FALSE(city().openViewList().contains(game::tags::kHeroView));
}

}  // namespace

namespace {

TEST_F(HeroViewTest, UntrustedLevelLeavesOnlyTheWayOut) {
    testsupport::HeroSpec spec = squadHero();
    hero = giveHero(spec);
    // The level is changed with no reseal, so it no longer agrees with the hero's check words.
    // This has to happen before the screen opens, which is why the steps are written out here
    // instead of calling open().
    hero->l.set(hero->l.get() + 1);
    enterCity();
    city().openHeroInfo(hero, false, 0, 0);
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(equipment(), nullptr);
    EXPECT_EQ(bag(), nullptr);
    // The tab buttons are not even built, so the lookup gives null and not a disabled button.
    EXPECT_EQ(button(HeroView::kEquipment), nullptr);
    ASSERT_NE(button(HeroView::kClose), nullptr);
    testsupport::tap(onScreen(*button(HeroView::kClose)));
    runFrames(1);
    EXPECT_EQ(view(), nullptr);
}

TEST_F(HeroViewTest, CancelledQuestionGivesTheButtonsBack) {
    open(squadHero());
    view()->setEnable(false);
    // The city receives the cancel of question 91 with the hero screen named as its owner, and has
    // to pass it on so that the whole menu is enabled again.
    city().closeDelegate(-6666, game::tags::kHeroView, 91, 0);
    EXPECT_TRUE(dynamic_cast<engine::Menu*>(view()->getChildByTag(HeroView::kMenuTag))->isEnabled());
}

}  // namespace

namespace {

TEST_F(HeroViewTest, BattleModeHasNoCityButtonsAndOpensOnTheSkills) {
    hero = giveHero(squadHero());
    enterCity();
    HeroView* battle = game::PopupView::make<HeroView>(&city(), &player());
    battle->setPlayer(&player(), hero, HeroView::kBattleMode, 0, 0);
    // The screen is added under a tag of its own, so the checks go through this pointer and not
    // through view().
    city().addChild(battle, 500, 12345);
    for (const int id : {HeroView::kDismissal, HeroView::kBag, HeroView::kUnequipAll}) EXPECT_EQ(battle->button(id), nullptr) << id;
    EXPECT_EQ(battle->rightTab(), HeroView::kSkills);
    EXPECT_NE(battle->getChildByTag(106), nullptr);
    // Pressing an id that has no button in this mode must be harmless and must not bring up the
    // bag.
    battle->pressButton(HeroView::kBag);
    EXPECT_EQ(battle->bagPanel(), nullptr);
}

}  // namespace

namespace {

TEST_F(HeroViewTest, BagChestsComeBackToTheSameHero) {
    struct Case {
        bool fromRoster;
        int ownerTag;
        int ownerArg;
        int bagOwner;
    };
    for (const Case c : {Case{false, 0, 0, game::tags::kHeroView}, Case{true, game::tags::kCardListHero, 3, 207803}}) {
        SCOPED_TRACE(c.bagOwner);
        // Only the first round enters the city. The second keeps the same city and hero, since a
        // round ends by closing just the hero screen.
        if (!shownCity()) {
            hero = giveHero(squadHero());
            enterCity();
        }
        city().openHeroInfo(hero, c.fromRoster, c.ownerTag, c.ownerArg);
        ASSERT_NE(bag(), nullptr);
        EXPECT_EQ(bag()->ownerTag(), c.bagOwner);
        // The owner argument carries the hero's b value, which is what lets the city find this
        // hero again.
        EXPECT_EQ(bag()->ownerArg(), hero->b.get());
        auto* chests = dynamic_cast<engine::MenuItem*>(
            bag()->getChildByTag(game::CardBagView::kMenuTag)->getChildByTag(game::CardBagView::kChestButtonTag));
        chests->activate();
        runFrames(1);
        // Opening the chests closes the hero screen, so the way back rests on the owner tag and
        // argument alone.
        EXPECT_EQ(view(), nullptr);
        EXPECT_TRUE(city().openViewList().contains(game::tags::kCubeView));
        // The chests close with the owner they were given.
        city().actionDelegate(game::tags::kCubeView, 0, c.bagOwner, hero->b.get());
        runFrames(1);
        ASSERT_NE(view(), nullptr);
        EXPECT_EQ(view()->shownHero(), hero);
        city().closeView(game::tags::kHeroView);
    }
}

}  // namespace
