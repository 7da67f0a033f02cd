// The owned-item popup for the kinds beside equipment: the divine beast, hero cards,
// equipment boxes, recipes, the weekly ticket, chest keys and the training goals.
#include <gtest/gtest.h>

#include "ItemPopupFixture.h"
#include "items/ItemPacking.h"

namespace {

using namespace itemtest;

// The colour of a bonus line whose goal has not been met in full, even when the condition printed
// above it is already green.
constexpr engine::Color3B kBlueDim{96, 119, 145};

class ItemKindRowsTest : public ItemPopupFixture {
protected:
    // Builds an item from the spec, opens its popup as a bag item and flattens the rows into text
    // and colour. Every call makes another item, so the spec can be changed and shown again.
    std::vector<ShownRow> bagRows(const ItemSpec& spec) { return rowsOf(show(make(spec), &player().bag)); }
};

TEST_F(ItemKindRowsTest, TheDivineBeastShowsItsSkillsFromLevelThirtyAndCapsItsLevelAtNinety) {
    ItemSpec beast;
    beast.id = 511;  // type 31
    // codes[0] is the level and is replaced in each case. Slots 3 to 6 hold four skills, with
    // their levels in the same slots of values, so 11010 with 1 is the first skill at level 1.
    beast.codes = {0, 0, 0, 11010, 11011, 11012, 11013};
    beast.values = {10, 0, 0, 1, 2, 3, 4};
    struct Case {
        int level;
        std::vector<std::string> shown;
        std::vector<std::string> hidden;
    };
    // Level 29 shows a hint in place of skills, 30 brings the first one, and 90 shows all four
    // with the progress row gone. A stored 95 is displayed as 90, so the cap applies to the shown
    // number and not just to the skills.
    const Case cases[] = {
        {29, {"Cấp: 29", "Cấp 30 [Thần mã] mới triệu hồi đồng hành"}, {"Nhất Kiếm [cấp 1]"}},
        {30, {"Cấp: 30", "Triệu hồi Kiếm Khách", "Kỹ năng Thần thú", "Nhất Kiếm [cấp 1]"}, {"Kiếm Khí [cấp 2]"}},
        {90, {"Cấp: 90", "đã đạt tối đa", "Nhất Kiếm [cấp 1]", "Kiếm Khí [cấp 2]", "Kiếm Tâm [cấp 3]",
              "Vạn Kiếm Quy Tông [cấp 4]"},
         {"Tiến độ: 0%"}},
        {95, {"Cấp: 90", "đã đạt tối đa", "Vạn Kiếm Quy Tông [cấp 4]"}, {"Cấp: 95"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        beast.codes[0] = c.level;
        const std::vector<ShownRow> rows = bagRows(beast);
        for (const std::string& text : c.shown) EXPECT_TRUE(hasRow(rows, text)) << text;
        for (const std::string& text : c.hidden) EXPECT_FALSE(hasRow(rows, text)) << text;
    }
}

TEST_F(ItemKindRowsTest, ABeastSoulActivatesItsFixedLinesByRebirthsAndStopsAtABrokenRebirthCount) {
    ItemSpec soul;
    soul.id = 525;  // type 45
    // Codes and values pair up by slot. 185 with 6 is the fixed attack line that needs no rebirth,
    // 158 with 10 is unlocked by the first rebirth and 176 with 4 by the third, so two rebirths
    // light one and leave the other dim.
    soul.codes = {1, 11010, 158, 176, 0, 185, 0};
    soul.values = {0, 5, 10, 4, 0, 6, 0};
    setStat(game::CharacterWrite::Rebirths, 2);
    const std::vector<ShownRow> rows = rowsFrom(bagRows(soul), "Thuộc tính cố định", 7);
    const std::vector<ShownRow> expected{
        {"Thuộc tính cố định", engine::Color3B{49, 150, 245}},
        {"Công kích: 6 điểm", kYellow},
        {"", kWhite},
        {"Trùng sinh 1 để kích hoạt", engine::Color3B{49, 150, 245}},
        {"Sinh lực tối đa: +10 điểm", kYellow},  // 2 rebirths reach 1
        {"Trùng sinh 3 để kích hoạt", engine::Color3B{49, 150, 245}},
        {"Tỉ lệ chí mạng: +4%", engine::Color3B{112, 112, 85}},
    };
    EXPECT_EQ(rows, expected);

    // Written straight to the cell and not through setStat, so the guard still describes the old
    // count. The fixed line, built before the count is needed, stays in the list; the rebirth
    // lines and the final sizing are not reached.
    character().rs.set(character().rs.get() + 5);  // the cell no longer matches its guard
    game::ItemView* stopped = show(make(soul), &player().bag);
    ASSERT_NE(stopped, nullptr);
    const std::vector<ShownRow> partial = rowsOf(stopped);
    ASSERT_FALSE(partial.empty());
    EXPECT_EQ(partial.back().text, "Công kích: 6 điểm") << "building stops at the check";
    EXPECT_EQ(stopped->getContentSize(), engine::Size(0, 0)) << "neither sized nor framed";
}

TEST_F(ItemKindRowsTest, AHeroCardAtFiftyIsAtItsMaximumAndCanBeHatched) {
    ItemSpec card;
    card.id = 672;  // type 305
    card.codes[0] = 50;
    const std::vector<ShownRow> rows = bagRows(card);
    const std::vector<ShownRow> expected{{"Cấp: 50", kWhite},
                                         {"đã đạt tối đa", kWhite},
                                         {"", kWhite},
                                         {"Có thể triệu hồi tướng trong lò luyện triệu hồi", kGreen}};
    EXPECT_EQ(rowsFrom(rows, "Cấp: 50", 4), expected);
    // Level 12 is below the 30 needed for summoning, so the row names the requirement where the
    // level 50 card says that it can be summoned.
    card.codes[0] = 12;
    EXPECT_TRUE(hasRow(bagRows(card), "Cấp 30 có thể triệu hồi tướng"));
}

TEST_F(ItemKindRowsTest, ABoxNamesThePackedItemAndAPlainBoxPromisesARandomOne) {
    ItemSpec sword;
    sword.id = 1;
    sword.mark = 7;
    game::ItemObject* packed = make(sword);
    // The guard is computed from the same 7 that is passed to addHop and set as the sword's mark.
    // The box's popup can then name the packed sword in the row after its heading.
    game::ItemObject* box = game::ItemPacking(player()).addHop(packed, 7, game::addHopGuard(7, 1));
    ASSERT_NE(box, nullptr);
    const std::vector<ShownRow> rows = rowsOf(show(box, &player().bag));
    EXPECT_FALSE(rowsFrom(rows, "Mở khóa Nhận thưởng:", 2).empty());
    EXPECT_EQ(rowsFrom(rows, "Mở khóa Nhận thưởng:", 2)[1].text, "Kiếm gỗ");
    EXPECT_FALSE(hasRow(rows, "Mở nhận ngẫu nhiên đồ phổ hoặc nguyên liệu"));

    game::ItemObject* plain = giveItem(632);
    const std::vector<ShownRow> plainRows = rowsOf(show(plain, &player().bag));
    EXPECT_EQ(rowsFrom(plainRows, "Mở nhận", 1),
              (std::vector<ShownRow>{{"Mở nhận ngẫu nhiên đồ phổ hoặc nguyên liệu", kRed}}));
    box->d.set(box->d.get() + 10);  // no longer a whole quotient
    // The check words are renewed after d is altered, so the box is still a valid item and what
    // fails is the unpacking of d. The popup then falls back to the text of a plain box.
    game::storeCheckWords(*box);
    EXPECT_TRUE(hasRow(rowsOf(show(box, &player().bag)), "Mở nhận ngẫu nhiên đồ phổ hoặc nguyên liệu"));
}

TEST_F(ItemKindRowsTest, ARecipeCountsIngredientsInTheForgeOnly) {
    // Two ingredients are placed in state 3, the forge, and a third is left in the bag below. A
    // count of 3 in the result would mean that the bag was included.
    for (int n = 0; n < 2; ++n) {
        ItemSpec bag;
        bag.id = 703;
        bag.state = 3;
        make(bag);
    }
    ItemSpec loose;
    loose.id = 703;
    make(loose);  // in the bag: not counted
    ItemSpec recipe;
    recipe.id = 851;
    // Slots 1 to 3 ask for three of 703, one of 800 and two of 703 again. With two in the forge
    // this gives 2/3, 0/1 and 2/2, so each slot is measured against its own need without using up
    // the shared stock.
    recipe.codes = {0, 703, 800, 703, 0, 0, 0};
    recipe.values = {0, 3, 1, 2, 0, 0, 0};
    const std::vector<ShownRow> rows = rowsOf(show(make(recipe), &worn_));
    const std::vector<ShownRow> labels = rowsFrom(rows, "2/3", 1);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "2/3 0/1 2/2");
    // A flattened row carries a single colour, but here each label has its own. The row is
    // therefore found again among the popup's nodes by its 2/3 label and its colours are read one
    // by one.
    const game::AppObject* row = nullptr;
    for (const game::AppObject* candidate : show(make(recipe), &worn_)->rowList()->getRows())
        for (const engine::Node* child : candidate->getChildren())
            if (const auto* label = dynamic_cast<const engine::Label*>(child); label && label->getString() == "2/3")
                row = candidate;
    ASSERT_NE(row, nullptr);
    std::vector<engine::Color3B> colours;
    for (const engine::Node* child : row->getChildren())
        if (const auto* label = dynamic_cast<const engine::Label*>(child)) colours.push_back(label->getColor());
    EXPECT_EQ(colours, (std::vector<engine::Color3B>{kRed, kRed, kGreen}));
}

TEST_F(ItemKindRowsTest, TheWeeklyTicketReadsTheWeekDigitAndTheScore) {
    struct Case {
        int week;
        std::vector<std::string> shown;
    };
    // The last digit is the week and the digits before it the month: 125 is week 5 of month 12,
    // and 113 is week 3 of month 11. A last digit of 0, as in 120, means that no event is open,
    // though the score is still shown.
    const Case cases[] = {
        {120, {"Tạm thời chưa mở sự kiện tuần", "Điểm tróc yêu: 44"}},
        {125, {"Sự kiện tuần 5 tháng 12", "(Kết thúc ngẫu nhiên trong ngày 0 tháng 12)", "Điểm tróc yêu: 44"}},
        {113, {"Sự kiện tuần 3 tháng 11", "(Kết thúc ngẫu nhiên trong ngày 21 tháng 11)", "(Từ 00h:00:00 đến 23h:59:59)"}},
    };
    setStat(game::CharacterWrite::RacePoints, 44);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.week);
        setStat(game::CharacterWrite::RaceWeek, c.week);
        ItemSpec ticket;
        ticket.id = 665;
        const std::vector<ShownRow> rows = bagRows(ticket);
        for (const std::string& text : c.shown) EXPECT_TRUE(hasRow(rows, text)) << text;
    }
}

