#include "screens/city/CityNpcServices.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/CharacterChecks.h"
#include "core/Checksums.h"
#include "core/HeroObject.h"
#include "engine/Random.h"
#include "screens/city/CityServicesFixture.h"
#include "screens/city/NpcFunctionTable.h"
#include "screens/city/NpcServicesCity.h"
#include "views/world/NpcView.h"

namespace {

using Calls = std::vector<std::string>;

// The recording city is added to the root, while player and character come from the shared
// fixture. The character starts at level 150, high enough for every level limit in the function
// table.
class CityNpcServicesTest : public citytest::CityServicesFixture {
protected:
    void SetUp() override {
        CityServicesFixture::SetUp();
        giveCharacter(150);
        city_ = citytest::NpcServicesCity::create(root(), &player());
        root()->addChild(city_, 1, 77);
    }
    void TearDown() override {
        // Clears scripted draws before the shared teardown, so that numbers left unused by one
        // test cannot reach the next.
        engine::Random::clearScript();
        CityServicesFixture::TearDown();
    }
    citytest::NpcServicesCity& city() { return *city_; }

    /// Runs NPC function `id` as the dialog's service row does, and hands back what the
    /// service asked of the city after closing the dialog.
    Calls run(int id) {
        // Closing leftover views comes before clearing the record, so the clean-up is not counted
        // among the service's calls.
        city().closeViews();
        city().calls.clear();
        city().openNpc(0, 0, id);
        Calls calls = city().calls;
        EXPECT_FALSE(calls.empty());
        // Drops only a leading "unlock", which comes from closing the dialog. An empty result
        // therefore means that the function asked for nothing further.
        if (!calls.empty() && calls.front() == "unlock") calls.erase(calls.begin());
        return calls;
    }

private:
    citytest::NpcServicesCity* city_ = nullptr;
};

// A marker that no journey sets, as the expected times are all positive; finding it afterwards
// means the timer was left alone.
constexpr int kUntouched = -7;

// Leaving out the last value states that the function must not touch the battle timer.
struct FunctionCase {
    int id;
    Calls calls;
    int battleSeconds = kUntouched;
};

/// Every function id at level 150, chests locked, no faction, no tomb progress, no check-ins.
const std::vector<FunctionCase>& functionCases() {
    static const std::vector<FunctionCase> kCases = {
        {1, {"shop 1"}}, {2, {"shop 2"}}, {3, {"shop 3"}}, {4, {"shop 4"}}, {5, {"shop 5"}},
        {6, {"shop 100"}}, {2000, {"shop 100"}}, {7, {"shop 200"}}, {8, {"gold sets"}}, {10, {"cube 0 0"}},
        {11, {"lock", "dialog 22 1 0 0 0"}}, {12, {"lock", "dialog 222 1 0 0 0"}}, {13, {"cube 0 0"}},
        {22, {"dialog 8 657 0 657 0"}}, {40, {"sect skills 1"}},
        {50, {"travel 29"}, 1800}, {51, {"travel 35"}, 600}, {52, {"travel 33"}, 1800}, {61, {"travel 31"}, 2400},
        {65, {"travel 30"}, 2400}, {71, {"travel 45"}, 2400}, {73, {"travel 50"}, 1800}, {74, {"travel 52"}, 1800},
        {76, {"travel 53"}, 1800}, {78, {"travel 56"}, 1800}, {85, {"travel 33"}, 1800}, {90, {"travel 38"}, 1800},
        {120, {"travel 54"}, 1800}, {300, {"travel 39"}, 1800}, {302, {"travel 43"}, 1800},
        {303, {"travel 44"}, 2400}, {333, {"travel 40"}, 1800}, {334, {"travel 42"}, 1800},
        {335, {"travel 46"}, 1800}, {1006, {"travel 48"}, 1800}, {1007, {"travel 49"}, 1800},
        {2105, {"travel 47"}, 1800}, {3005, {"travel 32"}, 3600},
        {55, {"assassin"}}, {60, {"delivery"}},
        {57, {"event 100 0"}}, {58, {"event 552 0"}}, {59, {"event 553 0"}}, {127, {"event 931 120"}},
        {1900, {"event 450 0"}}, {1950, {"event 350 50"}}, {1951, {"event 300 40"}}, {2111, {"event 452 120"}},
        {4001, {"event 240 70"}}, {5791, {"event 557 0"}}, {811, {"event 811 0"}},
        {2109, {"toast Bạn cần tối thiểu 50 lần điểm danh trước khi đổi sách 150"}},
        {72, {"forge 14 60"}}, {77, {"forge 15 60"}}, {81, {"forge 11 10"}}, {82, {"forge 13 10"}},
        {100, {"forge 1 0"}}, {110, {"forge 3 10"}}, {115, {"forge 5 10"}}, {116, {"forge 8 35"}},
        {117, {"forge 9 35"}}, {751, {"forge 751 0"}}, {752, {"forge 752 0"}}, {1008, {"forge 2 10"}},
        {1101, {"forge 4 10"}}, {1151, {"forge 6 10"}}, {1152, {"forge 7 10"}}, {3004, {"forge 10 10"}},
        {75, {"toast Lâu lan cổ mộ tầng 1 không cần làm mới"}},
        {91, {"batbao 2032"}}, {92, {"batbao 2038"}}, {94, {"sticks 1 50"}}, {95, {"quests"}},
        {96, {"achievements"}},
        {111, {"toast Cần gia nhập thế lực"}}, {112, {"toast Cần gia nhập thế lực"}},
        {113, {"toast Cần gia nhập thế lực"}}, {114, {"toast Cần gia nhập thế lực"}},
        {1191, {"report 10000 0 0", "closeViews", "lock", "click", "addView 2042 500"}},
        {1192, {"report 10000 0 0", "closeViews", "lock", "click", "addView 2042 500"}},
        {1193, {"report 10000 0 0", "closeViews", "lock", "click", "addView 2042 500"}},
        {1194, {"report 10000 0 0", "closeViews", "lock", "click", "addView 2042 500"}},
        {1003, {"lock", "dialog 1003 1 0 0 0"}},
        {1004, {"toast Bạn không có chìa khóa rương bản đồ"}},
        {1050, {"travel 1"}},
        {1910, {"click", "closeViews", "lock", "addView 2001 500"}},
        {2001, {"remove npc 27", "feed 4 Hộ tống Ngọc Nhi về kinh", "feed 4 Dùng thẻ anh hùng giúp đỡ"}, 1800},
        {2100, {"lock", "dialog 1004 1 0 927 0"}},
        {2101, {}},
        {2112, {"check-in"}},
        {3002, {"lock", "dialog 3001 1 0 0 0"}}, {3003, {"lock", "dialog 3001 2 0 0 0"}},
        {10051, {"dialog 8 4 0 654 0"}}, {10052, {"dialog 8 655 0 655 0"}},
    };
    return kCases;
}

TEST_F(CityNpcServicesTest, EveryNpcFunctionEndsInItsOpenerDialogToastOrJourney) {
    std::set<int> covered;
    for (const FunctionCase& c : functionCases()) {
        SCOPED_TRACE(c.id);
        covered.insert(c.id);
        // The timer is reset for every id, otherwise the time set by the previous journey would
        // still be there.
        player().battleTimer.set(kUntouched);
        EXPECT_EQ(run(c.id), c.calls);
        EXPECT_EQ(player().battleTimer.get(), c.battleSeconds);
    }
    // The table above names every function the city knows, and nothing else runs.
    for (const game::NpcFunction& function : game::npcFunctions()) EXPECT_TRUE(covered.count(function.id)) << function.id;
    // The loop above finds functions without a row, and the equal sizes rule out rows without a
    // function. A new function therefore needs a row here too.
    EXPECT_EQ(covered.size(), game::npcFunctions().size());
    for (const int unknown : {0, 9, 99, 1005, 99999}) EXPECT_EQ(run(unknown), Calls{}) << unknown;
}

TEST_F(CityNpcServicesTest, QuestionsNameWhatTheyCost) {
    struct Case {
        int id;
        std::string text;
    };
    // Item names and descriptions are read from the loaded definitions, so the expected questions
    // follow the game data.
    const auto name = [this](int item) { return player().itemDefs.objectForKey(item)->name.str(); };
    const auto description = [this](int item) { return player().itemDefs.objectForKey(item)->description.str(); };
    const Case kCases[] = {
        {11, text(87) + " 3 " + name(652)},
        {12, text(87) + " 5 " + name(652)},
        {22, name(657) + " " + description(657) + "?"},
        {10052, name(655) + " " + description(655) + "?"},
        {10051, "Thực hiện trùng sinh (Các chú ý ghi trong Thẻ trùng sinh)?"},
        {1003, text(87) + " 1 " + name(650) + " " + text(202) + " 1 " + name(651)},
        {2100, text(257) + " [" + player().worldDefs.objectForKey(1)->name.str() + "]"},
        {3002, text(87) + " 1000 [" + text(326) + " " + player().worldDefs.objectForKey(42)->name.str() + "] " +
                   text(330) + " 1 " + name(182)},
        {3003, text(87) + " 500 [" + text(326) + " " + player().worldDefs.objectForKey(42)->name.str() + "] " +
                   text(330) + " 1 " + name(663)},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.id);
        // The returned calls are not needed here; the run is made for the question it leaves in
        // `dialogText`.
        run(c.id);
        EXPECT_EQ(city().dialogText, c.text);
    }
}

