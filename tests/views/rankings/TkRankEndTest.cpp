// The result screen as the battle opens it: the outcome's checks, the hero cards with
// their marks, the reward cards, the buttons and their order, the pop-in, and what each
// press reports to the host.
#include "views/rankings/TkRankEnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ControlObject.h"
#include "core/FieldCodes.h"
#include "core/PopupWidgets.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "views/rankings/EndOfBattleFixture.h"

namespace {

using game::ControlObject;
using game::TkRankEnd;

// Opens the result screen on a recording host and reads the outcome back from the node tree, the
// character's counters and the host's call list. open() replaces the view, and the helpers then
// query that view, so cards or buttons kept from an earlier open() must not be used after the next
// one. Cards and buttons share the single list getCards(): cards() picks ControlObjects by the
// kind in value3, buttons() takes the remaining sprite items. Item counts and silver amounts vary
// between runs, so tests check bounds or derive expectations from the cards themselves.
class TkRankEndTest : public rankingstest::EndOfBattleFixture {
protected:
    void SetUp() override {
        EndOfBattleFixture::SetUp();
        // Serials become 41 to 43, which the victory test reads back from value1. Level 20 equals
        // the default start levels of open(), so a test that wants level-up marks must pass lower
        // ones.
        for (int slot = 1; slot <= 3; ++slot) giveHero({.type = slot, .serial = 40 + slot, .slot = slot, .level = 20});
    }
    TkRankEnd* open(int map, int resultValue, std::vector<int> startLevels = {20, 20, 20, 20, 20}) {
        if (view_) view_->removeFromParentAndCleanup(true);
        view_ = game::PopupView::make<TkRankEnd>(host_, &player());
        host_->addChild(view_, 500, TkRankEnd::kTag);
        // Cleared after the view is attached and before it opens, so the list holds what opening
        // and later presses record. The exact comparisons in the press test therefore also show
        // that opening itself records nothing.
        host_->calls.clear();
        view_->openTkRank(map, resultValue, units_, startLevels);
        return view_;
    }
    // Keeps the order of getCards(), so index 0 is the leftmost card of its kind and positions can
    // be computed from the index.
    std::vector<ControlObject*> cards(unsigned kind) const {
        std::vector<ControlObject*> found;
        for (engine::MenuItem* item : view_->getCards())
            if (auto* card = dynamic_cast<ControlObject*>(item); card && card->value3.get() == kind) found.push_back(card);
        return found;
    }
    // The second cast keeps a card out even where it also passes as a MenuItemSprite.
    std::vector<engine::MenuItemSprite*> buttons() const {
        std::vector<engine::MenuItemSprite*> found;
        for (engine::MenuItem* item : view_->getCards())
            if (auto* button = dynamic_cast<engine::MenuItemSprite*>(item); button && !dynamic_cast<ControlObject*>(item))
                found.push_back(button);
        return found;
    }
    // Looks at direct children only; a frame nested deeper is not found.
    static bool hasChildFrame(const engine::Node& node, const std::string& frame) {
        for (const engine::Node* child : node.getChildren())
            if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child); sprite && sprite->getFrameName() == frame)
                return true;
        return false;
    }
    // Returns the first direct label's text. An empty string can mean either no label or an empty
    // one.
    static std::string labelOf(const engine::Node& node) {
        for (const engine::Node* child : node.getChildren())
            if (const auto* label = dynamic_cast<const engine::Label*>(child)) return label->getString();
        return "";
    }
    bool hasText(const std::string& text) const {
        for (const engine::Node* child : view_->getChildren())
            if (const auto* label = dynamic_cast<const engine::Label*>(child); label && label->getString() == text) return true;
        return false;
    }
    // Null when no child carries the menu tag, which is how the failed-check test recognises a
    // screen without an exit.
    engine::Menu* menu() const { return dynamic_cast<engine::Menu*>(view_->getChildByTag(TkRankEnd::kMenuTag)); }

    // Null until the first open(). The helpers use it without a test, so every case opens the
    // screen before querying.
    TkRankEnd* view_ = nullptr;
};

