/*
 * Feeds dialog answers to game::CityDialogAnswers and checks both what they change in the player
 * record and what they ask of the surrounding city. A recording host takes the city's place, so
 * toasts, saves, travel and reports can be compared as plain lists. An answer arrives as a tag, an
 * answer number, an extra number and an item id. The character carries check words over its data,
 * so a test that writes its cells directly reseals it before answering, unless the mismatch is the
 * point. Table tests empty the bag, the grid and the recorder before each case.
 */
#include "screens/city/CityDialogAnswers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BlessingPoints.h"
#include "core/Checksums.h"
#include "engine/JavaBridge.h"
#include "engine/Random.h"
#include "items/BagGrid.h"
#include "items/FactoryWorld.h"

using namespace itemtest;

namespace {

/// Stands in for the city around the answers and writes down what it is asked.
class RecordingCity : public game::CityAnswerHost {
public:
    // Tags the host reports as open. It starts empty, so a test about popups has to fill it first.
    std::vector<int> openViews;
    // Maps that isKnownMap() accepts. 77 is left out on purpose: the ticket test uses it as the
    // unknown map.
    std::vector<int> knownMaps{28, 33, 35, 48, 49};
    std::vector<std::string> toasts;
    // One line per request, the verb first and then its arguments, kept in call order. Toasts,
    // saves, leaves, travels and achievements go to their own members, so their order relative to
    // these lines is not recorded.
    std::vector<std::string> calls;
    int saves = 0;
    int leaves = 0;
    std::vector<int> travels;
    std::vector<int> achievements;

    bool hasOpenViews() const override { return !openViews.empty(); }
    void unlock(bool) override {}
    void toast(std::string_view text) override { toasts.emplace_back(text); }
    void feedLine(int kind, std::string_view text) override { calls.push_back("feed " + std::to_string(kind) + " " + std::string(text)); }
    void saveAll() override { ++saves; }
    void leaveCity() override { ++leaves; }
    // The two closing requests get different texts, so a test can tell the locking one
    // ("closeViews") from the plain one ("closeViewsOnly").
    void lockAndCloseViews() override { calls.push_back("closeViews"); }
    void closeViews() override { calls.push_back("closeViewsOnly"); }
    void sendCheckin() override { calls.push_back("checkin"); }
    void askFanPage() override { calls.push_back("fanPage"); }
    void report(int code, int value, int extra) override {
        calls.push_back("report " + std::to_string(code) + " " + std::to_string(value) + " " + std::to_string(extra));
    }
    bool isKnownMap(int mapId) const override {
        return std::find(knownMaps.begin(), knownMaps.end(), mapId) != knownMaps.end();
    }
    // Fixed at 42, which is why expected texts contain "W42", the name SetUp gives to world 42.
    int currentMap() const override { return 42; }
    void resetStageCounter() override { calls.push_back("resetStage"); }
    void travel(int mapId) override { travels.push_back(mapId); }
    void showLevelChange(int level) override { calls.push_back("level " + std::to_string(level)); }
    void checkArchi(int id) override { achievements.push_back(id); }
    bool isViewOpen(int tag) const override { return std::find(openViews.begin(), openViews.end(), tag) != openViews.end(); }
    void forwardAnswer(int tag, int answer) override {
        calls.push_back("forward " + std::to_string(tag) + " " + std::to_string(answer));
    }
    void enableView(int tag) override { calls.push_back("enable " + std::to_string(tag)); }
    void openProgress(int kind, int value, int item) override {
        calls.push_back("progress " + std::to_string(kind) + " " + std::to_string(value) + " " + std::to_string(item));
    }

