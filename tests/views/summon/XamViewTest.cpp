/*
 * Tests a lottery popup: sticks with six digits go into boxes, a draw fixes six lucky digits one
 * after another, and matching digits add up to a score. With a score above zero the same button
 * then claims a prize of honour; without one the round is over at once. The fixture writes sticks,
 * places them and scripts the random numbers, so that drawWith() reaches known digits. Placed
 * sticks stay in the player's bag list but give up their grid cell, and the tests follow that
 * state through dropping, refusing, drawing and removing the popup.
 */
#include "views/summon/XamView.h"

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "core/Checksums.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "items/BagGrid.h"
#include "support/GuardedRecords.h"
#include "support/LeftEdge.h"
#include "support/ScoreStackCards.h"
#include "views/summon/LuckyDrawFixture.h"

namespace {

using Digits = std::array<int, 6>;

// Sticks placed through stick() must exist before open() so that the popup finds them; drawWith()
// then needs an open popup with at least one stick in a box.
class XamViewTest : public summontest::LuckyDrawFixture<game::XamView> {
protected:
    void SetUp() override {
        LuckyDrawFixture::SetUp();
        player().l.set(1);
    }
    /// A fortune stick with these digits and weight, placed in `box` (or in the bag for -1).
    game::ItemObject* stick(const Digits& digits, int weight, int box = -1) {
        game::ItemObject* made = giveItem(game::XamView::kStick);
        // Digits go into fields 11 to 16, each with its own line term taken out before the write
        // and put back after it. The weight in field 31 is written within the first pass, while
        // term 0 is out.
        for (int k = 0; k < 6; ++k) {
            game::takeOutItemLineTerm(*made, k);
            testsupport::writeItem(*made, &character(), 11 + k, digits[static_cast<std::size_t>(k)]);
            if (k == 0) testsupport::writeItem(*made, &character(), 31, weight);
            game::putBackItemLineTerm(*made, k);
        }
        game::storeCheckWords(*made);
        if (box >= 0) {
            // Placing frees the grid cell before e and f are overwritten. Unlike a card in a
            // summon slot, the stick is not removed from the bag list.
            game::BagGrid(player()).updateBox(made, false);
            made->e.set(game::XamView::kPlacedState);
            made->f.set(box);
        }
        return made;
    }
    game::XamView* open() {
        show();
        view_->openEvent(1);
        city_->calls.clear();
        return view_;
    }
    /// Draws with the lucky digits `lucky`: every stage lasts 50 ticks, so each digit ends
    /// where it started; then the claim draws `claimX`.
    void drawWith(const Digits& lucky, double claimX) {
        // The numbers must be queued in the order the popup draws them: six starting digits, seven
        // zeros for the stages, then the claim.
        std::deque<int> raws;
        // Aims at the middle of a digit's tenth: digit 3 becomes 0.35, so rounding cannot push it
        // to a neighbour.
        for (const int d : lucky) raws.push_back(testsupport::rawFor((d + 0.5) / 10.0));
        for (int stage = 0; stage <= 6; ++stage) raws.push_back(0);
        raws.push_back(testsupport::rawFor(claimX));
        engine::Random::script(raws);
        ASSERT_TRUE(view_->drawButton()->isEnabled());
        view_->drawButton()->activate();
        ASSERT_TRUE(view_->isStarted());
        // Six digits at 50 ticks each make 300 ticks; stopping earlier would leave fixedCount()
        // below 6.
        for (int tick = 0; tick < 6 * 50; ++tick) view_->updateSecond(0.05f);
        ASSERT_EQ(view_->fixedCount(), 6);
        for (int p = 0; p < 6; ++p) ASSERT_EQ(view_->luckyDigit(p), lucky[static_cast<std::size_t>(p)]);
    }
    std::string hitLine() const {
        return dynamic_cast<engine::Label*>(view_->getChildByTag(game::XamView::kHitLineTag))->getString();
    }
};

TEST_F(XamViewTest, TheHitLineAndTheTextLinesStartAtTheirLeftEdges) {
    open();
    const engine::Node* hit = view_->getChildByTag(game::XamView::kHitLineTag);
    ASSERT_NE(hit, nullptr);
    EXPECT_FLOAT_EQ(testsupport::leftEdgeOf(*hit), 30.0f);
    // The fixed lines start at x 20.
    for (const char* text : {"Số thưởng:", "Đặt xăm (Tối đa 5 lá):", "-Quay thưởng xăm sẽ mất", "-Đang quay thoát sẽ mất"}) {
        SCOPED_TRACE(text);
        // Stays null when no label carries the text, so a changed wording fails as a missing line
        // and not as a wrong position.
        const engine::Label* line = nullptr;
        for (const engine::Node* child : view_->getChildren())
            if (const auto* label = dynamic_cast<const engine::Label*>(child); label && label->getString() == text) line = label;
        ASSERT_NE(line, nullptr);
        EXPECT_FLOAT_EQ(testsupport::leftEdgeOf(*line), 20.0f);
    }
}

TEST_F(XamViewTest, MatchingDigitsScoreAndTheClaimGivesHonour) {
    const Digits lucky{3, 1, 4, 1, 5, 9};
    struct Case {
        const char* what;
        int sticks;
        int weight;
        int score;
        const char* hit;
        int honour;
    };
    // One stick of weight 1 with all six digits right scores 42. Five sticks of weight 5 score
    // 630, yet the hit line shows 80%, so the score cannot be read as the percentage.
    const Case cases[] = {
        {"one weight-1 stick matching everywhere", 1, 1, 42, "42", 9},
        {"five weight-5 sticks matching everywhere", 5, 5, 630, "80", 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The popup has to go before the bag is emptied, because on leaving it still works on the
        // sticks placed in it.
        if (view_) view_->removeFromParentAndCleanup(true);  // it puts its sticks back as it goes
        view_ = nullptr;
        player().bag.clear();
        player().bagGrid.reset();
        for (int k = 0; k < c.sticks; ++k) stick(lucky, c.weight, k);
        open();
        const int before = stat(34);
        // The sticks are spent by the draw itself, so they are already gone before the prize is
        // claimed.
        drawWith(lucky, 0.5);
        EXPECT_EQ(view_->score(), c.score);
        EXPECT_EQ(countInBag(game::XamView::kStick), 0) << "the sticks are used up by the draw";
        EXPECT_TRUE(view_->isFinished());
        EXPECT_EQ(hitLine(), text(52) + ": " + c.hit + "%");
        // After a finished draw the same button makes the claim. It pays the honour, reports to
        // the city for saving, and puts the digits back to 0 for the next round.
        view_->drawButton()->activate();
        EXPECT_EQ(stat(34), before + c.honour) << "leader honour below x = 0.7";
        EXPECT_EQ(toast(), text(60) + " " + std::to_string(c.honour) + " " + text(353));
        EXPECT_TRUE(checkWordsHold());
        ASSERT_FALSE(city_->calls.empty());
        EXPECT_EQ(city_->calls.back(), "report 28 0 0") << "saved after the claim";
        EXPECT_FALSE(view_->isStarted());
        EXPECT_EQ(view_->luckyDigit(0), 0);
    }
}

TEST_F(XamViewTest, ADrawWithoutAHitAsksForNoClaim) {
    // A stick of zeros against the digits 1 to 6 cannot match at any position, so the score stays
    // 0 whatever the weight.
    stick({0, 0, 0, 0, 0, 0}, 3, 2);
    open();
    drawWith({1, 2, 3, 4, 5, 6}, 0.5);
    EXPECT_EQ(view_->score(), 0);
    // The round ends without a second press, and the button is off because the draw used the only
    // stick.
    EXPECT_FALSE(view_->isStarted());
    EXPECT_FALSE(view_->drawButton()->isEnabled());
    EXPECT_EQ(countInBag(game::XamView::kStick), 0);
}

TEST_F(XamViewTest, BoxesTakeSticksOnlyAndOneStickEach) {
    game::ItemObject* first = stick({1, 1, 1, 1, 1, 1}, 1);
    open();
    EXPECT_FALSE(view_->drawButton()->isEnabled()) << "no stick placed";
    const auto taken = player().bagGrid.count();
    ASSERT_TRUE(view_->setTouchEnd(nullptr, first, {55.0f, 135.0f}));
    EXPECT_EQ(player().bagGrid.count(), taken - 1);
    EXPECT_EQ(first->f.get(), 0);
    first->e.set(game::XamView::kPlacedState);  // what the city does on acceptance
    // Accepting the stick happens outside the popup, so the button stays as it was until
    // updateCheck() looks at the boxes again.
    view_->updateCheck();
    EXPECT_TRUE(view_->drawButton()->isEnabled());

    game::ItemObject* second = stick({2, 2, 2, 2, 2, 2}, 1);
    EXPECT_FALSE(view_->setTouchEnd(nullptr, second, {55.0f, 135.0f})) << "a taken box refuses";
    game::ItemObject* potion = giveItem(609);
    clearToast();
    EXPECT_FALSE(view_->setTouchEnd(nullptr, potion, {85.0f, 135.0f}));
    EXPECT_EQ(toast(), text(287));
    // Picking the stick up releases its box for the time of the drag. When the drop at x 425 is
    // refused, the box must be taken again, which the last drop of the second stick proves.
    view_->updateItemTouchBegin(first);
    EXPECT_FALSE(view_->setTouchEnd(nullptr, first, {425.0f, 135.0f})) << "on the line nothing moves";
    EXPECT_EQ(first->f.get(), 0);
    EXPECT_FALSE(view_->setTouchEnd(nullptr, second, {55.0f, 135.0f})) << "the refused stick took its box back";
}

TEST_F(XamViewTest, PlacedSticksGoBackToTheBagWhenThePopupGoes) {
    game::ItemObject* placed = stick({1, 2, 3, 4, 5, 6}, 2, 1);
    open();
    const auto taken = player().bagGrid.count();
    // Closing merely reports to the city. The sticks return to the bag when the popup is removed,
    // so any way of removing it gives them back.
    view_->menuCloseCallback();
    EXPECT_EQ(city_->calls, (std::vector<std::string>{"report 10000 0 0", "report 2040 0 0"}));
    view_->removeFromParentAndCleanup(true);
    view_ = nullptr;
    EXPECT_EQ(placed->e.get(), 0);
    // One more taken cell shows that the stick got a place in the grid again, not just its bag
    // state.
    EXPECT_EQ(player().bagGrid.count(), taken + 1);
}

TEST_F(XamViewTest, TouchesFindTheBoxesAtEitherPopupScale) {
    for (const float scale : {1.0f, 0.8f}) {
        SCOPED_TRACE(scale);
        if (view_) view_->removeFromParentAndCleanup(true);
        view_ = nullptr;
        player().bag.clear();
        player().bagGrid.reset();
        game::ItemObject* item = stick({4, 4, 4, 4, 4, 4}, 1);
        open();
        view_->setScaleY(scale);  // the city scales the popup vertically
        // The popup shrinks around y 240, so at scale 0.8 a box at 135 shows at 240 - 105 x 0.8 =
        // 156. Touches must be converted the same way.
        const float y = 240.0f + (135.0f - 240.0f) * scale;
        ASSERT_TRUE(view_->setTouchEnd(nullptr, item, {145.0f, y}));
        EXPECT_EQ(item->f.get(), 3);
        // Picking up looks for sticks in the placed state, which the drop alone does not set.
        item->e.set(game::XamView::kPlacedState);
        EXPECT_NE(view_->setTouchBegin({145.0f, y}), nullptr) << "the placed stick is picked up where it shows";
        EXPECT_EQ(view_->setTouchBegin({145.0f, y + 40.0f}), nullptr);
    }
}

}  // namespace
