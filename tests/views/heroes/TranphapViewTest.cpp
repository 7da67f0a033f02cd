/*
 * Drives the squad screen as a child of the city. Heroes are given to the player first, openSquad
 * shows the screen for them, and presses then go through menuTranCallback with a position number.
 * What a press does depends on who stands there and which row is selected: a hero on the position
 * leaves, while an empty position takes the selected hero, who joins or moves. Results are read
 * from three sides that must agree: the hero's i, the player's squad list and the nodes of the
 * view.
 */
#include "views/heroes/TranphapView.h"

#include <gtest/gtest.h>

#include "core/AppObject.h"
#include "core/ControlObject.h"
#include "core/ListApp.h"
#include "engine/Label.h"
#include "items/BagGrid.h"
#include "views/heroes/HeroScreenFixture.h"

namespace {

using game::TranphapView;

class TranphapViewTest : public herotest::HeroScreenFixture {
protected:
    void SetUp() override {
        HeroScreenFixture::SetUp();
        enterCity();
    }
    /// A hero of type 1 + serial % 5 standing on `slot` (0 none).
    game::HeroObject* heroAt(int serial, int slot, const std::vector<game::ItemObject*>& worn = {}) {
        testsupport::HeroSpec spec;
        // Serials 501 to 505 give types 2, 3, 4, 5 and 1, so five heroes in a row differ in type;
        // 506 is type 2 again.
        spec.type = 1 + serial % 5;
        spec.serial = serial;
        spec.slot = slot;
        spec.level = 20;
        return giveHero(spec, worn);
    }
    // Null once the screen has closed, which is how a test sees that it is gone.
    TranphapView* squad() { return dynamic_cast<TranphapView*>(city().getChildByTag(game::tags::kTranphapView)); }
    TranphapView* openSquad() {
        city().cityCharCallback(nullptr);
        return squad();
    }
    std::string counter() {
        const auto* label = dynamic_cast<const engine::Label*>(squad()->getChildByTag(TranphapView::kCounterTag));
        return label ? label->getString() : "<none>";
    }
    engine::Color3B counterColour() { return squad()->getChildByTag(TranphapView::kCounterTag)->getColor(); }
    std::string counted(int n) { return text(284) + ": " + std::to_string(n) + "/5"; }
    // Picks the text expected for the player's setting: 1 in l gives the Vietnamese one, anything
    // else the English.
    std::string message(const char* vietnamese, const char* english) const {
        return player().l.get() == 1 ? vietnamese : english;
    }
    /// Items out of the bag for heroes to wear.
    std::vector<game::ItemObject*> looseItems(int count) {
        std::vector<game::ItemObject*> items;
        for (int n = 0; n < count; ++n) {
            game::ItemObject* item = giveItem(3);
            // Order matters: held_ takes its reference before the bag gives its own up, and the
            // grid cells are freed while the item is still in the bag.
            held_.pushBack(item);
            game::BagGrid(player()).updateBox(item, false);
            player().bag.eraseObject(item);
            item->e.set(1);
            items.push_back(item);
        }
        return items;
    }
    static std::string normalFrame(const game::ControlObject& button) {
        return dynamic_cast<const engine::Sprite*>(button.getNormalImage())->getFrameName();
    }

