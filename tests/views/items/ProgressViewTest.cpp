/*
 * Drives a five-tick progress bar inside a running city and checks when its action, opening a
 * chest with a key, takes place. The fixture enters the city, puts the chest on the map and two
 * matching keys in the bag; the tests then open the bar and advance the frames by hand. The number
 * of keys left tells whether the action ran, and a lookup of child tag 10000 tells whether the bar
 * is still there.
 */
#include "views/items/ProgressView.h"

#include <gtest/gtest.h>

#include <functional>

#include "screens/city/CityServicesFixture.h"
#include "screens/city/MapClassCity.h"
#include "screens/city/city.h"
#include "support/GuardedRecords.h"
#include "support/TouchInput.h"

namespace {

constexpr int kMapChest = 15;
constexpr int kChestKey = 927;

/// The city with a map chest and two of its keys; the bar is what opens it.
class ProgressViewTest : public citytest::CityServicesFixture {
protected:
    void SetUp() override {
        CityServicesFixture::SetUp();
        giveCharacter(25);
        player().uiScale.set(0.8f);
        enterCity();
        ASSERT_NE(city().getMap()->addNPCToMap(kMapChest, 1), nullptr);
        for (int key = 0; key < 2; ++key) {
            game::ItemObject* item = giveItem(kChestKey);
            // The chest's id goes into field 11 before the check words are stored, so that they
            // cover the value just written.
            testsupport::writeItem(*item, &character(), 11, kMapChest);
            game::storeCheckWords(*item);
        }
    }
    game::city& city() { return *shownCity(); }
    // Each frame is 1.0 long and counts as one tick, so the action falls on the fifth.
    void ticks(int count) { runFrames(count, 1.0f); }
    void openBar() { city().viewProgressOpen(1004, kMapChest, kChestKey); }
    game::ProgressView* bar() { return dynamic_cast<game::ProgressView*>(city().getChildByTag(10000)); }
};

TEST_F(ProgressViewTest, TheActionComesOnceAfterFiveTicks) {
    openBar();
    ASSERT_NE(bar(), nullptr);
    EXPECT_FLOAT_EQ(bar()->getScaleY(), 0.8f);
    EXPECT_EQ(bar()->getTickCount(), game::ProgressView::kTicks);
    ticks(4);
    EXPECT_EQ(countInBag(kChestKey), 2);
    ticks(1);
    EXPECT_EQ(countInBag(kChestKey), 1);
    EXPECT_EQ(bar(), nullptr);
    EXPECT_FALSE(city().isProgressShown());
    ticks(6);
    EXPECT_EQ(countInBag(kChestKey), 1);
}

TEST_F(ProgressViewTest, ATouchOrTheCloseReportBeforeTheEndCancelsAndConsumesNothing) {
    const std::function<void(game::city&)> kCancels[] = {
        [](game::city&) { testsupport::tap({400.0f, 400.0f}); },
        [](game::city& city) { city.actionDelegate(10000, 0, 0, 0); },
    };
    // The second pass needs both keys again, which holds only if the first consumed none.
    for (const auto& cancel : kCancels) {
        openBar();
        ticks(2);
        cancel(city());
        EXPECT_EQ(bar(), nullptr);
        EXPECT_FALSE(city().isProgressShown());
        // Six ticks outlast a full bar of five, so an action still pending after the cancel would
        // show here.
        ticks(6);
        EXPECT_EQ(countInBag(kChestKey), 2);
    }
}

TEST_F(ProgressViewTest, ASecondBarReplacesTheFirstWhoseActionIsLost) {
    openBar();
    ticks(3);
    openBar();
    // Six ticks have passed since the first bar opened but only three of the second; two more
    // complete its five.
    ticks(3);
    EXPECT_EQ(countInBag(kChestKey), 2) << "the first bar would have ended here";
    ticks(2);
    EXPECT_EQ(countInBag(kChestKey), 1);
}

}  // namespace