TEST_F(CityNpcServicesTest, LevelGatesNameTheLevelNeeded) {
    struct Case {
        int id;
        int level;
        Calls calls;
    };
    // Built from the same text entries as the service's message, so only the level number differs
    // between the two.
    const std::string need10 = "toast " + text(96) + " " + text(16) + " 10";
    const std::string need100 = "toast " + text(96) + " " + text(16) + " 100";
    // The cases sit on both sides of a limit: at 9 function 55 is refused and at 10 it runs.
    // Function 13 differs from the others in answering with a dialog without an OK button rather
    // than a toast.
    const Case kCases[] = {
        {55, 9, {need10}},   {55, 10, {"assassin"}},  {60, 9, {need10}},     {60, 10, {"delivery"}},
        {1191, 99, {need100}}, {1194, 100, {"report 10000 0 0", "closeViews", "lock", "click", "addView 2042 500"}},
        {10051, 99, {need100}}, {10051, 100, {"dialog 8 4 0 654 0"}},
        {13, 49, {"dialog 0 0 0 0 0 no OK"}}, {13, 50, {"cube 0 0"}},
        // World 56 asks for level 100.
        {78, 99, {need100}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.id << " at level " << c.level);
        setStat(11, c.level);
        EXPECT_EQ(run(c.id), c.calls);
    }
    // Function 13 is run once more because later cases have run since, and the check needs the
    // text from this refusal.
    setStat(11, 49);
    run(13);
    EXPECT_EQ(city().dialogText, text(92));
}

