#include "online/CityOnlineReplies.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "app/RootFixture.h"
#include "core/CurrencyGuard.h"
#include "core/ItemObject.h"
#include "core/SaveFileNames.h"
#include "core/SaveTestSupport.h"
#include "engine/Clock.h"
#include "engine/HttpClient.h"
#include "engine/Layer.h"
#include "engine/Random.h"
#include "online/CityOnlineHost.h"
#include "online/CityReplyReceiver.h"
#include "online/GiftCodeForm.h"
#include "online/RequestCenter.h"
#include "online/RequestRoot.h"
#include "online/ServerAddress.h"
#include "standin/ApiServerStandIn.h"
#include "support/GuardedRecords.h"

namespace {

using testserver::ApiServerStandIn;

// Device time in seconds that the expected times are counted from; it stays below 2^31, so the
// casts to 32 bits in the tests lose nothing.
constexpr std::int64_t kNow = 1'780'000'000;
constexpr int kCityModel = 2;

/// The city as its online handlers see it: forwards the four replies, records what the
/// handlers ask of it and awards honour through the currency guard.
class StandInCity : public engine::Layer, public game::CityReplyReceiver, public game::CityOnlineHost {
public:
    // Borrowed, not owned, and null until the fixture fills it in. The forwards below use it
    // unchecked, so no reply may be delivered before SetUp has ended.
    game::CityOnlineReplies* online = nullptr;
    game::GameplayDelegate* services = nullptr;
    std::vector<int> reports;  ///< report codes in order
    std::vector<bool> enables;
    std::vector<int> travels;
    int reveals = 0;
    int lastAward = 0;  ///< what addDanhvong leaves in the last-award field

    void saveAccount(const game::ReceiveObject& r) override { online->saveAccount(r); }
    void checkGift(const game::ReceiveObject& r) override { online->checkGift(r); }
    void getRankByType(const game::ReceiveObject&) override {}
    void getRankEvent(const game::ReceiveObject&) override {}
    void getRankEventReward(const game::ReceiveObject&) override {}
    void getSummon(const game::ReceiveObject&) override {}
    void checkTimeServer(const game::ReceiveObject& r) override { online->checkTimeServer(r); }
    void updateGifttime(const game::ReceiveObject& r) override { online->updateGifttime(r); }
    void smofreeck(const game::ReceiveObject&) override {}
    void smocc(const game::ReceiveObject&) override {}

    void setEnablePopup(bool enabled) override { enables.push_back(enabled); }
    void actionDelegate(int code, int, int, int) override { reports.push_back(code); }
    int addDanhvong(int textId, int amount, bool) override {
        // Text 353 selects the second honour currency; every other text id falls to the first.
        const int kind = textId == 353 ? game::kCurrencyHonourSecond : game::kCurrencyHonourFirst;
        // The check value is computed from the same kind, amount and reason that are passed beside
        // it, so all of them have to change together.
        services->x7m21g42(kind, amount, game::currencyCheck(kind, amount, game::kReasonGain), game::kReasonGain);
        // A positive lastAward replaces only the returned number, not what was granted: with
        // amount 5 and lastAward 0 the caller gets 5, with lastAward 2 it gets 2 although 5 went
        // through the guard.
        return lastAward > 0 ? lastAward : amount;
    }
    void removeNPCFromMap(int) override {}
    void updateMap(int world, bool, bool) override { travels.push_back(world); }
    void revealSummonAfterUpload() override { ++reveals; }
    void feedLine(int kind, const std::string& text) override { feed.push_back(std::to_string(kind) + " " + text); }
    void feedLevel(int kind, int level, int) override { feed.push_back(std::to_string(kind) + " level " + std::to_string(level)); }
    void feedItem(int kind, game::ItemObject* item) override {
        feed.push_back(std::to_string(kind) + " item " + std::to_string(item->a.get()));
    }
    void showLevel(int) override {}
    std::vector<std::string> feed;

    // Report code 28 is what the tests count as a request to save, so one handled reply should
    // raise this by exactly one.
    int saves() const { return static_cast<int>(std::count(reports.begin(), reports.end(), 28)); }
};

/// The root's side of the request layer with the stand-in city shown.
class CityShownHost : public game::RequestRoot {
public:
    explicit CityShownHost(engine::Node& city) : city_(city) {}
    int getShownModel() const override { return kCityModel; }
    engine::Node* getShownScreen() const override { return &city_; }
    void enableShownScreen() override { ++unlocks; }
    void showToast(const std::string& text) override { toasts.push_back(text); }
    std::string getRequestText(int id) override { return "text " + std::to_string(id); }
    engine::Node* getSpinnerParent() override { return &city_; }
    void checkDataOnlineReceive(const game::ReceiveObject&) override {}