    // Matches a whole recorded line, not a prefix: "report 2008 99 0" does not match "report 2008
    // 99 655".
    bool called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
};

class CityDialogAnswersTest : public FactoryTest {
protected:
    void SetUp() override {
        FactoryTest::SetUp();
        for (int k = 0; k < 400; ++k) player.texts.push_back("T" + std::to_string(k));
        for (const int id : {182, 231, 650, 651, 652, 654, 655, 657, 663, 666, 925, 927, 930}) addItemDef(id, 20);
        for (const int id : {42, 111, 112, 113, 114}) {
            addWorld(id, 1);
            player.worldDefs.objectForKey(id)->name.set("W" + std::to_string(id));
        }
        // Sealing comes last in SetUp, so a test that leaves the character alone starts with
        // matching check words.
        sealCharacter();
    }
    // Recomputes both check words from the character's present cells. Call it after any direct
    // write; with a stale word the answers leave the city instead of acting.
    void sealCharacter() {
        game::CharObject& c = *player.character;
        c.ck.set(static_cast<std::uint32_t>(game::getData2Ck(&c)));
        c.ck4.set(static_cast<std::uint32_t>(game::getData4Ck(&c)));
    }
    // The rebirth count reads back through stat(30) and the level through stat(31).
    void setStats(int rebirths, int level) {
        setResetCount(rebirths);
        setLevel(level);
        sealCharacter();
    }
    game::ItemObject* give(int definitionId) { return make(player.itemDefs.objectForKey(definitionId)); }
    // Counts item objects in the bag by definition id, not the size of a stack.
    int count(int definitionId) const {
        return static_cast<int>(std::count_if(player.bag.begin(), player.bag.end(),
                                              [definitionId](const game::ItemObject* i) { return i->a.get() == definitionId; }));
    }
    // Builds a score card from definition 666 by writing 42 into code 31 and the points into code
    // 11. A bare give(666) lacks these and serves as the faction token instead.
    game::ItemObject* scoreCard(int points) {
        game::ItemObject* card = give(666);
        testsupport::writeItem(*card, player.character.get(), 31, 42);
        testsupport::writeItem(*card, player.character.get(), 11, points);
        // The item's check words are computed from its cells, so they must follow both writes
        // above.
        card->ck.set(static_cast<std::uint32_t>(game::getItemCk2(card)));
        card->ck4.set(static_cast<std::uint32_t>(game::getItemCk4(card)));
        return card;
    }
    int stat(int code) { return testsupport::readStat(*player.character, code); }

    RecordingCity city;
    // Must stay declared after city, since members are built in declaration order. The loops reset
    // the recorder by assigning to city, which keeps the very object that answers was given.
    game::CityDialogAnswers answers{player, city};
};

// The required level grows with the rebirth count: 100 at 0, 140 at 4, 150 at 5, which fits 100 +
// 10 × count. At count 6 the level no longer matters: 150 and 1 get the same refusal. The refusal
// names the coming rebirth, so count 0 reads "T15 1".
TEST_F(CityDialogAnswersTest, RebirthNeedsTheLevelOfItsCountAndStopsAtSix) {
    struct Case {
        int rebirths;
        int level;
        const char* refusal;  // nullptr: reborn
    };
    const Case kCases[] = {
        {0, 99, "T15 1 T96 T16 100"}, {0, 100, nullptr},
        {4, 139, "T15 5 T96 T16 140"}, {4, 140, nullptr},
        {5, 149, "T15 6 T96 T16 150"}, {5, 150, nullptr},
        {6, 150, "T15 T250"},         {6, 1, "T15 T250"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.rebirths) + " at level " + std::to_string(c.level));
        // Bag and grid are separate records and are both emptied; otherwise a card kept by a
        // refused case would be counted again or still hold its cells in the next one.
        player.bag.clear();
        player.bagGrid.reset();
        city = RecordingCity{};
        setStats(c.rebirths, c.level);
        give(654);
        answers.buttonDelegate(8, 4, 0, 654);
        if (c.refusal) {
            // A fatal check, because the next line indexes the first toast and must not run on an
            // empty list.
            ASSERT_EQ(city.toasts.size(), 1u);
            EXPECT_EQ(city.toasts[0], c.refusal);
            EXPECT_EQ(count(654), 1);
            EXPECT_EQ(stat(30), c.rebirths);
            EXPECT_EQ(stat(31), c.level);
            EXPECT_EQ(city.saves, 0);
        } else {
            EXPECT_TRUE(city.toasts.empty());
            EXPECT_EQ(count(654), 0);
            // Spending the card has to free its grid cells as well as remove the object from the
            // bag.
            EXPECT_EQ(player.bagGrid.count(), 0u);
            EXPECT_EQ(stat(30), c.rebirths + 1);
            EXPECT_EQ(stat(31), 1);
            EXPECT_EQ(stat(36), 0);
            EXPECT_EQ(city.saves, 1);
            EXPECT_TRUE(city.called("report 2008 99 0"));
            // Zero leaves shows that the check words still held, since a mismatch would have ended
            // in leaveCity().
            EXPECT_EQ(city.leaves, 0);
        }
    }
}

