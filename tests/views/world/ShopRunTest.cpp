// The shops through the built game as a new player meets them: the premium shop's tabs
// and quantity popup, a silver shop reached through its keeper, a premium good with its
// achievement, a silver purchase, and tickets bought and a sword sold that are still
// bought and sold after a restart.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "screens/city/CityScripts.h"
#include "support/ScriptDrag.h"

namespace {

using hosttest::dumpSubtree;
using hosttest::GameRun;
using hosttest::HostTempFolder;
using hosttest::occurrences;

/// Buttons of a dump's menu that are shown, and the shown ones carrying `icon`.
struct ShownButtons {
    // Both counts start at zero, so an empty menu text gives 0 and 0.
    int buttons = 0;
    int withIcon = 0;
};
// Walks the dump line by line and remembers whether the last control line was a shown one, so a
// frame line is credited to the control above it. It counts matching lines rather than controls: a
// button drawing the icon twice would add two.
ShownButtons shownButtons(const std::string& menu, const std::string& icon) {
    ShownButtons shown;
    bool inShownButton = false;
    std::istringstream lines(menu);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("ControlObject tag=") != std::string::npos) {
            // A control counts as shown unless its line says visible=0; lines before the first
            // control belong to none.
            inShownButton = line.find("visible=0") == std::string::npos;
            if (inShownButton) ++shown.buttons;
        } else if (inShownButton && line.find("frame=\"" + icon + "\"") != std::string::npos) {
            ++shown.withIcon;
        }
    }
    return shown;
}

/// From the city to the shopkeeper's second shop: the map panned, building 2, NPC 1, row 2.
const std::string kToShop2 = citytest::shopkeepersSecondShop();
// The closing quote is part of the pattern, so itemicon10.png or itemicon100.png does not match.
constexpr const char* kBagSword = "frame=\"itemicon1.png\"";

std::string topBarLabel(const std::string& dump, int tag) {
    const std::string line = "Label tag=" + std::to_string(tag) + " ";
    const std::size_t at = dump.find(line);
    if (at == std::string::npos) return "<none>";
    // The 6 skips text=" itself. With text="170" found at p, the closing quote is at p+9, and
    // p+9-(p+6) leaves the three characters 170.
    const std::size_t text = dump.find("text=\"", at);
    return dump.substr(text + 6, dump.find('"', text + 6) - text - 6);
}

class ShopRun : public ::testing::Test {
protected:
    // Clock and seed are the same for every run, so repeated runs can be compared. The data folder
    // lies inside temp_, so a second call in one test carries on from what the first one saved,
    // while run.txt is written with the new script.
    GameRun run(const std::string& script) {
        return hosttest::runGame({"--data", temp_.file("data"), "--clock", std::to_string(citytest::kScriptClock),
                                  "--script", temp_.write("run.txt", script), "--seed", "7"},
                                 temp_.path());
    }
    // The test framework builds a new fixture for each test, so saved games are shared between the
    // runs of one test but not between tests.
    HostTempFolder temp_;
};

