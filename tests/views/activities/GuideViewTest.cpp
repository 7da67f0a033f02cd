/*
 * Exercises the tabbed guide GuideView: which tab opens, what its text rows say, how its grid of
 * entries is filled, when the level-up button is offered and how an entry's popup blocks the tabs.
 * The fixture's open() adds a guide to the host and then opens a tab; the helpers read the rows
 * back either as a flat run of labels or as a grid of entries. Content is built when a tab is
 * opened, so stats, stamps, worlds and the clock are set before that. Tests that open several
 * guides remove the old one first.
 */
#include "views/activities/GuideView.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/AppObject.h"
#include "core/ListApp.h"
#include "engine/Clock.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "views/activities/GuideViewGo.h"
#include "views/world/WorldViewFixture.h"

namespace {

using game::GuideView;
using Tab = GuideView::Tab;

class GuideViewTest : public worldtest::WorldViewFixture {
protected:
    // The player and the kind of host are set before openTab, since the tab's content depends on
    // both. The city is the default host, and the level-up test passes the battle host instead.
    GuideView* open(int tab, int hostKind = GuideView::kCityHost) {
        GuideView* guide = GuideView::create();
        guide->setDelegate(host_);
        guide->setPlayer(&player(), hostKind);
        host_->addChild(guide, GuideView::kCityZ, GuideView::kTag);
        guide->openTab(tab);
        return guide;
    }
    static std::vector<game::AppObject*> rows(const GuideView& guide) {
        return std::vector<game::AppObject*>(guide.getList()->getRows().begin(), guide.getList()->getRows().end());
    }
    /// The one label of each text row.
    static std::vector<const engine::Label*> lines(const GuideView& guide) {
        // Labels are collected in row order, so index k is the k-th line as long as a row carries
        // one label. A row without a label would shift the indexes after it.
        std::vector<const engine::Label*> found;
        for (const game::AppObject* row : rows(guide))
            for (const engine::Node* child : row->getChildren())
                if (const auto* label = dynamic_cast<const engine::Label*>(child)) found.push_back(label);
        return found;
    }
    /// The entries of the grid, row by row.
    static std::vector<std::vector<game::ControlObject*>> grid(const GuideView& guide) {
        std::vector<std::vector<game::ControlObject*>> found;
        for (const game::AppObject* row : rows(guide)) {
            // A row is counted before its menu is looked for, so a row without entries shows up as
            // an empty vector. The grid test relies on this to notice a surplus row.
            found.emplace_back();
            if (const auto* menu = dynamic_cast<const engine::Menu*>(row->getChildByTag(GuideView::kRowMenuTag)))
                for (engine::Node* child : menu->getChildren())
                    if (auto* entry = dynamic_cast<game::ControlObject*>(child)) found.back().push_back(entry);
        }
        return found;
    }
    // The tab on show is the one whose button is disabled, as it cannot be chosen again. Status is
    // also the answer when no button is disabled.
    static Tab shownTab(const GuideView& guide) {
        for (const Tab tab : {Tab::Rules, Tab::Activities, Tab::Pity, Tab::Login, Tab::Level, Tab::DemonHunt, Tab::Status})
            if (!guide.getTabButton(tab)->isEnabled()) return tab;
        return Tab::Status;
    }
    // Ids are gathered first and removed in a second loop, because removing inside the first would
    // change the map while it is being walked. An empty list clears all worlds.
    void keepOnlyWorlds(const std::vector<int>& keep) {
        std::vector<int> drop;
        for (const auto& [id, world] : player().worldDefs)
            if (std::find(keep.begin(), keep.end(), id) == keep.end()) drop.push_back(id);
        for (const int id : drop) player().worldDefs.removeObjectForKey(id);
    }
    // Reads the enabled flag of the guide's menu as a whole, so the single disabled button of the
    // current tab does not count.
    static bool tabsLive(const GuideView& guide) {
        return dynamic_cast<const engine::Menu*>(guide.getChildByTag(GuideView::kMenuTag))->isEnabled();
    }
};

TEST_F(GuideViewTest, OpenTabShowsDemonHuntForEightPityForFiveAndTheRulesOtherwise) {
    struct Case {
        int n;
        Tab tab;
        const char* first;
    };
    // Only 5 and 8 pick a tab of their own; 0, 4 and 7 land on the rules. The text is the start of
    // the first line, checked as a prefix.
    const Case kCases[] = {{0, Tab::Rules, "-Dùng phần mềm"},
                           {4, Tab::Rules, "-Dùng phần mềm"},
                           {7, Tab::Rules, "-Dùng phần mềm"},
                           {5, Tab::Pity, "Bảo hiểm khi triệu hồi tướng"},
                           {8, Tab::DemonHunt, "Quy định về đua top tróc yêu"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.n);
        GuideView* guide = open(c.n);
        EXPECT_EQ(shownTab(*guide), c.tab);
        ASSERT_FALSE(lines(*guide).empty());
        EXPECT_EQ(lines(*guide)[0]->getString().rfind(c.first, 0), 0u) << lines(*guide)[0]->getString();
        EXPECT_FALSE(guide->getLevelUpButton()->isVisible());
        guide->removeFromParent();
    }
}

TEST_F(GuideViewTest, TheRulesShowTheStampsThereAreAndTheClockSetBackInRed) {
    const std::int64_t now = engine::Clock::deviceSeconds();
    struct Case {
        std::uint32_t boss;
        std::uint32_t dungeon;
        std::int64_t clock;
        std::size_t rows;
        bool red;
    };
    // Without stamps there are five rows, and the two stamps add one each to make seven. In the
    // last case the device clock stands 60 seconds before the time stored in hti, which turns the
    // clock line red.
    const Case kCases[] = {{0, 0, now, 5, false}, {static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now), now, 7, false},
                           {0, 0, now - 60, 5, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.rows);
        // The stored times and the clock must be in place before open(0), which builds the rows
        // from them.
        character().hti.set(static_cast<std::uint32_t>(now));
        character().tbs.set(c.boss);
        character().tpb.set(c.dungeon);
        engine::Clock::setDeviceSeconds(c.clock);
        GuideView* guide = open(0);
        const std::vector<const engine::Label*> shown = lines(*guide);
        ASSERT_EQ(shown.size(), c.rows);
        EXPECT_EQ(shown[2]->getColor(), (engine::Color3B{255, 0, 0}));
        EXPECT_EQ(shown[4]->getString().rfind("-Thời gian hiện tại của máy: ", 0), 0u);
        EXPECT_EQ(shown[4]->getColor(), c.red ? (engine::Color3B{255, 0, 0}) : engine::Color3B::white());
        if (c.rows == 7) {
            // The stamps stand for the fight: half an hour and a quarter before them.
            const engine::LocalDate boss = engine::Clock::localDateOf(now - 1800);
            const engine::LocalDate dungeon = engine::Clock::localDateOf(now - 900);
            // Accented letters take two or three bytes in UTF-8, so the line is longer than its
            // letters suggest: about 71 bytes with a two-digit day and month and a four-digit
            // year, which fits into 96.
            char bossLine[96];
            std::snprintf(bossLine, sizeof bossLine, "-Thời gian tiêu diệt boss lần trước: %02dh:%02dp Ngày %d/%d/%d",
                          boss.hour, boss.minute, boss.day, boss.month, boss.year);
            char dungeonLine[96];
            std::snprintf(dungeonLine, sizeof dungeonLine, "-Thời gian phó bản lần trước: %02dh:%02dp Ngày %d/%d/%d",
                          dungeon.hour, dungeon.minute, dungeon.day, dungeon.month, dungeon.year);
            EXPECT_EQ(shown[5]->getString(), bossLine);
            EXPECT_EQ(shown[6]->getString(), dungeonLine);
        }
        guide->removeFromParent();
    }
}

