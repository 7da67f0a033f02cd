/*
 * Feeds single reports, a code with the numbers a, b and n, to CityReportDispatch and checks what
 * it asks of its host. LockedCity is that host: it starts locked, keeps a plain list of open views
 * and writes down the calls it gets, so a test sets the list, sends one report and compares what
 * is left. The order of calls matters in places: a view's own action can run before the view
 * closes, and an action can open another view or raise a question that keeps the lock. The static
 * chestReopen and extensionChoice are also checked directly, without a host.
 */
#include "screens/city/CityReportDispatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using game::ChestOwner;
using game::CitySave;
using game::ExtensionChoice;

/// Stands in for the city: an open view list, the lock, and every call written down.
class LockedCity : public game::CityReportHost {
public:
    std::vector<int> views;
    // Starts true, as if a view had locked the city when it opened, so false afterwards proves
    // that unlock was called.
    bool locked = true;
    bool feed = false;
    bool menu7 = false;
    // The answer of isHeldElsewhere. A test sets it for a lock owned by something other than a
    // view, and the exit choice below sets it during the dispatch.
    bool held = false;
    std::vector<CitySave> saves;
    std::vector<std::string> calls;

    bool isViewOpen(int tag) const override { return std::find(views.begin(), views.end(), tag) != views.end(); }
    // The tag must be in the list, since the result of find goes straight to erase; isViewOpen has
    // to be asked first.
    void closeView(int tag) override { views.erase(std::find(views.begin(), views.end(), tag)); }
    bool hasOpenViews() const override { return !views.empty(); }
    bool isHeldElsewhere() const override { return held; }
    void unlock() override { locked = false; }
    void enableFeed() override { feed = true; }
    void enableMenu7() override { menu7 = true; }
    void setModel(int kind) override { note("setModel", kind); }
    void save(CitySave what) override { saves.push_back(what); }
    void openDoor() override { calls.push_back("openDoor"); }
    void updateViewUpAtt() override { calls.push_back("updateViewUpAtt"); }
    void closeDetailPopups() override { calls.push_back("closeDetailPopups"); }
    void setMenu6Enabled(bool enabled) override { note("menu6", enabled ? 1 : 0); }
    void menuAtk1() override { calls.push_back("menuAtk1"); }
    void checkArchi(int id) override { note("checkArchi", id); }
    void updatePhamchar(int serial) override { note("updatePhamchar", serial); }
    void reopenOwner(const game::ChestReopen& r) override {
        calls.push_back("reopen " + std::to_string(static_cast<int>(r.owner)) + " " + std::to_string(r.argument) + " " +
                        std::to_string(r.page));
    }
    void extensionMenu(ExtensionChoice choice) override {
        note("extension", static_cast<int>(choice));
        if (choice == ExtensionChoice::Exit) held = true;  // the exit question is up
    }
    // Notes whether the view was still open at the moment of the call, which is how a test sees if
    // the action came before or after the close.
    void viewAction(int tag, int a, int, int) override {
        calls.push_back("action " + std::to_string(tag) + " " + std::to_string(a) + (isViewOpen(tag) ? " open" : " closed"));
    }

private:
    void note(const char* name, int value) { calls.push_back(std::string(name) + " " + std::to_string(value)); }
};