TEST_F(TkRankEndTest, AVictoryShowsTheBannerTheSquadTheRewardsAndThreeButtons) {
    // Read before opening, because opening a valid result raises the counter by one. The check
    // words must hold again afterwards, so the raise has to be followed by a reseal.
    const int counter = character().cpb.get();
    open(28, victoryValue());
    EXPECT_TRUE(view_->isVictory());
    EXPECT_EQ(character().cpb.get(), counter + 1);
    EXPECT_TRUE(checkWordsHold());

    const std::vector<ControlObject*> heroes = cards(TkRankEnd::kHeroCard);
    ASSERT_EQ(heroes.size(), 3u);
    for (std::size_t k = 0; k < heroes.size(); ++k) {
        EXPECT_EQ(heroes[k]->getTag(), static_cast<int>(k) + 1);
        // Three heroes stand at x 430, 495 and 560.
        EXPECT_EQ(heroes[k]->getPosition(), engine::Vec2(430.0f + 65.0f * static_cast<float>(k), 350.0f));
        EXPECT_EQ(heroes[k]->value1.get(), 41u + k);
        EXPECT_NE(heroes[k]->getChildByTag(TkRankEnd::kBarTag), nullptr);
    }
    const std::vector<ControlObject*> items = cards(TkRankEnd::kItemCard);
    EXPECT_GE(items.size(), 3u);
    EXPECT_LE(items.size(), 5u);
    const std::vector<ControlObject*> silver = cards(TkRankEnd::kSilverCard);
    ASSERT_EQ(silver.size(), 1u);
    EXPECT_TRUE(hasChildFrame(*silver[0], "mvgold.png"));
    // Items are 38 apart and silver takes the next slot: x is 544 after three items and 620 after
    // five.
    EXPECT_EQ(silver[0]->getPosition().x, 430.0f + 38.0f * static_cast<float>(items.size())) << "the slot after the items";
    EXPECT_EQ(labelOf(*silver[0]), TkRankEnd::silverLabel(static_cast<int>(silver[0]->value2.get())));
    EXPECT_TRUE(cards(TkRankEnd::kHonourCard).empty()) << "map 28 grants no honour";

    const std::vector<engine::MenuItemSprite*> shown = buttons();
    ASSERT_EQ(shown.size(), 3u);
    for (const engine::MenuItemSprite* button : shown) EXPECT_EQ(button->getPosition().y, 80.0f);
    ASSERT_NE(menu(), nullptr);
    EXPECT_TRUE(hasText("Phần thưởng:"));
    int figures = 0;
    for (const engine::Node* child : view_->getChildren()) figures += child->getDescription() == "SkeletonAnimation" ? 1 : 0;
    // The figures depend on the loaded data: list 5 must reach index 32, otherwise none is
    // expected.
    EXPECT_EQ(figures, player().skeletons[5].size() > 32 ? 2 : 0) << "the two banner figures";
}

// The tag follows the squad slot, while the position follows the count of cards already shown.
// With slot 2 left out, slot 3 moves up to x 495, and slot 6 lands at 690 as the fifth card yet
// has no mark, because the mark goes by slot and only five start levels exist.
TEST_F(TkRankEndTest, AHeroWithFailedCheckWordsLeavesNoGapAndOnlyTheFirstFiveAreMarked) {
    for (int slot = 4; slot <= 6; ++slot) giveHero({.type = slot, .serial = 40 + slot, .slot = slot, .level = 20});
    // Index 1 is slot 2. The word is changed without a reseal, so this hero alone fails its check.
    player().squad[1]->ck.set(player().squad[1]->ck.get() + 1);
    open(28, victoryValue(), {10, 10, 10, 10, 10});
    const std::vector<ControlObject*> heroes = cards(TkRankEnd::kHeroCard);
    ASSERT_EQ(heroes.size(), 5u);
    const int tags[] = {1, 3, 4, 5, 6};
    for (std::size_t k = 0; k < heroes.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(heroes[k]->getTag(), tags[k]);
        EXPECT_EQ(heroes[k]->getPosition().x, 430.0f + 65.0f * static_cast<float>(k));
        EXPECT_EQ(hasChildFrame(*heroes[k], "mvlvup.png"), tags[k] <= 5);
    }
}