// Level 150 is above the 100 needed at count 0, so the missing card is the only reason left to
// refuse.
TEST_F(CityDialogAnswersTest, RebirthWithoutTheCardShowsText70) {
    setStats(0, 150);
    answers.buttonDelegate(8, 4, 0, 654);
    EXPECT_EQ(city.toasts, std::vector<std::string>{"T70"});
    EXPECT_EQ(stat(31), 150);
}

// The pill adds ten levels and cuts the result at 150: 30 becomes 40, while 145 would be 155 and
// becomes 150. At 150 there is nothing to gain, so the pill stays in the bag. The marks are the
// ids passed to checkArchi(), compared with their order; 145 and 149 both end at 150 and so share
// one list.
TEST_F(CityDialogAnswersTest, LevelPillStopsAt150AndIsKeptWhenRefused) {
    struct Case {
        int level;
        int after;
        bool used;
        std::vector<int> marks;
    };
    const Case kCases[] = {
        {145, 150, true, {10, 11, 12, 13, 14, 15, 16, 17, 18}},
        {150, 150, false, {}},
        {30, 40, true, {10, 11, 12}},
        {149, 150, true, {10, 11, 12, 13, 14, 15, 16, 17, 18}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.level);
        player.bag.clear();
        player.bagGrid.reset();
        city = RecordingCity{};
        setStats(0, c.level);
        give(655);
        // The pill's answer number equals its item id, unlike the rebirth card, which is answered
        // with 4.
        answers.buttonDelegate(8, 655, 0, 655);
        EXPECT_EQ(stat(31), c.after);
        EXPECT_EQ(count(655), c.used ? 0 : 1);
        EXPECT_EQ(city.achievements, c.marks);
        if (c.used) {
            EXPECT_EQ(stat(36), 0);
            EXPECT_TRUE(city.called("report 2008 99 655"));
            EXPECT_TRUE(city.called("report 47 0 0"));
        } else {
            EXPECT_EQ(city.toasts, std::vector<std::string>{"T16 T250"});
        }
    }
}