TEST(CityReportDispatch, ReportsCloseViewsAndReleaseTheLockByTheirRows) {
    struct Case {
        const char* name;
        int code;
        int a;
        std::vector<int> openBefore;
        bool heldElsewhere;
        std::vector<int> openAfter;
        bool locked;
        bool feed;
    };
    // The lock does not simply follow the list. Report 2010 with a = 7 closes the panel but leaves
    // the city locked with 2008 open, while 2015 releases the lock although 2008 is still there.
    // For 2034 with a = -1 the list ends empty, yet the exit choice has set held, so the lock
    // stays.
    const Case kCases[] = {
        {"shop closes with the feed", 2017, 0, {2017}, false, {}, false, true},
        {"shop keeps other reports", 2017, 1, {2017}, false, {2017}, true, false},
        {"sect view closes whatever a", 2021, 5, {2021}, false, {}, false, false},
        {"forge closes with the feed", 2035, 0, {2035}, false, {}, false, true},
        {"bag panel stays for the chests", 2010, 3, {2008, 2010}, false, {2008, 2010}, true, false},
        {"bag panel closes on other a", 2010, 7, {2008, 2010}, false, {2008}, true, false},
        {"a close nothing handles still unlocks", 1700, 5, {1700}, false, {}, false, false},
        {"unless a journey or request holds it", 1700, 5, {1700}, true, {}, true, false},
        {"extension menu 9 only closes and unlocks", 2034, 9, {2034}, false, {}, false, false},
        {"extension exit leaves the lock for its question", 2034, -1, {2034}, false, {}, true, false},
        {"a view that is not open changes no list", 2015, 0, {2008}, false, {2008}, false, false},
        {"chests reopen the owner without unlocking early", 2012, 0, {2012}, false, {}, false, true},
        {"hero screen stat report acts in the open view", 20081, 4, {2008}, false, {2008}, true, false},
        {"unknown code does nothing", 4242, 0, {2017}, false, {2017}, true, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // A new host for each row, because locked, feed and the recorded calls would otherwise
        // carry over.
        LockedCity city;
        city.views = c.openBefore;
        city.held = c.heldElsewhere;
        game::CityReportDispatch dispatch(city);
        dispatch.actionDelegate(c.code, c.a, 0, 0);
        EXPECT_EQ(city.views, c.openAfter);
        EXPECT_EQ(city.locked, c.locked);
        EXPECT_EQ(city.feed, c.feed);
        EXPECT_TRUE(city.saves.empty());
    }
}

// Has its own test because menu7 has no column in the table above.
TEST(CityReportDispatch, CampaignCloseAlsoEnablesTheTopBar) {
    LockedCity city;
    city.views = {1000};
    game::CityReportDispatch(city).actionDelegate(1000, 0, 0, 0);
    EXPECT_FALSE(city.locked);
    EXPECT_TRUE(city.menu7);
}

TEST(CityReportDispatch, SharedCodesSaveAndRefresh) {
    struct Case {
        int code;
        int a;
        std::vector<CitySave> saves;
        std::vector<std::string> calls;
    };
    // Code 30000 depends on a: 0 enables menu 6, 1 disables it, 99 calls menuAtk1 and 5 does
    // nothing. Code 21 is accepted without any call or save.
    const Case kCases[] = {
        {20, 0, {CitySave::Character}, {}},    {22, 0, {CitySave::Items}, {}},
        {23, 0, {CitySave::Config}, {}},       {24, 0, {CitySave::Skills}, {}},
        {25, 0, {CitySave::Achievements}, {}}, {26, 0, {CitySave::Settings}, {}},
        {28, 0, {CitySave::All}, {}},          {21, 0, {}, {}},
        {1, 2, {}, {"setModel 2"}},            {46, 0, {}, {"openDoor"}},
        {47, 0, {}, {"updateViewUpAtt"}},      {10000, 0, {}, {"closeDetailPopups"}},
        {30000, 0, {}, {"menu6 1"}},           {30000, 1, {}, {"menu6 0"}},
        {30000, 99, {}, {"menuAtk1"}},         {30000, 5, {}, {}},
        {50000, 12, {}, {"checkArchi 12"}},    {-2008, 77, {}, {"updatePhamchar 77"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(c.a));
        LockedCity city;
        game::CityReportDispatch(city).actionDelegate(c.code, c.a, 0, 0);
        EXPECT_EQ(city.saves, c.saves);
        EXPECT_EQ(city.calls, c.calls);
        // No view is open and nothing holds the lock here, so it stays only because these codes
        // never release it.
        EXPECT_TRUE(city.locked);
    }
}

TEST(CityReportDispatch, ChestsHandBackToTheirOwner) {
    struct Case {
        int b;
        ChestOwner owner;
        int page;
    };
    // For a roster hero screen b also carries the page: 207805 - 207800 = 5. The range ends at
    // 207899, page 99; 207900 already has no owner.
    constexpr Case kCases[] = {
        {2008, ChestOwner::HeroScreen, 0},        {207805, ChestOwner::HeroScreenFromRoster, 5},
        {207800, ChestOwner::HeroScreenFromRoster, 0}, {207899, ChestOwner::HeroScreenFromRoster, 99},
        {207900, ChestOwner::None, 0},            {2017, ChestOwner::Shop, 0},
        {2023, ChestOwner::Datau, 0},             {2025, ChestOwner::Event, 0},
        {2035, ChestOwner::Smithy, 0},            {2040, ChestOwner::XinXam, 0},
        {2068, ChestOwner::Aptrung, 0},           {20881, ChestOwner::TranphapBonus, 0},
        {0, ChestOwner::None, 0},                 {-5, ChestOwner::None, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.b);
        const game::ChestReopen reopen = game::CityReportDispatch::chestReopen(c.b, 42);
        EXPECT_EQ(reopen.owner, c.owner);
        EXPECT_EQ(reopen.page, c.page);
    }
    LockedCity city;
    city.views = {2012};
    // The argument 31 comes from n and the page 5 from b. The 2 in the expected text is the number
    // of HeroScreenFromRoster, so reordering ChestOwner changes this line.
    game::CityReportDispatch(city).actionDelegate(2012, 0, 207805, 31);
    EXPECT_EQ(city.calls, std::vector<std::string>{"reopen 2 31 5"});
}

TEST(CityReportDispatch, ExtensionMenuButtonsByA) {
    struct Case {
        int a;
        ExtensionChoice choice;
    };
    // The accepted values have gaps: 5 lies between two used buttons and still answers Nothing, as
    // does 9 past the end.
    constexpr Case kCases[] = {
        {0, ExtensionChoice::Unlock},   {1, ExtensionChoice::PremiumShop}, {2, ExtensionChoice::WeeklyRace},
        {3, ExtensionChoice::Rankings}, {4, ExtensionChoice::GoldSets},    {7, ExtensionChoice::Quests},
        {8, ExtensionChoice::Achievements}, {-3, ExtensionChoice::Guide},  {-2, ExtensionChoice::AutoSettings},
        {-1, ExtensionChoice::Exit},    {5, ExtensionChoice::Nothing},     {9, ExtensionChoice::Nothing},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.a);
        EXPECT_EQ(game::CityReportDispatch::extensionChoice(c.a), c.choice);
    }
}

TEST(CityReportDispatch, GiftCodeRequestRunsWhileItsViewIsStillOpen) {
    LockedCity city;
    city.views = {2001};
    game::CityReportDispatch(city).actionDelegate(2001, 1, 0, 0);
    // The note says open although the list is empty afterwards, so the action ran first and the
    // close followed.
    EXPECT_EQ(city.calls, std::vector<std::string>{"action 2001 1 open"});
    EXPECT_TRUE(city.views.empty());
}

TEST(CityReportDispatch, FollowUpThatOpensAViewKeepsTheLock) {
    struct OpeningCity : LockedCity {
        // The base call comes first so that the note shows the list as the dispatcher left it. The
        // push then imitates a follow-up that opens a view, and the lock must be decided after it,
        // or view 2043 would stand over an unlocked city.
        void viewAction(int tag, int a, int b, int n) override {
            LockedCity::viewAction(tag, a, b, n);
            if (tag == 1001 && a == 2) views.push_back(2043);  // openBuilding
        }
    };
    OpeningCity city;
    city.views = {1001};
    game::CityReportDispatch(city).actionDelegate(1001, 2, 3, 0);
    EXPECT_EQ(city.views, std::vector<int>{2043});
    EXPECT_TRUE(city.locked);
}

}  // namespace