TEST_F(CityNpcServicesTest, CharacterFlagsChooseTheService) {
    struct Case {
        const char* what;
        std::function<void()> set;
        int id;
        Calls calls;
        int battleSeconds = kUntouched;
    };
    // Each case changes one field on a fresh character. The faction cases use the same faction,
    // 112: its own function is refused, while 113 leads to a journey.
    const Case kCases[] = {
        {"chest 2 open", [this] { character().isr1.set(true); }, 11, {"cube 0 0"}},
        {"chest 3 open", [this] { character().isr2.set(true); }, 12, {"cube 0 0"}},
        {"tomb progress", [this] { character().idx50.set(1); }, 75, {"lock", "dialog 75 1 0 0 0"}},
        {"fifty check-ins", [this] { character().cas.set(50); }, 2109, {"event 4522 130"}},
        {"own faction", [this] { character().tlid.set(112); }, 112,
         {"toast Đây là thế lực của bạn không thể tiến đánh"}},
        {"other faction", [this] { character().tlid.set(112); }, 113, {"travel 113"}, 1800},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Starts over with a new character so that flags from earlier cases do not add up.
        giveCharacter(150);
        c.set();
        // Writing a field directly leaves the check words out of date, and with bad check words
        // the city is left instead of the service being run. They must be renewed before `run`.
        resealCharacter();
        player().battleTimer.set(kUntouched);
        EXPECT_EQ(run(c.id), c.calls);
        EXPECT_EQ(player().battleTimer.get(), c.battleSeconds);
    }
    giveCharacter(150);
    // With this setting at 2 the same two refusals appear in English.
    player().l.set(2);
    EXPECT_EQ(run(111), Calls{"toast Need to join force"});
    character().tlid.set(111);
    resealCharacter();
    EXPECT_EQ(run(111), Calls{"toast This is your force that can't attack"});
}

