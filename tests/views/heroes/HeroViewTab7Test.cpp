/*
 * Exercises the meridians tab, where true qi buys a chance to add points to one of eight channels
 * and pills restore the qi. Most tests call show(), which sets the qi, opens the screen and
 * presses over to the tab; they then activate a button and compare labels, channel points and qi.
 * Random::script fixes the draws in the order the tab takes them, so it has to come before the
 * press. The number of open acupoints follows from the channel's points measured against
 * meridianThreshold().
 */
#include "views/heroes/HeroViewTab7.h"

#include <gtest/gtest.h>

#include "core/ControlObject.h"
#include "core/RuneClass.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/Random.h"
#include "views/heroes/HeroScreenFixture.h"
#include "views/heroes/MeridianRules.h"

namespace hero_view_tab7_test {
namespace {

using game::HeroViewTab7;

// As the first scripted draw, zero lets a breakthrough succeed, while 2126008811 / 2147483647,
// about 0.99, fails one with a 45% chance.
constexpr int kDrawZero = 0;
constexpr int kDraw99 = 2126008811;  // a fraction of 0.99

class HeroViewTab7Test : public herotest::HeroScreenFixture {
protected:
    /// The meridians tab of a hero of level 20 with channel points `meridians`.
    HeroViewTab7* show(std::array<int, 8> meridians = {}, int trueQi = 100, float popupScale = 1.0f) {
        // The qi is written under code 17 and read back as stat(37). It is set before open(), so
        // the tab is built on it.
        setStat(17, trueQi);
        testsupport::HeroSpec spec = squadHero(20);
        spec.meridians = meridians;
        open(spec, popupScale);
        view()->pressButton(game::HeroView::kMeridians);
        return view()->meridiansTab();
    }
    HeroViewTab7* tab() { return view()->meridiansTab(); }
    std::string shown(int tag) { return tab()->label(tag)->getString(); }
    // Channels are one-based here, giving codes 61 to 68, while the meridians array in the spec
    // starts at 0.
    int points(int channel) { return testsupport::readHero(*hero, character(), 60 + channel); }
    game::ItemObject* pills(int count) { return giveItem(664, count); }
    std::string pillLine(int count) {
        return player().itemDefs.objectForKey(664)->name.str() + ": " + std::to_string(count);
    }
};

// The samples agree with 40 more points per channel at both ends: 64 + 7 * 40 = 344 and 19828 +
// 280 = 20108. The cost grows with the channel too: with one acupoint open, channel 1 costs 17 and
// channel 8 costs 38.
TEST_F(HeroViewTab7Test, ThresholdsAndCostsFollowTheChannelAndOpenCount) {
    struct Threshold {
        int channel;
        int acupoint;
        int points;
    };
    constexpr Threshold kThresholds[] = {{1, 1, 64}, {1, 10, 19828}, {8, 1, 344}, {8, 10, 20108}};
    for (const Threshold& t : kThresholds) EXPECT_EQ(game::meridianThreshold(t.channel, t.acupoint), t.points);
    EXPECT_EQ(HeroViewTab7::cost(1, 0), 50);
    EXPECT_EQ(HeroViewTab7::cost(8, 1), 38);
}

// Once an acupoint is open, the label shows a lower chance than the one applied, such as 85
// against 95. Five and nine open give the same rates, while the cost keeps rising. Points exactly
// on a threshold count as open, which is how a case gets its open count.
TEST_F(HeroViewTab7Test, ShownAndAppliedRatesByOpenCount) {
    struct Case {
        int open;
        int shown;
        int applied;
        int cost;  ///< true qi of channel 1: 50 unopened, then 4n + 13
    };
    constexpr Case kCases[] = {{0, 100, 100, 50}, {1, 85, 95, 17}, {2, 70, 90, 21}, {3, 65, 77, 25},
                               {4, 50, 61, 29},   {5, 35, 45, 33}, {9, 35, 45, 49}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.open);
        EXPECT_EQ(HeroViewTab7::appliedChance(c.open), c.applied);
        // The view and the hero of the previous pass are removed, so that they do not carry over
        // into this one.
        if (shownCity()) city().closeView(game::tags::kHeroView);
        player().heroes.clear();
        player().squad.clear();
        std::array<int, 8> meridians{};
        meridians[0] = c.open == 0 ? 0 : game::meridianThreshold(1, c.open);
        ASSERT_NE(show(meridians), nullptr);
        EXPECT_EQ(tab()->openCount(), c.open);
        EXPECT_EQ(shown(HeroViewTab7::kChanceTag), "-T.lệ t.công: " + std::to_string(c.shown) + "%");
        EXPECT_EQ(shown(HeroViewTab7::kCostTag), "-Chân khí cần: " + std::to_string(c.cost));
        EXPECT_EQ(shown(HeroViewTab7::kFirstEffectTag), "Sức mạnh: +" + std::to_string(c.open) + " điểm");
    }
}

// Points 500 past the full amount still count as ten open acupoints. The 5000 qi rules out a lack
// of qi as the reason for the disabled button.
TEST_F(HeroViewTab7Test, AFullChannelShowsItsEndAndOffersNoBreakthrough) {
    std::array<int, 8> meridians{};
    meridians[0] = game::fullMeridian(1) + 500;
    ASSERT_NE(show(meridians, 5000), nullptr);
    EXPECT_EQ(tab()->openCount(), 10);
    EXPECT_EQ(shown(HeroViewTab7::kCostTag), "-Đã đạt tối đa");
    EXPECT_EQ(shown(HeroViewTab7::kChanceTag), "-Không thể nâng tiếp");
    EXPECT_FALSE(tab()->button(HeroViewTab7::kBreakTag)->isEnabled());
}

// The first success lifts the channel from 0 exactly to the threshold of acupoint 1, so the script
// holds one draw and none for the gain. Mark 1 changes its picture while mark 2 does not.
TEST_F(HeroViewTab7Test, TheFirstBreakthroughOpensAcupointOneExactlyAndSaves) {
    ASSERT_NE(show(), nullptr);
    EXPECT_EQ(shown(HeroViewTab7::kTrueQiTag), "Chân khí có: 100");
    std::vector<std::string>& written = recordWrites();
    engine::Random::script({kDrawZero});
    tab()->button(HeroViewTab7::kBreakTag)->activate();
    EXPECT_EQ(points(1), 64);
    EXPECT_EQ(stat(37), 50);
    EXPECT_EQ(tab()->openCount(), 1);
    for (int b = 1; b <= 2; ++b) {
        auto* frame = dynamic_cast<engine::Sprite*>(tab()->mark(b)->getNormalImage());
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getFrameName(), b == 1 ? "mvkmtick1.png" : "mvkmtick0.png");
    }
    EXPECT_EQ(toast(), "Xung huyệt thành công. Nhận 64 điểm kinh mạch");
    EXPECT_EQ(shown(HeroViewTab7::kTrueQiTag), "Chân khí có: 50");
    EXPECT_FALSE(written.empty()) << "saved at once";
    EXPECT_TRUE(game::checkWordsHold(*hero));
    EXPECT_TRUE(checkWordsHold());
}