TEST_F(ItemKindRowsTest, TheGoldenKeyNamesTheFirstSlotForValuesZeroAndOne) {
    // Values 0 and 1 both lead to the weapon slot, so an unset value reads like the first slot.
    // Value 2 moves on to the next name, the left ring.
    for (const int value : {0, 1}) {
        SCOPED_TRACE(value);
        ItemSpec key;
        key.id = 928;
        key.codes[0] = 1;
        key.values[0] = value;
        EXPECT_TRUE(hasRow(bagRows(key), "trang bị: Vũ khí"));
    }
    ItemSpec key;
    key.id = 928;
    key.codes[0] = 1;
    key.values[0] = 2;
    EXPECT_TRUE(hasRow(bagRows(key), "trang bị: Nhẫn trái"));
}

TEST_F(ItemKindRowsTest, AGoalWithFourTierTenPiecesTurnsItsTipGreenButNotItsLineBeforeTheWholeGoal) {
    for (const int id : {239, 240, 241, 242}) {
        ItemSpec piece;
        piece.id = id;
        piece.tier = 10;
        piece.state = 1;
        // The four pieces go to cells 9 to 12 in state 1, each at tier 10, which is exactly what
        // the second goal's tip asks for.
        piece.cell = id - 230;
        make(piece);
    }
    ItemSpec goal;
    goal.id = 519;  // type 39
    goal.tier = 2;
    goal.codes = {185, 0, 0, 0, 158, 0, 0};
    goal.values = {1500, 0, 0, 0, 9, 0, 0};
    // The lambda reads goal by reference and builds a new item each time, so changing values[0]
    // afterwards is enough to test another total.
    const auto pairing = [&] { return rowsFrom(rowsOf(show(make(goal), &worn_)), "Công kích 1000 điểm", 7); };
    // A total of 1500 passes the 1000 mark but the named sword is missing, and it falls short of
    // 2000 although the four pieces are there. Each goal is half met, so both bonus lines stay dim
    // while the met halves are green.
    const std::vector<ShownRow> expected{
        {"Công kích 1000 điểm", kGreen},
        {"(Cần Hiên Viên kiếm)", kGoldDim},
        {"Công kích: 20 điểm", kBlueDim},
        {"", kWhite},
        {"Công kích 2000 điểm", kGoldDim},
        {"(Cần 4 món cấp 10)", kGreen},
        {"Sát thương chí mạng: +2%", kBlueDim},
    };
    EXPECT_EQ(pairing(), expected);
    // Raising the total to 2000 completes the second goal, as its pieces are already in place. Its
    // bonus, the last of the seven rows, then changes to the bright colour.
    goal.values[0] = 2000;
    EXPECT_EQ(pairing()[6], (ShownRow{"Sát thương chí mạng: +2%", engine::Color3B{0, 120, 255}}));
}

}  // namespace