TEST_F(TkRankEndTest, AFullBagGivesOnlyTheHeroCardsTheSilverAndTheButtons) {
    // With every cell taken no item can be placed. Silver needs no cell, so its card stays, and
    // text 197 appears on the screen.
    player().bagGrid.set();
    open(39, victoryValue());
    EXPECT_EQ(cards(TkRankEnd::kHeroCard).size(), 3u);
    EXPECT_TRUE(cards(TkRankEnd::kItemCard).empty());
    EXPECT_EQ(cards(TkRankEnd::kSilverCard).size(), 1u);
    EXPECT_TRUE(cards(TkRankEnd::kHonourCard).empty()) << "no map reward, so no honour";
    EXPECT_EQ(buttons().size(), 3u);
    EXPECT_TRUE(hasText(text(197)));
}

// A defeat still builds cards, unlike a failed check. Amounts vary, so items are bounded on both
// sides and silver only from above.
TEST_F(TkRankEndTest, ADefeatGivesOneOrTwoItemsAFifthOfTheSilverAndNoHonour) {
    open(39, defeatValue());
    EXPECT_FALSE(view_->isVictory());
    const std::size_t items = cards(TkRankEnd::kItemCard).size();
    EXPECT_GE(items, 1u);
    EXPECT_LE(items, 2u);
    const std::vector<ControlObject*> silver = cards(TkRankEnd::kSilverCard);
    ASSERT_EQ(silver.size(), 1u);
    EXPECT_LE(silver[0]->value2.get(), 8000u);
    EXPECT_TRUE(cards(TkRankEnd::kHonourCard).empty());
}

// Map 43 grants honour, so the first opening proves the card exists and the second that a value of
// 1,000,000 alone removes it.
TEST_F(TkRankEndTest, HonourShowsItsCardUnlessItIsAtItsCap) {
    open(43, victoryValue());
    const std::vector<ControlObject*> honour = cards(TkRankEnd::kHonourCard);
    ASSERT_EQ(honour.size(), 1u);
    EXPECT_TRUE(hasChildFrame(*honour[0], "mvvinhdu.png"));
    EXPECT_GE(honour[0]->value2.get(), 1u);
    setStat(game::CharacterWrite::HonourFirst, 1'000'000);
    open(43, victoryValue());
    EXPECT_TRUE(cards(TkRankEnd::kHonourCard).empty());
}