// Joining needs faction 0 and token 666; leaving needs the answer to equal the present faction and
// token 930. A missing or wrong token is told with T70, while an answer that fits neither move,
// such as 111 for a member of 112, is dropped without a toast. Only a completed move spends the
// token and saves.
TEST_F(CityDialogAnswersTest, FactionJoinsAndLeavesOnlyByTheRules) {
    struct Case {
        const char* name;
        int faction;
        int answer;
        int token;  // 0 none
        int after;
        bool tokenUsed;
        const char* toast;
    };
    const Case kCases[] = {
        {"join with the token", 0, 111, 666, 111, true, "[HT]Bạn đã gia nhập thế lực W111"},
        {"join without the token", 0, 111, 0, 0, false, "T70"},
        {"join with the leave token", 0, 113, 930, 0, false, "T70"},
        {"not a faction", 0, 115, 666, 0, false, nullptr},
        {"join while in another", 112, 111, 666, 112, false, nullptr},
        {"leave while in another", 112, 111, 930, 112, false, nullptr},
        {"leave with the token", 112, 112, 930, 0, true, "[HT]Bạn đã rời thế lực W112"},
        {"leave with the join token", 112, 112, 666, 112, false, "T70"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        player.bag.clear();
        player.bagGrid.reset();
        city = RecordingCity{};
        // Written straight into the character, so the reseal on the next line is needed before the
        // answer is given.
        player.character->tlid.set(c.faction);
        sealCharacter();
        if (c.token) give(c.token);
        answers.buttonDelegate(2042, c.answer, 0, 0);
        EXPECT_EQ(player.character->tlid.get(), c.after);
        if (c.token) { EXPECT_EQ(count(c.token), c.tokenUsed ? 0 : 1); }
        EXPECT_EQ(city.saves, c.tokenUsed ? 1 : 0);
        EXPECT_EQ(city.toasts, c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
        EXPECT_EQ(city.leaves, 0);
    }
}

TEST_F(CityDialogAnswersTest, JoiningPostsTwoFeedLinesTheSecondNamingTheCurrentMap) {
    give(666);
    answers.buttonDelegate(2042, 114, 0, 0);
    EXPECT_TRUE(city.called("feed 4 [HT]Bạn đã gia nhập thế lực"));
    EXPECT_TRUE(city.called("feed 4 W42")) << "the map the city stands on (42 here)";
    // Unlike the toast, which names the joined faction, neither feed line carries its name.
    EXPECT_FALSE(city.called("feed 4 W114"));
}

// Value 2 costs 500 points and pays item 663; value 1 costs 1000 and pays 182. A balance equal to
// the cost is enough: 500 leaves 0, while 499 is refused and stays 499. With 1000 points, value 2
// takes 500 a single time and leaves 500.
TEST_F(CityDialogAnswersTest, ScoreCardPaysItsCostOnce) {
    struct Case {
        int points;
        int value;
        int left;
        int reward;  // 0: shortage
    };
    constexpr Case kCases[] = {
        {499, 2, 499, 0}, {500, 2, 0, 663}, {1000, 2, 500, 663}, {999, 1, 999, 0}, {1000, 1, 0, 182},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.points) + " for " + std::to_string(c.value));
        player.bag.clear();
        player.bagGrid.reset();
        city = RecordingCity{};
        game::ItemObject* card = scoreCard(c.points);
        answers.buttonDelegate(3001, c.value, 0, 0);
        // The card is read even when its balance is 0, so an exchange that uses up the points must
        // still leave the card object alive.
        EXPECT_EQ(read(*card, 11), c.left);
        // The changed balance must come with a fresh check word. In the refused cases this shows
        // that the old one still fits.
        EXPECT_EQ(card->ck.get(), static_cast<std::uint32_t>(game::getItemCk2(card)));
        if (c.reward) {
            EXPECT_EQ(count(c.reward), 1);
            EXPECT_TRUE(city.toasts.empty());
        } else {
            // Only the card itself is in the bag, so a refusal paid out nothing.
            EXPECT_EQ(player.bag.size(), 1u);
            const int cost = c.value == 2 ? 500 : 1000;
            EXPECT_EQ(city.toasts, std::vector<std::string>{"T83 " + std::to_string(cost) + " T326 W42"});
        }
    }
}

// 800 points cover the 500, which leaves the full bag as the only reason to refuse. Room has to be
// settled before points are taken, or they would be lost without a reward.
TEST_F(CityDialogAnswersTest, ScoreExchangeWithAFullBagKeepsThePoints) {
    game::ItemObject* card = scoreCard(800);
    // Marks cells as taken without creating items, so the bag still holds one object, the card.
    for (int cell = 0; cell < game::BagGrid::kCells; ++cell) player.bagGrid.set(static_cast<std::size_t>(cell));
    answers.buttonDelegate(3001, 2, 0, 0);
    EXPECT_EQ(read(*card, 11), 800);
    EXPECT_EQ(player.bag.size(), 1u);
}

TEST_F(CityDialogAnswersTest, ScoreExchangeWithoutACardNamesWhereToGetOne) {
    give(666);  // a faction token, not a score card
    answers.buttonDelegate(3001, 1, 0, 0);
    // The toast keeps two spaces after T83 and gives no cost, so it differs from the shortage
    // toast, which does name one.
    EXPECT_EQ(city.toasts, std::vector<std::string>{"T83  [W42 T326]"});
}

// The time set depends on the map: 600 seconds for 35, 1800 for 33, 7200 for 48 and 49. Map 77 is
// unknown to the host, so the ticket, the place and the clock all stay as they were.
TEST_F(CityDialogAnswersTest, MapTicketSetsTheClockAndIsKeptForAnUnknownMap) {
    struct Case {
        int map;
        bool travels;
        int seconds;
    };
    constexpr Case kCases[] = {{35, true, 600}, {48, true, 7200}, {49, true, 7200}, {33, true, 1800}, {77, false, -1}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.map);
        player.bag.clear();
        player.bagGrid.reset();
        city = RecordingCity{};
        // No successful case sets -1, so finding it afterwards proves that the clock was not
        // touched.
        player.battleTimer.set(-1);
        give(925);
        answers.buttonDelegate(1003, c.map, 0, 925);
        EXPECT_EQ(count(925), c.travels ? 0 : 1);
        EXPECT_EQ(city.travels, c.travels ? std::vector<int>{c.map} : std::vector<int>{});
        EXPECT_EQ(player.battleTimer.get(), c.seconds);
    }
}