TEST_F(CityNpcServicesTest, EventEightElevenDrawsItsPrize) {
    struct Case {
        int draw;
        int prize;
    };
    // The cases fit bands of twelve draws, with the last prize taking the rest: 0 to 11 give 231,
    // 12 starts 233, 83 still gives 240, and 84 up to 99 give 241.
    constexpr Case kCases[] = {{0, 231}, {11, 231}, {12, 233}, {35, 234}, {47, 235},
                               {59, 238}, {71, 239}, {83, 240}, {84, 241}, {99, 241}};
    for (const Case& c : kCases) {
        // The added half keeps the draw in the middle of its step, clear of rounding. For 12 the
        // scripted value is 2147483648 * 0.125 = 268435456, which is the fraction 0.125 and so
        // 12.5 out of 100.
        SCOPED_TRACE(c.draw);
        // The fraction the draw makes, just above draw / 100.
        engine::Random::script({static_cast<int>(2147483648.0 * (c.draw + 0.5) / 100.0)});
        EXPECT_EQ(run(811), Calls{"event 811 0"});
        EXPECT_EQ(player().event811Prize.get(), c.prize);
    }
}

TEST_F(CityNpcServicesTest, AJourneyToAClosedMapAsksForATicketAndItsWait) {
    game::WorldObject* world = player().worldDefs.objectForKey(35);
    // A countdown above zero closes the map. The wait of 12 must then appear as the last number of
    // the dialog call.
    world->countdown.set(12);
    player().mapRound.set(5);
    EXPECT_EQ(run(51), (Calls{"lock", "dialog 1003 35 0 925 12"}));
    EXPECT_EQ(city().dialogText, world->name.str());
    // Asking for the ticket is not yet a journey, so the round stays at 5; it goes back to 0 only
    // when travel really starts below.
    EXPECT_EQ(player().mapRound.get(), 5u);
    world->countdown.set(0);
    EXPECT_EQ(run(51), Calls{"travel 35"});
    EXPECT_EQ(player().mapRound.get(), 0u);
}

TEST_F(CityNpcServicesTest, TheCityCountdownIsRewrittenOnlyOverAGoodCheckWord) {
    game::WorldObject* world = player().worldDefs.objectForKey(1);
    // Brings the check word in line with the current data first, as the rewrite to 15 depends on
    // it.
    world->progressCheck.set(game::getWorldCk(world));
    EXPECT_EQ(run(2101), Calls{});
    EXPECT_EQ(world->countdown.get(), 15);
    EXPECT_EQ(world->progressCheck.get(), game::getWorldCk(world));

    // Changes the countdown without renewing the check word. The function then leaves the 3 as it
    // is and travels to map 1 instead.
    world->countdown.set(3);
    EXPECT_EQ(run(2101), Calls{"travel 1"});
    EXPECT_EQ(world->countdown.get(), 3);
}

