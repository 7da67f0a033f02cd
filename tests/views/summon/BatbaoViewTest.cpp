/*
 * Checks the lucky wheel's tables and then the view that spins over them. A test puts point stacks
 * in the bag, shows the view, scripts the random draws and ticks the spin to its end, so that the
 * landing cell is known beforehand. Landings raise a level that the claim turns into an item,
 * while chest cells give an item at once or end the turn. The draws must be scripted before the
 * callback that uses them, and stacks added before show.
 */
#include "views/summon/BatbaoView.h"

#include <deque>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Random.h"
#include "support/ScoreStackCards.h"
#include "views/summon/LuckyDrawFixture.h"
#include "views/summon/LuckyTables.h"

namespace {

using game::LuckyTables;

/// Highlight steps of a spin of `ticks` ticks: one cell a tick until 60 % of the ticks
/// remain, then each step waits one tick longer than the one before, up to 30.
int stepsOf(int ticks) {
    // For 210 ticks the mark is 126: the 84 ticks above it move one cell each.
    const int slow = static_cast<int>(static_cast<float>(ticks) * 0.6f);
    int steps = 0, waited = 0, perStep = 1;
    for (int b = ticks; b > 1; --b) {
        if (++waited < perStep) continue;
        waited = 0;
        // The wait grows only after a step is due, so the step at the mark still takes one tick
        // and the next takes two. Ticks left over at the end that do not fill a wait move nothing.
        if (perStep < 30 && b <= slow) ++perStep;
        ++steps;
    }
    return steps;
}

TEST(LuckyWheelTables, EachFlagKindHasFiveCellsWorthEightAndTwoChests) {
    // Indexed by kind: 0 is a chest, 1 to 4 are the flags. Two chests and four times five flags
    // make 22 cells.
    int cells[5] = {}, worth[5] = {};
    for (const LuckyTables::Cell& cell : LuckyTables::ring()) {
        ++cells[cell.kind];
        worth[cell.kind] += cell.value;
    }
    EXPECT_EQ(cells[0], 2);
    for (int kind = 1; kind <= 4; ++kind) {
        EXPECT_EQ(cells[kind], 5) << kind;
        EXPECT_EQ(worth[kind], 8) << kind;
    }
    EXPECT_EQ(LuckyTables::ring()[3].kind, 0);
    EXPECT_EQ(LuckyTables::ring()[14].kind, 0);
    // The ring runs clockwise from the top left in steps of 65 points: six along the top, five
    // down, six back and four up to index 21, one step below index 0.
    const struct {
        int index;
        float x, y;
    } corners[] = {{0, 55, 380}, {6, 445, 380}, {11, 445, 55}, {17, 55, 55}, {21, 55, 315}};
    for (const auto& c : corners) {
        EXPECT_EQ(LuckyTables::cellPosition(c.index).x, c.x) << c.index;
        EXPECT_EQ(LuckyTables::cellPosition(c.index).y, c.y) << c.index;
    }
}

TEST(LuckyWheelTables, ClaimsPickByLevelAndTheTailNeverReaches708) {
    const float one = 1.0f, seventh = 0.142f;
    // Pairs such as 0.299 and 0.3 show that a bound belongs to the upper range. Level 6 is the
    // top, so level 7 yields 0, no item. A draw of exactly 1 is included: 7 * 1 + 701 would be
    // 708, and the result is 701 instead.
    const struct {
        int level;
        float x;
        int item;
    } cases[] = {
        {1, 0.0f, 609},  {1, 0.299f, 609}, {1, 0.3f, 610},   {1, 0.6f, 664},  {1, one, 664},
        {2, 0.59f, 664}, {2, 0.6f, 705},   {2, 0.99f, 707},  {2, one, 701},   {3, 0.45f, 907},
        {3, 0.5f, 704},  {3, one, 701},    {4, 0.25f, 908},  {4, 0.5f, 704},  {4, 0.6f, 632},
        {5, seventh, 701}, {5, 0.29f, 703}, {5, 0.3f, 632},  {5, 0.6f, 851},  {6, 0.32f, 650},
        {6, 0.62f, 651}, {6, 0.7f, 929},   {6, 0.8f, 928},   {6, 0.95f, 851}, {7, 0.5f, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(LuckyTables::claimItem(c.level, c.x), c.item) << c.level << " " << c.x;
    const struct {
        float x;
        int item;
    } chest[] = {{0.04f, 609}, {0.07f, 610}, {0.15f, 650}, {0.3f, 664}, {0.45f, 651},
                 {0.6f, 907},  {0.75f, 706}, {0.89f, 707}, {one, 632}};
    for (const auto& c : chest) EXPECT_EQ(LuckyTables::chestItem(c.x), c.item) << c.x;
    EXPECT_EQ(LuckyTables::tailItem(std::nextafter(1.0f, 0.0f)), 701) << "7x + 701 rounds to 708";
    // The lowest draws give 210 ticks, the base that spinTo counts from; the highest give 540.
    EXPECT_EQ(LuckyTables::spinTicks(0.0f, 0.0f, 900), 210);
    EXPECT_EQ(LuckyTables::spinTicks(one, one, 3), 540);
}

class BatbaoViewTest : public summontest::LuckyDrawFixture<game::BatbaoView> {
protected:
    game::ItemObject* stack(int amount) { return LuckyDrawFixture::stack(amount, 36); }
    engine::Label* line(int tag) const { return dynamic_cast<engine::Label*>(view_->getChildByTag(tag)); }
    // The tag must belong to a label that is present, as the result of line is used unchecked.
    bool isRed(int tag) const {
        const engine::Color3B c = line(tag)->getColor();
        return c.r == 255 && c.g == 0 && c.b == 0;
    }
    /// Spins so that the highlight comes to rest on ring index `target`, ticking to the landing.
    void spinTo(int target, std::deque<int> after = {}) {
        // Tries spins from the shortest upward until the steps end on the target. From index 0,
        // 210 ticks make 99 steps, and 99 % 22 = 11, so target 11 needs no longer spin.
        int ticks = 210;
        while ((view_->highlight() + stepsOf(ticks)) % LuckyTables::kCells != target) ++ticks;
        // The first draw adds 0 to 299 ticks and the second is fixed at 0, so 509 is the longest
        // spin available here.
        ASSERT_LT(ticks, 510) << "no spin of one draw reaches " << target;
        // The half aims at the middle of the draw's band: for 220 ticks 10.5 / 300 = 0.035, which
        // times 300 gives 10.5 and cuts to 10, clear of rounding at either edge.
        std::deque<int> raws{testsupport::rawFor((ticks - 210 + 0.5) / 300.0), 0};
        // Further draws are queued behind the two of the spin, for what the landing itself picks,
        // such as a chest's item.
        raws.insert(raws.end(), after.begin(), after.end());
        engine::Random::script(raws);
        view_->menuOpenCallback();
        ASSERT_EQ(view_->ticksLeft(), ticks);
        // Exactly as many updates as ticks, so the last one carries out the landing.
        for (int n = 0; n < ticks; ++n) view_->updateSecond(0.05f);
        ASSERT_EQ(view_->highlight(), target);
    }
    int countOf(int id) const { return countInBag(id); }
};

TEST_F(BatbaoViewTest, TheSpinNeedsTwentyPointsTakenInBagOrder) {
    stack(12);
    stack(7);
    show();
    EXPECT_FALSE(view_->spinButton()->isEnabled());
    EXPECT_TRUE(isRed(71));
    EXPECT_NE(line(71)->getString().find(": 19 "), std::string::npos) << line(71)->getString();
    view_->menuOpenCallback();
    EXPECT_FALSE(view_->isSpinning()) << "a payment the stacks cannot cover takes nothing";
    EXPECT_EQ(countOf(666), 2);

    game::ItemObject* third = stack(5);
    show();
    EXPECT_TRUE(view_->spinButton()->isEnabled());
    EXPECT_FALSE(isRed(71));
    const auto taken = player().bagGrid.count();
    // Index 11 is a flag cell; a chest would add an item and upset the bag count below. The
    // payment of 20 takes 12, then 7, then 1 of the last 5, leaving 4.
    spinTo(11);
    ASSERT_EQ(player().bag.size(), 1u) << "the first two stacks emptied and left the bag";
    EXPECT_EQ(player().bag.front(), third);
    EXPECT_EQ(testsupport::scoreAmount(third, character()), 4);
    // Each emptied stack gives its one grid cell back.
    EXPECT_EQ(player().bagGrid.count(), taken - 2);
    EXPECT_TRUE(isRed(71));
}

TEST_F(BatbaoViewTest, LandingsOfTheChosenKindClimbToTheTop) {
    stack(20);
    show();
    // Ring index 1 is cell 2 (kind 4, worth 3), index 11 is cell 12 (kind 4, worth 2).
    const int expected[] = {3, 5, 6};
    const int targets[] = {1, 11, 11};
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        spinTo(targets[n]);
        EXPECT_EQ(view_->level(), expected[n]);
        EXPECT_EQ(view_->chosenKind(), 4);
        EXPECT_TRUE(view_->claimButton()->isEnabled());
        EXPECT_EQ(line(73)->getString(), text(131) + " " + text(16) + " " + std::to_string(expected[n]));
        // The marker drops 25 points a level: 270 at level 3, 195 at level 6.
        EXPECT_EQ(view_->getChildByTag(72)->getPositionY(), 345.0f - 25.0f * static_cast<float>(expected[n]));
    }
    EXPECT_TRUE(view_->isAtTop());
    EXPECT_FALSE(view_->spinButton()->isEnabled());
    view_->menuOpenCallback();
    EXPECT_FALSE(view_->isSpinning()) << "at the top only the claim acts";

    // At level 6 a draw of 0.8 claims item 928, as in the table test.
    engine::Random::script({testsupport::rawFor(0.8)});
    view_->menuGet2Callback();
    ASSERT_EQ(countOf(928), 1);
    for (game::ItemObject* item : player().bag) {
        if (item->a.get() != 928) continue;
        EXPECT_EQ(item->m.get(), 2) << "wheel gifts are stamped with source 2";
    }
    EXPECT_EQ(view_->level(), 0);
    EXPECT_EQ(view_->getChildByTag(72), nullptr);
    EXPECT_FALSE(view_->claimButton()->isEnabled());
    EXPECT_EQ(line(73)->getString(), text(61) + " [" + player().itemDefs.objectForKey(928)->name.str() + "]");
}

TEST_F(BatbaoViewTest, ChestCellsGiveAnItemFirstAndFailALaterLanding) {
    for (const int chest : {3, 14}) {
        SCOPED_TRACE(chest);
        // Bag and grid are emptied together, or the grid would still mark cells of items that are
        // gone.
        player().bag.clear();
        player().bagGrid.reset();
        // Enough for two turns: the chest landing ends the first, the flag cell starts the second,
        // and the spin after it is free.
        stack(40);
        show();
        clearToast();
        // The extra draw of 0.3 picks 664 from the chest table.
        spinTo(chest, {testsupport::rawFor(0.3)});
        EXPECT_EQ(countOf(664), 1);
        EXPECT_EQ(toast(), text(61) + " [" + player().itemDefs.objectForKey(664)->name.str() + "]");
        EXPECT_EQ(line(73)->getString(), "Quay vào bảo rương nhận bảo vật bất ngờ trong hòm đồ");
        EXPECT_EQ(view_->level(), 0);

        spinTo(chest == 3 ? 2 : 13);  // a flag cell starts the next paid turn
        ASSERT_GT(view_->level(), 0);
        spinTo(chest);
        EXPECT_EQ(view_->level(), 0);
        // The count is still the one from the first landing, so the level is lost without a gift.
        EXPECT_EQ(countOf(664), 1) << "a later chest landing gives nothing";
        EXPECT_EQ(toast(), "Vòng quay thất bại. Hãy thử vận may thêm lần nữa");
        EXPECT_FALSE(view_->spinButton()->isEnabled()) << "no points left for another turn";
    }
}

TEST_F(BatbaoViewTest, TheHighlightMovesEveryTickThenSlowsFromSixtyPercent) {
    EXPECT_EQ(stepsOf(210), 99) << "84 ticks at full speed, one at the mark, then steps of 2 to 15 ticks";
    stack(20);
    show();
    // The 99 steps from index 0 go round the 22 cells four times and 11 further.
    spinTo(99 % LuckyTables::kCells);
    EXPECT_EQ(view_->ticksLeft(), 0);
}

TEST_F(BatbaoViewTest, CloseReportsTheCloseProtocol) {
    show();
    view_->menuCloseCallback();
    // The whole list is compared, so the order counts and any further call would fail.
    EXPECT_EQ(city_->calls, (std::vector<std::string>{"report 10000 0 0", "report 2032 0 0"}));
    // With the menu disabled, a second tap cannot report the closing again.
    EXPECT_FALSE(dynamic_cast<engine::Menu*>(view_->getChildByTag(222))->isEnabled());
}

}  // namespace