// With 650 alone the answer is refused and the half is kept; once 651 joins it, both are spent.
// The single entry in travels also shows that the refused try went nowhere.
TEST_F(CityDialogAnswersTest, TwoHalvesOfThePassLeadToMap28) {
    give(650);
    answers.buttonDelegate(1003, 1, 0, 0);
    EXPECT_EQ(city.toasts, std::vector<std::string>{"T70"});
    EXPECT_EQ(count(650), 1);
    give(651);
    answers.buttonDelegate(1003, 1, 0, 0);
    EXPECT_EQ(city.travels, std::vector<int>{28});
    EXPECT_TRUE(player.bag.empty());
}

// Under tag -6666 the answer number is the asking popup's tag and the third number is the real
// answer. It is forwarded only while that popup is open, so 2008 receives 5 and 2012 nothing.
TEST_F(CityDialogAnswersTest, PopupQuestionsGoBackToTheirPopups) {
    city.openViews = {2008};
    answers.buttonDelegate(-6666, 2008, 5, 0);
    answers.buttonDelegate(-6666, 2012, 5, 0);  // closed meanwhile
    answers.buttonDelegate(-6666, 3000, 5, 0);  // not a popup that asks
    EXPECT_EQ(city.calls, std::vector<std::string>{"forward 2008 5"});
    // Closing the question without an answer enables the popup again, but only if it is still
    // there.
    answers.closeDelegate(-6666, 2008);
    answers.closeDelegate(-6666, 2012);
    EXPECT_TRUE(city.called("enable 2008"));
    EXPECT_FALSE(city.called("enable 2012"));
    EXPECT_EQ(city.leaves, 0);
    // Leaves was checked to be 0 just before, so the single leave belongs to this answer.
    answers.buttonDelegate(-6666, 2022, 0, 0);
    EXPECT_EQ(city.leaves, 1);
}

TEST_F(CityDialogAnswersTest, AccountQuestionLeavesWithTheViewToReopen) {
    answers.buttonDelegate(-5555, 2098, 1, 0);
    // "closeViews" is the text recorded for lockAndCloseViews(), not for closeViews().
    EXPECT_TRUE(city.called("closeViews"));
    EXPECT_EQ(player.viewToReopen.get(), 1);
    EXPECT_EQ(city.leaves, 1);
}

// With matching words this pill would raise 145 to 150, so the unchanged level and the kept pill
// show that the check comes before any effect.
TEST_F(CityDialogAnswersTest, BrokenCheckWordsLeaveTheCityAndChangeNothing) {
    setStats(0, 145);
    give(655);
    // Only ck is moved by one while ck4 still fits: one wrong word is enough.
    player.character->ck.set(player.character->ck.get() + 1);
    answers.buttonDelegate(8, 655, 0, 655);
    EXPECT_EQ(city.leaves, 1);
    EXPECT_EQ(stat(31), 145);
    EXPECT_EQ(count(655), 1);
}

// resetHero() takes a third number that must equal resetHeroCheck() of the first two. One off, the
// call changes nothing even though pill and level would allow it.
TEST_F(CityDialogAnswersTest, ResetWithAWrongCheckDoesNothing) {
    setStats(0, 145);
    give(655);
    answers.resetHero(655, 655, game::CityDialogAnswers::resetHeroCheck(655, 655) + 1);
    EXPECT_EQ(stat(31), 145);
    EXPECT_EQ(count(655), 1);
}

