/*
 * Tests the assassin board: drawing a mission, cancelling it for silver and setting out for its
 * map. Opening the board on a character without a mission draws a target and a map into stt and
 * stv, and later openings reuse them. Cancel and Go first ask through a dialog, and the tests play
 * the player's answer by calling buttonDelegate with the matching code. Random draws are scripted
 * where the outcome matters, and host_->take() yields the messages sent since the previous call.
 */
#include "views/activities/SatthuView.h"

#include <string>
#include <vector>

#include "core/MonterObjectOpen.h"
#include "core/WorldObject.h"
#include "engine/Menu.h"
#include "engine/Random.h"
#include "views/PopupLook.h"
#include "views/activities/QuestFixture.h"

namespace {

using game::SatthuView;

class SatthuViewTest : public questtest::QuestFixture {
protected:
    // The random script is static and would outlive the test, so it is cleared here for whichever
    // test runs next.
    void TearDown() override {
        engine::Random::clearScript();
        QuestFixture::TearDown();
    }
    // Removes a board that is still on the host before showing a new one, so calling it again
    // really reopens. Do not use a view pointer from an earlier call afterwards.
    SatthuView* open() {
        host_->removeChildByTag(SatthuView::kTag, true);
        return show<SatthuView>(SatthuView::kTag, SatthuView::kZ);
    }
    std::string monsterName(int id) { return player().monterDefs.objectForKey(id)->name.str(); }
    std::string mapName(int id) { return player().worldDefs.objectForKey(id)->name.str(); }
    // Tells whether the board takes taps; a missing menu counts as off.
    static bool menuOn(const SatthuView& view) {
        const auto* menu = dynamic_cast<const engine::Menu*>(view.getChildByTag(SatthuView::kMenuTag));
        return menu && menu->isEnabled();
    }
};

TEST_F(SatthuViewTest, TheDrawPicksATargetAndATrainingMapAndReopeningKeepsThem) {
    struct Case {
        int rawTarget;
        int rawMap;
        int target;
        int map;
    };
    constexpr int kTop = 2147483647;  // r reads 1: the index equal to the count is the first
    // Divided by 2147483647, the raw targets are 0, a half and just over a sixth. Times six that
    // gives 0, 3 and 1, which fits targets 106, 103 and 101 if 0 stands for the sixth. The highest
    // map draw leads to map 20, the same as draw 0.
    const Case kCases[] = {{0, 0, 106, 20}, {1073741824, 1073741824, 103, 25}, {357913942, kTop, 101, 20}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.target);
        // Each case needs a character without a mission, or the board would keep the old one and
        // draw nothing.
        giveCharacter(1);
        // The order matters: the first value picks the target, the second the map.
        engine::Random::script({c.rawTarget, c.rawMap});
        host_->take();
        const SatthuView* view = open();
        EXPECT_EQ(character().stt.get(), c.target);
        EXPECT_EQ(character().stv.get(), c.map);
        EXPECT_TRUE(checkWordsHold());
        EXPECT_EQ(host_->take(), std::vector<std::string>{}) << "drawing saves nothing";
        EXPECT_EQ(labelOf(view, SatthuView::kNameTag), monsterName(c.target));
        EXPECT_EQ(labelOf(view, SatthuView::kMapTag), text(238) + " " + mapName(c.map));
        EXPECT_EQ(labelOf(view, game::PopupLook::kTitleTag), text(252) + ": 1");
        const auto& slots = view->getSlots();
        ASSERT_EQ(slots.size(), 10u);
        for (std::size_t s = 0; s < slots.size(); ++s) {
            // Two of the ten slots hold rewards, items 182 and 663. The others carry id 0 and are
            // disabled.
            const unsigned shown = s == 0 ? 182u : s == 1 ? 663u : 0u;
            EXPECT_EQ(slots[s]->value1.get(), shown) << s;
            EXPECT_EQ(slots[s]->isEnabled(), shown != 0) << s;
        }

        // Counting draws catches a redraw that happens to land on the same target and map.
        const long draws = engine::Random::drawCount();
        open();
        EXPECT_EQ(engine::Random::drawCount(), draws);
        EXPECT_EQ(character().stt.get(), c.target);
        EXPECT_EQ(character().stv.get(), c.map);
    }
}

TEST_F(SatthuViewTest, WithoutATrainingMapNoMissionIsDrawn) {
    // The ids are gathered first because removing entries while walking worldDefs would disturb
    // the loop.
    std::vector<int> training;
    for (const auto& [id, map] : player().worldDefs)
        if (map->t.get() == 3) training.push_back(id);
    for (const int id : training) player().worldDefs.removeObjectForKey(id);
    const SatthuView* view = open();
    // With no map to send the party to, no target is stored either, and the board stays without
    // name and slots.
    EXPECT_EQ(character().stt.get(), 0);
    EXPECT_EQ(view->getChildByTag(SatthuView::kNameTag), nullptr);
    EXPECT_TRUE(view->getSlots().empty());
}

