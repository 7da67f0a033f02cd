/*
 * Checks the popup that stands between a campaign stage and the fight: what it shows, when it can
 * be entered, and what entering costs. The popup speaks to two listeners, the recording host for
 * toasts and the recording owner for enter, message and cancel. Cooldown and tickets are set
 * before the popup is opened, because the button states and labels are checked right after
 * openWorld.
 */
#include "views/world/WorldViewGo.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/ItemObject.h"
#include "core/NaptheDelegate.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "views/world/WorldViewFixture.h"

namespace {

using game::WorldViewGo;

/// The campaign map's side of the entry, written down.
class RecordingOwner : public game::NaptheDelegate {
public:
    // Code, map and stage are flattened into one string, so "ok 1 2 4" stands for code 1, map 2
    // and stage 4.
    void OkNap(int code, int value, int extra) override {
        calls.push_back("ok " + std::to_string(code) + " " + std::to_string(value) + " " + std::to_string(extra));
    }
    void OpenMess(const std::string& text) override { calls.push_back("message " + text); }
    void CancelNap() override { calls.push_back("cancel"); }
    std::vector<std::string> calls;
};

class WorldViewGoTest : public worldtest::WorldViewFixture {
protected:
    // Both listeners and the player are set before openWorld, which fills the popup from them. Tag
    // 2000 is the one the tests use to remove it.
    WorldViewGo* open(int map, int stage) {
        WorldViewGo* entry = WorldViewGo::create();
        entry->setDelegate(host_);
        entry->setNaptheDelegate(&owner_);
        entry->setPlayer(&player());
        entry->openWorld(map, stage);
        host_->addChild(entry, 500, 2000);
        return entry;
    }
    // The cooldown is written to the definition under kCampaignMap, whichever map the test opens.
    void setCooldown(int minutes) { player().worldDefs.objectForKey(WorldViewGo::kCampaignMap)->countdown.set(minutes); }
    static bool has(const std::vector<std::string>& all, const std::string& text) {
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    // Takes only sprites that are direct children, so images held inside menu buttons are not in
    // the list.
    static std::vector<std::string> frames(const engine::Node& node) {
        std::vector<std::string> found;
        for (const engine::Node* child : node.getChildren())
            if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child)) found.push_back(sprite->getFrameName());
        return found;
    }
    std::string heldLine(int held) const { return text(66) + ": " + std::to_string(held); }

    RecordingOwner owner_;
};

// Stages count from 0 inside and from 1 on screen. The picture changes at stages 6 and 10, so the
// cases take the first and last stage of each of the three ranges.
TEST_F(WorldViewGoTest, NamesTheStageOutOfFifteenWithItsPicture) {
    struct Case {
        int stage;
        const char* number;
        const char* picture;
    };
    const Case kCases[] = {{0, "1/15", "mvworldatk1.png"},  {5, "6/15", "mvworldatk1.png"},
                           {6, "7/15", "mvworldatk2.png"},  {9, "10/15", "mvworldatk2.png"},
                           {10, "11/15", "mvworldatk3.png"}, {14, "15/15", "mvworldatk3.png"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.stage);
        const WorldViewGo* entry = open(2, c.stage);
        EXPECT_TRUE(has(texts(*entry), c.number));
        EXPECT_TRUE(has(frames(*entry), c.picture));
        EXPECT_EQ(labelOf(entry, WorldViewGo::kMapNameTag), "Rừng Trúc");
        EXPECT_TRUE(has(texts(*entry), text(326) + ": 0 " + text(192)));
        host_->removeChildByTag(2000, true);
    }
}

