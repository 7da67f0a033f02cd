// Summons on the real city with a signed-in account, against the stand-in of the API
// server over loopback: the summon list and free-summon replies, their sequence, the
// results they roll and keep, the summon they consume, the upload and the race points.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "core/SummonObject.h"
#include "engine/Menu.h"
#include "engine/Random.h"
#include "items/SummonRolls.h"
#include "online/ReceiveObject.h"
#include "screens/city/CityOnlineFixture.h"
#include "standin/ApiServerStandIn.h"
#include "views/summon/SummonTime.h"

namespace city_summon_test {
namespace {

using game::SummonTime;
using testserver::ApiServerStandIn;

// A press enters through the city's buttonDelegate, which sends a request, and the answer reaches
// the handler smocc for a list or smofreeck for the free check. An accepted list adds its results
// to the player's summons and raises the summon counter, which the next reply's sequence value has
// to match. With ok 1 the results are also paid for and consumed, with ok 2 they stay held. Tests
// either press and wait for the loopback server, or hand a reply straight to a handler to choose
// its exact contents.
constexpr const char* kUser = "annlee";
constexpr const char* kPassword = "secret1";
constexpr const char* kListPath = "ZUVUDOZ/getSummonList.aspx";
constexpr const char* kFreePath = "ZUVUDOZ/getSummonFreeCk.aspx";
constexpr const char* kBadSequence = "Triệu hồi không hợp lệ. Bạn cần tải n.vật lại";

class CitySummon : public citytest::CityOnlineFixture {
protected:
    // Leaves the city shown with the summon popup open. Nothing done here counts as a request: the
    // first press of a test is expected to be request 1.
    void SetUp() override {
        CityOnlineFixture::SetUp();
        // Fixed before anything else, so that expected times such as kNow + 3600 are exact.
        engine::Clock::setDeviceSeconds(kNow);
        giveCharacter(30, 0);
        signIn(kUser, kPassword);
        player().l.set(1);
        ASSERT_NE(enterCity(), nullptr);
        city().menuSummondCallback(nullptr);
        ASSERT_NE(popup(), nullptr);
    }
    // The scripted draws are shared by the whole process. Clearing them here covers a test that
    // stops on a fatal failure before its own clearScript.
    void TearDown() override {
        engine::Random::clearScript();
        CityOnlineFixture::TearDown();
    }

