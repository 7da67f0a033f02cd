/*
 * Exercises the information popup GuideViewGo, opened for an entry number, a required level and an
 * NPC number, and checks its ten item slots, its text lines and its icon choice. The fixture's
 * open() wires the delegates and the player before openWorld fills the popup, then empties the
 * host's call log so that a test sees just the calls it triggers itself. Slots are read through
 * getSlots(), while text lines are found by their height. A slot tap ends as a toast on the host,
 * closing as a cancel on the owner.
 */
#include "views/activities/GuideViewGo.h"

#include <string>
#include <vector>

#include "core/ItemObjectOpen.h"
#include "core/NaptheDelegate.h"
#include "core/NpcObjectOpen.h"
#include "engine/Label.h"
#include "views/world/WorldViewFixture.h"

namespace {

using game::GuideViewGo;

// Notes the callbacks in the order they arrive and drops their arguments, so a test can compare
// the whole sequence at once.
class RecordingOwner : public game::NaptheDelegate {
public:
    void OkNap(int, int, int) override { calls.push_back("ok"); }
    void OpenMess(const std::string&) override { calls.push_back("message"); }
    void CancelNap() override { calls.push_back("cancel"); }
    std::vector<std::string> calls;
};

class GuideViewGoTest : public worldtest::WorldViewFixture {
protected:
    // openWorld is not handed a player, so setPlayer has to come before it. The popup is added
    // with z order 500 and tag 2000, the same pair GuideView uses for it.
    GuideViewGo* open(int entry, int level, int npc) {
        GuideViewGo* popup = GuideViewGo::create();
        popup->setDelegate(host_);
        popup->setNaptheDelegate(&owner_);
        popup->setPlayer(&player());
        popup->openWorld(entry, level, npc, "Entry");
        host_->addChild(popup, 500, 2000);
        host_->take();
        return popup;
    }
    void addNpc(int id, int place) {
        game::NpcObjectOpen* npc = game::NpcObjectOpen::create();
        npc->i.set(id);
        npc->name.set("N" + std::to_string(id));
        npc->b.set(place);
        player().npcDefs.setObject(id, npc);
    }
    // The placeholder avoids a null dereference for a slot without a sprite and stays readable in
    // a failed comparison.
    static std::string iconOf(const game::ControlObject& slot) {
        return slot.getIconSprite() ? slot.getIconSprite()->getFrameName() : "<none>";
    }
    // Heights are compared exactly, which works because the lines stand at whole numbers such as
    // 65 or 205 that a float holds without rounding. Null means that no direct child label stands
    // there.
    static const engine::Label* labelAtY(const GuideViewGo& popup, float y) {
        for (const engine::Node* child : popup.getChildren())
            if (const auto* label = dynamic_cast<const engine::Label*>(child); label && label->getPositionY() == y)
                return label;
        return nullptr;
    }