TEST_F(ShopRun, ThePremiumShopShowsItsTabsAndTheQuantityPopupCountsToTen) {
    // One dump follows each tap, so dumps[n] is the state after step n+1. Adding a step with a
    // dump shifts the indices used below.
    const GameRun result = run(std::string(citytest::kCreateAndEnter) +
                               "tap 620 405\nwait 0.2\ndump\n"   // the premium shop
                               "tap 365 400\nwait 0.2\ndump\n"   // tab 4
                               "tap 46 345\nwait 0.2\ndump\n"    // its first key
                               "tap 484 125\nwait 0.2\ndump\n"   // add-max
                               "tap 500 425\nwait 0.2\ndump\n"   // the popup's close
                               "tap 30 450\nwait 0.2\ndump\n");  // the shop's
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> dumps = hosttest::dumpsOf(result.out);
    ASSERT_EQ(dumps.size(), 6u) << result.out;

    const std::string shop = dumpSubtree(dumps[0], "ShopView tag=2017 z=500 ");
    ASSERT_FALSE(shop.empty()) << dumps[0];
    // Premium goods are bought without the bag beside them, unlike the silver shop in the next
    // test.
    EXPECT_EQ(shop.find("CardBagView"), std::string::npos);
    const std::string buttons = dumpSubtree(shop, "Menu tag=111 ");
    // All 42 buttons exist from the start and the tabs merely show and hide them: 7 + 9 + 5 + 7 +
    // 14 = 42. That is why the total is 42 while 7 are shown.
    EXPECT_EQ(occurrences(buttons, "ControlObject tag="), 42);
    EXPECT_EQ(occurrences(buttons, "Label tag=-1 z=10 "), 42) << "each with its price";
    EXPECT_EQ(shownButtons(buttons, "itemicon552.png").buttons, 7) << "tab 1";
    EXPECT_EQ(shownButtons(buttons, "itemicon552.png").withIcon, 1);

    // The seven goods of tab 4 share one icon, so both counts must come to 7.
    const ShownButtons keys = shownButtons(dumpSubtree(dumps[1], "Menu tag=111 "), "itemicon927.png");
    EXPECT_EQ(keys.buttons, 7);
    EXPECT_EQ(keys.withIcon, 7);

    const std::string popup = dumpSubtree(dumps[2], "ShopViewGo tag=2000 ");
    ASSERT_FALSE(popup.empty()) << dumps[2];
    EXPECT_NE(popup.find("text=\"1/10\""), std::string::npos);
    EXPECT_NE(dumpSubtree(dumps[3], "ShopViewGo tag=2000 ").find("text=\"10/10\""), std::string::npos) << dumps[3];

    EXPECT_EQ(dumps[4].find("ShopViewGo"), std::string::npos);
    // The shop's subtree is cut out first, so a menu with tag 222 in another view cannot be picked
    // up.
    const std::string menu = dumpSubtree(dumpSubtree(dumps[4], "ShopView tag=2017 "), "Menu tag=222 ");
    ASSERT_FALSE(menu.empty());
    // Just the menu's own line, up to the first newline, is searched; a disabled item further down
    // would otherwise look like a disabled menu.
    EXPECT_EQ(menu.substr(0, menu.find('\n')).find("enabled=0"), std::string::npos) << "the shop's menu is back";
    EXPECT_EQ(dumps[5].find("ShopView"), std::string::npos);
}