TEST_F(CityDialogAnswersTest, BeastResetKeepsTheFirstLineAndTheLaterCodes) {
    game::ItemObject* beast = make(player.itemDefs.objectForKey(231), 1, true);
    ASSERT_NE(beast, nullptr);
    // Different numbers in every cell make a line that moved or was swapped show up in the
    // comparison.
    for (int k = 0; k < 7; ++k) {
        testsupport::writeItem(*beast, player.character.get(), 31 + k, 100 + k);
        testsupport::writeItem(*beast, player.character.get(), 11 + k, 50 + k);
    }
    // All three checks are set after the cells are filled. The test later expects the reset to
    // leave u and ck matching the changed cells.
    beast->u.set(game::itemThirdCheck(*beast));
    beast->ck.set(static_cast<std::uint32_t>(game::getItemCk2(beast)));
    beast->ck4.set(static_cast<std::uint32_t>(game::getItemCk4(beast)));
    // The beast is put in the card slots, not the bag; only the reset item goes through give().
    player.cardSlots.pushBack(beast);
    give(657);
    answers.buttonDelegate(8, 657, 0, 657);
    const int codes[] = {100, 0, 0, 103, 104, 105, 106};
    const int values[] = {50, 0, 0, 0, 0, 0, 0};
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(read(*beast, 31 + k), codes[k]);
        EXPECT_EQ(read(*beast, 11 + k), values[k]);
    }
    EXPECT_EQ(beast->u.get(), game::itemThirdCheck(*beast));
    EXPECT_EQ(beast->ck.get(), static_cast<std::uint32_t>(game::getItemCk2(beast)));
    EXPECT_EQ(count(657), 0);
    EXPECT_EQ(city.saves, 1);
    EXPECT_EQ(city.toasts, std::vector<std::string>{"T266 T348 T88"});
}

// The definition of 231 exists but no such beast is in the card slots. The reset item is kept and
// the toast takes the beast's name from the definition.
TEST_F(CityDialogAnswersTest, BeastResetWithoutTheBeastNamesIt) {
    player.itemDefs.objectForKey(231)->name.set("Beast");
    give(657);
    answers.buttonDelegate(8, 657, 0, 657);
    EXPECT_EQ(city.toasts, std::vector<std::string>{"T96 T10 Beast"});
    EXPECT_EQ(count(657), 1);
}

// Code 11 of the key holds the chest it opens: 37 does not fit chest 34. On the second try both
// keys are in the bag, so the search must get past the wrong one.
TEST_F(CityDialogAnswersTest, ChestKeyMustFitTheChestToStartTheBar) {
    game::ItemObject* wrongKey = give(927);
    testsupport::writeItem(*wrongKey, player.character.get(), 11, 37);
    answers.buttonDelegate(1004, 34, 0, 927);
    EXPECT_EQ(city.toasts, std::vector<std::string>{"T70"});
    game::ItemObject* rightKey = give(927);
    testsupport::writeItem(*rightKey, player.character.get(), 11, 34);
    answers.buttonDelegate(1004, 34, 0, 927);
    EXPECT_TRUE(city.called("progress 1004 34 927"));
    EXPECT_EQ(player.bag.size(), 2u);  // the key is spent when the bar completes
}

/// Records the methods the game calls on the activity.
class RecordingActivity : public engine::JavaHost {
public:
    std::vector<std::string> methods;
    // Keeps only the method name; class, signature and arguments go unchecked here. Returning
    // Called reports the call as delivered.
    engine::JavaCallResult callStaticVoidMethod(const std::string&, const std::string& method, const std::string&,
                                                const std::vector<engine::JavaArgument>&) override {
        methods.push_back(method);
        return engine::JavaCallResult::Called;
    }
};

// Adds a recording Java host, the seven blessing materials and a way to set blessing points.
class CityDialogActivityTest : public CityDialogAnswersTest {
protected:
    void SetUp() override {
        CityDialogAnswersTest::SetUp();
        engine::JavaBridge::setHost(&activity);
        for (int id = 701; id <= 707; ++id) addItemDef(id, 60);
    }
    void TearDown() override {
        // The bridge's host is shared by the whole process, so it is cleared before the activity
        // member is destroyed; otherwise the bridge would keep a dangling pointer into later
        // tests.
        engine::JavaBridge::setHost(nullptr);
        CityDialogAnswersTest::TearDown();
    }
    void setBlessing(int points) {
        // If this fails, only the helper returns: the points are not sealed and the calling test
        // carries on.
        ASSERT_TRUE(game::BlessingPoints::write(*player.character, points));
        sealCharacter();
    }
    RecordingActivity activity;
};

