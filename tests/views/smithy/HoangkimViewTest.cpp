// The gold-set catalogue opened in the real city: the sets by owner hero type, one set's
// pieces on the figure, and the piece popups that sell recipes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/AppObject.h"
#include "core/Checksums.h"
#include "core/HeroObjectOpen.h"
#include "core/ListApp.h"
#include "engine/Label.h"
#include "screens/city/CityServicesFixture.h"
#include "screens/city/city.h"
#include "support/TouchInput.h"
#include "views/ViewTags.h"
#include "views/smithy/GoldSets.h"
#include "views/smithy/HoangkimView.h"

namespace {

using game::GoldSets;
using game::HoangkimView;
using Row = std::pair<int, int>;  // kind, value

constexpr int kHeader = HoangkimView::kHeaderRow;
constexpr int kPiece = HoangkimView::kPieceRow;

TEST(GoldSets, OwnersNamesAndFigureSlots) {
    // Groups 1 to 6 belong to owner 0, the common sets. The listed groups from 35 to 159 fit group
    // / 5 + 4, with integer division: 39 gives 11, 40 gives 12 and 159 gives 35. Outside 1 to 159
    // the answer is -1.
    const std::vector<std::pair<int, int>> owners{{1, 0},   {6, 0},   {7, 1},    {35, 11},  {39, 11}, {40, 12},
                                                  {44, 12}, {45, 13}, {155, 35}, {159, 35}, {0, -1},  {160, -1}};
    for (const auto& [group, owner] : owners) EXPECT_EQ(GoldSets::ownerOf(group), owner) << group;
    EXPECT_EQ(GoldSets::nameOf(4), "Bộ Động sát (May mắn)");
    EXPECT_EQ(GoldSets::nameOf(35), "Bộ Đăng phong");
    EXPECT_EQ(GoldSets::nameOf(40), "Bộ Thái sơn");
    EXPECT_EQ(GoldSets::nameOf(155), "Bộ Hoàng ảnh");
    EXPECT_EQ(GoldSets::nameOf(36), "Bộ 36") << "a group the table leaves unnamed";
    // type, rings placed before it -> slot
    const std::vector<std::pair<std::pair<int, int>, int>> slots{
        {{1, 0}, 0}, {{2, 0}, 1}, {{3, 0}, 2}, {{3, 1}, 3}, {{3, 2}, GoldSets::kNoSlot}, {{4, 0}, 4},
        {{14, 0}, 14}, {{0, 0}, GoldSets::kNoSlot}, {{15, 0}, GoldSets::kNoSlot}};
    // Type 3, the ring, is the one listed type with two places: the first goes to slot 2, the
    // second to slot 3 and a third gets none. For the other types the second number is 0.
    for (const auto& [piece, slot] : slots)
        EXPECT_EQ(GoldSets::slotFor(piece.first, piece.second), slot) << piece.first << "/" << piece.second;
}

class HoangkimViewTest : public citytest::CityServicesFixture {
protected:
    // The base fixture has to be ready before the character is given, and the character before the
    // city is entered, because open() works through the city on screen.
    void SetUp() override {
        CityServicesFixture::SetUp();
        giveCharacter(60);
        enterCity();
    }
    // Goes through the city's own callback, so the tests cover the way a player's menu choice
    // reaches the view.
    HoangkimView* open() {
        shownCity()->cityHoangkimCallback(nullptr);
        return view();
    }
    // Looked up afresh on each call and null when no such view is open, which is why the tests
    // assert on open() before using it.
    HoangkimView* view() { return dynamic_cast<HoangkimView*>(shownCity()->getChildByTag(game::tags::kHoangkimView)); }
    // Flattens the list to pairs of kind and value: a header row carries its set's number, a piece
    // row its definition id.
    std::vector<Row> rows() {
        std::vector<Row> shown;
        for (const game::AppObject* row : view()->list()->getRows())
            shown.emplace_back(row->secondValue.get(), row->rowId.get());
        return shown;
    }
    std::string label(int tag) {
        auto* text = dynamic_cast<engine::Label*>(view()->getChildByTag(tag));
        return text ? text->getString() : "<none>";
    }
    /// Slot index -> definition id of every enabled slot.
    std::vector<std::pair<int, int>> figure() {
        std::vector<std::pair<int, int>> shown;
        int index = 0;
        for (const game::ControlObject* slot : view()->pieceSlots()) {
            if (slot->isEnabled()) shown.emplace_back(index, static_cast<int>(slot->value1.get()));
            // The index also advances over disabled slots, so the reported numbers are real slot
            // positions and gaps stay visible.
            ++index;
        }
        return shown;
    }
    /// The hero-type buttons: type and whether it has a name below.
    std::vector<int> heroTypesShown() {
        std::vector<int> types;
        for (const game::ControlObject* button : view()->heroTypeButtons()) types.push_back(static_cast<int>(button->value2.get()));
        return types;
    }
    // Returns null when the current tab doesn't offer that hero type.
    game::ControlObject* heroTypeButton(int heroType) {
        for (game::ControlObject* button : view()->heroTypeButtons())
            if (static_cast<int>(button->value2.get()) == heroType) return button;
        return nullptr;
    }
    // Moves a definition to another set. The static check is computed after the group is written,
    // since a definition with a stale check ends the catalogue's walk, as the last test shows.
    // Call it before open(), which builds the rows.
    void regroup(int definitionId, int group) {
        game::ItemObjectOpen* definition = player().itemDefs.objectForKey(definitionId);
        definition->g.set(group);
        definition->staticCheck.set(static_cast<std::uint32_t>(
            game::getStaticCk(game::kStaticItem, definition, nullptr, nullptr, nullptr, nullptr, nullptr)));
    }
};

TEST_F(HoangkimViewTest, OpensOnTheCommonSetsWithTheFirstSetOnTheFigure) {
    // Set before opening, so that the leader label already shows 1234 when the view appears.
    setStat(14, 1234);
    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(view()->elementTabs()[0]->isEnabled()) << "element 1 chosen";
    EXPECT_TRUE(view()->elementTabs()[1]->isEnabled());
    ASSERT_FALSE(view()->heroTypeButtons().empty());
    EXPECT_EQ(view()->heroTypeButtons()[0]->value2.get(), 0u);
    EXPECT_FALSE(view()->heroTypeButtons()[0]->isEnabled()) << "\"...\" chosen";
    // Set 2 is split by set 6 in id order: two headers.
    const std::vector<Row> expected{
        {kHeader, 1}, {kPiece, 101}, {kPiece, 102}, {kPiece, 103}, {kPiece, 104}, {kHeader, 3}, {kPiece, 120},
        {kHeader, 4}, {kPiece, 950}, {kPiece, 952}, {kHeader, 5}, {kPiece, 954}, {kPiece, 955}, {kPiece, 956},
        {kPiece, 957}, {kHeader, 2}, {kPiece, 971}, {kHeader, 6}, {kPiece, 972}, {kPiece, 973}, {kHeader, 2},
        {kPiece, 974}};
    EXPECT_EQ(rows(), expected);
    EXPECT_EQ(label(HoangkimView::kNameLabel), "Bộ An bang");
    EXPECT_EQ(figure(), (std::vector<std::pair<int, int>>{{0, 101}, {1, 102}, {2, 103}, {4, 104}}));
    EXPECT_EQ(label(HoangkimView::kLeaderLabel), text(353) + ": 1234");
    EXPECT_EQ(label(HoangkimView::kMartialLabel), text(354) + ": 0");

    // A header's button: the host shows its set.
    view()->list()->getRows()[17]->getButton()->activate();
    EXPECT_EQ(label(HoangkimView::kNameLabel), "Bộ Kim phong");
    EXPECT_EQ(figure(), (std::vector<std::pair<int, int>>{{2, 973}, {8, 972}}));
}

TEST_F(HoangkimViewTest, HeroTypesByElementAndTheirSets) {
    ASSERT_NE(open(), nullptr);
    // The element is read from the hero's definition rather than written down, so the test follows
    // the data.
    const int element = player().heroDefs.objectForKey(12)->b.get();
    view()->menuNguhanhCallback(element);
    // Elements count from 1 and the tabs from 0. The chosen tab is the disabled one.
    EXPECT_FALSE(view()->elementTabs()[static_cast<std::size_t>(element - 1)]->isEnabled());
    game::ControlObject* owner = heroTypeButton(12);
    ASSERT_NE(owner, nullptr);
    for (const int heroType : heroTypesShown()) {
        // Type 0 is the button of the common sets. It appears under this element too and has no
        // element to compare.
        if (heroType != 0) {
            EXPECT_EQ(player().heroDefs.objectForKey(heroType)->b.get(), element) << heroType;
        }
    }
    owner->activate();
    EXPECT_FALSE(owner->isEnabled());
    EXPECT_TRUE(view()->heroTypeButtons()[0]->isEnabled());
    EXPECT_EQ(rows(), (std::vector<Row>{{kHeader, 40}, {kPiece, 975}, {kPiece, 976}}));
    EXPECT_EQ(label(HoangkimView::kNameLabel), "Bộ Thái sơn");
    EXPECT_EQ(figure(), (std::vector<std::pair<int, int>>{{0, 975}, {4, 976}}));

    // A hero type without a set: an empty list, the figure as it was.
    int bare = 0;
    for (const int heroType : heroTypesShown()) {
        bool owns = false;
        // A type owns a set if at least one item definition has a positive group whose owner is
        // that type. The loop ends with the last type for which none was found.
        for (const auto& [id, definition] : player().itemDefs)
            owns = owns || (definition->g.get() > 0 && GoldSets::ownerOf(definition->g.get()) == heroType);
        if (heroType != 0 && !owns) bare = heroType;
    }
    ASSERT_NE(bare, 0);
    heroTypeButton(bare)->activate();
    EXPECT_TRUE(rows().empty());
    // Choosing a type without sets empties the list but selects no new set, so name and figure
    // still show set 40 from the step before.
    EXPECT_EQ(label(HoangkimView::kNameLabel), "Bộ Thái sơn");
    EXPECT_EQ(figure(), (std::vector<std::pair<int, int>>{{0, 975}, {4, 976}}));
}

TEST_F(HoangkimViewTest, ATypeWithoutDefinitionIsInEveryTabAndAnEmptyElementStillShowsTheCommonSets) {
    // Every hero type of element 1 gone, and type 12 too.
    const int element12 = player().heroDefs.objectForKey(12)->b.get();
    std::vector<int> gone{12};
    // The ids are collected first and removed in a second loop, because removing entries while
    // walking the same container would disturb the walk.
    for (const auto& [id, definition] : player().heroDefs)
        if (definition->b.get() == 1) gone.push_back(id);
    for (const int id : gone) player().heroDefs.removeObjectForKey(id);
    ASSERT_NE(open(), nullptr);
    const std::vector<int> firstTab = heroTypesShown();
    EXPECT_EQ(firstTab.front(), 0);
    EXPECT_NE(std::find(firstTab.begin(), firstTab.end(), 12), firstTab.end()) << "unnamed, in element 1";
    // A button with a known type has a name as an extra child. Without a definition there is no
    // name to show, hence one child fewer than the button of type 0.
    EXPECT_EQ(heroTypeButton(12)->getChildrenCount(), heroTypeButton(0)->getChildrenCount() - 1) << "no name";
    EXPECT_EQ(rows().front(), (Row{kHeader, 1}));
    EXPECT_EQ(label(HoangkimView::kNameLabel), "Bộ An bang");
    // Picks a tab other than the first: the element type 12 used to have, or 2 if that was element
    // 1.
    view()->menuNguhanhCallback(element12 == 1 ? 2 : element12);
    const std::vector<int> other = heroTypesShown();
    EXPECT_NE(std::find(other.begin(), other.end(), 12), other.end());
}

TEST_F(HoangkimViewTest, FigureTakesTwoRingsAndLeavesOutWhatHasNoPlace) {
    // Pieces are placed in id order, so 103 takes the first ring slot, 733 the second, and 787
    // finds none left. Type 10 lands in slot 10 and type 350 is dropped without disturbing the
    // rest.
    regroup(733, 1);  // a second ring after 103
    regroup(787, 1);  // a third
    regroup(954, 1);  // type 10
    regroup(970, 1);  // type 350: no place on the figure
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(figure(), (std::vector<std::pair<int, int>>{{0, 101}, {1, 102}, {2, 103}, {3, 733}, {4, 104}, {10, 954}}));
}

TEST_F(HoangkimViewTest, APiecePopupOffersThePurchaseAndABrokenDefinitionStopsTheWalk) {
    ASSERT_NE(open(), nullptr);
    const game::ControlObject* sword = view()->pieceSlots()[0];
    // A slot's position is relative to its parent, so the parent converts it to the screen point
    // that the simulated touch needs.
    testsupport::tap(sword->getParent()->convertToWorldSpace(sword->getPosition()));
    runFrames(1);
    EXPECT_NE(shownCity()->getChildByTag(game::tags::kDetailView), nullptr);

    game::ItemObjectOpen* broken = player().itemDefs.objectForKey(120);
    // One more than the right check is enough to make the definition invalid while its other
    // fields stay intact.
    broken->staticCheck.set(broken->staticCheck.get() + 1);
    view()->openViewUI(0);
    // Piece 120 is the first of set 3. The walk stops there before adding that set's header, and
    // nothing with a later id is listed, while the rows of set 1 remain.
    EXPECT_EQ(rows(), (std::vector<Row>{{kHeader, 1}, {kPiece, 101}, {kPiece, 102}, {kPiece, 103}, {kPiece, 104}}));
}

}  // namespace