TEST_F(ShopRun, TheShopkeepersSecondShopListsTheTicketsFirstBesideTheBag) {
    const GameRun result = run(std::string(citytest::kCreateAndEnter) + kToShop2 + "dump\ntap 195 385\nwait 0.2\ndump\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> dumps = hosttest::dumpsOf(result.out);
    ASSERT_EQ(dumps.size(), 2u) << result.out;

    const std::string shop = dumpSubtree(dumps[0], "ShopView tag=2017 z=500 ");
    ASSERT_FALSE(shop.empty()) << dumps[0];
    EXPECT_NE(shop.find("CardBagView tag=190 z=500 "), std::string::npos);
    // The two goods sit 30 points apart in the same row, so the exact positions also pin their
    // order.
    const std::size_t ticket = shop.find("BagItemObject tag=-1 z=100 pos=(195,385) scale=(1,1) frame=\"itemicon925.png\"");
    const std::size_t training = shop.find("BagItemObject tag=-1 z=100 pos=(225,385) scale=(1,1) frame=\"itemicon620.png\"");
    EXPECT_NE(ticket, std::string::npos) << shop;
    EXPECT_NE(training, std::string::npos);

    const std::string popup = dumpSubtree(dumps[1], "ShopViewGo tag=2000 ");
    ASSERT_FALSE(popup.empty()) << dumps[1];
    EXPECT_NE(popup.find("text=\"Giá: 1 vạn bạc\""), std::string::npos) << popup;
}

TEST_F(ShopRun, APremiumGoodMarksTheAchievementAndSilverIsBoughtWithPremium) {
    // The premium good is bought before the first dump, the shop is left before the second and
    // silver is bought before the third, so the balances can be followed from dump to dump.
    const GameRun result = run(std::string(citytest::kCreateAndEnter) +
                               "tap 620 405\nwait 0.2\ntap 465 400\nwait 0.2\n"  // the premium shop, tab 5
                               "tap 46 345\nwait 0.2\ntap 400 48\nwait 0.2\ndump\n"  // 609, buy
                               "tap 30 450\nwait 0.5\ntap 482 460\nwait 0.2\ndump\n"  // the silver purchase
                               "tap 165 28\nwait 0.2\ndump\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> dumps = hosttest::dumpsOf(result.out);
    ASSERT_EQ(dumps.size(), 3u) << result.out;

    // 170 left after paying 30 means the new player began with 200.
    EXPECT_EQ(topBarLabel(dumps[0], 70), "170") << "30 premium for the double experience";
    EXPECT_NE(dumps[0].find("text=\"Mua [Song bội kinh nghiệm] thành công\""), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("DialogSuccess"), std::string::npos) << "the achievement's toast";

    EXPECT_NE(dumps[1].find("OpenCave tag=1700 z=500 "), std::string::npos) << dumps[1];
    const std::string silverBefore = topBarLabel(dumps[1], 71);
    // The figure before the dot counts ten thousands and the four after it are the rest, so this
    // is 105,000 silver, untouched by the premium purchase.
    EXPECT_EQ(silverBefore, "10.5000");

    const std::string cave = dumpSubtree(dumps[2], "OpenCave tag=1700 ");
    EXPECT_EQ(occurrences(cave, "AppObject tag="), 1) << cave;
    // The silver purchase costs 20 premium: 170 - 20 = 150.
    EXPECT_EQ(topBarLabel(dumps[2], 70), "150");
    const std::string silverAfter = topBarLabel(dumps[2], 71);
    // The gain may be 5,000, 10,000 or 20,000 silver, taking 10.5000 to 11.0000, 11.5000 or
    // 12.5000; the test accepts each of the three.
    EXPECT_TRUE(silverAfter == "11.0000" || silverAfter == "11.5000" || silverAfter == "12.5000") << silverAfter;
}

TEST_F(ShopRun, ThreeTicketsBoughtAndASwordSoldOutliveARestart) {
    // The popup starts at one, so two taps on add make three tickets. The first dump is taken
    // after buying and before the drag, the second after the sword has been dragged out of the
    // bag.
    const GameRun first = run(std::string(citytest::kCreateAndEnter) + kToShop2 +
                              "tap 195 385\nwait 0.2\ntap 445 125\nwait 0.1\ntap 445 125\nwait 0.1\n"  // 925, three
                              "tap 400 48\nwait 0.2\ndump\n" +                                      // buy
                              testsupport::scriptDrag(455, 385, 300, 200, 8) + "wait 0.5\ndump\n" +
                              "tap 30 450\nwait 0.5\nback\nwait 2\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const std::vector<std::string> dumps = hosttest::dumpsOf(first.out);
    ASSERT_EQ(dumps.size(), 2u) << first.out;
    const std::string bought = dumpSubtree(dumpSubtree(dumps[0], "ShopView tag=2017 "), "CardBagView tag=190 ");
    EXPECT_EQ(occurrences(bought, "frame=\"itemicon925.png\""), 3) << bought;
    // Three tickets at 10,000 each: 105,000 - 30,000 = 75,000, shown as 7.5000.
    EXPECT_EQ(topBarLabel(dumps[0], 71), "7.5000");
    EXPECT_NE(dumps[0].find("text=\"Mua [Vé bản đồ] thành công\""), std::string::npos);
    // The sword has to be seen in the bag here, or its absence after the drag would prove nothing.
    EXPECT_NE(bought.find(kBagSword), std::string::npos);

    const std::string sold = dumpSubtree(dumpSubtree(dumps[1], "ShopView tag=2017 "), "CardBagView tag=190 ");
    EXPECT_EQ(sold.find(kBagSword), std::string::npos) << sold;
    // The check is that the balance moved, not by how much; the restarted run below compares
    // against this same label.
    EXPECT_NE(topBarLabel(dumps[1], 71), "7.5000") << "the sword's value was credited";

    // This run enters without creating a character, so everything it shows comes from the data
    // folder the first run left behind.
    const GameRun again = run(std::string(citytest::kEnter) + kToShop2 + "dump\n");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    const std::vector<std::string> later = hosttest::dumpsOf(again.out);
    ASSERT_EQ(later.size(), 1u) << again.out;
    const std::string bag = dumpSubtree(dumpSubtree(later[0], "ShopView tag=2017 "), "CardBagView tag=190 ");
    EXPECT_EQ(occurrences(bag, "frame=\"itemicon925.png\""), 3) << bag;
    EXPECT_EQ(bag.find(kBagSword), std::string::npos);
    // Comparing with the last balance of the first run covers the purchase and the sale together,
    // without fixing the sword's price.
    EXPECT_EQ(topBarLabel(later[0], 71), topBarLabel(dumps[1], 71));
}

}  // namespace
