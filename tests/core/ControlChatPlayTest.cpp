/*
 * Checks the city's message feed by adding lines, through the feed or through the city's openChat,
 * and inspecting the rows they produce. A row keeps its kind in rowId and shows its text in one or
 * two labels, which the fixture finds by horizontal position. The feed already holds three lines
 * when a test starts, so tests look at the newest row or compare the row count before and after.
 * Colours, wording, layout and the fourteen-line limit are covered.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "core/AppObject.h"
#include "core/ControlChatPlay.h"
#include "core/HeroObjectOpen.h"
#include "core/ItemObjectOpen.h"
#include "core/ListApp.h"
#include "core/SkillObject.h"
#include "core/SkillObjectOpen.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "screens/city/CityFixture.h"
#include "support/TouchInput.h"

namespace {

using game::ControlChatPlay;

/// The feed as the city builds it.
class MessageFeed : public citytest::CityFixture {
protected:
    // The character is given before the city is entered, so the city is built with one present.
    // The feed accessors below need enterCity to have run.
    void SetUp() override {
        CityFixture::SetUp();
        giveCharacter();
        enterCity();
    }
    ControlChatPlay& feed() { return *shownCity()->getFeed(); }
    // Returns a reference to the live list, so its size changes with each added line. Tests that
    // compare counts store the size first.
    const engine::RefVector<game::AppObject>& rows() { return feed().getList()->getRows(); }
    // Collects the row's Label children and sorts them by x, so index 0 is the leftmost text
    // whatever order they were added in. An index past the last label gives nullptr.
    static const engine::Label* label(const game::AppObject* row, int index) {
        std::vector<const engine::Label*> labels;
        for (const engine::Node* child : row->getChildren())
            if (const auto* text = dynamic_cast<const engine::Label*>(child)) labels.push_back(text);
        std::sort(labels.begin(), labels.end(), [](const auto* a, const auto* b) { return a->getPositionX() < b->getPositionX(); });
        return index < static_cast<int>(labels.size()) ? labels[static_cast<std::size_t>(index)] : nullptr;
    }
    static std::string text(const game::AppObject* row, int index = 0) {
        const engine::Label* found = label(row, index);
        // A missing label yields a marker text, so a comparison fails with a readable message and
        // no null pointer is followed.
        return found ? found->getString() : "<none>";
    }
    std::string uiText(int id) { return root()->getText(id); }
};

TEST_F(MessageFeed, OpensWithThreeLinesOfTheFirstKind) {
    ASSERT_EQ(rows().size(), 3u);
    EXPECT_EQ(text(rows()[0]), "Boss: 10,14,17,21,23h");
    EXPECT_EQ(text(rows()[1]), "Map boss 50,60,70,80,90");
    EXPECT_EQ(text(rows()[2]), uiText(291));
    for (const game::AppObject* row : rows()) {
        EXPECT_EQ(row->rowId.get(), 0);
        EXPECT_EQ(label(row, 0)->getColor(), (engine::Color3B{31, 119, 155}));
    }
    // The list hangs directly under the city, not under the feed, so its z-order competes with the
    // city's other children.
    EXPECT_EQ(feed().getList()->getParent(), shownCity());
    EXPECT_EQ(feed().getList()->getLocalZOrder(), ControlChatPlay::kListZ);
}

TEST_F(MessageFeed, KeepsTheFourteenNewestLines) {
    for (int n = 1; n <= 20; ++n) feed().addChat(3, "line " + std::to_string(n));
    ASSERT_EQ(rows().size(), 14u);
    EXPECT_EQ(text(rows().front()), "line 7");
    EXPECT_EQ(text(rows().back()), "line 20");
}

TEST_F(MessageFeed, ColoursAFreeLineByItsKind) {
    struct Case {
        int kind;
        engine::Color3B colour;
    };
    // Kinds 6 and -1 lie on either side of the coloured range and fall back to white, the colour
    // kind 1 also has.
    const Case kCases[] = {{0, {31, 119, 155}}, {1, engine::Color3B::white()}, {2, {255, 90, 0}}, {3, {255, 0, 255}},
                           {4, {255, 255, 0}},   {5, {255, 0, 0}},            {6, engine::Color3B::white()},
                           {-1, engine::Color3B::white()}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.kind);
        feed().addChat(c.kind, "Boss");
        const game::AppObject* row = rows().back();
        EXPECT_EQ(row->rowId.get(), c.kind);
        EXPECT_EQ(row->secondValue.get(), 0);
        EXPECT_EQ(label(row, 0)->getColor(), c.colour);
        const engine::Label* first = label(row, 0);
        // The content size is unscaled, so the 0.6 scale is applied by hand. A label 100 wide is
        // centred at x 30, which puts its left edge at 0.
        EXPECT_FLOAT_EQ(first->getPositionX(), first->getContentSize().width * 0.6f / 2);
        EXPECT_FLOAT_EQ(first->getPositionY(), 15.0f);
        EXPECT_EQ(first->getLocalZOrder(), 600);
        EXPECT_EQ(first->getTag(), 9);
    }
}

TEST_F(MessageFeed, GainLinesNameWhatWasGainedAndSkipNothingGained) {
    const std::string heroName = player().heroDefs.objectForKey(1)->name.str();
    const std::size_t before = rows().size();
    // A gain of zero adds no row, so the count must stay the same after both calls.
    feed().addGold(1, 0);
    feed().addExp(1, 0, 1);
    EXPECT_EQ(rows().size(), before);

    // The last argument picks the hero named in front: 1 adds that hero's name, while 0 and 9999
    // add none. The first argument changes the wording, from text 279 for 1 to text 280 for 2.
    feed().addExp(1, 50, 1);
    EXPECT_EQ(text(rows().back()), heroName + " " + uiText(279) + " 50 " + uiText(80));
    EXPECT_EQ(label(rows().back(), 0)->getColor(), (engine::Color3B{255, 0, 0}));
    feed().addExp(2, 50, 0);
    EXPECT_EQ(text(rows().back()), uiText(280) + " 50 " + uiText(80));
    feed().addExp(1, 7, 9999);
    EXPECT_EQ(text(rows().back()), uiText(279) + " 7 " + uiText(80));
    feed().addGold(1, 300);
    EXPECT_EQ(text(rows().back()), uiText(279) + " 300 " + uiText(81));
    EXPECT_EQ(label(rows().back(), 0)->getColor(), engine::Color3B::white());
    // The third argument goes into the "+EXP" prefix and the second ends the line, so 12 and 5
    // appear in the opposite order to the call.
    feed().addLv(1, 12, 5);
    EXPECT_EQ(text(rows().back()), "(+EXP 5) " + uiText(281) + " 12");
    EXPECT_EQ(label(rows().back(), 0)->getColor(), (engine::Color3B{255, 174, 0}));
}

TEST_F(MessageFeed, ItemLinesColourTheNameByGradeAndKind) {
    struct Case {
        int definition;
        int tier;
        engine::Color3B colour;
    };
    // The tiers probe the edges of the colour bands: 15 and 25 share a colour, and 26 is white
    // again, as is 1. The potion has tier 15 too but is yellow, so its type takes precedence over
    // its tier.
    const Case kCases[] = {
        {2, 2, {0, 120, 255}},     {2, 3, {255, 0, 255}},     {2, 10, {255, 255, 0}},
        {2, 15, {211, 249, 255}},  {2, 25, {211, 249, 255}},  {2, 26, engine::Color3B::white()},
        {2, 1, engine::Color3B::white()}, {601, 15, {255, 255, 0}},  // a potion: above type 50
    };
    int serial = 500;
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.definition << " tier " << c.tier);
        // The serial rises before each use, starting at 501, so thirdValue must match this item
        // and cannot match an earlier row's.
        game::ItemObject* item = testsupport::makeItem(character(), {.definition = c.definition, .serial = ++serial, .tier = c.tier});
        feed().addItem(10, item);
        const game::AppObject* row = rows().back();
        EXPECT_EQ(row->rowId.get(), 10);
        EXPECT_EQ(row->thirdValue.get(), serial);
        EXPECT_EQ(text(row, 0), uiText(279));
        EXPECT_EQ(text(row, 1), player().itemDefs.objectForKey(c.definition)->name.str());
        EXPECT_EQ(label(row, 1)->getColor(), c.colour);
        const engine::Label* first = label(row, 0);
        const engine::Label* second = label(row, 1);
        // The name follows the first label after a gap of 5. With widths of 50 and 100 that is 30
        // + 5 + 30, so its centre is at 65.
        EXPECT_FLOAT_EQ(second->getPositionX(),
                        first->getContentSize().width * 0.6f + 5 + second->getContentSize().width * 0.6f / 2);
        EXPECT_EQ(second->getLocalZOrder(), 100);
    }
}

TEST_F(MessageFeed, ASilverPouchNamesItsAmount) {
    // The item's single line carries 2500, which must appear in front of the name from its
    // definition.
    game::ItemObject* pouch = testsupport::makeItem(character(), {.definition = 668, .serial = 77, .lines = {{1, 2500}}});
    feed().addItem(10, pouch);
    EXPECT_EQ(text(rows().back(), 1), "2500 " + player().itemDefs.objectForKey(668)->name.str());
}

TEST_F(MessageFeed, SkillLinesNameTheSkillInYellow) {
    game::SkillObject* skill = game::SkillObject::create();
    skill->a.set(11011);
    skill->b.set(1);
    // Goes through the city with no item, only a skill. The 11011 set above must come back in
    // thirdValue and select the name shown.
    shownCity()->openChat(20, nullptr, skill);
    const game::AppObject* row = rows().back();
    EXPECT_EQ(row->rowId.get(), 20);
    EXPECT_EQ(row->thirdValue.get(), 11011);
    EXPECT_EQ(text(row, 0), uiText(193));
    EXPECT_EQ(text(row, 1), player().skillDefs.objectForKey(11011)->name.str());
    EXPECT_EQ(label(row, 1)->getColor(), (engine::Color3B{255, 255, 0}));
    const std::size_t before = rows().size();
    // Kind 5 is valid for addChat, but openChat adds no row for it when given a skill.
    shownCity()->openChat(5, nullptr, skill);
    EXPECT_EQ(rows().size(), before);
}

TEST_F(MessageFeed, TouchingALineDoesNothing) {
    // The capture has to exist before the tap, or anything logged by the touch would be missed.
    engine::LogCapture log;
    testsupport::tap({100, 400});
    for (const std::string& line : log.texts()) EXPECT_EQ(line.find("report 3"), std::string::npos) << line;
    EXPECT_TRUE(shownCity()->getOpenViews().empty());
}

}  // namespace
