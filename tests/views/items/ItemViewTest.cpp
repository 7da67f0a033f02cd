// The owned-item popup as the city opens it: rows, colours and active lines of equipment,
// the set and element pairing, the upgrade rows, the closing rows, refusals and placing.
#include <gtest/gtest.h>

#include "ItemPopupFixture.h"
#include "core/TextBuffer.h"
#include "support/EngineTest.h"
#include "items/UpcRowText.h"
#include "views/items/ItemActiveLines.h"
#include "views/items/ItemRows.h"

namespace item_view_test {
namespace {

using itemtest::ItemSpec;
using itemtest::ShownRow;
using namespace itemtest;

// kBlue is an option line drawn active and kBlueDim one drawn inactive. activeLines compares with
// kBlue exactly, so a changed shade would make every line count as inactive.
constexpr engine::Color3B kBlue{0, 120, 255};
constexpr engine::Color3B kBlueDim{96, 119, 145};
constexpr engine::Color3B kElementWood{0, 255, 0};
constexpr engine::Color3B kElementMetal{255, 210, 0};

/// Six lines of maximum life 10, 20, .. 60 on a plain robe (type 2, no set).
ItemSpec robe(int state = 0, int cell = 0, int element = 2) {
    ItemSpec spec;
    spec.id = 2;
    // One code for all six lines gives them the same label, by which activeLines finds them. The
    // seventh code stays 0, so neither a seventh line nor upgrade rows follow.
    spec.codes = {158, 158, 158, 158, 158, 158, 0};
    spec.values = {10, 20, 30, 40, 50, 60, 0};
    spec.state = state;
    spec.cell = cell;
    spec.element = element;
    return spec;
}

// Most tests here make worn or bag items with make(), open the popup against a chosen list, and
// compare its rows. make() puts worn items into worn_, which showWorn passes as the list to judge
// against, so each item made earlier in a test can change the result of a later one.
class ItemViewTest : public ItemPopupFixture {
protected:
    /// The option rows of a robe: which of its six lines are drawn active.
    std::vector<bool> activeLines(game::ItemView* view) {
        // One entry for each matching row, in display order. A null view has no rows and gives an
        // empty vector, which fails the comparison instead of crashing. Upgrade rows do not match,
        // as their text starts with "(".
        std::vector<bool> active;
        for (const ShownRow& row : rowsOf(view))
            if (row.text.rfind("Sinh lực tối đa:", 0) == 0) active.push_back(row.colour == kBlue);
        return active;
    }
};

TEST_F(ItemViewTest, ABagItemWithLinesOneThreeAndFiveShowsThemByPositionThenPriceAndSaleTip) {
    ItemSpec spec = robe(0, 0, 2);
    // Zero codes draw no row, and the lines are ranked by what is shown, not by index. The code at
    // index 2 is therefore the second line and needs an active count of 1, while those at indexes
    // 0 and 4 rank first and third and need none.
    spec.codes = {158, 0, 176, 0, 185, 0, 0};
    spec.values = {10, 0, 5, 0, 7, 0, 0};
    game::ItemObject* item = make(spec);
    game::ItemView* view = show(item, &player().bag);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getLocalZOrder(), 2200);
    // Read from the item, because the factory sets the price and not the spec.
    const std::string price = "Giá bán: " + std::to_string(item->g.get());
    const std::vector<ShownRow> expected{
        {"Áo vải [cấp 12]", kBlue},
        {"Ngũ hành: Mộc", kElementWood},
        {"", kWhite},
        {"", kWhite},
        {"Sinh lực tối đa: +10 điểm", kBlue},   // first shown: always active
        {"Tỉ lệ chí mạng: +5%", kBlueDim},      // second shown needs 1; a bag item has 0
        {"Công kích: 7 điểm", kBlue},          // third shown: always active
        {"", kWhite},
        {price, kGreen},
        {"Kéo thả vào cửa hàng để bán", kGreen},
    };
    EXPECT_EQ(rowsOf(view), expected);
}

TEST_F(ItemViewTest, SummonMarksAddTheirTipAndMark132ClosesWithTheDestroyTip) {
    struct Case {
        int mark;
        bool summonTip;
        const char* closing;
    };
    // 0 and 133 lie outside the marks 130 to 132, which add the tip. Within that range only 132
    // changes the closing row.
    const Case cases[] = {{0, false, "Kéo thả vào cửa hàng để bán"},
                          {130, true, "Kéo thả vào cửa hàng để bán"},
                          {131, true, "Kéo thả vào cửa hàng để bán"},
                          {132, true, "Tiêu hủy tại Sư Gia"},
                          {133, false, "Kéo thả vào cửa hàng để bán"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mark);
        ItemSpec spec;
        spec.id = 101;  // set group 1: it has a description row
        spec.mark = c.mark;
        const std::vector<ShownRow> rows = rowsOf(show(make(spec), &player().bag));
        // Must hold before rows[3] is read; the tip, when present, comes directly after the
        // description.
        ASSERT_GE(rows.size(), 5u);
        EXPECT_EQ(rows[3].text == "(Vật phẩm từ triệu hồi)", c.summonTip) << rows[3];
        EXPECT_EQ(rows.back(), (ShownRow{c.closing, kGreen}));
    }
}

TEST_F(ItemViewTest, FourDistinctPiecesOfSetOneMakeEveryWornLineActiveAndTheSameDefinitionCountsOnce) {
    game::ItemObject* shown = make(robe(1, 0, 2));
    // Four items but three definitions: 101 comes twice, so the set is still incomplete. They lie
    // in cells 11 to 13, outside cells 1 and 6 that pair with cell 0, so none of them feeds a line
    // either.
    for (const int id : {101, 102, 103, 101}) {
        ItemSpec piece;
        piece.id = id;
        piece.state = 1;
        piece.cell = 10 + id % 10;
        make(piece);
    }
    // With a count of 0 only the first, third and fifth lines are active, as they need no support.
    EXPECT_EQ(activeLines(showWorn(shown)), (std::vector<bool>{true, false, true, false, true, false}));
    EXPECT_TRUE(hasRow(rowsOf(showWorn(shown)), "Cần trang bị hệ Thủy ở Áo giáp và Giày để kích hoạt"));

    ItemSpec fourth;
    // The fourth distinct definition completes the set. The count then jumps to 10, well over the
    // 3 that the sixth line needs.
    fourth.id = 104;
    fourth.state = 1;
    fourth.cell = 15;
    make(fourth);
    const std::vector<ShownRow> rows = rowsOf(showWorn(shown));
    EXPECT_EQ(activeLines(showWorn(shown)), std::vector<bool>(6, true)) << "a robe of no set too";
    // The closing row that names the paired cells is there only while a line is still inactive, so
    // the last option line now ends the list.
    EXPECT_EQ(rows.back(), (ShownRow{"Sinh lực tối đa: +60 điểm", kBlue})) << "all active: no closing row";
}

TEST_F(ItemViewTest, FeedingItemsInPairedCellsActivateLinesOneEach) {
    game::ItemObject* shown = make(robe(1, 0, 2));
    make(robe(1, 6, 4));  // paired cell, feeding element
    make(robe(1, 5, 4));  // not a paired cell of cell 0
    make(robe(1, 1, 3));  // paired, but element 3 does not feed element 2
    // One feeder gives a count of 1. That lights the second line, while the fourth needs 2 and the
    // sixth needs 3.
    EXPECT_EQ(activeLines(showWorn(shown)), (std::vector<bool>{true, true, true, false, true, false}));
    // Cell 1 now also holds a robe of element 4, so the count rises to 2. The robe of element 3
    // made before it stays in the list and still adds nothing.
    make(robe(1, 1, 4));
    EXPECT_EQ(activeLines(showWorn(shown)), (std::vector<bool>{true, true, true, true, true, false}));
    const std::vector<ShownRow> rows = rowsOf(showWorn(shown));
    EXPECT_EQ(rows.back(), (ShownRow{"Cần trang bị hệ Thủy ở Áo giáp và Giày để kích hoạt", kYellow}));
    // A worn item gets the requirement row in place of the sale tip, never both.
    EXPECT_FALSE(hasRow(rows, "Kéo thả vào cửa hàng để bán"));
}

TEST_F(ItemViewTest, TheRequirementRowNamesTheTwoPairedCellsByTheirSlotNames) {
    // Cells 0-9 hold weapon, armour, left ring, right ring, cap, necklace, boots, belt,
    // bracers and pendant; the row names the paired cells, the smaller first.
    struct Case {
        int cell;
        const char* slots;
    };
    // The ten cells form five couples that share one pair of feeders: 0 and 5 are fed from 1 and
    // 6, 1 and 6 from 3 and 9, 2 and 8 from 0 and 5, 3 and 9 from 4 and 7, 4 and 7 from 2 and 8.
    // For cell 3 the row therefore names cap and belt, cells 4 and 7. A change to one cell's pair
    // must keep its partner in step.
    constexpr Case kCases[] = {{0, "Áo giáp và Giày"},          {1, "Nhẫn phải và Ngọc bội"}, {2, "Vũ khí và Dây chuyền"},
                               {3, "Mũ và Đai lưng"},           {4, "Nhẫn trái và Hộ uyển"},  {5, "Áo giáp và Giày"},
                               {6, "Nhẫn phải và Ngọc bội"},    {7, "Nhẫn trái và Hộ uyển"},  {8, "Vũ khí và Dây chuyền"},
                               {9, "Mũ và Đai lưng"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.cell);
        // The element is 2 in each case, so the row names the same feeding element throughout and
        // only the cell names differ.
        game::ItemObject* shown = make(robe(1, c.cell, 2));
        const std::vector<ShownRow> rows = rowsOf(showWorn(shown));
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.back(), (ShownRow{std::string("Cần trang bị hệ Thủy ở ") + c.slots + " để kích hoạt", kYellow}));
        // Each case must be judged with its own robe alone; the robes of earlier cases would
        // otherwise stay in the list.
        worn_.clear();
    }
}

