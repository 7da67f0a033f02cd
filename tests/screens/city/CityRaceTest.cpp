// The weekly race on the real city with a signed-in account, against the stand-in of the
// API server over loopback: the list request and the week change, the not-open notice,
// and the last-week rank reward with what it grants, saves and uploads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ItemObjectOpen.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "online/ReceiveObject.h"
#include "screens/city/CityOnlineFixture.h"
#include "standin/ApiServerStandIn.h"
#include "views/rankings/RankViewEvent.h"

namespace city_race_test {
namespace {

using game::RankViewEvent;
using testserver::ApiServerStandIn;

constexpr const char* kUser = "annlee";
constexpr const char* kPassword = "secret1";
constexpr const char* kListPath = "ZUVUDOZ/GetRankEvent.aspx";
constexpr const char* kRewardPath = "ZUVUDOZ/getRankEventReward.aspx";
constexpr int kThisWeek = 1041;  // week 1 of April
// The last digit is the week and the digit before it the month, so 1034 reads as week 4 of March,
// as the claim's message spells out.
constexpr int kLastWeek = 1034;
// Definition id of the box that is granted in place of an item larger than one cell.
constexpr int kBox = 632;

// Covers two routes into the same city code. Tests that call race and open exchange real requests
// with the local server, while reward and the hand-written list answer pass parsed text straight
// to the handlers, with no waiting.
class CityRace : public citytest::CityOnlineFixture {
protected:
    void SetUp() override {
        CityOnlineFixture::SetUp();
        engine::Clock::setDeviceSeconds(kNow);
        giveCharacter(20, 0);
        accid_ = signIn(kUser, kPassword);
        player().l.set(1);
        // Stats are written under one id and read back under another, 100 higher: 115 returns as
        // 215, the stored week, and 114 as 214, the points. Both must be set before the city is
        // entered.
        setStat(115, kLastWeek);
        setStat(114, 640);
        ASSERT_NE(enterCity(), nullptr);
    }
    game::city& city() { return *shownCity(); }
    RankViewEvent* popup() { return dynamic_cast<RankViewEvent*>(city().getChildByTag(RankViewEvent::kTag)); }
    void race(int lastWeekRank) {
        // Takes this week's rows first and last week's second, each with account, name, points and
        // rank. Only the player's own rank last week varies, as the reward and the rank label
        // depend on it.
        server_.setRace({kThisWeek, kLastWeek, {{accid_, "Ann", 12, 1}, {99, "Bob", 5, 2}},
                         {{99, "Bob", 900, 1}, {accid_, "Ann", 640, lastWeekRank}}});
    }
    /// Opens the race from the toolbar and waits for the server's answer.
    void open() {
        city().menuRankEventCallback(nullptr);
        ASSERT_NE(popup(), nullptr);
        // A counted request only shows that the server received it, so the spinner must be gone
        // too before the answer can be taken as handled. The count starts from the beginning of
        // the test, so this wait suits the first opening only.
        ASSERT_TRUE(tickUntil([this] { return requestsOf(kListPath) > 0 && !spinnerShown(); })) << "no answer came";
    }
    /// The last request of that path; an empty one when none came.
    testserver::ReceivedRequest lastOf(const char* path) const {
        // One copy of the list is kept for the whole search, so both ends of the reverse walk
        // belong to the same list.
        const std::vector<testserver::ReceivedRequest> all = server_.requests();
        for (auto r = all.rbegin(); r != all.rend(); ++r)
            if (r->path == path) return *r;
        return {};
    }
    std::size_t requestsOf(const char* path) const {
        std::size_t count = 0;
        for (const testserver::ReceivedRequest& r : server_.requests()) count += r.path == path;
        return count;
    }
    void reward(const std::string& payload) {
        // Wraps the payload as an answer of type 42 without error; the two closing braces end the
        // ct object and the answer itself.
        const auto parsed = game::ReceiveObject::parse(R"({"t":42,"e":0,"m":"","ct":{"a":)" + payload + "}}");
        ASSERT_NE(parsed, nullptr);
        city().getRankEventReward(*parsed);
    }
    // Builds the first element of a reward payload, which says whose reward it is, for which week
    // and with how many coins. With account 5, week 1032 and 500 coins it gives
    // {"ra":4,"aid":5,"id":1032,"mrw":500}.
    std::string header(int aid, int week, int coins) const {
        return R"({"ra":4,"aid":)" + std::to_string(aid) + R"(,"id":)" + std::to_string(week) + R"(,"mrw":)" +
               std::to_string(coins) + "}";
    }
    /// Bag items that arrived with this source mark.
    std::vector<game::ItemObject*> bagItemsFrom(int source) const {
        // Items come back in bag order, so tests can match them by position to the elements of the
        // reward.
        std::vector<game::ItemObject*> found;
        for (game::ItemObject* item : player().bag)
            if (item->m.get() == source) found.push_back(item);
        return found;
    }
    std::string ownRankLabel() {
        return dynamic_cast<engine::Label*>(popup()->getChildByTag(RankViewEvent::kOwnRankTag))->getString();
    }