TEST_F(SatthuViewTest, CancellingCostsTenThousandSilverAndClearsTheMissionOnlyWhenPaid) {
    struct Case {
        const char* what;
        long long silver;
        bool refused;
        bool cancelled;
    };
    // The price is 10,000 silver: the exact amount is enough and leaves 0, one less is turned
    // down. The third case has plenty of silver, so its failure can come from the guard alone.
    const Case kCases[] = {{"exactly 10,000", 10'000, false, true},
                           {"9,999", 9'999, false, false},
                           {"the guard refuses the payment", 50'000, true, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        giveCharacter(1);
        setSilver(c.silver);
        character().sti.set(7);
        resealCharacter();
        SatthuView* view = open();
        ASSERT_GT(character().stt.get(), 100);
        // The title shows the number of the current mission, one above the count in sti: 7 done
        // gives 8.
        EXPECT_EQ(labelOf(view, game::PopupLook::kTitleTag), text(252) + ": 8");
        host_->take();
        // This merely asks. The menu is switched off while the question is open, and silver and
        // mission stay untouched until the answer arrives.
        view->menuCancelCallback();
        EXPECT_FALSE(menuOn(*view));
        EXPECT_EQ(host_->take(), (std::vector<std::string>{"report 10000 0 0 0",
                                                          "dialog -6666 2026 1 Hủy bỏ nhiệm vụ này. Sẽ tiêu tốn 1 vạn bạc?"}));
        if (c.refused) {
            // Spoiled after the board is open and the question asked, so that the refusal hits the
            // payment. The check words still hold, which rules them out as the cause.
            character().checkText.set("0");
            ASSERT_TRUE(checkWordsHold());
        }
        const int target = character().stt.get();
        view->buttonDelegate(SatthuView::kCancelAnswer);
        // The menu has to come back whether or not the payment went through, or the board would
        // stop responding.
        EXPECT_TRUE(menuOn(*view));
        if (c.cancelled) {
            EXPECT_EQ(silver(), 0);
            EXPECT_EQ(character().stt.get(), 0);
            // A paid cancel also resets the count of missions done, so the reopened board below
            // starts again at 1.
            EXPECT_EQ(character().sti.get(), 0);
            EXPECT_TRUE(checkWordsHold());
            EXPECT_EQ(host_->take(), (std::vector<std::string>{"toast " + text(288) + " " + text(252), "report 1 1 0 0",
                                                              "report 28 0 0 0", "report 2026 0 0 0"}));
            EXPECT_EQ(labelOf(open(), game::PopupLook::kTitleTag), text(252) + ": 1");
        } else {
            EXPECT_EQ(character().stt.get(), target);
            EXPECT_EQ(character().sti.get(), 7);
            // Too little silver is explained by a toast, whereas a refusal by the guard says
            // nothing.
            const std::vector<std::string> said = c.refused ? std::vector<std::string>{}
                                                            : std::vector<std::string>{"toast " + text(89)};
            EXPECT_EQ(host_->take(), said);
        }
    }
}

TEST_F(SatthuViewTest, GoAsksFirstAndTheAnswerSendsThePartyToTheMissionMap) {
    // Fixes the mission to target 106 on map 20, the two numbers expected in the report after the
    // answer.
    engine::Random::script({0, 0});
    SatthuView* view = open();
    host_->take();
    view->menuOpenCallback();
    EXPECT_EQ(host_->take(), (std::vector<std::string>{"report 10000 0 0 0",
                                                      "dialog -6666 2026 2 Đi tới bản đồ của nhiệm vụ?"}));
    view->buttonDelegate(SatthuView::kGoAnswer);
    EXPECT_EQ(host_->take(), std::vector<std::string>{"report 2026 106 20 0"});

    // Slot taps: an item's name and description, an empty slot nothing.
    tapOn(*view->getSlots()[1]);
    const auto* box = player().itemDefs.objectForKey(663);
    EXPECT_EQ(host_->take(), std::vector<std::string>{"toast [" + box->name.str() + "] " + box->description.str()});
    // Slot 5 is empty and disabled, so its handler is called directly instead of through a tap.
    view->menuItemCallback(view->getSlots()[5]);
    EXPECT_EQ(host_->take(), std::vector<std::string>{});

    view->menuCloseCallback();
    EXPECT_EQ(host_->take(), (std::vector<std::string>{"report 10000 0 0 0", "report 2026 0 0 0"}));
}

}  // namespace