TEST_F(CityNpcServicesTest, TheEscortLaysItsRouteAndBuildsItsHero) {
    player().mapRound.set(4);
    // Fills in an old route, so the exact size below also shows that it is replaced and not
    // extended.
    player().escortRoute = {1, 2, 3};
    // Scripts the draw as zero so that the route and the hero come out the same each time.
    engine::Random::script({0});
    run(2001);
    // The first entry, 19, is the number of points and the rest are x and y pairs: 1 + 2 * 19 =
    // 39. The route begins at (480,480) and ends at (2336,416).
    ASSERT_EQ(player().escortRoute.size(), 39u);
    EXPECT_EQ(player().escortRoute[0], 19);
    EXPECT_EQ((std::vector<int>(player().escortRoute.begin() + 1, player().escortRoute.begin() + 5)),
              (std::vector<int>{480, 480, 352, 736}));
    EXPECT_EQ((std::vector<int>(player().escortRoute.end() - 2, player().escortRoute.end())),
              (std::vector<int>{2336, 416}));
    ASSERT_EQ(player().escortHeroes.size(), 1u);
    EXPECT_EQ(player().escortHeroes[0]->a.get(), 133);
    EXPECT_EQ(player().escortHeroes[0]->battleRole.get(), -40);
    EXPECT_EQ(player().mapRound.get(), 0u);
    EXPECT_EQ(player().battleTimer.get(), 1800);
}

TEST_F(CityNpcServicesTest, TheDialogOpensOverTheBuildingViewAndItsServiceClosesBoth) {
    // Listing the tag is enough to act as an open building view; no real one is built here.
    city().views.append(2043);
    city().calls.clear();
    city().openNpc(game::CityNpcServices::kOpenDialog, 10, 0);
    // The order matters as well as the content: the map is locked before the dialog is added.
    EXPECT_EQ(city().calls, (Calls{"report 10000 0 0", "removeHeroForm 4", "lock", "click", "addView 2020 1000"}));
    const auto* dialog = dynamic_cast<const game::NpcView*>(city().getChildByTag(game::NpcView::kTag));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getMapid(), 1);
    EXPECT_EQ(dialog->getNpc()->i.get(), 10);
    EXPECT_FLOAT_EQ(dialog->getScaleY(), player().uiScale.get());
    EXPECT_EQ(city().views.tags(), (std::vector<int>{2043, 2020}));

    // NPC 10 offers the storage (10), quests (95), achievements (96), its quest list (30),
    // the sect skills (40), then the close row.
    ASSERT_EQ(dialog->getRows().size(), 6u);
    // The row value is unsigned, so the close id is converted to the same type before comparing.
    EXPECT_EQ(dialog->getRows()[5]->value1.get(), static_cast<std::uint32_t>(game::NpcView::kCloseId));
    city().calls.clear();
    // Row 1 is the quests service. The callback closes the dialog, so `dialog` must not be used
    // afterwards.
    const_cast<game::NpcView*>(dialog)->menuItemCallback(dialog->getRows()[1]);
    // Both views close and the map is unlocked before the service runs, so a service that locks
    // the map again is not undone by the closing.
    EXPECT_EQ(city().calls, (Calls{"closeView 2020", "closeView 2043", "unlock", "quests"}));
    EXPECT_TRUE(city().views.empty());
}

TEST_F(CityNpcServicesTest, ClosingTheDialogKeepsTheBuildingViewBehindIt) {
    city().views.append(2043);
    city().openNpc(game::CityNpcServices::kOpenDialog, 10, 0);
    city().calls.clear();
    city().openNpc(0, 0, game::CityNpcServices::kCloseOnly);
    // No "unlock" is recorded here, because the building view is still open and needs the lock.
    EXPECT_EQ(city().calls, Calls{"closeView 2020"});
    EXPECT_EQ(city().views.tags(), std::vector<int>{2043});

    // Without the building view the dialog is the last one open, and closing it now releases the
    // map.
    city().views.removeFirst(2043);
    city().openNpc(game::CityNpcServices::kOpenDialog, 10, 0);
    city().calls.clear();
    city().openNpc(0, 0, game::CityNpcServices::kCloseOnly);
    EXPECT_EQ(city().calls, (Calls{"closeView 2020", "unlock"}));
}