// The 0.99 draw lies above the 45% applied at five open points. The cost, 4 * 5 + 13 = 33, is
// spent all the same, so this path has to save as well.
TEST_F(HeroViewTab7Test, AFailedBreakthroughKeepsTheQiSpentAndSaves) {
    std::array<int, 8> meridians{};
    meridians[0] = game::meridianThreshold(1, 5);
    ASSERT_NE(show(meridians), nullptr);
    std::vector<std::string>& written = recordWrites();
    engine::Random::script({kDraw99});
    tab()->button(HeroViewTab7::kBreakTag)->activate();
    EXPECT_EQ(stat(37), 100 - 33) << "channel 1 at five open points costs 33";
    EXPECT_EQ(points(1), game::meridianThreshold(1, 5));
    EXPECT_EQ(toast(), "Xung huyệt thất bại");
    EXPECT_FALSE(written.empty());
}

// The first draw decides success and the second the gain: 20 + floor(0.99 * 30) = 49. Channel 8
// then has 344 + 49 = 393 points, short of the second acupoint at 476.
TEST_F(HeroViewTab7Test, LaterBreakthroughsGiveTwentyToFortyNinePoints) {
    std::array<int, 8> meridians{};
    meridians[7] = game::meridianThreshold(8, 1);
    ASSERT_NE(show(meridians), nullptr);
    tab()->channelButton(8)->activate();
    EXPECT_EQ(tab()->selectedChannel(), 8);
    EXPECT_FALSE(tab()->channelButton(8)->isEnabled());
    EXPECT_TRUE(tab()->channelButton(1)->isEnabled());
    EXPECT_EQ(shown(HeroViewTab7::kCostTag), "-Chân khí cần: 38");
    engine::Random::script({kDrawZero, kDraw99});
    tab()->button(HeroViewTab7::kBreakTag)->activate();
    EXPECT_EQ(points(8), game::meridianThreshold(8, 1) + 49);
    EXPECT_EQ(stat(37), 62);
    EXPECT_EQ(tab()->openCount(), 1) << "132 points lie between the first two acupoints";
}