    std::vector<std::string> toasts;
    int unlocks = 0;

private:
    // Not owned: the city has to outlive this host, which hands out its address as both shown
    // screen and spinner parent.
    engine::Node& city_;
};

/// The loaded game with a signed-in character, the city stand-in shown, and the request
/// layer talking to the API stand-in over loopback.
class CityOnlineRepliesTest : public roottest::RootFixture {
protected:
    void SetUp() override {
        RootFixture::SetUp();
        engine::Clock::setDeviceSeconds(kNow);
        ASSERT_NE(startAndLoad(), nullptr);
        engine::Clock::setDeviceSeconds(kNow);  // loading moved it
        // Drops the client used while loading, so the requests of the test start on a fresh one.
        engine::HttpClient::destroyInstance();
        ASSERT_TRUE(server_.start());
        ASSERT_TRUE(game::ServerAddress::set(server_.baseUrl()));
        accid_ = server_.addAccount("annlee", "secret1");

        player().character = testsupport::makeSavedCharacter(25, 200);
        character().aid.set(accid_);
        // The id was written directly into the character, so the check words are recomputed; a
        // check-in is ignored when they disagree.
        reseal();
        player().hasAccount.set(true);
        player().accid.set(accid_);
        player().xuser.set("annlee");
        player().xpass.set("secret1");

        city_ = engine::RefPtr<StandInCity>(new StandInCity);
        city_->autorelease();
        city_->services = root();
        host_ = std::make_unique<CityShownHost>(*city_);
        center_ = std::make_unique<game::RequestCenter>(*host_, player());
        online_ = std::make_unique<game::CityOnlineReplies>(*city_, *root(), *center_, player());
        // Can only be set now, since the replies object needs the city in its constructor.
        city_->online = online_.get();
    }
    // Takes things down in reverse: the replies were built on the center, so they go first, and
    // the client goes before the server it talks to. After the first line the city's online
    // pointer is stale, so no frame may deliver a reply from here on.
    void TearDown() override {
        online_.reset();
        center_.reset();
        engine::HttpClient::destroyInstance();
        server_.stop();
        game::ServerAddress::reset();
        // The script is global to the process and would otherwise feed its leftover draws to the
        // next test.
        engine::Random::clearScript();
        RootFixture::TearDown();
    }