TEST_F(GuideViewTest, TheGridListsSixFixedEntriesThenTheQualifyingWorldsFourARow) {
    keepOnlyWorlds({});
    // Never listed: the wrong types, the excluded ids, and a map whose record check fails.
    for (const auto& [id, type] : std::vector<std::pair<int, int>>{{300, 11}, {301, 3}, {302, 0}, {28, 5}, {34, 6},
                                                                    {35, 7}, {41, 6}, {146, 13}})
        addMap(id, type, 1, 0, 0, 0);
    // Type 6 qualifies, as world 29 shows further down, so it is the overwritten staticCheck alone
    // that keeps 303 out.
    addMap(303, 6, 1, 0, 0, 0)->staticCheck.set(12345);
    GuideView* guide = open(0);
    guide->menuTab1Callback();
    std::vector<std::vector<game::ControlObject*>> shown = grid(*guide);
    // With no qualifying world the six fixed entries remain, split into a row of four and a row of
    // two.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].size(), 4u);
    EXPECT_EQ(shown[1].size(), 2u);
    const int fixedIds[] = {1, 2, 3, 4, 5, 6};
    for (int k = 0; k < 6; ++k) {
        // Entry k sits in row k / 4 and column k % 4: k = 5 is row 1, column 1, at x = 90 + 200 =
        // 290.
        const game::ControlObject* entry = shown[static_cast<std::size_t>(k / 4)][static_cast<std::size_t>(k % 4)];
        EXPECT_EQ(entry->getTag(), fixedIds[k]);
        EXPECT_FLOAT_EQ(entry->getPositionX(), 90.0f + 200.0f * static_cast<float>(k % 4));
    }
    EXPECT_EQ(frameOf(shown[0][0]), "questicon1.png");
    EXPECT_EQ(frameOf(shown[0][2]), "questicon1000.png") << "NPC 12 has no icon of its own";
    EXPECT_EQ(frameOf(shown[1][0]), "questicon5.png");
    guide->removeFromParent();

    // Two qualifying worlds bring the list to eight entries, which fill two rows exactly. This is
    // the edge at which a row opened too early would appear as a third, empty one.
    addMap(29, 6, 30, 0, 0, 0);
    addMap(52, 6, 1, 0, 0, 0);
    guide = open(0);
    guide->menuTab1Callback();
    shown = grid(*guide);
    ASSERT_EQ(shown.size(), 2u) << "no empty third row";
    ASSERT_EQ(shown[1].size(), 4u);
    EXPECT_EQ(shown[1][2]->getTag(), 29);
    EXPECT_EQ(frameOf(shown[1][2]), "questicon8.png");
    EXPECT_EQ(labelOf(shown[1][2], 1), "M29");
    EXPECT_EQ(shown[1][3]->getTag(), 52);
}