TEST_F(CityNpcServicesTest, TravelCodeGoesToTheMapAndQuestCodeAdvancesTheQuest) {
    city().calls.clear();
    // With this code the third argument is a map number, not an NPC function id.
    city().openNpc(game::CityNpcServices::kTravelCode, 0, 5);
    EXPECT_EQ(city().calls, (Calls{"unlock", "travel 5"}));
    city().calls.clear();
    city().openNpc(game::CityNpcServices::kQuestCode, 0, 3);
    // The first call with the quest code on a new quest accepts it; the later stages are followed
    // in the quest tests below.
    EXPECT_EQ(city().calls, (Calls{"unlock", "toast Nhận nhiệm vụ thành công", "report 28 0 0"}));
    EXPECT_TRUE(player().questDefs.objectForKey(3)->accepted.get());
}

TEST_F(CityNpcServicesTest, BadCheckWordsLeaveTheCityAndABadLevelRunsNothing) {
    // One wrong check word is enough: the only call recorded is "leave", without even an "unlock".
    character().ck4.set(character().ck4.get() + 1);
    city().calls.clear();
    city().openNpc(0, 0, 1);
    EXPECT_EQ(city().calls, Calls{"leave"});

    giveCharacter(150);
    // The check words are renewed after the level is changed, so they hold and only the level
    // itself is wrong. The dialog still closes, but the shop does not open.
    character().lv.set(character().lv.get() + 1);
    resealCharacter();
    EXPECT_EQ(run(1), Calls{});
}

}  // namespace