    RecordingOwner owner_;
};

TEST_F(GuideViewGoTest, SlotsFollowTheDropTableOfTheEntry) {
    struct Case {
        int entry;
        int filled;
        bool upgradeLine;
    };
    // Entries 1, 2 and 5 fill no slot, 3 fills the first three and 37 all ten. Entry 52 fills one
    // and is the case here that also gets the line at height 65.
    const Case kCases[] = {{1, 0, false}, {2, 0, false}, {5, 0, false}, {52, 1, true}, {37, 10, false}, {3, 3, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.entry);
        GuideViewGo* popup = open(c.entry, 1, 0);
        ASSERT_EQ(popup->getSlots().size(), 10u);
        for (std::size_t i = 0; i < 10; ++i) {
            const game::ControlObject& slot = *popup->getSlots()[i];
            const bool filled = static_cast<int>(i) < c.filled;
            EXPECT_EQ(slot.getTag(), static_cast<int>(i) + 1);
            EXPECT_EQ(slot.isEnabled(), filled) << i;
            // rfind from position 0 is a prefix test: a filled slot may show any frame starting
            // with "itemicon", an empty one shows the blank background.
            EXPECT_EQ(iconOf(slot).rfind(filled ? "itemicon" : "mvitemback1x1.png", 0), 0u) << iconOf(slot);
            // Five slots make a row: index 7 is column 2 of row 1, so x = 39 + 76 = 115 and y =
            // 145 - 38 = 107.
            EXPECT_FLOAT_EQ(slot.getPositionX(), 39.0f + 38.0f * static_cast<float>(i % 5));
            EXPECT_FLOAT_EQ(slot.getPositionY(), 145.0f - 38.0f * static_cast<float>(i / 5));
            if (filled) {
                const engine::Sprite& icon = *slot.getIconSprite();
                // The longer side is scaled to 28 and the other follows, so a sprite of 56 by 40
                // would need a scale of 0.5.
                const float side = std::max(icon.getContentSize().width * icon.getScaleX(),
                                            icon.getContentSize().height * icon.getScaleY());
                EXPECT_FLOAT_EQ(side, 28.0f);
            }
        }
        EXPECT_EQ(labelAtY(*popup, 65.0f) != nullptr, c.upgradeLine);
        popup->removeFromParent();
    }
    GuideViewGo* fiftyTwo = open(52, 1, 0);
    EXPECT_EQ(fiftyTwo->getSlots()[0]->value1.get(), 239u);
    ASSERT_NE(labelAtY(*fiftyTwo, 65.0f), nullptr);
    EXPECT_EQ(labelAtY(*fiftyTwo, 65.0f)->getString(), text(353) + ": +1->5 " + text(192));
    EXPECT_EQ(labelAtY(*fiftyTwo, 65.0f)->getColor(), (engine::Color3B{255, 0, 255}));
    // Entry 29 has the line at height 65 too, but in another colour than entry 52.
    GuideViewGo* twentyNine = open(29, 1, 0);
    EXPECT_EQ(labelAtY(*twentyNine, 65.0f)->getColor(), (engine::Color3B{145, 203, 145}));
}

TEST_F(GuideViewGoTest, TheNpcLinesNameThePlaceOnlyForTheFiveBuildings) {
    struct Case {
        int npc;
        int place;
        bool named;
        bool placed;
    };
    // Place 3 gets a line of its own, while -1 and 6 lie outside the accepted places and leave
    // just the name. NPC 0 and the undefined 904 show neither line.
    const Case kCases[] = {{0, 3, false, false}, {901, -1, true, false}, {902, 6, true, false}, {903, 3, true, true},
                           {904, 0, false, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.npc);
        // 904 is left out of the definitions on purpose, so its case covers a positive number
        // whose lookup finds nothing.
        if (c.npc > 0 && c.npc != 904) addNpc(c.npc, c.place);
        GuideViewGo* popup = open(7, 1, c.npc);
        EXPECT_EQ(labelAtY(*popup, 205.0f) != nullptr, c.named);
        if (c.named) { EXPECT_EQ(labelAtY(*popup, 205.0f)->getString(), "N" + std::to_string(c.npc)); }
        EXPECT_EQ(labelAtY(*popup, 180.0f) != nullptr, c.placed);
        if (c.placed) { EXPECT_EQ(labelAtY(*popup, 180.0f)->getString(), text(367)); }
        EXPECT_EQ(iconOf(*popup->getSlots()[0]), "mvitemback1x1.png");
        popup->removeFromParent();
    }
}

TEST_F(GuideViewGoTest, TheLevelLineIsGreenFromTheRequiredLevelOn) {
    setStat(11, 30);
    // The player's level is 30: a required level of 30 is already met and shows green, 31 is one
    // short and shows red. The line at height 255 stays green in both cases.
    for (const auto& [required, colour] : {std::pair{30, engine::Color3B{0, 255, 0}}, std::pair{31, engine::Color3B{255, 0, 0}}}) {
        SCOPED_TRACE(required);
        GuideViewGo* popup = open(29, required, 18);
        const engine::Label* line = labelAtY(*popup, 230.0f);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->getString(), text(16) + " " + text(96) + ": " + std::to_string(required));
        EXPECT_EQ(line->getColor(), colour);
        EXPECT_EQ(labelAtY(*popup, 255.0f)->getColor(), (engine::Color3B{0, 255, 0}));
        popup->removeFromParent();
    }
}

TEST_F(GuideViewGoTest, ASlotTapNamesItsItemAndAnItemMissingFromTheDataLeavesItDead) {
    GuideViewGo* popup = open(3, 1, 12);
    popup->getSlots()[0]->activate();
    const game::ItemObjectOpen* item = player().itemDefs.objectForKey(181);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(host_->take(), std::vector<std::string>{"toast [" + item->name.str() + "] " + item->description.str()});
    popup->removeFromParent();

    // The definition has to go before the popup is opened again, because the slots are filled on
    // opening.
    player().itemDefs.removeObjectForKey(181);
    popup = open(3, 1, 12);
    EXPECT_FALSE(popup->getSlots()[0]->isEnabled());
    EXPECT_EQ(iconOf(*popup->getSlots()[0]), "mvitemback1x1.png");
    EXPECT_TRUE(popup->getSlots()[1]->isEnabled()) << "the rest is built as usual";
    // Calls the callback directly, past the disabled state of the slot, to show that the callback
    // itself stays silent for a slot without an item.
    popup->menuItemCallback(popup->getSlots()[0]);
    EXPECT_TRUE(host_->take().empty());

    popup->menuCloseCallback();
    EXPECT_EQ(owner_.calls, std::vector<std::string>{"cancel"});
}

TEST(GuideIcons, TheIconRuleGoesByEntryFiftyFiveThenByNpc) {
    struct Case {
        int entry;
        int npc;
        const char* icon;
    };
    // Entry 55 wins over the NPC: with NPC 4 it gives questicon2, while entry 30 with the same NPC
    // gives questicon7. NPC 0 has an icon of its own, but 6 and -1 fall through to questicon1000.
    const Case kCases[] = {{55, 4, "questicon2.png"}, {1, 37, "questicon1.png"}, {30, 4, "questicon7.png"},
                           {30, 38, "questicon5.png"}, {30, 36, "questicon2.png"}, {30, 18, "questicon8.png"},
                           {30, 20, "questicon4.png"}, {30, 32, "questicon9.png"}, {30, 0, "questicon3.png"},
                           {30, 6, "questicon1000.png"}, {30, -1, "questicon1000.png"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.entry << " " << c.npc);
        EXPECT_EQ(GuideViewGo::activityIcon(c.entry, c.npc), c.icon);
    }
}

}  // namespace