    engine::RefVector<game::ItemObject> held_;
};

TEST_F(TranphapViewTest, GridPositionsAndTheirDrawingOrder) {
    const std::pair<int, engine::Vec2> kGrid[] = {{1, {470, 310}}, {2, {440, 195}}, {3, {410, 80}}, {7, {230, 310}}, {9, {170, 80}}};
    heroAt(501, 1);
    TranphapView* view = openSquad();
    ASSERT_NE(view, nullptr);
    for (const auto& [n, at] : kGrid) {
        SCOPED_TRACE(n);
        EXPECT_EQ(TranphapView::positionAt(n), at);
        EXPECT_EQ(view->position(n)->getPosition(), at);
        // Nodes lower on the screen get the higher order: position 1 has 1000 + 1 - 310 = 691 and
        // position 3 has 1000 + 3 - 80 = 923.
        EXPECT_EQ(view->position(n)->getLocalZOrder(), 1000 + n - static_cast<int>(at.y));
    }
    EXPECT_GT(view->position(3)->getLocalZOrder(), view->position(1)->getLocalZOrder()) << "lower positions drawn over";
}

TEST_F(TranphapViewTest, OpensWithTheSquadPlacedAndTheFirstRowSelected) {
    heroAt(501, 4);
    heroAt(502, 0);
    heroAt(503, 12);  // a slot the grid does not have
    TranphapView* view = openSquad();
    // A position keeps the serial of its hero in value2, and 0 while it is empty.
    EXPECT_EQ(view->position(4)->value2.get(), 501u);
    EXPECT_NE(view->position(4)->getChildByTag(TranphapView::kFigureTag), nullptr);
    EXPECT_EQ(view->squadCount(), 1) << "slot 12 is neither placed nor counted";
    EXPECT_EQ(counter(), counted(1));
    for (int n = 1; n <= TranphapView::kPositions; ++n)
        if (n != 4) {
            EXPECT_EQ(view->position(n)->value2.get(), 0u) << n;
        }
    ASSERT_EQ(view->list()->getRows().size(), 3u);
    ASSERT_NE(view->selectedHero(), nullptr);
    EXPECT_EQ(view->selectedHero()->b.get(), 501) << "the list reported its first row through the city";
    EXPECT_EQ(view->row(1)->getFrameName(), "mvcardlist_select.png");
    EXPECT_NE(view->position(4)->getChildByTag(TranphapView::kEffectTag), nullptr);
}

TEST_F(TranphapViewTest, ArraysHighlightTheirPositionsOnly) {
    struct Case {
        int array;
        std::vector<int> lit;
    };
    heroAt(501, 1);
    for (const Case& c : {Case{0, {}}, Case{8, {}}, Case{1, {1, 2, 3, 7, 9}}, Case{7, {2, 4, 5, 6, 8}}}) {
        SCOPED_TRACE(c.array);
        // Set before the screen opens, because the highlight is checked straight after opening.
        setStat(113, c.array);
        TranphapView* view = openSquad();
        ASSERT_NE(view, nullptr);
        // Array 7 is still shown as itself, but 8 falls back to 0 and lights nothing.
        EXPECT_EQ(view->shownArray(), c.array < 8 ? c.array : 0);
        for (int n = 1; n <= TranphapView::kPositions; ++n) {
            const bool lit = std::find(c.lit.begin(), c.lit.end(), n) != c.lit.end();
            EXPECT_EQ(normalFrame(*view->position(n)), lit ? "mvherocardstand1.png" : "mvherocardstand.png") << n;
        }
        city().actionDelegate(game::tags::kTranphapView, 0, 0, 0);
    }
}

TEST_F(TranphapViewTest, ASixthHeroIsRefusedAndASquadHeroMovesWhileFiveStand) {
    for (int n = 1; n <= 5; ++n) heroAt(500 + n, n);
    game::HeroObject* sixth = heroAt(506, 0);
    TranphapView* view = openSquad();
    EXPECT_EQ(counter(), counted(5));
    EXPECT_EQ(counterColour(), (engine::Color3B{255, 0, 0}));
    view->setHeroInfoView(6, true);
    ASSERT_EQ(view->selectedHero(), sixth);
    view->menuTranCallback(9);
    EXPECT_EQ(toast(), "Đã đủ 5 anh hùng xuất trận");
    // The refusal changes nothing: the hero keeps position 0, the node stays empty and the list
    // keeps its five.
    EXPECT_EQ(sixth->i.get(), 0);
    EXPECT_EQ(view->position(9)->value2.get(), 0u);
    EXPECT_EQ(player().squad.size(), 5u);

    clearToast();
    view->setHeroInfoView(1, true);
    // The same press is allowed with a squad hero selected, because a move from 1 to 9 leaves the
    // count at five.
    view->menuTranCallback(9);
    EXPECT_EQ(toast(), "");
    EXPECT_EQ(player().heroes[0]->i.get(), 9);
    EXPECT_EQ(view->position(9)->value2.get(), 501u);
    EXPECT_EQ(view->position(1)->value2.get(), 0u);
    EXPECT_EQ(view->squadCount(), 5);
    EXPECT_EQ(counter(), counted(5));
    EXPECT_EQ(counterColour(), (engine::Color3B{255, 0, 0}));
    EXPECT_TRUE(checkWordsHold());
    // The moved hero's stored check word has to equal the one computed from its new state.
    EXPECT_EQ(player().heroes[0]->ck.get(), static_cast<std::uint32_t>(game::getHeroCk2(player().heroes[0])));
}

TEST_F(TranphapViewTest, JoiningAndLeavingMoveTheCountAndTheSquadList) {
    heroAt(501, 1);
    game::HeroObject* second = heroAt(502, 0);
    TranphapView* view = openSquad();
    view->setHeroInfoView(2, true);
    // Row 2 is selected and position 3 is empty, so hero 502 joins; the same press again finds it
    // standing there and takes it out.
    view->menuTranCallback(3);
    EXPECT_EQ(second->i.get(), 3);
    EXPECT_TRUE(player().squad.contains(second));
    EXPECT_EQ(counter(), counted(2));
    EXPECT_EQ(counterColour(), (engine::Color3B{255, 255, 255}));
    EXPECT_TRUE(view->row(2)->getChildByTag(TranphapView::kRowSquadTag)->isVisible());

    view->menuTranCallback(3);
    EXPECT_EQ(second->i.get(), 0);
    EXPECT_FALSE(player().squad.contains(second));
    EXPECT_EQ(view->position(3)->getChildByTag(TranphapView::kFigureTag), nullptr);
    EXPECT_FALSE(view->row(2)->getChildByTag(TranphapView::kRowSquadTag)->isVisible());
    EXPECT_EQ(counter(), counted(1));
    // It stays selected: an empty position brings it back.
    view->menuTranCallback(5);
    EXPECT_EQ(second->i.get(), 5);
}

TEST_F(TranphapViewTest, TheOnlyHeroCannotLeave) {
    game::HeroObject* only = heroAt(501, 2);
    TranphapView* view = openSquad();
    view->menuTranCallback(2);
    EXPECT_EQ(toast(), message("Chỉ còn 1 tướng không thể rời đội hình", "Only 1 hero can't leave the squad"));
    EXPECT_EQ(only->i.get(), 2);
    EXPECT_EQ(view->squadCount(), 1);
}

TEST_F(TranphapViewTest, AHeroWearingItemsLeavesOnlyWhileTheOthersWearFortyOrFewer) {
    struct Case {
        int wornOutside;
        bool leaves;
    };
    for (const Case c : {Case{41, false}, Case{40, true}}) {
        SCOPED_TRACE(c.wornOutside);
        player().heroes.clear();
        player().squad.clear();
        clearToast();
        heroAt(501, 1);
        game::HeroObject* dressed = heroAt(502, 2, looseItems(1));
        // The items worn by the other heroes are split between two: 21 + 20 = 41 refuses and 20 +
        // 20 = 40 allows. The single item on hero 502 is not part of the sum, or the second case
        // would come to 41 as well.
        heroAt(503, 0, looseItems(c.wornOutside - 20));
        heroAt(504, 0, looseItems(20));
        TranphapView* view = openSquad();
        // Opening selects row 1, yet one press on position 2 is enough: an occupied position acts
        // on the hero standing there.
        view->menuTranCallback(2);
        EXPECT_EQ(dressed->i.get() == 0, c.leaves);
        EXPECT_EQ(toast(), c.leaves ? "" : message("Cần bỏ trang bị ra khỏi tướng mới có thể rời đội hình",
                                                    "You need to remove the item from the hero to leave the squad"));
        city().actionDelegate(game::tags::kTranphapView, 0, 0, 0);
    }
}

TEST_F(TranphapViewTest, ButtonsReportThroughTheCity) {
    heroAt(501, 1);
    TranphapView* view = openSquad();
    ASSERT_NE(view, nullptr);
    // The info button of the first row opens its hero's detail popup over the squad.
    city().actionDelegate(TranphapView::kInfoReport, 1, 501, 0);
    ASSERT_NE(city().getChildByTag(game::tags::kHeroPopView), nullptr);
    EXPECT_EQ(city().getChildByTag(game::tags::kHeroPopView)->getDescription(), "HeroPopView");
    // A position press closes it again.
    view->menuTranCallback(8);
    EXPECT_EQ(city().getChildByTag(game::tags::kHeroPopView), nullptr);
    // The third argument names where to go: the city closes the squad screen and opens the battle
    // array screen, which is then the only view open.
    city().actionDelegate(game::tags::kTranphapView, 0, TranphapView::kToBattleArrays, 0);
    EXPECT_EQ(squad(), nullptr);
    EXPECT_EQ(city().getOpenViews().tags(), std::vector<int>{game::tags::kTranphapBonusView});
}

}  // namespace