    game::city& city() { return *shownCity(); }
    SummonTime* popup() { return dynamic_cast<SummonTime*>(city().getChildByTag(SummonTime::kTag)); }
    // Call it right after the press, while the spinner is still up. A fatal failure in here ends
    // this helper, not the calling test.
    void waitForAnswers() {
        ASSERT_TRUE(spinnerShown()) << "no request went out";
        ASSERT_TRUE(tickUntil([this] { return !spinnerShown(); }, 0.0f)) << "a request is still out";
    }
    /// The city's handler fed a reply as the request layer parses it.
    void reply(void (game::city::*handler)(const game::ReceiveObject&), int t, const std::string& payload) {
        // A list payload [..] becomes {"t":4311,"e":0,"m":"","ct":{"a":[..]}}.
        const auto parsed = game::ReceiveObject::parse(R"({"t":)" + std::to_string(t) + R"(,"e":0,"m":"","ct":{"a":)" +
                                                       payload + "}}");
        ASSERT_NE(parsed, nullptr) << payload;
        (city().*handler)(*parsed);
    }
    void list(const std::string& payload) { reply(&game::city::smocc, 4311, payload); }
    // The counter is read by code 216 and written by code 116; setStat also renews the sums and
    // check words that go with it.
    int counter() { return stat(216); }
    void setCounter(int value) { setStat(116, value); }
    // Needs at least one held result.
    const game::SummonObject& last() const { return *player().summons.back(); }
};

// The three tokens and the 1050 in stat 12 are spent exactly: both must end at 0. The reply is
// handled before the upload starts, so the payment, counter and race points are checked first and
// the cards last.
TEST_F(CitySummon, ATenFoldSummonAsksPaysBuildsUploadsAndReveals) {
    giveItems(SummonTime::kTokenId, 3);
    setStat(12, 1050);
    const std::size_t heroes = player().heroes.size();
    const int points = stat(214);
    city().buttonDelegate(-6666, SummonTime::kTag, SummonTime::kTenFold, 0);  // the confirmed ten-fold
    waitForAnswers();
    ASSERT_EQ(server_.requestCount(), 1u);
    const testserver::ReceivedRequest asked = server_.requests().front();
    EXPECT_EQ(asked.path, kListPath);
    EXPECT_EQ(asked.field("type"), "10");
    // countsum carries the counter as it stood before this summon, here 0; the free summon below
    // sends 2 after two results.
    EXPECT_EQ(asked.field("countsum"), "0");

    EXPECT_EQ(countInBag(SummonTime::kTokenId), 0);
    EXPECT_EQ(stat(32), 0);
    EXPECT_EQ(counter(), 10);
    EXPECT_TRUE(player().summons.empty()) << "the batch was consumed at once";
    EXPECT_EQ(player().heroes.size(), heroes + 2) << "the default batch holds a hero in six";
    // Consumed results are split by kind for the reveal, and the two lists together must account
    // for all ten.
    EXPECT_EQ(popup()->summonedHeroes().size() + popup()->summonedItems().size(), 10u);
    EXPECT_EQ(stat(214), points + 10) << "a ten-fold summon is race kind 30";
    EXPECT_TRUE(checkWordsHold());
    EXPECT_TRUE(popup()->cards().empty()) << "no cards before the upload";

    // The upload 0.02 s later; its answer opens the door and the cards come 0.33 s after it.
    runFrames(2);
    ASSERT_TRUE(tickUntil([this] { return server_.requestCount() == 2 && !spinnerShown(); }));
    EXPECT_EQ(server_.requests().back().path, "ZUVUDOZ/SaveData.aspx");
    EXPECT_EQ(server_.requests().back().field("types"), "11");
    // These frames have to span the 0.33 s between the door opening and the cards.
    runFrames(25);
    // One card more than there are results: 11 for ten here, 2 for a single one in the free summon
    // test.
    ASSERT_EQ(popup()->cards().size(), 11u);
    EXPECT_EQ(popup()->cards().front()->getPosition(), engine::Vec2(90, 345));
}

// A reply without idxsummon passes at counter 0 and is refused at 5; one with it must equal the
// counter. A refused reply leaves the results, counter and time untouched and shows a toast.
TEST_F(CitySummon, AListReplyIsTakenOnlyWhereItsSequenceContinuesOurs) {
    struct Case {
        const char* what;
        int counter;
        std::string header;
        bool taken;
    };
    const std::string item = R"({"t":2,"i":402,"p":1,"l":1})";
    const Case cases[] = {
        {"no sequence value at counter 0", 0, R"({"h":1,"ok":2})", true},
        {"no sequence value at counter 5", 5, R"({"h":1,"ok":2})", false},
        {"the matching value", 5, R"({"idxsummon":5,"h":1,"ok":2})", true},
        {"a value behind ours", 5, R"({"idxsummon":4,"h":1,"ok":2})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player().summons.clear();
        setCounter(c.counter);
        // 7 is a marker that no accepted reply would produce, so a time left alone can be told
        // from one written. Writing the field directly calls for a new seal.
        character().tism.set(7);
        resealCharacter();
        clearToast();
        list("[" + c.header + "," + item + "," + item + "]");
        EXPECT_EQ(player().summons.size(), c.taken ? 2u : 0u);
        // Each stored result raises the counter by one, so two items take 5 to 7.
        EXPECT_EQ(counter(), c.counter + (c.taken ? 2 : 0));
        // h counts hours from now: 1 gives 3600 seconds.
        EXPECT_EQ(character().tism.get(), c.taken ? static_cast<std::uint32_t>(kNow + 3600) : 7u);
        EXPECT_EQ(toast(), c.taken ? "" : kBadSequence);
    }
}

TEST_F(CitySummon, ResultsThatCannotBeBuiltAreNotCountedAndOkTwoOnlyStoresAndSaves) {
    std::string batch = R"([{"ok":2,"type":10})";
    // The fifth of the ten has code 999, which has no hero to build, so nine of these remain.
    for (int n = 0; n < 10; ++n) batch += n == 4 ? R"(,{"t":1,"i":999,"p":1,"l":1})" : R"(,{"t":1,"i":1,"p":1,"l":1})";
    // No such kind, grade or mode; values of another type or beyond any rule.
    batch += R"(,{"t":7,"i":1},{"t":1,"i":1,"p":9,"l":1},{"t":1,"i":1,"p":1,"l":2},{"t":"1","i":1},{"t":1,"i":1.5,"p":1,"l":1})";
    batch += R"(,{"t":1,"i":2147483647,"p":1,"l":1},{"t":1,"i":-2147483648,"p":1,"l":1}])";
    const std::size_t heroes = player().heroes.size();
    // Taken before the reply is fed, and held by reference so that it shows the writes that
    // follow.
    std::vector<std::string>& written = recordWrites();
    list(batch);
    // 17 entries go in: nine good ones, the unknown code and seven malformed ones. A bad entry is
    // skipped without stopping those after it.
    EXPECT_EQ(player().summons.size(), 9u);
    EXPECT_EQ(counter(), 9);
    EXPECT_EQ(player().heroes.size(), heroes) << "the rolls are not kept as heroes";
    EXPECT_FALSE(written.empty()) << "the raised counter is saved";
    for (const game::SummonObject* result : player().summons) {
        // The result code is id * 10 + kind: hero 1 of kind 1 gives 11, item 1 of kind 2 gives 12.
        EXPECT_EQ(result->data[0].get(), 11);
        EXPECT_EQ(result->check.get(), game::getSummonCk(result, game::kSummonCkGuard));
    }
}

// ok 1 asks for the batch to be consumed at once, but the character has nothing to pay with. The
// ten results must then survive as held summons, with the counter already saved at 10.
TEST_F(CitySummon, ABatchTheServerSaysToTakeButThePlayerCannotPayIsKeptAndItsCounterSaved) {
    std::string batch = R"([{"ok":1,"type":10})";
    for (int n = 0; n < 10; ++n) batch += R"(,{"t":2,"i":402,"p":1,"l":1})";
    std::vector<std::string>& written = recordWrites();
    list(batch + "]");
    EXPECT_EQ(player().summons.size(), 10u) << "no token and no coin: nothing is taken";
    EXPECT_EQ(countInBag(402), 0);
    EXPECT_EQ(counter(), 10);
    EXPECT_FALSE(written.empty());
    EXPECT_NE(city().getChildByTag(30000), nullptr) << "the shortage message";
}

TEST_F(CitySummon, ItemCodesResolveTheirDefinitionSourceAndRolls) {
    // Code -1 draws its weapon and the factory rolls it; then r1 = 0.3 and r2 = 0.1 give k = 4.
    game::SummonRolls rolls(player());
    engine::Random::seed(11);
    ASSERT_EQ(rolls.rollItem(-1, 1, 1), game::SummonRolls::Outcome::Added);
    // The last two draws are r1 and r2; those before them belong to the weapon pick and the
    // factory.
    const long rollDraws = engine::Random::drawCount() - 2;
    player().summons.clear();
    // The same seed repeats the same numbers, so the first draws can be copied and just the last
    // two replaced. A draw is its share of 2147483647: 644245094 is about 0.3.
    engine::Random::seed(11);
    std::deque<int> draws;
    for (long n = 0; n < rollDraws; ++n) draws.push_back(engine::Random::next());
    draws.push_back(644245094);  // 0.3
    draws.push_back(214748364);  // 0.1
    engine::Random::script(draws);
    ASSERT_EQ(rolls.rollItem(-1, 1, 1), game::SummonRolls::Outcome::Added);
    EXPECT_EQ(last().data[0].get(), 1 * 10 + 2) << "the one plain weapon";
    // The second value packs source * 1000 + tier * 10 + a last digit: source 130 and tier 3 give
    // 13003x.
    EXPECT_EQ(last().data[1].get() / 1000, 130);
    EXPECT_EQ(last().data[1].get() / 10 % 100, 3);
    const std::vector<int> kinds{last().data[2].get(), last().data[6].get(), last().data[12].get()};
    EXPECT_EQ(kinds, (std::vector<int>{190, 188, 189}));
    // The cases below must draw from the generator again, not from this script.
    engine::Random::clearScript();

    // In a case, a tier of -1 means that the tier is not checked.
    struct Case {
        const char* json;
        int id;  // -1: any of the gold-set group
        int source;
        int tier;
    };
    const Case cases[] = {
        {R"({"t":2,"i":0,"p":1,"l":1})", game::SummonRolls::kFallbackId, 130, -1},
        {R"({"t":2,"i":-851,"p":10,"l":1})", -1, 132, -1},
        {R"({"t":2,"i":-851,"p":1,"l":1})", -1, 131, -1},
        {R"({"t":2,"i":-231,"p":1,"l":11})", game::SummonRolls::kBeastId, 130, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        player().summons.clear();
        // The header {} has no sequence value, which is accepted at counter 0, so the counter is
        // put back for each case.
        setCounter(0);
        list(std::string("[{},") + c.json + "]");
        ASSERT_EQ(player().summons.size(), 1u);
        const int id = last().data[0].get() / 10;
        if (c.id > 0) { EXPECT_EQ(id, c.id); }
        if (c.id < 0) { EXPECT_GE(player().itemDefs.objectForKey(id)->g.get(), 7); }
        EXPECT_EQ(last().data[1].get() / 1000, c.source);
        if (c.tier > 0) { EXPECT_EQ(last().data[1].get() / 10 % 100, c.tier); }
    }
    // The beast's narrowed draws: the tier-90 attack, then the passives capped at 30, then none.
    const game::SkillObjectOpen* attack = player().skillDefs.objectForKey(last().data[8].get());
    // last() is still the loop's final case, the beast, so that case has to stay last in the
    // table.
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->l.get(), 90);
    EXPECT_TRUE(attack->t.get() >= 1 && attack->t.get() <= 9) << attack->t.get();
    EXPECT_EQ(last().data[10].get(), 12003);
    EXPECT_EQ(last().data[12].get(), 0) << "a dry pool gives 0";
    EXPECT_EQ(last().data[14].get(), 0);
}

// ok 2 keeps the results held, so their packed values can be inspected before beginRut consumes
// them.
TEST_F(CitySummon, ItemResultsWithValuesBeyondAnyRuleAreKeptInRangeOrSkipped) {
    list(R"([{"ok":2},{"t":2,"i":1,"p":2147483647,"l":1},{"t":2,"i":2,"p":-7,"l":-1},)"
         R"({"t":2,"i":-851,"p":-2147483648,"l":2147483647},{"t":2,"i":-231,"p":99,"l":-2147483648}])");
    const std::size_t kept = player().summons.size();
    EXPECT_EQ(kept, 4u);
    for (const game::SummonObject* result : player().summons) {
        const int tier = result->data[1].get() / 10 % 100;
        EXPECT_GE(tier, 0);
        EXPECT_GE(result->data[1].get() / 1000, 130);
    }
    const std::size_t bag = player().bag.size();
    const int count = static_cast<int>(kept);
    // The check is computed from the same kind and count that are passed beside it.
    ASSERT_TRUE(popup()->beginRut(SummonTime::kFree, count, SummonTime::rutCheck(SummonTime::kFree, count), false));
    EXPECT_TRUE(player().summons.empty());
    // An upper bound: a result adds at most one entry to the bag.
    EXPECT_LE(player().bag.size(), bag + kept);
    EXPECT_TRUE(checkWordsHold());
}

// Three stages: a press with nothing held fetches and consumes a list, a fed list leaves one
// result held, and a second press then asks for the free check instead. The counter goes 0, 1, 2
// and stays at 2 through the check.
TEST_F(CitySummon, TheFreeSummonIsCheckedThenTakenAndRevealedWithoutAnUpload) {
    const int points = stat(214);
    server_.setSummonScript({.h = 2, .ok = 1, .idxsummon = {}});
    city().buttonDelegate(-6666, SummonTime::kTag, SummonTime::kFree, 0);  // no results held: the list first
    waitForAnswers();
    EXPECT_EQ(server_.requests().back().path, kListPath);
    EXPECT_EQ(server_.requests().back().field("type"), "3");
    EXPECT_EQ(counter(), 1);
    EXPECT_EQ(character().tism.get(), static_cast<std::uint32_t>(kNow + 7200));
    EXPECT_EQ(stat(214), points + 1) << "a free summon is race kind 3";

    // The list's upload goes out; with results held the check comes instead, one object answering it.
    runFrames(2);
    ASSERT_TRUE(tickUntil([this] { return server_.requestCount() == 2 && !spinnerShown(); }));
    // Sequence value 1 matches the counter after the first summon. This stores one result, and
    // request 3 follows from it; waiting for that keeps it apart from the free check.
    list(R"([{"idxsummon":1,"ok":2},{"t":2,"i":402,"p":1,"l":1}])");
    runFrames(2);
    ASSERT_TRUE(tickUntil([this] { return server_.requestCount() == 3 && !spinnerShown(); }));
    ASSERT_EQ(player().summons.size(), 1u);
    city().buttonDelegate(-6666, SummonTime::kTag, SummonTime::kFree, 0);
    waitForAnswers();
    EXPECT_EQ(server_.requests().back().path, kFreePath);
    EXPECT_EQ(server_.requests().back().field("countsum"), "2");
    EXPECT_TRUE(player().summons.empty());
    runFrames(25);
    EXPECT_EQ(popup()->cards().size(), 2u);
    EXPECT_EQ(server_.requestCount(), 4u) << "no upload after the free summon";

    // A check that does not grant stores the time only; a wrong sequence changes nothing.
    const auto now = static_cast<std::uint32_t>(engine::Clock::deviceSeconds());
    reply(&game::city::smofreeck, 431, R"({"idxsummon":2,"ok":0,"s":5})");
    // The value 2 matches the counter, so the time is taken even though ok is 0: s is in seconds,
    // giving now + 5.
    EXPECT_EQ(character().tism.get(), now + 5);
    reply(&game::city::smofreeck, 431, R"([{"idxsummon":3,"ok":1,"s":9}])");
    // Sequence value 3 against a counter of 2 is refused although ok is 1, so s = 9 is not stored.
    EXPECT_EQ(toast(), kBadSequence);
    EXPECT_EQ(character().tism.get(), now + 5);
}

TEST_F(CitySummon, AnUnknownAccountIsRefusedAndTheButtonsComeBack) {
    // Changed after the sign-in, so the city is already open when the server turns the request
    // down.
    player().xpass.set("wrong");
    // The test calls the delegate directly, so it turns the buttons off itself; finding them on
    // again then proves that the refusal restored them.
    popup()->setEnable(false);
    city().buttonDelegate(-6666, SummonTime::kTag, SummonTime::kSingle, 0);
    waitForAnswers();
    EXPECT_TRUE(player().summons.empty());
    EXPECT_EQ(counter(), 0);
    EXPECT_TRUE(dynamic_cast<engine::Menu*>(popup()->getChildByTag(222))->isEnabled());
}

}  // namespace
}  // namespace city_summon_test