    game::CharObject& character() { return *player().character; }
    // Recomputes both check words from the character as it is now. Call it after writing fields
    // directly and before sending a check-in.
    void reseal() {
        character().ck.set(static_cast<std::uint32_t>(game::getData2Ck(&character())));
        character().ck4.set(static_cast<std::uint32_t>(game::getData4Ck(&character())));
    }
    int stat(int code) { return testsupport::readStat(character(), code); }
    /// Frames of no virtual time until every request is answered, so the device clock
    /// reads what the test set.
    void waitForAnswers() {
        // The limit runs on the steady clock, because the device clock is pinned by the test and
        // stands still during these frames.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (center_->getOutstandingCount() > 0 && std::chrono::steady_clock::now() < deadline) {
            director().tick(0.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // A fatal assertion leaves only this helper; the calling test goes on and its own checks
        // then run on an unanswered request.
        ASSERT_EQ(center_->getOutstandingCount(), 0u);
    }
    void answerCheckinWith(const std::string& payloadObject) {
        // The payload is captured by value because the handler runs later, when the request
        // arrives, and stays installed until another one replaces it.
        server_.setAnswer("ZUVUDOZ/CheckGiftTime.aspx", [payloadObject](const auto&, auto&) {
            return ApiServerStandIn::Reply{300, 0, "", "[" + payloadObject + "]"};
        });
    }
    // Goes through a real request on purpose: a check-in reply grants only when a check-in was
    // asked for.
    void checkIn() {
        center_->getGifttime(accid_, character().id.get(), static_cast<int>(character().tc.get()));
        waitForAnswers();
    }

    ApiServerStandIn server_;
    int accid_ = 0;
    engine::RefPtr<StandInCity> city_;
    std::unique_ptr<CityShownHost> host_;
    std::unique_ptr<game::RequestCenter> center_;
    std::unique_ptr<game::CityOnlineReplies> online_;
};

TEST_F(CityOnlineRepliesTest, UploadsTheSavedFilesAndConfirmsTheSummonReveal) {
    // Writes the save files first, so that there is something on disk to upload and to compare
    // with.
    root()->saveData(false);
    const std::string saved = files()->getStringFromFile(writable(game::SaveFileNames::characterFile()));
    ASSERT_FALSE(saved.empty());

    online_->saveDataChar(game::CityOnlineReplies::kUploadAfterSummon);
    waitForAnswers();
    ASSERT_EQ(server_.requestCount(), 1u);
    const auto request = server_.requests().back();
    EXPECT_EQ(request.path, "ZUVUDOZ/SaveData.aspx");
    EXPECT_TRUE(request.keyValid);
    EXPECT_EQ(request.field("types"), "11");
    EXPECT_EQ(request.field("data"), saved);  // the layer's encoding decodes to the file as it is
    EXPECT_EQ(request.field("lv1"), "25");
    EXPECT_EQ(city_->reveals, 1);
    EXPECT_EQ(city_->reports, std::vector<int>{47});
}

TEST_F(CityOnlineRepliesTest, SignedOutUploadSendsNothing) {
    player().hasAccount.set(false);
    online_->saveDataChar(game::CityOnlineReplies::kUploadAfterRaceReward);
    EXPECT_EQ(server_.requestCount(), 0u);
}

TEST_F(CityOnlineRepliesTest, CheckinGrantsOnceAndAReplyWithoutRequestGrantsNothing) {
    engine::Random::script({0, 0, 0, 0, 0, 0, 0, 0});  // small honour awards; draws low
    answerCheckinWith(ApiServerStandIn::object({}, {{"ok", 1}, {"ca", 7}, {"c", 3}, {"m", 30}, {"s", 15}}));
    const int premium = stat(32);
    const int silverRest = stat(45);
    const int silverUnits = stat(35);
    checkIn();
    EXPECT_EQ(stat(32), premium + 20);
    // Stats 35 and 45 are two parts of one sum, with 10000 of the rest making one unit. Comparing
    // the sum keeps the check right when the award carries: a rest of 8000 plus 3000 becomes one
    // more unit and a rest of 1000.
    EXPECT_EQ(stat(35) * 10000 + stat(45), silverUnits * 10000 + silverRest + 3000);
    EXPECT_EQ(character().cas.get(), 7);
    EXPECT_EQ(character().cinvite.get(), 3);
    // The members m and s are minutes and seconds from now: 1780000000 + 1800 + 15 = 1780001815.
    EXPECT_EQ(character().tinv.get(), static_cast<std::uint32_t>(kNow + 30 * 60 + 15));
    EXPECT_EQ(character().tnti.get(), 30);
    EXPECT_EQ(city_->saves(), 1);

    // The server's next answer, to a request of another kind, is a check-in reply.
    server_.answerNextWith({300, 0, "", "[" + ApiServerStandIn::object({}, {{"ok", 1}, {"ca", 8}}) + "]"});
    // The date request does not arm a check-in, so the reply's ca of 8 must leave the counter at 7
    // and cause no second save.
    center_->checkDate(accid_);
    waitForAnswers();
    EXPECT_EQ(stat(32), premium + 20);
    EXPECT_EQ(character().cas.get(), 7);
    EXPECT_EQ(city_->saves(), 1);
}

TEST_F(CityOnlineRepliesTest, CheckinWithNumbersOutOfBoundsChangesNothing) {
    // Each case spoils one member of an otherwise good reply. The last would be 120,000,000,000
    // seconds, far more than the 32-bit time field can hold.
    const std::pair<const char*, int> cases[] = {{"ca", -1}, {"c", -5}, {"m", -1}, {"s", -1}, {"m", 2'000'000'000}};
    for (const auto& [member, value] : cases) {
        SCOPED_TRACE(std::string(member) + " " + std::to_string(value));
        std::vector<std::pair<std::string, int>> numbers{{"ok", 1}, {"ca", 7}, {"c", 3}, {"m", 30}, {"s", 15}};
        for (auto& n : numbers)
            if (n.first == member) n.second = value;
        answerCheckinWith(ApiServerStandIn::object({}, numbers));
        const int premium = stat(32);
        checkIn();
        EXPECT_EQ(stat(32), premium);
        // All cases share one character, so a change let through by one case would also show in
        // those after it.
        EXPECT_EQ(character().cas.get(), 0);
        EXPECT_EQ(character().tinv.get(), 0u);
        EXPECT_EQ(city_->saves(), 0);
    }
}

TEST_F(CityOnlineRepliesTest, CheckinNotGrantedStillKeepsTheCountersAndSaves) {
    answerCheckinWith(ApiServerStandIn::object({}, {{"ok", 0}, {"ca", 4}, {"c", 4}, {"m", 5}}));
    const int premium = stat(32);
    checkIn();
    EXPECT_EQ(stat(32), premium);
    EXPECT_EQ(character().cas.get(), 4);
    // The reply has no s member, which counts as 0: 5 * 60 + 0 = 300 seconds from now.
    EXPECT_EQ(character().tinv.get(), static_cast<std::uint32_t>(kNow + 300));
    // Unlike tinv, this field takes over the minutes only when the check-in is granted.
    EXPECT_EQ(character().tnti.get(), 0);
    EXPECT_EQ(city_->saves(), 1);
}

TEST_F(CityOnlineRepliesTest, CheckinOnANewWeekResetsTheRacePointsEvenWhenNotGranted) {
    testsupport::writeStat(character(), 114, 77);
    testsupport::writeStat(character(), 115, 3);
    reseal();
    answerCheckinWith(ApiServerStandIn::object({}, {{"ied", 4}, {"ok", 0}, {"ca", 1}}));
    checkIn();
    // Points and week are written through codes 114 and 115 but read through 214 and 215. The
    // reply's week 4 differs from the stored 3, so the 77 points drop to 0 and the week becomes 4.
    EXPECT_EQ(stat(214), 0);
    EXPECT_EQ(stat(215), 4);
    // The handler has to renew the check word after its reset, or the next check-in would be
    // ignored.
    EXPECT_EQ(character().ck.get(), static_cast<std::uint32_t>(game::getData2Ck(&character())));
}

TEST_F(CityOnlineRepliesTest, CheckinWithCheckWordsThatDisagreeIsIgnored) {
    // Only ck is shifted while ck4 still agrees, so a single wrong word is enough to refuse the
    // reply.
    character().ck.set(character().ck.get() + 1);
    answerCheckinWith(ApiServerStandIn::object({}, {{"ok", 1}, {"ca", 9}, {"c", 1}}));
    const int premium = stat(32);
    checkIn();
    EXPECT_EQ(stat(32), premium);
    EXPECT_EQ(character().cas.get(), 0);
    EXPECT_TRUE(city_->enables.empty());
    EXPECT_EQ(city_->saves(), 0);
}

TEST_F(CityOnlineRepliesTest, ServerClockRidesOnAnyReply) {
    // One reply: the device time it arrives at, the server time it carries, and the running total
    // of speed-ups expected afterwards.
    struct Step {
        std::int64_t device;
        int tsv;
        int cntd;
    };
    // Base, then 100 device s against 94 and 95 server s, then 600 and 599 after a re-base.
    const Step steps[] = {
        {kNow, 10'000, 0},
        {kNow + 100, 10'094, 1},        // 100 > 94 + 5
        {kNow + 100, 10'095, 1},        // 100 is not above 100
        {kNow + 600, 10'600, 1},        // 600 server s: re-base to (10600, now)
        {kNow + 600 + 599, 11'199, 1},  // 599 keeps the base
        {kNow + 600 + 700, 11'199 + 94, 2},  // measured from the re-based pair
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.tsv);
        engine::Clock::setDeviceSeconds(s.device);
        server_.answerNextWith({120, 0, "", "[" + ApiServerStandIn::object({}, {{"tsv", s.tsv}}) + "]"});
        center_->checkDate(accid_);
        waitForAnswers();
        EXPECT_EQ(character().cntd.get(), s.cntd);
    }
    EXPECT_FALSE(player().trustedClient.get());
    // The base stays at the fourth step's value. The fifth step is one second short of 600, and
    // the sixth, 700 device seconds against 693 server seconds, exceeds the allowance of 5 and is
    // counted without moving the base.
    EXPECT_EQ(online_->serverClock().baseServer(), 10'600);
}

TEST_F(CityOnlineRepliesTest, GiftCodeSendCarriesTheBonusAndItsReplyFreesTheCooldown) {
    server_.addGiftCode("ABCD1234", ApiServerStandIn::object({}, {{"si", 1}, {"mo", 10}}));
    // Starts above zero, so that the 0 checked below shows the reply cleared it.
    player().giftCodeCooldown.set(game::GiftCodeForm::kCooldownSeconds);
    const int premium = stat(32);
    online_->sendGiftCode("ABCD1234");
    waitForAnswers();
    const auto request = server_.requests().back();
    EXPECT_EQ(request.path, "ZUVUDOZ/CheckGift.aspx");
    // Rebuilt after the reply, yet equal to what was sent, because this reply changes none of the
    // values the text is made of.
    EXPECT_EQ(request.field("parabonus"), game::GiftCodeForm::parabonus(player()));
    EXPECT_EQ(player().giftCodeCooldown.get(), 0u);
    EXPECT_EQ(stat(32), premium + 10);
    EXPECT_EQ(city_->travels, std::vector<int>{1});  // support code 1: out of prison
    EXPECT_EQ(city_->enables, (std::vector<bool>{false, true}));
    EXPECT_EQ(city_->saves(), 1);
}

TEST_F(CityOnlineRepliesTest, IdentityCodePostsItsLinesToTheCityFeed) {
    server_.addGiftCode("WHOAMI12", ApiServerStandIn::object({}, {{"si", 106873}}));
    online_->sendGiftCode("WHOAMI12");
    waitForAnswers();
    ASSERT_EQ(city_->feed.size(), 3u);
    EXPECT_EQ(city_->feed[0], "3 -----------hero------------");
}

}  // namespace