// Needs the engine only, without a city or popup: the count is asked for directly, with hand-made
// lists and definitions.
class ItemActiveLinesTest : public testsupport::EngineTest {};

TEST_F(ItemActiveLinesTest, CountsFeedersBySlotStateSetsAndTheType39Partner) {
    game::PlayerClass player;
    // Sets just the id and the group. Nothing here opens a popup, so these definitions get no
    // check word.
    const auto define = [&player](int id, int group) {
        game::ItemObjectOpen* definition = game::ItemObjectOpen::create();
        definition->i.set(id);
        definition->g.set(group);
        player.itemDefs.setObject(id, definition);
    };
    define(1, 0);
    define(181, 0);
    for (const int id : {41, 42, 43, 44}) define(id, 1);
    define(50, 36);  // a group that never completes
    // Each entry is id, state, cell, element, in that order. The judged item itself is not part of
    // the list; its values are passed separately.
    const auto listOf = [](std::initializer_list<std::array<int, 4>> items) {
        engine::RefVector<game::ItemObject> list;
        for (const auto& [id, state, cell, element] : items) {
            game::ItemObject* item = game::ItemObject::create();
            item->a.set(id);
            item->e.set(state);
            item->f.set(cell);
            item->d.set(element);
            list.pushBack(item);
        }
        return list;
    };
    // state, cell, element and type describe the judged item. expected is the number of feeders
    // found, or 10 when all lines are to be active at once.
    struct Case {
        const char* name;
        int state, cell, element, type;
        engine::RefVector<game::ItemObject> list;
        int expected;
    };
    // A feeder must share the judged item's state, lie in one of its paired places and have the
    // feeding element: 4 feeds 2, 3 feeds 1, 2 feeds 5. State 11 has pairs of its own, so slot 3
    // takes slots 0 and 1, while slot 0 takes slot 2 and ignores slot 1. Set pieces count by
    // distinct definition and only when worn. The type 39 partner is the exception: 181 counts by
    // its element even with state 0, but the type 39 item itself must have state 1.
    const Case cases[] = {
        {"bag item", 0, 0, 2, 2, listOf({{1, 1, 6, 4}}), 0},
        {"cell 0 fed from cell 6", 1, 0, 2, 2, listOf({{1, 1, 6, 4}}), 1},
        {"cells 1 and 6", 1, 0, 2, 2, listOf({{1, 1, 6, 4}, {1, 1, 1, 4}}), 2},
        {"cell 21 is past the counted cells", 1, 21, 2, 2, listOf({{1, 1, 6, 4}}), 0},
        {"slot 3 fed from slots 0 and 1", 11, 3, 5, 2, listOf({{1, 11, 0, 2}, {1, 11, 1, 2}}), 2},
        {"slot 0 fed from slot 2", 11, 0, 1, 2, listOf({{1, 11, 2, 3}, {1, 11, 1, 3}}), 1},
        {"slot 5 has no pair", 11, 5, 1, 2, listOf({{1, 11, 2, 3}}), 0},
        {"four pieces of set 1", 1, 0, 2, 2, listOf({{41, 1, 11, 1}, {42, 1, 12, 1}, {43, 1, 13, 1}, {44, 1, 14, 1}}), 10},
        {"set 1 piece twice", 1, 0, 2, 2, listOf({{41, 1, 11, 1}, {41, 1, 12, 1}, {42, 1, 13, 1}, {43, 1, 14, 1}}), 0},
        {"pieces in the bag", 1, 0, 2, 2, listOf({{41, 0, 11, 1}, {42, 1, 12, 1}, {43, 1, 13, 1}, {44, 1, 14, 1}}), 0},
        {"group 36 never counts", 1, 0, 2, 2, listOf({{50, 1, 11, 1}}), 0},
        {"type above 9", 0, 0, 2, 12, listOf({}), 10},
        {"type 39 with 181 feeding", 1, 3, 1, 39, listOf({{181, 0, 0, 3}}), 10},
        {"type 39 with 181 not feeding", 1, 3, 1, 39, listOf({{181, 0, 0, 2}}), 0},
        {"type 39 not worn", 11, 3, 1, 39, listOf({{181, 0, 0, 3}}), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(game::ItemActiveLines::checkIndexActive(c.state, c.cell, c.element, c.type, &c.list, player.itemDefs),
                  c.expected);
    }
}

TEST_F(ItemViewTest, UpgradeRowsFollowLineSevenAndCountWornSetPiecesOfTierTwentyOnly) {
    ItemSpec sword;
    sword.id = 101;
    sword.tier = 20;
    sword.state = 1;
    sword.cell = 0;
    // The seventh code is what brings the upgrade rows; its own row comes first and serves as the
    // anchor for the slice below.
    sword.codes = {158, 0, 0, 0, 0, 0, 153};
    sword.values = {10, 0, 0, 0, 0, 0, 9};
    game::ItemObject* shown = make(sword);
    ItemSpec piece;
    piece.id = 102;
    // One tier short, so this piece is worn and belongs to the set but is left out of the upgrade
    // count.
    piece.tier = 19;
    piece.state = 1;
    piece.cell = 12;
    make(piece);
    const std::string two = "(2 Món +5) Sinh lực tối đa: +500 điểm";
    const std::string four = "(4 Món +5) Tăng công kích kỹ năng: 15%";
    const std::vector<ShownRow> below = rowsFrom(rowsOf(showWorn(shown)), "Chính xác: +9 điểm", 5);
    // The sword counts itself, which makes one. The first upgrade row asks for two, so all three
    // stay dim.
    const std::vector<ShownRow> expectedBelow{{"Chính xác: +9 điểm", kPlatinum},
                                              {"", kWhite},
                                              {two, kGoldDim},
                                              {four, kGoldDim},
                                              {"(6 Món +5) Kỹ năng Võ công vốn có: +1 điểm", kGoldDim}};
    EXPECT_EQ(below, expectedBelow) << "tier 19 does not count: one piece of tier 20";

    // The same spec is reused with a new id and tier 20. With the sword that makes two, enough for
    // the row of two but not for the row of four.
    piece.id = 103;
    piece.tier = 20;
    make(piece);
    EXPECT_EQ(rowsFrom(rowsOf(showWorn(shown)), two, 1), (std::vector<ShownRow>{{two, kGreen}}));

    // This copy has no seventh line and stays in the bag. It is still judged against worn_, where
    // two tier 20 pieces lie, so a low count is not what hides the rows.
    sword.codes[6] = 0;
    sword.state = 0;
    EXPECT_TRUE(rowsFrom(rowsOf(show(make(sword), &worn_)), "(2 Món", 1).empty()) << "no line 7, no upgrade rows";
}

TEST_F(ItemViewTest, APracticeBookShowsItsSkillAndLinesByPracticeLevelAndAGoalItsProgress) {
    constexpr engine::Color3B kSkillTip{233, 187, 254};
    constexpr engine::Color3B kBlueTip{49, 150, 245};
    constexpr engine::Color3B kPurple{255, 0, 255};
    constexpr engine::Color3B kPurpleDim{217, 145, 217};
    ItemSpec book;
    book.id = 12;  // type 12
    book.tier = 3;  // practised up to 4
    // In a book the first code is the skill and its value the practice level, here 2. The codes
    // after it are option lines that need levels 1, 2 and 3 in turn, so the third stays dim.
    book.codes = {11010, 158, 176, 185, 0, 0, 153};
    book.values = {2, 10, 5, 7, 0, 0, 9};
    const std::vector<ShownRow> practised = rowsFrom(rowsOf(show(make(book), &player().bag)), "Kỹ năng [", 10);
    const std::vector<ShownRow> expected{
        {"Kỹ năng [Nhất Kiếm]", kSkillTip},
        {"Tối đa luyện được 4 cấp", kSkillTip},
        {"Một nhát kiếm nhanh", kGreen},
        {"", kWhite},
        {"Cấp: 2", kWhite},
        {"Nâng cấp tại Võ Sư", kWhite},
        {"", kWhite},
        {"Sinh lực tối đa: +10 điểm", kPurple},  // needs 1 of 2
        {"Tỉ lệ chí mạng: +5%", kPurple},       // needs 2
        {"Công kích: 7 điểm", kPurpleDim},      // needs 3; line 7 is never shown
    };
    EXPECT_EQ(practised, expected);

    // A first code of 0 means the book holds no skill yet; a red placeholder and a hint take the
    // place of the skill rows.
    book.codes[0] = 0;
    book.state = 1;
    const std::vector<ShownRow> empty = rowsOf(showWorn(make(book)));
    EXPECT_EQ(rowsFrom(empty, "Chưa có", 2),
              (std::vector<ShownRow>{{"Chưa có", kRed}, {"(Nâng cấp tại Võ Sư)", kBlueTip}}));
    EXPECT_EQ(empty.back(), (ShownRow{"", kGreen})) << "worn, active count 0: the description closes it";

    ItemSpec goal;
    goal.id = 13;  // type 13
    goal.tier = 2;
    // A goal uses indexes 4 and 5 in its own way: 185 with 1234 becomes the progress out of 2000,
    // and 11011 with 7 a skill and its level. Only the lines before them are drawn as ordinary
    // options.
    goal.codes = {158, 0, 0, 0, 185, 11011, 0};
    goal.values = {10, 0, 0, 0, 1234, 7, 0};
    const std::vector<ShownRow> progress = rowsFrom(rowsOf(show(make(goal), &player().bag)), "Sinh lực", 8);
    const std::vector<ShownRow> expectedGoal{
        {"Sinh lực tối đa: +10 điểm", kBlue},
        {"", kWhite},
        {"Công kích: 1234/2000 điểm", kSkillTip},
        {"Kiếm Khí [cấp 2]", kSkillTip},
        {"Kiếm khí tăng ngoại công", kGreen},
        {"", kWhite},
        {"Cấp: 7", kWhite},
        {"Tiến độ: 23%", kWhite},
    };
    EXPECT_EQ(progress, expectedGoal);
}

TEST_F(ItemViewTest, RequirementsCompareWithTheCharacterAndTheGivenHero) {
    // Level 3 is below the 5 that the bracers ask, while the character's 150 is above it. The
    // level row can therefore turn red only through the hero.
    testsupport::HeroSpec spec;
    spec.type = 1;
    spec.serial = 601;
    spec.level = 3;
    game::HeroObject* hero = giveHero(spec);
    ItemSpec bracers;
    bracers.id = 21;  // level 5, strength 60, agility 40
    const std::vector<ShownRow> noHero = rowsFrom(rowsOf(show(make(bracers), &player().bag)), "Cấp yêu cầu", 3);
    const std::vector<ShownRow> expected{{"Cấp yêu cầu: 5", kWhite},
                                         {"Sức mạnh yêu cầu: 60 điểm", kRed},
                                         {"Thân pháp yêu cầu: 40 điểm", kRed}};
    EXPECT_EQ(noHero, expected) << "without a hero the level row asks the character only";
    // The same bracers as before; only the hero argument differs, and that turns the white level
    // row red.
    const std::vector<ShownRow> low = rowsFrom(rowsOf(show(make(bracers), &player().bag, hero)), "Cấp yêu cầu", 1);
    EXPECT_EQ(low, (std::vector<ShownRow>{{"Cấp yêu cầu: 5", kRed}})) << "the hero is at level 3";

    ItemSpec chain;
    chain.id = 22;  // bound to hero type 2
    const std::vector<ShownRow> rows = rowsOf(show(make(chain), &player().bag, hero));
    // rowsFrom returns an empty vector when no row matches, so this must hold before element 0 is
    // read.
    ASSERT_FALSE(rowsFrom(rows, "Môn phái:", 1).empty());
    EXPECT_EQ(rowsFrom(rows, "Môn phái:", 1)[0].colour, kRed);
}

TEST_F(ItemViewTest, RefusedItemsShowNothingAndTheNextTouchClearsTheMark) {
    game::ItemObject* item = make(robe());
    // make() has already stored matching words, so raising one of them by 1 is enough for the
    // checked popup to refuse the item.
    item->ck.set(item->ck.get() + 1);
    EXPECT_EQ(show(item, &player().bag), nullptr) << "a broken check word";
    // The mark is set although no popup appeared. It stays until the next touch, which the end of
    // this test checks.
    EXPECT_TRUE(city().isDetailShown(game::city::kItemPopup));
    EXPECT_EQ(show(nullptr, &player().bag), nullptr);
    game::ItemObject* orphan = make(robe());
    orphan->a.set(4444);
    // The words are stored again after the id change. Otherwise the broken word would refuse the
    // item before the missing definition could.
    game::storeCheckWords(*orphan);
    EXPECT_EQ(show(orphan, &player().bag), nullptr) << "no definition";
    EXPECT_NE(show(item, &player().bag, nullptr, {400, 240}, false), nullptr) << "unchecked, the words are not asked";
    testsupport::tap({100, 240});
    EXPECT_EQ(city().getChildByTag(game::tags::kDetailView), nullptr);
    EXPECT_FALSE(city().isDetailShown(game::city::kItemPopup));
}

TEST_F(ItemViewTest, APopupIsPlacedAtTheTapInsideTheScreenAndScaledOnY) {
    game::ItemObject* item = make(robe());
    for (const float scale : {1.0f, 0.8f}) {
        SCOPED_TRACE(scale);
        player().uiScale.set(scale);
        // A tap in the upper left corner, where a popup centred on it would leave the screen on
        // both axes.
        game::ItemView* view = show(item, &player().bag, nullptr, {5, 478});
        ASSERT_NE(view, nullptr);
        const engine::Size size = view->getContentSize();
        EXPECT_FLOAT_EQ(view->getScaleY(), scale);
        EXPECT_FLOAT_EQ(view->getScaleX(), 1.0f);
        // The popup keeps 10 from the left edge and its top at 470. With a height of 280 its
        // centre is at 470 - 140 = 330. The halves are integer divisions, so an odd width loses
        // its half unit; the expected value must round in the same way.
        EXPECT_EQ(view->getPosition(), engine::Vec2(static_cast<float>(static_cast<int>(size.width) / 2 + 10),
                                                    static_cast<float>(470 - static_cast<int>(size.height) / 2)))
            << "placed by the design point, whatever the scale";
        // Thirteen rows of 20 plus a margin of 20, which is 280 at either scale.
        EXPECT_EQ(size.height, 13 * 20 + 20.0f);
        EXPECT_FALSE(view->rowList()->isEnabled()) << "everything fits: the list takes no touches";
        // Here the popup fits around the tap, so the position is the tap itself: vertically 200 -
        // 140 leaves 60 below it.
        EXPECT_EQ(show(item, &player().bag, nullptr, {300, 200})->getPosition(), engine::Vec2(300, 200));
    }
}

TEST(ItemRowsFrame, SizesToTheRowsAndKeepsInsideTheScreen) {
    struct Case {
        int width, height, bar;
        engine::Vec2 tap;
        game::ItemRows::Frame expected;
    };
    // The width grows by 10; the height grows by 20 without a bar, or by the bar itself. 439 gives
    // 459 and does not scroll, while 440 gives 460, and reaching that limit already scrolls. A 210
    // by 120 frame tapped at (5, 478) moves to 10 + 105 = 115 and 470 - 60 = 410; at (795, 2) it
    // moves to 790 - 105 = 685 and 10 + 60 = 70. With a bar, 388 + 72 is again 460.
    const Case cases[] = {
        {200, 439, 0, {400, 240}, {210, 459, {400, 240}, false}},
        {200, 440, 0, {400, 240}, {210, 460, {400, 240}, true}},
        {200, 500, 0, {400, 240}, {210, 460, {400, 240}, true}},
        {200, 100, 0, {5, 478}, {210, 120, {115, 410}, false}},
        {200, 100, 0, {795, 2}, {210, 120, {685, 70}, false}},
        {201, 100, 72, {400, 240}, {211, 172, {400, 240}, false}},
        {201, 388, 72, {400, 240}, {211, 460, {400, 240}, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        EXPECT_EQ(game::ItemRows::frameFor(c.width, c.height, c.bar, c.tap), c.expected);
    }
}

TEST_F(ItemViewTest, ARowOverTheBufferIsCutBetweenCharactersAndAMissingSkillLeavesItsNameEmpty) {
    game::UpcRow row;
    row.labelCode = 158;
    row.shown = 5;
    std::string longLabel;
    // 450 bytes in all, well over what a row can hold.
    for (int n = 0; n < 150; ++n) longLabel += "ệ";  // three bytes each
    const std::string text = game::UpcRowText::text(row, [&longLabel](int) { return longLabel; }, nullptr);
    // 96 characters take 288 bytes; a 97th would need 291, so the last byte stays unused instead
    // of holding part of a character.
    EXPECT_EQ(text.size(), 288u) << "96 whole characters fit in 289 bytes";
    // The prefix length equals the full length only if the text ends on a whole character.
    EXPECT_EQ(game::utf8PrefixLength(text, text.size()), text.size()) << "no character cut in two";

    row.labelCode = 10999;  // no such skill
    row.format = 10000;
    // The name lookup returns an empty string here; the brackets and the value must still be
    // written around it.
    EXPECT_EQ(game::UpcRowText::text(row, [this](int id) { return vi(id); }, [](int) { return std::string(); }),
              "Kỹ năng [] +5 cấp");
    ItemSpec spec = robe();
    // The unknown skill comes second, after a valid line, so a row buffer left over from that line
    // would show up as a repeated text.
    spec.codes = {158, 10999, 0, 0, 0, 0, 0};
    const std::vector<ShownRow> rows = rowsOf(show(make(spec), &player().bag));
    // The 20 is the robe's second value, which proves that the row was built from its own line.
    EXPECT_TRUE(hasRow(rows, "Kỹ năng [] +20 cấp")) << "not the previous row again";
}

}  // namespace
}  // namespace item_view_test