// Without a cooldown, entry is free and nothing about tickets is shown. With one running, the
// ticket elements appear, and the button works only if a ticket is held.
TEST_F(WorldViewGoTest, TheCooldownAsksForOneTicketFromTheBag) {
    struct Case {
        int cooldown;
        int tickets;
        bool ticketElements;
        bool enterEnabled;
        engine::Color3B heldColour;
    };
    const Case kCases[] = {
        {0, 0, false, true, {}},
        {3, 0, true, false, {255, 0, 0}},
        {3, 2, true, true, {0, 255, 0}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.cooldown) + " with " + std::to_string(c.tickets));
        // Each pass removes one ticket and then breaks, because erasing from the bag would
        // invalidate the loop running over it. The outer loop starts again until none is left.
        while (countInBag(925) > 0)
            for (game::ItemObject* item : player().bag)
                if (item->a.get() == 925) {
                    // The cells in bagGrid are counted further down, so the item goes through
                    // updateBox as well as out of the bag.
                    root()->updateBox(item, false);
                    player().bag.eraseObject(item);
                    break;
                }
        giveItems(925, c.tickets);
        setCooldown(c.cooldown);
        owner_.calls.clear();
        WorldViewGo* entry = open(2, 4);
        EXPECT_EQ(entry->getEnterButton()->isEnabled(), c.enterEnabled);
        EXPECT_EQ(entry->getGuideButton()->isVisible(), c.ticketElements);
        EXPECT_EQ(entry->getGuideButton()->isEnabled(), c.ticketElements);
        const std::vector<std::string> shown = texts(*entry);
        // Equality with the flag covers both sides: the line must be there in the ticket cases and
        // missing in the other one.
        EXPECT_EQ(has(shown, heldLine(c.tickets)), c.ticketElements);
        EXPECT_EQ(has(shown, text(249) + ": 3 " + text(114)), c.ticketElements);
        EXPECT_EQ(has(frames(*entry), "itemicon925.png"), c.ticketElements);
        if (c.ticketElements) {
            for (const engine::Node* child : entry->getChildren()) {
                const auto* label = dynamic_cast<const engine::Label*>(child);
                if (!label) continue;
                if (label->getString() == heldLine(c.tickets)) {
                    EXPECT_EQ(label->getColor(), c.heldColour);
                }
                if (label->getString() == text(249) + ": 3 " + text(114)) {
                    EXPECT_EQ(label->getColor(), (engine::Color3B{255, 0, 0}));
                }
            }
        }
        if (!c.enterEnabled) {
            // The continue skips the removal at the end of the loop, so the popup has to go here.
            host_->removeChildByTag(2000, true);
            continue;
        }
        // Taken before the press, which is what spends the ticket. With two tickets and a
        // cooldown, one ticket and one cell fewer remain; without a cooldown both numbers stay as
        // they were.
        const auto takenCells = player().bagGrid.count();
        entry->menuNap1Callback();
        EXPECT_EQ(owner_.calls, std::vector<std::string>{"ok 1 2 4"});
        const int spent = c.cooldown > 0 ? 1 : 0;
        EXPECT_EQ(countInBag(925), c.tickets - spent) << "exactly one ticket while the cooldown runs";
        EXPECT_EQ(player().bagGrid.count(), takenCells - static_cast<std::size_t>(spent)) << "its cell freed";
        host_->removeChildByTag(2000, true);
    }
}

// The held count that enables the button is wider than the search that spends a ticket. The press
// therefore gets through, finds nothing to spend and ends in a message, with the ticket kept and
// the menu still on for another try.
TEST_F(WorldViewGoTest, TicketsHeldOutsideTheBagAreCountedButNotSpent) {
    giveItems(925, 1);
    player().bag.back()->e.set(1);
    setCooldown(3);
    WorldViewGo* entry = open(2, 0);
    EXPECT_TRUE(has(texts(*entry), heldLine(1)));
    ASSERT_TRUE(entry->getEnterButton()->isEnabled());
    entry->menuNap1Callback();
    EXPECT_EQ(owner_.calls, std::vector<std::string>{"message " + text(70)});
    EXPECT_EQ(countInBag(925), 1);
    EXPECT_TRUE(dynamic_cast<engine::Menu*>(entry->getChildByTag(WorldViewGo::kMenuTag))->isEnabled());
}

// The three cases fail for different reasons: 999 has no definition, map 3 has a static word that
// no longer matches, and stage 15 is one past the last. The popup still exists in each case, so
// entering must do nothing while closing must still reach the owner.
TEST_F(WorldViewGoTest, AMissingOrTamperedMapOrAStageBeyondFourteenLeavesItEmpty) {
    game::WorldObject* tampered = player().worldDefs.objectForKey(3);
    tampered->staticCheck.set(tampered->staticCheck.get() + 1);
    struct Case {
        int map;
        int stage;
    };
    for (const Case c : {Case{999, 0}, Case{3, 0}, Case{2, 15}}) {
        SCOPED_TRACE(std::to_string(c.map) + "/" + std::to_string(c.stage));
        WorldViewGo* entry = open(c.map, c.stage);
        EXPECT_FALSE(entry->getEnterButton()->isEnabled());
        EXPECT_EQ(entry->getChildByTag(WorldViewGo::kMapNameTag), nullptr);
        entry->menuNap1Callback();
        EXPECT_TRUE(owner_.calls.empty());
        entry->menuCloseCallback();
        EXPECT_EQ(owner_.calls, std::vector<std::string>{"cancel"});
        EXPECT_FALSE(dynamic_cast<engine::Menu*>(entry->getChildByTag(WorldViewGo::kMenuTag))->isEnabled());
        // The owner is shared by all three cases, so an old "cancel" would break the next check
        // that nothing was called.
        owner_.calls.clear();
        host_->removeChildByTag(2000, true);
    }
}

// The hint goes to the host as a toast and not to the owner.
TEST_F(WorldViewGoTest, TheGuideNamesTheTicket) {
    setCooldown(3);
    WorldViewGo* entry = open(2, 0);
    host_->take();
    entry->menuGuide2Callback();
    EXPECT_EQ(host_->take(), std::vector<std::string>{"toast [Vé bản đồ] " + text(86) + " " + text(258)});
    // The capture has to exist before the removal, so that the line logged at the popup's end
    // falls inside it.
    engine::LogCapture capture;
    host_->removeChildByTag(2000, true);
    runFrames(1);
    EXPECT_TRUE(capture.contains("remove putname game"));
}

}  // namespace
