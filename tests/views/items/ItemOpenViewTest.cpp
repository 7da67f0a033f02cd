// The item definition popup opened through the city: base values, requirements, the set
// rows, companion ranges, ticket notes, the BUY bar and the purchase it asks for.
#include <gtest/gtest.h>

#include "ItemPopupFixture.h"
#include "core/Checksums.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/TableView.h"

namespace {

using namespace itemtest;

constexpr engine::Color3B kMagenta{255, 0, 255};

// Definitions are changed in place in the player's own catalogue, so a change lasts for the rest
// of the test. Write the guarded fields first, then call reseal, then open the popup.
class ItemOpenViewTest : public ItemPopupFixture {
protected:
    /// A definition changed by the test keeps a sound static check word.
    game::ItemObjectOpen& definition(int id) { return *player().itemDefs.objectForKey(id); }
    // Computes the word from the definition alone, with the other object pointers null, over the
    // values it holds now. A field written after this call breaks the match again, and
    // showDefinition then returns null.
    void reseal(game::ItemObjectOpen& changed) {
        changed.staticCheck.set(game::getStaticCk(1, &changed, nullptr, nullptr, nullptr, nullptr, nullptr));
    }
    // Null stands for three cases alike: no view, no menu under the tag, or a menu without
    // children. The tests read null as "no BUY bar", so assert the view first where that
    // difference matters.
    engine::MenuItem* buyButton(game::ItemOpenView* view) {
        auto* menu = view ? dynamic_cast<engine::Menu*>(view->getChildByTag(game::ItemOpenView::kBuyMenuTag)) : nullptr;
        return menu && !menu->getChildren().empty() ? dynamic_cast<engine::MenuItem*>(menu->getChildren()[0]) : nullptr;
    }
    /// The price label under the bar; null when it is not shown.
    const engine::Label* priceLabel(game::ItemOpenView* view) {
        // Looks at direct children only. The labels of the listing hang deeper, under their rows,
        // and so cannot be taken for the price.
        for (const engine::Node* child : view->getChildren())
            if (const auto* label = dynamic_cast<const engine::Label*>(child)) return label;
        return nullptr;
    }
};

TEST_F(ItemOpenViewTest, AWeaponShowsItsBaseValuesAndABuyBar) {
    const std::vector<ShownRow> rows = rowsOf(showDefinition(1));
    const std::vector<ShownRow> expected{
        {"Kiếm gỗ [cấp 10]", kYellow},
        {"Ngũ hành: Ngẫu nhiên", kWhite},
        {"Thanh kiếm luyện tập của người mới nhập môn", kWhite},
        {"", kWhite},
        {"Công kích: +150 điểm", kWhite},
        {"Chính xác: +50 điểm", kWhite},
        {"", kWhite},
    };
    EXPECT_EQ(rows, expected) << "set group 0: no set rows, but the bar";
    EXPECT_NE(buyButton(showDefinition(1)), nullptr);
    // The weapon has seven rows; without its two base value rows, five remain.
    EXPECT_TRUE(rowsOf(showDefinition(2)).size() == 5u) << "a type 2 definition has no base values";
}

TEST_F(ItemOpenViewTest, TheRequiredLevelIsRedBelowItAndThePriceAgainstTheBalance) {
    game::ItemObjectOpen& chain = definition(950);  // level 40, common set 4
    // The price is written here so that the balances below can sit exactly on both sides of it.
    chain.r.set(800);
    reseal(chain);
    struct Case {
        int level;
        int balance;
        engine::Color3B levelColour;
        engine::Color3B priceColour;
        bool enabled;
    };
    // Both limits are inclusive: 39 of 40 and 799 of 800 are refused, while exactly 40 and exactly
    // 800 pass.
    const Case cases[] = {{39, 799, kRed, kRed, false}, {40, 800, kWhite, kMagenta, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        setStat(game::CharacterWrite::Level, c.level);
        setStat(game::CharacterWrite::HonourSecond, c.balance);
        game::ItemOpenView* view = showDefinition(950);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(rowsFrom(rowsOf(view), "Cấp yêu cầu", 1), (std::vector<ShownRow>{{"Cấp yêu cầu: 40", c.levelColour}}));
        ASSERT_NE(priceLabel(view), nullptr);
        EXPECT_EQ(priceLabel(view)->getString(), "Cần: 800 Vinh dự bạc");
        EXPECT_EQ(priceLabel(view)->getColor(), c.priceColour);
        EXPECT_EQ(buyButton(view)->isEnabled(), c.enabled);
    }
}

TEST_F(ItemOpenViewTest, AnHonourBalanceThatFailsItsCheckDisablesBuyAndShowsNoPrice) {
    // 9000 would pay for this piece, since the purchase test below goes from 7000 to 1000 and so
    // pays 6000. A short balance therefore cannot be what disables the button.
    setStat(game::CharacterWrite::HonourSecond, 9000);
    character().vtl.set(character().vtl.get() + 3);  // the cell no longer matches its guard
    game::ItemOpenView* view = showDefinition(950);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(buyButton(view), nullptr);
    EXPECT_FALSE(buyButton(view)->isEnabled());
    // A balance that is merely too low keeps its price label, in red; one that fails its check has
    // no label at all.
    EXPECT_EQ(priceLabel(view), nullptr);
}

TEST_F(ItemOpenViewTest, CompanionsShowTheirRangesAndTheFifthRowByDefinition) {
    const std::vector<ShownRow> lion = rowsOf(showDefinition(211));
    // Stops the test before the index and back() below could read past the rows.
    ASSERT_GE(lion.size(), 9u);
    EXPECT_EQ(lion[4], (ShownRow{"Công kích: 5->30 điểm", kYellow}));
    // The closing row depends on the definition: 211 gives a single skill value, 215 a range.
    EXPECT_EQ(lion.back(), (ShownRow{"Kỹ năng Linh sư: 3", kYellow}));
    const std::vector<ShownRow> hare = rowsOf(showDefinition(215));
    EXPECT_EQ(hare.back(), (ShownRow{"Kỹ năng Xích Thố: 1->3", kYellow}));
    EXPECT_EQ(buyButton(showDefinition(215)), nullptr);
    EXPECT_EQ(rowsOf(showDefinition(505)).size(), 4u) << "another companion: name, tip, description, blank";
}

TEST_F(ItemOpenViewTest, TheSchoolChangeTicketListsItsNotesInAPopup340High) {
    game::ItemOpenView* view = showDefinition(653);
    ASSERT_NE(view, nullptr);
    const std::vector<ShownRow> rows = rowsOf(view);
    ASSERT_EQ(rows.size(), 16u);
    EXPECT_EQ(rows[4], (ShownRow{"Đến gặp NPC Tiêu Đầu", engine::Color3B{49, 150, 245}}));
    EXPECT_EQ(rows[10], (ShownRow{"-Quan trọng về kỹ năng:", kYellow}));
    EXPECT_EQ(rows[14].text, "   +Kỹ năng 9x, 12x, 15x sẽ giữ nguyên cấp độ (không giữ % đã luyện)");
    // Sixteen rows of 20 plus a margin of 20 make 340; without a bar nothing else is added.
    EXPECT_EQ(view->getContentSize().height, 340.0f);
    EXPECT_EQ(buyButton(view), nullptr);
}

TEST_F(ItemOpenViewTest, ALongSetListingScrollsInA388HighListAboveTheBar) {
    // Twenty-five more definitions with g 4, the common set of definition 950, make the set
    // listing too long for the popup.
    for (int id = 3000; id < 3025; ++id) {
        game::ItemObjectOpen* piece = game::ItemObjectOpen::create();
        piece->i.set(id);
        piece->g.set(4);
        piece->name.set("Mảnh " + std::to_string(id));
        player().itemDefs.setObject(id, piece);
    }
    // Set before the popup opens. It shows up only in the Y scale below; the sizes and the
    // position stay in unscaled units.
    player().uiScale.set(0.8f);
    game::ItemOpenView* view = showDefinition(952);
    ASSERT_NE(view, nullptr);
    // The upper limit for a popup: 388 for the list and 72 for the bar.
    EXPECT_EQ(view->getContentSize().height, 460.0f);
    EXPECT_EQ(view->rowList()->getTable()->getViewSize().height, 388.0f);
    EXPECT_TRUE(view->rowList()->isEnabled());
    EXPECT_FLOAT_EQ(view->getScaleY(), 0.8f);
    EXPECT_EQ(view->getPosition(), engine::Vec2(400, 240));
}

TEST_F(ItemOpenViewTest, BuyReportsThePurchaseAndClosesAndIsSafeWhenTheCityClosesItself) {
    // The price is 6000, so 1000 is left after the purchase.
    setStat(game::CharacterWrite::HonourSecond, 7000);
    game::ItemOpenView* view = showDefinition(950);
    ASSERT_NE(buyButton(view), nullptr);
    ASSERT_TRUE(buyButton(view)->isEnabled());
    buyButton(view)->activate();
    runFrames(1);
    EXPECT_EQ(city().getChildByTag(game::tags::kDetailView), nullptr);
    EXPECT_EQ(stat(game::CharacterRead::HonourSecond), 1000);
    // The item received has id 851, not the 950 of the definition that was shown.
    EXPECT_EQ(countInBag(851), 1);

    setStat(game::CharacterWrite::HonourSecond, 7000);
    // The first popup has closed, so its pointer must not be used again; the second purchase needs
    // a fresh one.
    view = showDefinition(950);
    ASSERT_TRUE(buyButton(view)->isEnabled());
    // Broken only once the popup is open and its button is known to be enabled, so that the
    // purchase, not the opening, meets the bad word.
    character().ck.set(character().ck.get() + 1);  // the purchase now finds broken words
    buyButton(view)->activate();
    runFrames(2);
    EXPECT_EQ(shownCity(), nullptr) << "the city left for character select";
    // Still the one from the first purchase: the refused one added nothing.
    EXPECT_EQ(countInBag(851), 1);
}

TEST_F(ItemOpenViewTest, AMissingOrAlteredDefinitionShowsNothing) {
    EXPECT_EQ(showDefinition(4444), nullptr);
    game::ItemObjectOpen& sword = definition(1);
    sword.z.set(11);  // no longer matches its static word
    EXPECT_EQ(showDefinition(1), nullptr);
    // The altered z stays at 11. The popup opens again because the word matches the present
    // values, not because the old value came back.
    reseal(sword);
    EXPECT_NE(showDefinition(1), nullptr);
}

}  // namespace
