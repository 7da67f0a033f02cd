/*
 * Checks the quantity popup of the shops: its price and variant lines, its count from one to ten,
 * and when its buttons may be used. The popup is reached through an open ShopView, which creates
 * it for a listed good, and is then driven by calling its menu callbacks directly. Character
 * values are covered by check words, so a test that changes one as a legitimate state has to
 * reseal it before opening the popup.
 */
#include "views/world/ShopViewGo.h"

#include <string>
#include <vector>

#include "core/CharObject.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "views/world/ShopFixture.h"

namespace shop_view_go_test {
namespace {

using game::ShopView;
using game::ShopViewGo;

constexpr engine::Color3B kGreen{0, 255, 0};
constexpr engine::Color3B kRed{255, 0, 0};

class ShopViewGoTest : public shoptest::ShopFixture {
protected:
    /// The popup of `good`, listed at `position` of shop `number`.
    ShopViewGo* popup(int number, int good, int position) {
        // Going through openBuyView means the good must really be listed by that shop; otherwise
        // no popup opens and the result can be null.
        ShopView* shop = openShop(number);
        shop->openBuyView(good, position);
        return popupOf(*shop);
    }
    std::string line(const ShopViewGo* go) const {
        return go && go->variantLine() ? go->variantLine()->getString() : "<none>";
    }
};

TEST_F(ShopViewGoTest, SilverTotalsShowTheirRestWithFourDigitsOrTheShortForm) {
    ShopViewGo* go = popup(2, 925, 0);
    ASSERT_NE(go, nullptr);
    const std::string price = text(68);
    const std::string unit = text(293);
    // 10,300 is one unit of 10,000 with 300 left, padded to 0300; an exact multiple such as 20,000
    // drops the rest. Premium prices, as in the last check, stay plain numbers.
    EXPECT_EQ(go->priceText(10'300), price + ": 1 " + unit + " 0300");
    EXPECT_EQ(go->priceText(20'000), price + ": 2 " + unit);
    EXPECT_EQ(labelOf(go, ShopViewGo::kPriceTag), price + ": 1 " + unit) << "one ticket at 10,000";
    EXPECT_EQ(labelOf(go, ShopViewGo::kCountTag), "1/10");
    EXPECT_EQ(popup(100, 609, 0)->priceText(30), price + ": 30");
}

TEST_F(ShopViewGoTest, TheManualAndTheMapKeyTakeTheirVariantFromTheirPlace) {
    // The manual is listed at five neighbouring places, and the place alone decides the variant:
    // 37 gives 1 and 41 gives 5.
    for (int position = 37; position <= 41; ++position) {
        SCOPED_TRACE(position);
        ShopViewGo* go = popup(100, 558, position);
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->variant(), position - 36);
        EXPECT_EQ(line(go), definition(558).name.str() + " " + std::to_string(position - 36));
        EXPECT_EQ(go->variantLine()->getColor(), kGreen);
    }
    // Places 29 to 35 stand for these worlds in this order, which is not numeric: place 33 is
    // index 4 and so world 37.
    const int kWorlds[] = {111, 112, 113, 114, 37, 54, 56};
    for (int n = 0; n < 7; ++n) {
        SCOPED_TRACE(n);
        ShopViewGo* go = popup(100, 927, 29 + n);
        EXPECT_EQ(go->variant(), kWorlds[n]);
        EXPECT_EQ(line(go), text(257) + " " + player().worldDefs.objectForKey(kWorlds[n])->name.str());
    }
    EXPECT_EQ(popup(100, 927, 36)->variant(), 0) << "outside its seven places";
    // World 37 belongs to place 33, so with its definition gone that place falls back to variant 0
    // and has no line.
    player().worldDefs.removeObjectForKey(37);
    ShopViewGo* missing = popup(100, 927, 33);
    EXPECT_EQ(missing->variant(), 0) << "a world that is not there";
    EXPECT_EQ(missing->variantLine(), nullptr);
}

TEST_F(ShopViewGoTest, TheLevelPillIsBoughtOneAtATimeWhileAnyAreLeft) {
    setStat(12, 5000);
    struct Case {
        int left;
        engine::Color3B colour;
        bool buy;
    };
    for (const Case& c : {Case{0, kRed, false}, Case{2, kGreen, true}}) {
        SCOPED_TRACE(c.left);
        character().cktc.set(c.left);
        // Without resealing, the new cktc value would break the character's check word and buying
        // would be refused for that reason instead.
        resealCharacter();
        ShopViewGo* go = popup(100, 655, 36);
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(line(go), text(27) + ": " + std::to_string(c.left));
        EXPECT_EQ(go->variantLine()->getColor(), c.colour);
        EXPECT_EQ(go->buyButton()->isEnabled(), c.buy);
        EXPECT_FALSE(go->addButton()->isEnabled());
        EXPECT_FALSE(go->removeButton()->isEnabled());
        EXPECT_FALSE(go->addMaxButton()->isVisible());
    }
}

TEST_F(ShopViewGoTest, TheCountStaysWithinOneToTenAndBuyFollowsWhatCanBePaid) {
    // At 10,000 a ticket, 35,000 pays for three but not for ten.
    setSilver(35'000);
    ShopViewGo* go = popup(2, 925, 0);
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(go->buyButton()->isEnabled());
    // Going down at one must leave the count at one rather than reach zero.
    go->menuDownCallback();
    EXPECT_EQ(go->count(), 1);
    EXPECT_FALSE(go->removeButton()->isEnabled());

    go->menuAddMaxCallback();
    EXPECT_EQ(labelOf(go, ShopViewGo::kCountTag), "10/10");
    EXPECT_FALSE(go->buyButton()->isEnabled()) << "100,000 is more than the 35,000 held";
    EXPECT_FALSE(go->addButton()->isEnabled());
    go->menuAddCallback();
    EXPECT_EQ(go->count(), 10);
    // Seven steps down from ten leave three, which cost 30,000 and can be paid again.
    for (int n = 0; n < 7; ++n) go->menuDownCallback();
    EXPECT_EQ(go->count(), 3);
    EXPECT_TRUE(go->buyButton()->isEnabled());
    EXPECT_EQ(labelOf(go, ShopViewGo::kPriceTag), text(68) + ": 3 " + text(293));

    character().ck.set(character().ck.get() + 1);
    go->menuAddCallback();
    EXPECT_FALSE(go->buyButton()->isEnabled()) << "the character's words no longer hold";
}

TEST_F(ShopViewGoTest, AChangedCountIsCaughtByThePopupsWord) {
    ShopViewGo* go = popup(2, 925, 0);
    ASSERT_NE(go, nullptr);
    // The cell is changed without its check word. Both adding and buying must then report an
    // error, and the count stays at 5 instead of moving on to 6.
    go->countCell().set(5);
    host_->take();
    go->menuAddCallback();
    go->menuNap1Callback();
    EXPECT_EQ(host_->take(), (std::vector<std::string>{"dialog 0 0 0 no OK ERROR BUY", "dialog 0 0 0 no OK ERROR ID BUY"}));
    EXPECT_EQ(go->count(), 5);
}

}  // namespace
}  // namespace shop_view_go_test