TEST_F(GuideViewTest, TheLevelUpButtonIsOfferedOnlyInTheCityBelowTheCap) {
    struct Case {
        int level;
        int host;
        bool offered;
        engine::Color3B line;
    };
    // 149 is the last level at which the button is offered and 150 turns the line red. On the
    // battle host 149 keeps its green line but gets no button, so colour and button follow
    // separate conditions.
    const Case kCases[] = {{149, GuideView::kCityHost, true, {0, 255, 0}},
                           {150, GuideView::kCityHost, false, {255, 0, 0}},
                           {149, GuideView::kBattleHost, false, {0, 255, 0}}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.level << " host " << c.host);
        setStat(11, c.level);
        GuideView* guide = open(0, c.host);
        guide->menuTab7Callback();
        const std::vector<const engine::Label*> shown = lines(*guide);
        ASSERT_EQ(shown.size(), 7u);
        EXPECT_EQ(shown[2]->getString(), " (Cấp tài khoản hiện tại: " + std::to_string(c.level) + ")");
        EXPECT_EQ(shown[2]->getColor(), c.line);
        EXPECT_EQ(guide->getLevelUpButton()->isVisible(), c.offered);
        EXPECT_EQ(guide->getLevelUpButton()->isEnabled(), c.offered);
        guide->removeFromParent();
    }

    // A level cell that does not verify: no rows, no button.
    setStat(11, 100);
    // Changes the value directly, past setStat, so it no longer matches its check. The new value
    // is still below the cap and the host is the city, so nothing but the failed check can hide
    // the button.
    character().lv.set(character().lv.get() + 1);
    GuideView* guide = open(0);
    guide->menuTab7Callback();
    EXPECT_TRUE(rows(*guide).empty());
    EXPECT_FALSE(guide->getLevelUpButton()->isVisible());
    EXPECT_FALSE(guide->getLevelUpButton()->isEnabled());
}

TEST_F(GuideViewTest, AnEntryOpensItsInformationOnTopWithTheTabsDeadUntilItCloses) {
    GuideView* guide = open(0);
    guide->menuTab1Callback();
    std::vector<std::vector<game::ControlObject*>> shown = grid(*guide);
    // The entries used here are among the six fixed ones, so the test does not depend on the
    // worlds in the data.
    shown[0][1]->activate();
    const auto* first = dynamic_cast<const game::GuideViewGo*>(guide->getChildByTag(2000));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getLocalZOrder(), 500);
    EXPECT_FALSE(tabsLive(*guide));

    // activate() is called on the entry itself, so the tap goes through although the tab menu is
    // disabled.
    shown[0][2]->activate();
    auto* second = dynamic_cast<game::GuideViewGo*>(guide->getChildByTag(2000));
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first) << "a second tap replaces the popup";
    int popups = 0;
    // The comparison adds 1 for a child with tag 2000 and 0 otherwise; a popup left behind by the
    // first tap would make it 2.
    for (const engine::Node* child : guide->getChildren()) popups += child->getTag() == 2000;
    EXPECT_EQ(popups, 1);

    // The popup reports its closing to the guide, which removes it and brings the tabs back to
    // life.
    second->menuCloseCallback();
    EXPECT_EQ(guide->getChildByTag(2000), nullptr);
    EXPECT_TRUE(tabsLive(*guide));
    // Closing the guide disables its tabs as well, so no further tab can be chosen. The report is
    // checked as the last call, whatever the host has logged before.
    guide->menuCloseCallback();
    EXPECT_FALSE(tabsLive(*guide));
    EXPECT_EQ(host_->take().back(), "report 2028 0 0 0");
}

}  // namespace