// Using a pill replaces the first stack with a new item that has another serial, a count of 6 and
// the same cell, and stands just before the untouched stack. The old cell and serial are read
// beforehand because the old object is no longer the one in the bag.
TEST_F(HeroViewTab7Test, TwoPillStacksCountTogetherAndTheFirstGivesOne) {
    game::ItemObject* first = pills(7);
    game::ItemObject* second = pills(3);
    const int cell = first->f.get();
    const int serial = first->b.get();
    ASSERT_NE(show({}, 99998), nullptr);
    EXPECT_EQ(shown(HeroViewTab7::kPillCountTag), pillLine(10));
    engine::Random::script({kDraw99});
    tab()->button(HeroViewTab7::kUseTag)->activate();
    EXPECT_EQ(stat(37), 99998 + 9) << "99998 still takes a pill";
    EXPECT_EQ(shown(HeroViewTab7::kPillCountTag), pillLine(9));
    ASSERT_EQ(player().bag.indexOf(second), static_cast<long>(player().bag.size()) - 1);
    game::ItemObject* rest = player().bag.at(player().bag.size() - 2);
    EXPECT_EQ(rest->a.get(), 664);
    EXPECT_NE(rest->b.get(), serial);
    EXPECT_EQ(rest->f.get(), cell);
    EXPECT_EQ(testsupport::readItem(*rest, &character(), 51), 6);
    EXPECT_EQ(testsupport::readItem(*second, &character(), 51), 3);
    EXPECT_TRUE(tab()->isReady());
}

// 99999 is refused while 99998 is still accepted, so the limit applies to the qi before the pill
// and the total can pass it, as in 99998 + 9 = 100007. A refusal leaves the stack whole.
TEST_F(HeroViewTab7Test, TrueQiAboveTheLimitRefusesThePill) {
    game::ItemObject* stack = pills(2);
    ASSERT_NE(show({}, 99999), nullptr);
    tab()->button(HeroViewTab7::kUseTag)->activate();
    EXPECT_EQ(toast(), "Chân khí " + text(250));
    EXPECT_EQ(stat(37), 99999);
    EXPECT_EQ(player().bag.indexOf(stack) >= 0, true);
    EXPECT_EQ(testsupport::readItem(*stack, &character(), 51), 2);
    EXPECT_TRUE(tab()->isReady());
}

TEST_F(HeroViewTab7Test, ButtonsAnswerTheFingerAtEitherPopupScale) {
    for (const float scale : {1.0f, 0.8f}) {
        SCOPED_TRACE(scale);
        if (shownCity()) city().closeView(game::tags::kHeroView);
        player().heroes.clear();
        player().squad.clear();
        player().bag.clear();
        player().bagGrid.reset();
        pills(1);
        ASSERT_NE(show({}, 10, scale), nullptr);
        // getPosition() is relative to the parent, so the parent does the conversion; going
        // through the node itself would count its offset twice.
        const auto onScreen = [](const engine::Node& node) {
            return node.getParent()->convertToWorldSpace(node.getPosition());
        };
        testsupport::tap(onScreen(*tab()->channelButton(3)));
        EXPECT_EQ(tab()->selectedChannel(), 3);
        testsupport::tap(onScreen(*tab()->button(HeroViewTab7::kUseTag)));
        EXPECT_EQ(shown(HeroViewTab7::kPillCountTag), pillLine(0));
        EXPECT_GT(stat(37), 10);
        testsupport::tap(onScreen(*tab()->button(HeroViewTab7::kPillIconTag)));
        EXPECT_NE(city().getChildByTag(game::tags::kDetailView), nullptr) << "the pill's definition popup";
    }
}

// Each case alters one check word after the tab is up, so the press itself has to notice it.
// giveCharacter() supplies a new character for each pass, since the first case spoils the one it
// gets.
TEST_F(HeroViewTab7Test, BrokenCheckWordsStopTheBreakthroughWithNothingSpent) {
    struct Case {
        const char* name;
        void (*spoil)(game::CharObject&, game::HeroObject&);
    };
    const Case kCases[] = {
        {"character", [](game::CharObject& c, game::HeroObject&) { c.ck.set(c.ck.get() + 1); }},
        {"hero", [](game::CharObject&, game::HeroObject& h) { h.ck4.set(h.ck4.get() + 1); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        if (shownCity()) city().closeView(game::tags::kHeroView);
        giveCharacter(150);
        player().heroes.clear();
        player().squad.clear();
        ASSERT_NE(show(), nullptr);
        c.spoil(character(), *hero);
        tab()->button(HeroViewTab7::kBreakTag)->activate();
        EXPECT_EQ(stat(37), 100);
        EXPECT_EQ(points(1), 0);
        EXPECT_FALSE(tab()->button(HeroViewTab7::kBreakTag)->isEnabled());
    }
}

}  // namespace
}  // namespace hero_view_tab7_test