// The raw draw is scaled over seven materials as a fraction of 2^31. 1'073'741'824 is half of
// that, 0.5 × 7 = 3.5, cut to 3, so 701 + 3 = 704; the largest draw gives 707.
TEST_F(CityDialogActivityTest, BlessingExchangeTakesTwentyFivePointsForOneMaterial) {
    struct Case {
        int points;
        int draw;  // raw random value for the material roll
        int reward;
    };
    const Case kCases[] = {{25, 0, 701}, {40, 1'073'741'824, 704}, {1000, 2'147'483'647, 707}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.points);
        player.bag.clear();
        player.bagGrid.reset();
        city = RecordingCity{};
        setBlessing(c.points);
        engine::Random::script({c.draw});
        answers.buttonDelegate(2038, 1, 0, 0);
        EXPECT_EQ(game::BlessingPoints::read(*player.character), c.points - 25);
        ASSERT_EQ(player.bag.size(), 1u);
        EXPECT_EQ(player.bag.at(0)->a.get(), c.reward);
        EXPECT_EQ(player.bag.at(0)->m.get(), 72);
        EXPECT_EQ(city.toasts, std::vector<std::string>{"T60 1 " + std::string(player.itemDefs.objectForKey(c.reward)->name.str())});
        EXPECT_EQ(city.saves, 1);
        EXPECT_EQ(player.character->ck.get(), static_cast<std::uint32_t>(game::getData2Ck(player.character.get())));
    }
}

// Three refusals share one recorder that is not reset between them, so the final zero saves covers
// all three. With 24 points, one short, the answer is dropped without a toast.
TEST_F(CityDialogActivityTest, BlessingExchangeRefusesWithoutPointsOrRoomAndLeavesOnATamperedCell) {
    setBlessing(24);
    answers.buttonDelegate(2038, 1, 0, 0);
    EXPECT_EQ(game::BlessingPoints::read(*player.character), 24);
    EXPECT_TRUE(player.bag.empty());
    EXPECT_TRUE(city.toasts.empty());
    EXPECT_EQ(city.saves, 0);

    // A material two cells wide does not fit the single free cell: nothing is taken.
    setBlessing(30);
    player.itemDefs.objectForKey(701)->c.set(2);
    // Taking the even cells leaves no two neighbouring ones free.
    for (int cell = 0; cell < game::BagGrid::kCells; cell += 2) player.bagGrid.set(static_cast<std::size_t>(cell));
    // Draw 0 picks 701, the material that was just widened.
    engine::Random::script({0});
    answers.buttonDelegate(2038, 1, 0, 0);
    EXPECT_EQ(game::BlessingPoints::read(*player.character), 30);
    EXPECT_EQ(city.toasts.back(), "Cần tối thiểu 1 ô trống hòm đồ để có thể đổi");

    // Only the blessing's own cell is altered and the character is then resealed, so the leave
    // comes from the check on the points, not from the character's check words.
    player.character->dv1.set(player.character->dv1.get() + 1);
    sealCharacter();
    answers.buttonDelegate(2038, 1, 0, 0);
    EXPECT_EQ(city.leaves, 1);
    EXPECT_EQ(city.saves, 0);
}

// pendingVideoReward marks a video under way: while it holds 2038, a second request starts
// nothing.
TEST_F(CityDialogActivityTest, BlessingVideoOfferRunsOneVideoAtATime) {
    answers.buttonDelegate(2038, 2, 0, 0);
    EXPECT_EQ(player.pendingVideoReward.get(), 2038);
    answers.buttonDelegate(2038, 2, 0, 0);
    EXPECT_EQ(activity.methods, std::vector<std::string>{"showVideoAd"});

    // The mark is cleared first, so the client flag alone is what stops the third request.
    player.pendingVideoReward.set(0);
    player.trustedClient.set(false);
    answers.buttonDelegate(2038, 2, 0, 0);
    EXPECT_EQ(player.pendingVideoReward.get(), 0);
    EXPECT_EQ(activity.methods.size(), 1u);
}

TEST_F(CityDialogActivityTest, CheckinFanPageShareAndInviteReachTheirServices) {
    answers.buttonDelegate(2041, 1, 0, 0);
    answers.buttonDelegate(7777, 1, 0, 0);
    answers.buttonDelegate(88886, 0, 0, 0);
    answers.buttonDelegate(88887, 0, 0, 0);
    // Whole lists are compared, so the order counts too: the views are closed before the fan page
    // is asked for.
    EXPECT_EQ(city.calls, (std::vector<std::string>{"checkin", "closeViewsOnly", "fanPage"}));
    EXPECT_EQ(activity.methods, (std::vector<std::string>{"openDialogShare", "openDialogInvite"}));
}

}  // namespace