    // Account number returned by signIn. It marks the player's own rows in the race and the
    // rewards meant for this player.
    int accid_ = 0;
};

TEST_F(CityRace, TheListAsksWithTheWeekAndANewWeekStartsThePointsAfresh) {
    race(3);
    open();
    ASSERT_EQ(requestsOf(kListPath), 1u);
    EXPECT_EQ(server_.requests().back().field("accid"), std::to_string(accid_));
    // The request still carries the old week 1034. Only the answer, naming 1041, replaces the
    // stored week and drops the points from 640 to 0.
    EXPECT_EQ(server_.requests().back().field("ied"), std::to_string(kLastWeek));
    EXPECT_EQ(stat(214), 0);
    EXPECT_EQ(stat(215), kThisWeek);
    EXPECT_TRUE(checkWordsHold());
    // Both weeks are listed together, two rows each.
    EXPECT_EQ(popup()->getEntries().size(), 4u);
    EXPECT_EQ(ownRankLabel(), "Hạng tuần trước của bạn là: 3");

    // The same week again leaves the points as the battles raised them.
    setStat(114, 25);
    const auto again = game::ReceiveObject::parse(R"({"t":41,"e":0,"m":"","ct":{"a":[{"id":1041,"ied":1041}]}})");
    // The answer names week 1041, which is already stored, so the 25 points must survive; a reset
    // on each answer would lose what was earned since.
    city().getRankEvent(*again);
    EXPECT_EQ(stat(214), 25);
    EXPECT_EQ(stat(215), kThisWeek);
}

TEST_F(CityRace, WithoutARaceTheNoticeShowsAndTheWeekStays) {
    open();  // the stand-in has no race: payload 0
    EXPECT_EQ(ownRankLabel(), "Đua top hiện tại chưa mở");
    EXPECT_EQ(stat(214), 640);
    EXPECT_EQ(stat(215), kLastWeek);
    // The notice does not release the controls by itself, so the popup still counts as waiting
    // right after the answer.
    EXPECT_TRUE(popup()->isWaiting()) << "the controls come back by the popup's own timer";
}

TEST_F(CityRace, ARankOneClaimGrantsOnceSavesAndUploads) {
    race(1);
    open();
    // The counts are taken after the list has arrived and before the claim, so the differences
    // below come from the claim alone.
    const std::size_t heroes = player().heroes.size();
    const int coins = stat(32);
    const int claims = stat(217);
    popup()->menuOpenCallback();
    const std::vector<std::string>& writes = recordWrites();
    city().buttonDelegate(-6666, RankViewEvent::kTag, RankViewEvent::kClaimQuestion, 0);
    ASSERT_TRUE(tickUntil([&] { return stat(217) == claims + 1; })) << "the reward never came";
    EXPECT_EQ(toast(), "Nhận thưởng hạng 1 tuần 4 tháng 3 thành công");
    // The claim sends the number of earlier claims, read before this one raises it.
    EXPECT_EQ(lastOf(kRewardPath).field("counttop"), std::to_string(claims));
    EXPECT_EQ(player().heroes.size(), heroes + 1);
    const std::vector<game::ItemObject*> gold = bagItemsFrom(132);
    ASSERT_EQ(gold.size(), 1u) << "the sect gold item, or the box it came in";
    const game::ItemObjectOpen* definition = player().itemDefs.objectForKey(gold[0]->a.get());
    // The pick is random, so the exact item is unknown. Either it is the box, or its definition
    // has a g of 7 or more.
    EXPECT_TRUE(gold[0]->a.get() == kBox || definition->g.get() >= 7);
    EXPECT_EQ(stat(32), coins + 3000);
    EXPECT_EQ(labelText(70), std::to_string(coins + 3000));
    EXPECT_EQ(stat(217), claims + 1);
    EXPECT_TRUE(checkWordsHold());
    EXPECT_FALSE(writes.empty()) << "the files were saved";
    ASSERT_TRUE(tickUntil([this] { return requestsOf("ZUVUDOZ/SaveData.aspx") == 1 && !spinnerShown(); }));
    EXPECT_EQ(lastOf("ZUVUDOZ/SaveData.aspx").field("types"), "12");
    EXPECT_EQ(dynamic_cast<engine::Label*>(popup()->getChildByTag(RankViewEvent::kClaimStateTag))->getString(),
              "Bạn đã nhận thưởng");

    // Reopened from the folder the mark stays; the stand-in refuses a second claim.
    city().closeView(RankViewEvent::kTag);
    city().menuRankEventCallback(nullptr);
    runFrames(61);
    // Still one list request: reopening the popup showed the stored result and did not ask the
    // server again.
    EXPECT_EQ(requestsOf(kListPath), 1u);
    EXPECT_EQ(dynamic_cast<engine::Label*>(popup()->getChildByTag(RankViewEvent::kClaimStateTag))->getString(),
              "Bạn đã nhận thưởng");
    city().buttonDelegate(-6666, RankViewEvent::kTag, RankViewEvent::kClaimQuestion, 0);
    // The second claim does reach the server, so what stops a double grant here is its refusal,
    // and heroes, coins and claims stay as they were.
    ASSERT_TRUE(tickUntil([this] { return requestsOf(kRewardPath) == 2 && !spinnerShown(); }));
    EXPECT_EQ(player().heroes.size(), heroes + 1);
    EXPECT_EQ(stat(32), coins + 3000);
    EXPECT_EQ(stat(217), claims + 1);
    EXPECT_TRUE(dynamic_cast<engine::Menu*>(popup()->getChildByTag(RankViewEvent::kMenuTag))->isEnabled())
        << "the refusal gives the controls back";
}

TEST_F(CityRace, ARewardGrantsWhatItNamesWithinTheCoinCap) {
    const int coins = stat(32);
    const int claims = stat(217);
    reward("[" + header(accid_ + 1, 1032, 500) + R"(,{"t":2,"i":733,"p":1}])");
    // The account in the header is compared first, so a foreign reward raises no claim count and
    // grants no item.
    EXPECT_EQ(stat(217), claims) << "another account's reward changes nothing";
    EXPECT_TRUE(bagItemsFrom(130).empty());

    clearToast();
    // The four elements cover the separate cases: 733 is granted as it is, 2 arrives boxed, 55555
    // has no definition and becomes 615, and type 7 yields nothing. That makes three items.
    reward("[" + header(accid_, 1030, 5000) + R"(,{"t":2,"i":733,"p":1},{"t":2,"i":2,"p":1},{"t":2,"i":55555},{"t":7,"i":1}])");
    EXPECT_EQ(toast(), "") << "week digit 0: no message";
    EXPECT_EQ(stat(217), claims + 1);
    // Refusing the coins does not refuse the reward: the items are granted and the claim is
    // counted. The 4,999 further down is the largest amount accepted.
    EXPECT_EQ(stat(32), coins) << "5,000 coins are refused";
    const std::vector<game::ItemObject*> named = bagItemsFrom(130);
    ASSERT_EQ(named.size(), 3u) << "the ring, the boxed robe and the fallback";
    EXPECT_EQ(named[0]->a.get(), 733);
    EXPECT_EQ(named[1]->a.get(), kBox) << "larger than one cell";
    EXPECT_EQ(named[2]->a.get(), 615);

    reward("[" + header(accid_, 1032, 4999) + "]");
    EXPECT_EQ(stat(32), coins + 4999);
    EXPECT_EQ(stat(217), claims + 2);
}

TEST_F(CityRace, ARandomSectGoldItemKeepsItsSourceAndAnEmptyPickGrantsNothing) {
    // Leave one gold definition of one cell, so the pick is known.
    for (const int id : player().itemDefs.allKeys())
        if (id != 733 && player().itemDefs.objectForKey(id)->g.get() >= 7) player().itemDefs.removeObjectForKey(id);
    // Both elements ask for a random gold item and get 733, the only candidate left. Their p value
    // decides the source mark: 10 gives 132 and 3 gives 131.
    reward("[" + header(accid_, 1032, 0) + R"(,{"t":2,"i":-851,"p":10},{"t":2,"i":-851,"p":3}])");
    ASSERT_EQ(bagItemsFrom(132).size(), 1u);
    EXPECT_EQ(bagItemsFrom(132)[0]->a.get(), 733);
    ASSERT_EQ(bagItemsFrom(131).size(), 1u);

    player().itemDefs.removeObjectForKey(733);
    const std::size_t bag = player().bag.size();
    const int coins = stat(32);
    reward("[" + header(accid_, 1032, 100) + R"(,{"t":2,"i":-851,"p":10}])");
    // An empty pick skips its own element only, so the header's 100 coins are still paid.
    EXPECT_EQ(player().bag.size(), bag) << "no candidate, nothing for that element";
    EXPECT_EQ(stat(32), coins + 100) << "the rest stands";
}

TEST_F(CityRace, AGoldDefinitionFailingItsCheckEndsTheRewardWhereItStands) {
    // Overwrites the stored check of one gold definition, so it no longer matches and the random
    // pick has to fail.
    player().itemDefs.objectForKey(710)->staticCheck.set(12345);
    const int coins = stat(32);
    reward("[" + header(accid_, 1032, 100) + R"(,{"t":2,"i":733,"p":1},{"t":2,"i":-851,"p":10},{"t":2,"i":2,"p":1}])");
    ASSERT_EQ(bagItemsFrom(130).size(), 1u) << "what came before stays; nothing after";
    EXPECT_EQ(bagItemsFrom(130)[0]->a.get(), 733);
    // Coins are paid after the elements, so a reward that stops at the second element never
    // reaches the 100 coins. Item 733, granted before the stop, is kept, and the third element is
    // not granted.
    EXPECT_EQ(stat(32), coins);
    EXPECT_TRUE(checkWordsHold()) << "the record stays sound";
}

}  // namespace
}  // namespace city_race_test