namespace {

using game::QuestObjectOpen;

// Adds quest and ticket helpers to the service fixture. Its tests start from the same character
// and recording city.
class CityQuestsAndTickets : public CityNpcServicesTest {
protected:
    QuestObjectOpen* quest(int id) { return player().questDefs.objectForKey(id); }
    /// Gives the quest a silver reward and the static check that goes with it.
    void setReward(int id, int silver) {
        // The reward must be set before the check is computed, since the check covers it. A quest
        // whose reward no longer fits its check is refused when claimed.
        quest(id)->g.set(silver);
        quest(id)->staticCheck.set(
            game::getStaticCk(game::kStaticQuest, nullptr, nullptr, quest(id), nullptr, nullptr, nullptr));
    }
    // Sends one quest step and, unlike `run`, keeps the leading "unlock" in the result.
    Calls step(int questId) {
        city().calls.clear();
        city().openNpc(game::CityNpcServices::kQuestCode, 0, questId);
        return city().calls;
    }
    bool staticCheckHolds(int id) {
        return quest(id)->staticCheck.get() ==
               game::getStaticCk(game::kStaticQuest, nullptr, nullptr, quest(id), nullptr, nullptr, nullptr);
    }
    // A snapshot of what a claim can change, so that one comparison shows whether anything was
    // given. For the bag only the number of items is kept.
    struct Rewards {
        long long silver;
        int honourFirst;
        int honourSecond;
        std::size_t bag;
        bool operator==(const Rewards&) const = default;
    };
    // The values are filled in by position, so their order must follow the members of `Rewards`.
    Rewards rewards() { return {silver(), stat(33), stat(34), player().bag.size()}; }
    int ticketCount(game::ItemObject* ticket) { return testsupport::readItem(*ticket, &character(), 51); }
};

TEST_F(CityQuestsAndTickets, AQuestIsAcceptedThenDoneThenClaimedWithItsRewards) {
    // Pins the reward in the game data that the silver sum below is built on.
    ASSERT_EQ(quest(2)->g.get(), 8000);
    // The two honour values are written through stats 13 and 14 and read back through 33 and 34.
    // After the claim they must be 7 + 4 = 11 and 9 + 4 = 13.
    setStat(13, 7);
    setStat(14, 9);
    const Rewards before = rewards();
    const std::int32_t claimSum = character().cqt.get();

    EXPECT_EQ(step(2), (Calls{"unlock", "toast Nhận nhiệm vụ thành công", "report 28 0 0"}));
    EXPECT_TRUE(quest(2)->accepted.get());
    EXPECT_FALSE(quest(2)->completed.get());
    EXPECT_TRUE(staticCheckHolds(2));

    // The second step only marks the quest completed. It shows no toast, and the snapshot must be
    // unchanged until the claim.
    EXPECT_EQ(step(2), (Calls{"unlock", "report 28 0 0"}));
    EXPECT_TRUE(quest(2)->completed.get());
    EXPECT_TRUE(staticCheckHolds(2));
    EXPECT_EQ(rewards(), before);

    EXPECT_EQ(step(2), (Calls{"unlock", "toast Nhiệm vụ hoàn thành", "report 28 0 0"}));
    EXPECT_TRUE(quest(2)->claimed.get());
    EXPECT_TRUE(staticCheckHolds(2));
    EXPECT_EQ(countInBag(968), 1);
    EXPECT_EQ(countInBag(614), 1);
    for (const game::ItemObject* item : player().bag) EXPECT_EQ(item->m.get(), 89) << item->a.get();
    EXPECT_EQ(silver(), before.silver + 8000);
    EXPECT_EQ(stat(33), 7 + 4);
    EXPECT_EQ(stat(34), 9 + 4);
    // Compared as unsigned numbers, where a sum past the top wraps around; signed overflow would
    // be undefined.
    EXPECT_EQ(static_cast<std::uint32_t>(character().cqt.get()),
              static_cast<std::uint32_t>(claimSum) + game::CharacterChecks::questClaimTerm(*quest(2)));
    EXPECT_EQ(character().lmr.get(), game::computeLmr(character()));
    EXPECT_TRUE(checkWordsHold());

    // A claimed quest gives nothing more.
    const Rewards claimed = rewards();
    // Only the closing of the dialog is recorded, since a claimed quest has no further step.
    EXPECT_EQ(step(2), Calls{"unlock"});
    EXPECT_EQ(rewards(), claimed);
}

TEST_F(CityQuestsAndTickets, ARefusedClaimGivesNothing) {
    struct Case {
        const char* what;
        int questId;
        std::function<void()> spoil;
        Calls calls;
    };
    // Each case uses a different quest, because a quest stays completed from one case to the next.
    // Only the full bag gives a message; the honour record makes the city leave, and the other two
    // end silently.
    const Case kCases[] = {
        {"reward at the cap", 10, [this] { setReward(10, 552'000); }, {"unlock"}},
        {"bag full", 1, [this] { player().bagGrid.set(); }, {"unlock", "toast " + text(197)}},
        {"honour record tampered", 2,
         [this] {
             // The check words are renewed after the change, so they hold and the refusal has to
             // come from the honour record itself.
             character().vtl.set(character().vtl.get() + 1);
             resealCharacter();
         },
         {"unlock", "leave"}},
        {"quest record tampered", 3, [this] { quest(3)->g.set(quest(3)->g.get() + 1); }, {"unlock"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        giveCharacter(150);
        // Items and occupied cells are kept separately, so both must be emptied. The full-bag case
        // marks every cell as taken without adding any item.
        player().bag.clear();
        player().bagGrid.reset();
        // Two steps accept and complete the quest, which leaves the claim as the next one.
        step(c.questId);
        step(c.questId);
        ASSERT_TRUE(quest(c.questId)->completed.get());
        c.spoil();
        // Taken after the spoiling, so the comparison measures only what the refused claim did.
        const Rewards before = rewards();
        const std::int32_t claimSum = character().cqt.get();
        EXPECT_EQ(step(c.questId), c.calls);
        EXPECT_FALSE(quest(c.questId)->claimed.get());
        EXPECT_EQ(rewards(), before);
        EXPECT_EQ(character().cqt.get(), claimSum);
    }
}

TEST_F(CityQuestsAndTickets, ATicketStackOfTwoLeavesOneInTheSameCell) {
    // One item on each side puts the ticket stack in the middle of the bag, which lets the test
    // see whether its place in the list is kept.
    giveItems(614, 1);
    game::ItemObject* ticket = giveItem(620, 2);
    ASSERT_NE(ticket, nullptr);
    // Gives the stack a mark of 5, which the remaining ticket must still carry in `m` afterwards.
    root()->addFridx(ticket, 5, game::addFridxCheck(620, 5));
    giveItems(614, 1);
    const int cell = ticket->f.get();
    const std::size_t cellsTaken = player().bagGrid.count();

    city().calls.clear();
    city().openNpc(game::CityNpcServices::kTravelCode, 0, 20);
    EXPECT_EQ(city().calls, (Calls{"unlock", "travel 20"}));
    EXPECT_EQ(player().battleTimer.get(), 1800);
    ASSERT_EQ(player().bag.size(), 3u);
    game::ItemObject* rest = player().bag[1];
    // The rest is a new object and not the old one with a lower count, so a pointer to a stack
    // must not be used after paying.
    EXPECT_NE(rest, ticket);
    EXPECT_EQ(rest->a.get(), 620);
    EXPECT_EQ(ticketCount(rest), 1);
    EXPECT_EQ(rest->f.get(), cell);
    EXPECT_EQ(rest->e.get(), 0);
    EXPECT_EQ(rest->m.get(), 5);
    // The number of occupied cells is unchanged while one ticket remains; using up the last one
    // frees a single cell.
    EXPECT_EQ(player().bagGrid.count(), cellsTaken);

    // The last ticket goes with its cells.
    city().openNpc(game::CityNpcServices::kTravelCode, 0, 20);
    EXPECT_EQ(countInBag(620), 0);
    EXPECT_EQ(player().bagGrid.count(), cellsTaken - 1);

    // No ticket: no journey and no message.
    city().calls.clear();
    player().battleTimer.set(kUntouched);
    city().openNpc(game::CityNpcServices::kTravelCode, 0, 20);
    EXPECT_EQ(city().calls, Calls{"unlock"});
    EXPECT_EQ(player().battleTimer.get(), kUntouched);
}

TEST_F(CityQuestsAndTickets, ATicketStackThatCannotBeRemadeIsKept) {
    game::ItemObject* ticket = giveItem(620, 2);
    ASSERT_NE(ticket, nullptr);
    // The factory now refuses the definition, so the rest of the stack cannot be made.
    game::ItemObjectOpen* definition = player().itemDefs.objectForKey(620);
    // The changed check makes the definition invalid while the stack itself stays as it was.
    definition->staticCheck.set(definition->staticCheck.get() + 1);

    city().calls.clear();
    city().openNpc(game::CityNpcServices::kTravelCode, 0, 20);
    EXPECT_EQ(city().calls, (Calls{"unlock", "report 28 0 0"}));
    ASSERT_EQ(player().bag.size(), 1u);
    // The very same object must still be there with both tickets, so the old stack may be given up
    // only once its replacement exists.
    EXPECT_EQ(player().bag[0], ticket);
    EXPECT_EQ(ticketCount(ticket), 2);
}

TEST_F(CityQuestsAndTickets, OnlyAGoodUnwornTicketPays) {
    game::ItemObject* worn = giveItem(620, 3);
    // The first two stacks stand earlier in the bag but are unusable: one is marked as worn, the
    // other has a wrong check value. The search has to pass over both.
    worn->e.set(1);
    game::ItemObject* spoilt = giveItem(620, 3);
    spoilt->ck.set(spoilt->ck.get() + 1);
    game::ItemObject* good = giveItem(620, 3);
    city().openNpc(game::CityNpcServices::kTravelCode, 0, 20);
    EXPECT_EQ(ticketCount(worn), 3);
    EXPECT_EQ(ticketCount(spoilt), 3);
    // The good stack was replaced by its rest, so the old pointer is gone from the bag and the
    // third place now holds 3 - 1 = 2 tickets.
    EXPECT_FALSE(player().bag.contains(good));
    EXPECT_EQ(ticketCount(player().bag[2]), 2);
}

}  // namespace
