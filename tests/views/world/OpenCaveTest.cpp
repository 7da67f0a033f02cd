/*
 * Runs the OpenCave popup on the fixture's host, where one or ten prizes are bought with premium
 * and credited in silver. A test scripts the raw random draws, presses a purchase callback, then
 * compares the rows, both balances and the calls the host recorded. The order matters:
 * host_->take() empties the record, so it has to run after the popup opens and before the press.
 * The draw script is static state that outlives a test, which is why TearDown clears it.
 */
#include "views/world/OpenCave.h"

#include <deque>
#include <string>
#include <vector>

#include "core/AppObject.h"
#include "core/CharObject.h"
#include "core/ListApp.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "views/world/WorldViewFixture.h"

namespace {

using game::OpenCave;

class OpenCaveTest : public worldtest::WorldViewFixture {
protected:
    void TearDown() override {
        engine::Random::clearScript();
        WorldViewFixture::TearDown();
    }
    OpenCave* open(int premium) {
        // Tests open the popup repeatedly, so the earlier one under the same tag has to go first.
        host_->removeChildByTag(OpenCave::kTag, true);
        // The balance is written through code 12, while premium() reads it back through code 32.
        setStat(12, premium);
        setSilver(0);
        return show<OpenCave>(OpenCave::kTag, OpenCave::kZ);
    }
    int premium() { return stat(32); }
    std::vector<int> rows(const OpenCave& cave) {
        std::vector<int> prizes;
        // A row's rowId holds the prize amount itself, so the result lists silver amounts in
        // display order.
        for (const game::AppObject* row : cave.resultList()->getRows()) prizes.push_back(row->rowId.get());
        return prizes;
    }
};

TEST_F(OpenCaveTest, EachPrizeIsAThirdOfTheGeneratorsRangeInSinglePrecision) {
    struct Case {
        int raw;
        int prize;
    };
    // The lowest third, the middle third, the top third, and the top rounding up to 3.
    const Case kCases[] = {{0, 20'000},          {715'827'840, 20'000}, {715'827'904, 5'000}, {1'431'655'744, 5'000},
                           {1'431'655'808, 10'000}, {2'147'483'520, 10'000}, {2'147'483'647, 20'000}};
    // A third of 2^31 is about 715,827,882.7, and 715,827,840 and 715,827,904 are the neighbouring
    // floats on either side of it, so the prize changes between them. The last raw value has no
    // exact float and rounds up to 2^31, which lands one past the top third and pays 20,000 like
    // the lowest one.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(OpenCave::prizeOf(c.raw), c.prize);
    }
}

TEST_F(OpenCaveTest, ThePremiumBalanceDecidesWhichPurchasesRun) {
    struct Case {
        int premium;
        bool ten;
        std::size_t rows;
        int left;
    };
    // One prize costs 20 and ten cost 180, so each price is tried exactly and one short of it. A
    // refused purchase leaves the balance as it was.
    const Case kCases[] = {{19, false, 0, 19}, {20, false, 1, 0}, {179, true, 0, 179}, {180, true, 10, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.premium);
        giveCharacter(1);
        OpenCave* cave = open(c.premium);
        ASSERT_TRUE(cave->hasPrices());
        host_->take();
        // A raw draw of 0 pays 20,000, so the silver expected below is simply 20,000 times the
        // rows: 20,000 for one and 200,000 for ten. A single purchase leaves script entries over,
        // which the next script() call or TearDown discards.
        engine::Random::script(std::deque<int>(10, 0));
        c.ten ? cave->menuHero1_10Callback() : cave->menuHero1Callback();
        EXPECT_EQ(premium(), c.left);
        EXPECT_EQ(rows(*cave).size(), c.rows);
        EXPECT_EQ(silver(), 20'000LL * static_cast<long long>(c.rows));
        const std::vector<std::string> calls = host_->take();
        if (c.rows == 0) {
            EXPECT_EQ(calls, std::vector<std::string>{"dialog 0 0 0 no OK " + text(89)});
        } else {
            // Ten prizes give the same two reports as one, so the payment is reported once per
            // purchase and not once per row.
            EXPECT_EQ(calls, (std::vector<std::string>{"report 1 1 0 0", "report 28 0 0 0"}));
            EXPECT_TRUE(checkWordsHold());
            EXPECT_EQ(cave->premiumCopy(), premium());
        }
        // The button has to work again after a refusal as well as after a purchase.
        EXPECT_TRUE(cave->singleButton()->isEnabled());
    }
}

TEST_F(OpenCaveTest, TenCreditsMakeTenRowsAndASinglePurchaseAfterLeavesOne) {
    OpenCave* cave = open(200);
    // The first three draws cover the three prizes and the other seven pay 20,000: 20,000 + 5,000
    // + 10,000 + 7 x 20,000 = 175,000.
    engine::Random::script({0, 715'827'904, 1'431'655'808, 0, 0, 0, 0, 0, 0, 0});
    cave->menuHero1_10Callback();
    EXPECT_EQ(rows(*cave), (std::vector<int>{20'000, 5'000, 10'000, 20'000, 20'000, 20'000, 20'000, 20'000, 20'000, 20'000}));
    EXPECT_EQ(silver(), 175'000);
    const auto& list = cave->resultList()->getRows();
    const auto colour = [&](std::size_t row) {
        return dynamic_cast<engine::Label*>(list[row]->getChildByTag(OpenCave::kRowAmountTag))->getColor();
    };
    EXPECT_EQ(colour(0), (engine::Color3B{255, 180, 0}));
    EXPECT_EQ(colour(2), (engine::Color3B{255, 0, 255}));
    EXPECT_EQ(colour(1), (engine::Color3B{255, 255, 255})) << "the font's own colour";

    // The new result replaces the ten old rows, while silver keeps adding up: 175,000 + 10,000 =
    // 185,000. The premium is used up exactly: 200 - 180 - 20 = 0.
    engine::Random::script({1'431'655'808});
    cave->menuHero1Callback();
    EXPECT_EQ(rows(*cave), std::vector<int>{10'000});
    EXPECT_EQ(premium(), 0);
    EXPECT_EQ(silver(), 185'000);
}

TEST_F(OpenCaveTest, ARefusedPaymentOrAForgedPurchaseCreditsNothing) {
    struct Case {
        const char* what;
        int kind;
        int count;
        bool forgeGuard;
        bool refuseGuard;
    };
    // Kind 1 belongs with a count of 1 and kind 2 with a count of 10. The middle two cases carry a
    // correctly computed guard, so only the mismatched count or the unknown kind can refuse them.
    const Case kCases[] = {{"payment refused", 1, 1, false, true},
                           {"wrong count", 1, 10, false, false},
                           {"unknown kind", 3, 1, false, false},
                           {"forged guard", 2, 10, true, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        giveCharacter(1);
        OpenCave* cave = open(200);
        if (c.refuseGuard) character().checkText.set("0");
        host_->take();
        // Calling the receiver directly allows combinations that the two buttons don't produce.
        // The 200 premium would cover either purchase, so a refusal can't come from the balance.
        cave->receiveBuySilver(c.kind, c.count, OpenCave::guardOf(c.kind, c.count) + (c.forgeGuard ? 1u : 0u));
        EXPECT_EQ(premium(), 200);
        EXPECT_EQ(silver(), 0);
        EXPECT_TRUE(rows(*cave).empty());
        EXPECT_TRUE(host_->take().empty());
    }
    giveCharacter(1);
    // The premium cell is changed without resealing before the popup is built, so the popup opens
    // without prices and creates no purchase button.
    character().mn.set(character().mn.get() + 1);
    OpenCave* cave = show<OpenCave>(OpenCave::kTag + 1, OpenCave::kZ);
    EXPECT_FALSE(cave->hasPrices());
    EXPECT_EQ(cave->singleButton(), nullptr);
}

}  // namespace
