// Buying in the shops and selling to them, on the recording host: what is paid, what is
// made, what is reported, and what a refusal leaves alone.
#include "views/world/ShopPurchase.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/Checksums.h"
#include "core/CharObject.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/ItemObject.h"
#include "items/FactoryChecks.h"
#include "views/CardBagView.h"
#include "views/world/ShopFixture.h"

namespace {

using game::ItemCode;
using game::ItemObject;
using game::ShopView;

// Helpers for buying through the real popup and for inspecting the bag. Item fields such as stack
// size and options are read through readItemField with the current character, not straight from
// the cells.
class ShopPurchaseTest : public shoptest::ShopFixture {
protected:
    /// Opens the good's popup and presses buy after setting the count.
    void buy(ShopView& shop, int good, int position, int count) {
        shop.openBuyView(good, position);
        game::ShopViewGo* go = popupOf(shop);
        // A failed ASSERT leaves only this helper, so the calling test carries on and its own
        // checks fail as well.
        ASSERT_NE(go, nullptr);
        // The count starts from 1 whatever the popup showed, and each add press raises it by one,
        // so `count` - 1 presses reach the target.
        go->countCell().set(1);
        for (int n = 1; n < count; ++n) go->menuAddCallback();
        go->menuNap1Callback();
    }
    int itemValue(ItemObject& item, int code) { return game::readItemField(item, character(), code); }
    int premium() { return stat(32); }
    int occurrences(const std::vector<std::string>& calls, const std::string& call) {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    std::vector<ItemObject*> bagItems(int id) {
        std::vector<ItemObject*> found;
        for (ItemObject* item : player().bag)
            if (item->a.get() == id) found.push_back(item);
        return found;
    }
    /// Fills the bag with 1 x 1 rings until `free` cells are left.
    void fillBag(int free) {
        // Counts cells and not items, since a definition can be wider or higher than one cell. The
        // bag is taken as 99 cells: with nothing in it and `free` at 2, 97 rings are added. `free`
        // plus the cells in use must not exceed 99.
        int used = 0;
        for (const ItemObject* item : player().bag) {
            const game::ItemObjectOpen* d = player().itemDefs.objectForKey(item->a.get());
            used += d->c.get() * d->h.get();
        }
        giveItems(3, 99 - free - used);
    }
};

TEST_F(ShopPurchaseTest, ThreeTicketsAreThreeItemsForThirtyThousandSilver) {
    setSilver(105'000);
    ShopView* shop = openShop(2);
    host_->take();
    buy(*shop, 925, 0, 3);
    const std::vector<ItemObject*> tickets = bagItems(925);
    ASSERT_EQ(tickets.size(), 3u);
    for (ItemObject* ticket : tickets) {
        // The mark in m records where an item came from: 63 here, 61 for the premium shop's goods
        // further down.
        EXPECT_EQ(ticket->m.get(), 63) << "bought in a silver shop";
        EXPECT_TRUE(game::checkWordsHold(*ticket));
    }
    // Three units at 10,000 each: 105,000 - 30,000 = 75,000.
    EXPECT_EQ(silver(), 75'000);
    const std::vector<std::string> calls = host_->take();
    EXPECT_EQ(occurrences(calls, "report 1 1 0 0"), 3) << "one payment per unit";
    EXPECT_EQ(occurrences(calls, "report 28 0 0 0"), 1);
    // The success toast appears once for the whole purchase, while payments are reported per unit.
    EXPECT_EQ(occurrences(calls, "toast Mua [" + definition(925).name.str() + "] thành công"), 1);
    EXPECT_TRUE(checkWordsHold());
    EXPECT_EQ(shop->bagPanel()->itemViews().size(), player().bag.size()) << "the panel shows the new items";
    EXPECT_FALSE(shop->isPopupOpen());
}

TEST_F(ShopPurchaseTest, ABagWithRoomForTwoBuysTwoAndAFullOneShowsTheBagFullMessage) {
    setSilver(105'000);
    fillBag(2);
    ShopView* shop = openShop(2);
    host_->take();
    buy(*shop, 925, 0, 3);
    EXPECT_EQ(bagItems(925).size(), 2u);
    // Only the two tickets that fit are paid for, 105,000 - 20,000 = 85,000, and the purchase
    // still counts as a success.
    EXPECT_EQ(silver(), 85'000);
    EXPECT_EQ(occurrences(host_->take(), "toast Mua [" + definition(925).name.str() + "] thành công"), 1);

    buy(*shop, 925, 0, 1);
    EXPECT_EQ(silver(), 85'000);
    const std::vector<std::string> calls = host_->take();
    EXPECT_EQ(occurrences(calls, "dialog 0 0 0 no OK " + text(197)), 1);
    // Even with nothing bought, a full bag ends in report 28. The refusals tested further down
    // don't send it.
    EXPECT_EQ(occurrences(calls, "report 28 0 0 0"), 1);
}

TEST_F(ShopPurchaseTest, StackableGoodsFillTheirStackToFiftyThenMakeANewOne) {
    // 601 costs 50 x its power of 10: 500 silver a unit.
    setSilver(100'000);
    ItemObject* stack = giveItem(601);
    // Sets the stack to 45 units, which leaves room for five. The check words are stored
    // afterwards because they have to cover the new count.
    game::writeItemField(*stack, character(), ItemCode::Level, 45);
    game::storeCheckWords(*stack);
    // Shop 4 draws from 601, 602, 664 and 966: every pick is 601.
    scriptPicks(0, 4, 32);
    ShopView* shop = openShop(4);
    // Cleared once the listing is drawn, so that the purchase doesn't run on the listing's
    // scripted values.
    engine::Random::clearScript();
    ASSERT_EQ(shop->gridGoods()[0]->value.get(), 601);
    host_->take();
    buy(*shop, 601, 0, 10);

    const std::vector<ItemObject*> stacks = bagItems(601);
    ASSERT_EQ(stacks.size(), 2u);
    // Of the ten units, five raise the old stack from 45 to 50 and the other five start a new one.
    EXPECT_EQ(itemValue(*stacks[0], ItemCode::Level), 50);
    EXPECT_EQ(itemValue(*stacks[1], ItemCode::Level), 5);
    EXPECT_EQ(stacks[1]->m.get(), 63);
    // The parts cost 5 x 500 = 2,500 each, and 100,000 - 5,000 leaves 95,000.
    EXPECT_EQ(silver(), 95'000);
    const std::vector<std::string> calls = host_->take();
    EXPECT_EQ(occurrences(calls, "report 1 1 0 0"), 2) << "each part paid on its own";
    EXPECT_EQ(occurrences(calls, "report 20000 1 601 0"), 2);

    // Ten more cost 5,000: with 4,999 nothing at all happens.
    setSilver(4'999);
    host_->take();
    buy(*shop, 601, 0, 10);
    // 4,999 silver would pay for nine units, but the purchase isn't cut down to what the player
    // can afford. That differs from lack of room, which does reduce the count.
    EXPECT_EQ(bagItems(601).size(), 2u);
    EXPECT_EQ(itemValue(*bagItems(601)[1], ItemCode::Level), 5);
    EXPECT_EQ(silver(), 4'999);
    for (const std::string& call : host_->take()) {
        EXPECT_EQ(call.find("report 28"), std::string::npos);
        EXPECT_EQ(call.find("toast"), std::string::npos);
    }
}

TEST_F(ShopPurchaseTest, PremiumGoodsCarryTheirVariantAndEveryUnitPaidReportsTheAchievement) {
    setStat(12, 20'000);
    // A starting count of 3 makes the drop caused by good 655 visible. The reseal keeps the
    // character's check words valid for the purchases.
    character().cktc.set(3);
    resealCharacter();
    ShopView* shop = openShop(100);
    host_->take();
    buy(*shop, 558, 39, 1);  // the third manual button
    ASSERT_EQ(bagItems(558).size(), 1u);
    ItemObject& manual = *bagItems(558)[0];
    // The button's position decides the variant: the third manual button writes 3 as the value of
    // the second option line, next to code 1.
    EXPECT_EQ(itemValue(manual, ItemCode::FirstOptionCode + 1), 1);
    EXPECT_EQ(itemValue(manual, ItemCode::FirstOptionValue + 1), 3);
    EXPECT_EQ(manual.m.get(), 61);
    EXPECT_TRUE(game::checkWordsHold(manual));
    EXPECT_EQ(manual.u.get(), game::itemThirdCheck(manual));

    buy(*shop, 927, 29, 2);  // the first key button
    ASSERT_EQ(bagItems(927).size(), 2u);
    // Both units of one purchase carry the same variant value.
    for (ItemObject* key : bagItems(927)) EXPECT_EQ(itemValue(*key, ItemCode::FirstOptionValue), 111);

    buy(*shop, 655, 36, 1);
    EXPECT_EQ(character().cktc.get(), 2);
    EXPECT_TRUE(checkWordsHold()) << "the lowered count is covered by fresh words";
    // 20,000 - 2,500 - 200 - 3,000 leaves 14,300.
    EXPECT_EQ(premium(), 20'000 - 2'500 - 2 * 100 - 3'000) << "the manual at its own row's 2,500";
    EXPECT_EQ(shop->premiumSnapshot(), premium());
    // One report per unit paid: one manual, two keys and one 655 make four.
    EXPECT_EQ(occurrences(host_->take(), "report 50000 9 0 0"), 4);
}

TEST_F(ShopPurchaseTest, EveryRefusalLeavesTheCharacterTheBagAndTheListingAlone) {
    struct Case {
        const char* what;
        // Runs after the popup has opened and just before the purchase, so the change has to be
        // caught at the moment of buying.
        std::function<void(ShopView&)> spoil;
        int count = 1;
    };
    // The listing case alters the good at index 1 although the one at 0 is bought, so the whole
    // listing has to match. The type and set cases reseal the record, which leaves the type or set
    // as the only reason to refuse; the record case skips that and fails on the check itself.
    const Case kCases[] = {
        {"character word", [this](ShopView&) { character().ck.set(character().ck.get() + 1); }},
        {"listing", [](ShopView& s) { s.gridGoods()[1]->value.set(91); }},
        {"record check", [this](ShopView&) { definition(925).staticCheck.set(1); }},
        {"refused type", [this](ShopView&) { definition(925).t.set(13); reseal(definition(925)); }},
        {"set good", [this](ShopView&) { definition(925).g.set(2); reseal(definition(925)); }},
        {"premium cell", [this](ShopView&) { character().mn.set(character().mn.get() + 1); }},
        {"count above ten", nullptr, 11},
        {"guard refuses", [this](ShopView&) { character().checkText.set("0"); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        giveCharacter(1);
        // Enough for ten tickets at 10,000, so lack of silver isn't the cause of a refusal.
        setSilver(105'000);
        ShopView* shop = openShop(2);
        shop->openBuyView(925, 0);
        ASSERT_NE(popupOf(*shop), nullptr);
        const std::size_t bag = player().bag.size();
        // The count case has no function to run, and calling an empty std::function would throw.
        if (c.spoil) c.spoil(*shop);
        host_->take();
        // Goes straight to the shop, past the popup's own count control, so that a count of 11 can
        // be passed.
        shop->OkNap(925, c.count, 0);
        EXPECT_EQ(player().bag.size(), bag);
        EXPECT_EQ(silver(), 105'000);
        for (const std::string& call : host_->take()) {
            EXPECT_EQ(call.find("report 28"), std::string::npos) << call;
            EXPECT_EQ(call.find("toast"), std::string::npos) << call;
        }
        // The popup closes on a refusal too.
        EXPECT_EQ(popupOf(*shop), nullptr);
        // The definition belongs to the player's table and would carry a case's change into the
        // next one. Type 50 and set 0 are put back, and the reseal also replaces the wrong check
        // value left by the record case.
        definition(925).t.set(50);
        definition(925).g.set(0);
        reseal(definition(925));
    }
    // A good other than the one whose popup was opened.
    giveCharacter(1);
    setSilver(105'000);
    ShopView* shop = openShop(2);
    shop->openBuyView(925, 0);
    // The open popup is for 925, so a request for 620 doesn't match it and nothing is paid.
    shop->OkNap(620, 1, 0);
    EXPECT_EQ(silver(), 105'000);
}

TEST_F(ShopPurchaseTest, TheRollTableSetsTheValuesOfTheKindsItNames) {
    struct Case {
        int good;
        int line;  // 1-based
        int kind;
        int raw;
        int value;
    };
    // The raw values are the bottom of the range, its exact half at 1,073,741,824, and
    // 2,147,483,520, the largest float below 2^31. They show a kind's lowest, middle or highest
    // value: kind 147 starts at 1, and kind 190 reaches 99.
    const Case kCases[] = {
        {1, 1, 147, 0, 1},  {1, 1, 190, 2147483520, 99}, {1, 2, 160, 1073741824, 10}, {1, 3, 156, 2147483520, 3},
        {1, 4, 157, 0, 1},  {6, 6, 163, 0, 1},           {2, 1, 161, 1073741824, 3},  {1, 1, 150, 1073741824, 50},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.good * 1000 + c.kind);
        ItemObject* item = giveItem(c.good);
        // Clears the codes of all seven option lines, so the one written next is the only one the
        // case names and the single scripted draw goes to it.
        for (int line = 0; line < 7; ++line) game::writeItemField(*item, character(), ItemCode::FirstOptionCode + line, 0);
        game::writeItemField(*item, character(), ItemCode::FirstOptionCode + c.line - 1, c.kind);
        game::storeCheckWords(*item);
        engine::Random::script({c.raw});
        int snapshot = 0;
        game::ShopPurchase(*host_, player(), 1, nullptr, snapshot).rollOptions(*item, definition(c.good));
        EXPECT_EQ(itemValue(*item, ItemCode::FirstOptionValue + c.line - 1), c.value);
        // Rolling changes the item's values, so it has to leave check words that cover them.
        EXPECT_TRUE(game::checkWordsHold(*item));
        engine::Random::clearScript();
    }
}

// --- selling

TEST_F(ShopPurchaseTest, ABagItemDroppedOnTheGridSellsForItsOwnValueAtBothPopupScales) {
    for (const float scale : {1.0f, 0.8f}) {
        SCOPED_TRACE(scale);
        giveCharacter(1);
        setSilver(1'000);
        ItemObject* sword = giveItem(1);
        ShopView* shop = openShop(2, scale);
        host_->take();
        // Read before the sale, and required to be above zero, because a worthless sword would
        // leave the silver unchanged and prove nothing.
        const int value = sword->g.get();
        ASSERT_GT(value, 0);
        // The shop's point (300, 200) is converted to host space: at scale 0.8 its y becomes 240 +
        // (200 - 240) x 0.8 = 208. The same spot on the grid is hit at both scales.
        EXPECT_TRUE(shop->setTouchEnd(nullptr, sword, hostPoint({300.0f, 200.0f}, scale)));
        EXPECT_EQ(silver(), 1'000 + value);
        EXPECT_EQ(host_->take(), std::vector<std::string>{"report 1 1 0 0"});
        EXPECT_TRUE(checkWordsHold());
        EXPECT_NE(root()->getBox(&definition(1)), 1000);
        EXPECT_TRUE(root()->checkBox(sword->f.get(), &definition(1))) << "its cells are free";
    }
}

TEST_F(ShopPurchaseTest, TheShopRefusesSummonAndPackItemsAndDropsBesideTheGrid) {
    setSilver(1'000);
    ItemObject* sword = giveItem(1);
    ShopView* shop = openShop(2);
    struct Case {
        int mark;
        engine::Vec2 at;
        const char* toast;
    };
    // Two of the marked drops land beside the grid and still get their toast, so the mark is
    // looked at before the place. An unmarked sword dropped outside the grid is turned down
    // silently.
    const Case kCases[] = {
        {132, {300.0f, 200.0f}, "toast Trang bị max từ triệu hồi không thể bán (Tiêu hủy trong nhà chính)"},
        {132, {60.0f, 40.0f}, "toast Trang bị max từ triệu hồi không thể bán (Tiêu hủy trong nhà chính)"},
        {100, {100.0f, 300.0f}, "toast Trang bị từ gói nạp không thể bán (Tiêu hủy trong nhà chính)"},
        {0, {300.0f, 50.0f}, nullptr},  // below the grid
        {0, {120.0f, 300.0f}, nullptr},  // on the keeper's side
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.mark);
        sword->m.set(c.mark);
        // Stored again after the mark changes, so the refusal comes from the mark or the place and
        // not from stale check words.
        game::storeCheckWords(*sword);
        host_->take();
        EXPECT_FALSE(shop->setTouchEnd(nullptr, sword, c.at));
        EXPECT_EQ(host_->take(), c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
        EXPECT_EQ(silver(), 1'000);
        // checkBox() is true for free cells, so false here means the sword still occupies its
        // place in the bag.
        EXPECT_FALSE(root()->checkBox(sword->f.get(), &definition(1))) << "still on its cells";
    }
    // A credit the guard refuses refuses the sale.
    sword->m.set(0);
    game::storeCheckWords(*sword);
    character().checkText.set("0");
    // The mark is 0 and the drop lies on the grid, which would normally sell, so the refused
    // credit is the only obstacle. The sword must keep its cells, or the player would lose it
    // without being paid.
    EXPECT_FALSE(shop->setTouchEnd(nullptr, sword, {300.0f, 200.0f}));
    EXPECT_FALSE(root()->checkBox(sword->f.get(), &definition(1)));
}

}  // namespace