// Each row breaks one condition and leaves the others valid, so a row that builds cards points at
// its own check. The counter must stay as it was, which means the checks run before it is raised.
TEST_F(TkRankEndTest, FailedChecksBuildNothingAndOfferNoExit) {
    struct Case {
        const char* what;
        int map;
        bool tamperCharacter;
        int offset;  ///< added to the victory value
    };
    const Case kCases[] = {
        {"a result of neither form", 28, false, 1},
        {"a map without a record", 41, false, 0},
        {"character check words", 28, true, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const int counter = character().cpb.get();
        const int value = victoryValue() + c.offset;
        if (c.tamperCharacter) character().ck.set(character().ck.get() + 1);
        open(c.map, value);
        EXPECT_TRUE(view_->getCards().empty());
        EXPECT_EQ(menu(), nullptr);
        EXPECT_EQ(character().cpb.get(), counter);
        // Restores the check words so that a tampered character does not carry over into another
        // row.
        resealCharacter();
    }
}

TEST_F(TkRankEndTest, TheBattleCounterWrapsToOne) {
    character().cpb.set(999'999'999);
    // The counter was written directly, so the character is resealed; otherwise a failed check
    // could stop the opening before the wrap is reached.
    resealCharacter();
    open(28, victoryValue());
    EXPECT_EQ(character().cpb.get(), 1);
}

// The limits are 33 and 66: 32 still gives the first order and 65 the second. Text 279 moves from
// first to second to last place, while 26 stays ahead of 284. The value 100 falls into the last
// range instead of running past it.
TEST_F(TkRankEndTest, ButtonsTakeTheirOrderFromR100AndAFractionOfOneTakesTheLast) {
    const std::array<int, 3> first{279, 26, 284};
    const std::array<int, 3> second{26, 279, 284};
    const std::array<int, 3> third{26, 284, 279};
    const struct {
        int r100;
        std::array<int, 3> texts;
    } kCases[] = {{0, first}, {32, first}, {33, second}, {65, second}, {66, third}, {99, third}, {100, third}};
    for (const auto& c : kCases) EXPECT_EQ(TkRankEnd::buttonTexts(c.r100), c.texts) << c.r100;
}

// The division drops the remainder, so 39,999 reads 3v and not 4v, while 9,999 is still written
// out in full.
TEST_F(TkRankEndTest, SilverAboveNineThousandNineHundredNinetyNineIsShownInTenThousands) {
    const struct {
        int amount;
        const char* shown;
    } kCases[] = {{10000, "1v"}, {9999, "9999"}, {39999, "3v"}, {0, "0"}};
    for (const auto& c : kCases) EXPECT_EQ(TkRankEnd::silverLabel(c.amount), c.shown);
}

TEST_F(TkRankEndTest, CardsAndButtonsPopInOneStepAfterAnother) {
    open(28, victoryValue());
    const std::vector<engine::MenuItem*> all(view_->getCards().begin(), view_->getCards().end());
    // The three buttons are the last entries of the list, so m counts the cards and all[m] is the
    // first button. It shares its start time with the last card.
    const std::size_t m = all.size() - 3;
    for (const engine::MenuItem* item : all) EXPECT_EQ(item->getScale(), 0.0f);
    // The j-th card (from 1) waits j x 0.15 s and grows for 0.1 s; the buttons follow at m, m + 1, m + 2
    // and settle smaller, so the three, 100 apart, do not overlap.
    runFrames(15, 0.01f);
    EXPECT_EQ(all[0]->getScale(), 0.0f);
    // Now at 0.27 s: the first card finished at 0.25 s and the second does not start before 0.30
    // s.
    runFrames(12, 0.01f);
    EXPECT_EQ(all[0]->getScale(), 1.0f);
    EXPECT_EQ(all[1]->getScale(), 0.0f);
    // Adds m x 0.15 s, giving 0.27 s past that point. The second button was done at 0.25 s past
    // it, the third starts at 0.30 s.
    runFrames(static_cast<int>(15 * m), 0.01f);
    EXPECT_EQ(all[m + 1]->getScale(), 0.85f) << "the second button at (m + 1) x 0.15 s";
    EXPECT_EQ(all[m + 2]->getScale(), 0.0f) << "the third at (m + 2) x 0.15 s";
    runFrames(30, 0.01f);
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i]->getScale(), i < m ? 1.0f : 0.85f) << i;
}

TEST_F(TkRankEndTest, ButtonsReportTheViewToReopenAndCardsTheirMessages) {
    const struct {
        int text;
        int view;
    } kCases[] = {{279, 0}, {26, 2078}, {284, 2088}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        // Opened anew for each row because a press disables the menu, as checked below, so a
        // second button could not be tried on the same screen.
        open(28, victoryValue());
        // The button is found by its label, since its place in the row differs from one opening to
        // the next.
        for (engine::MenuItemSprite* button : buttons())
            if (labelOf(*button) == text(c.text)) button->activate();
        EXPECT_EQ(host_->calls,
                  (std::vector<std::string>{"report 10000 0 0", "report 2049 0 " + std::to_string(c.view)}));
        EXPECT_FALSE(menu()->isEnabled());
    }
    open(43, victoryValue());
    ControlObject* silver = cards(TkRankEnd::kSilverCard).at(0);
    silver->activate();
    ControlObject* honour = cards(TkRankEnd::kHonourCard).at(0);
    honour->activate();
    // The list keeps growing across presses: each card adds a report and then its toast, so the
    // silver pair comes before the honour pair.
    EXPECT_EQ(host_->calls,
              (std::vector<std::string>{"report 10000 0 0", "toast Nhận " + std::to_string(silver->value2.get()) + " bạc",
                                        "report 10000 0 0",
                                        "toast Nhận " + std::to_string(honour->value2.get()) + " " + text(354)}));
    ControlObject* item = cards(TkRankEnd::kItemCard).at(0);
    item->activate();
    // Item cards open details instead of a toast; these are recorded in a separate list.
    EXPECT_EQ(host_->details.back(), "item 9999 " + std::to_string(item->value1.get()));
}

}  // namespace
