// The battle screen's answers to its confirmation dialogs, on the real screen: resets,
// keys, lost-map journeys, the faction and the leave on broken check words.
#include <string>
#include <vector>

#include "core/AppObject.h"
#include "core/ControlChatPlay.h"
#include "core/ListApp.h"
#include "core/OpenDialog.h"
#include "engine/Log.h"
#include "screens/battle/BattleFixture.h"

namespace {

// setStat and stat take different numbers for the same value: rebirths are written through 10 and
// read through 30, the level through 11 and 31.
constexpr int kRebirthsWrite = 10;
constexpr int kLevelWrite = 11;
constexpr int kRebirths = 30;
constexpr int kLevel = 31;
constexpr int kExperience = 36;

class BattleAnswers : public battletest::BattleFixture {
protected:
    game::play& screen() { return onMap50(); }
    /// The dialog asked and answered yes, as the player does.
    void answerYes(int code, int value, int b = 0) {
        // The dialog and the answer carry the same code, value and b, so the handler sees what the
        // dialog was opened with.
        screen().viewDialog(code, value, 0, "?", true, b, 0);
        screen().buttonDelegate(code, value, 0, b);
    }
    // One frame must run first for the scene change to show; leaving then means that the root has
    // lost child 3 and gained child 10.
    bool left() {
        runFrames(1);
        return root()->getChildByTag(3) == nullptr && root()->getChildByTag(10) != nullptr;
    }
    // Collects only labels that are direct children of a row, each ended by a line break, so a
    // search text ending in a break matches the end of a label.
    std::string feedText() {
        std::string lines;
        for (const engine::Node* row : screen().getFeed()->getList()->getRows())
            for (const engine::Node* child : row->getChildren())
                if (const auto* label = dynamic_cast<const engine::Label*>(child)) lines += label->getString() + "\n";
        return lines;
    }
};

TEST_F(BattleAnswers, ARebirthNeedsItsLevelAndCardAndEndsWithTheNotice) {
    struct Case {
        const char* name;
        int rebirths;
        bool card;
        std::string toastShown;  ///< "" when reborn
    };
    // Every case starts at level 130. That is enough with 3 rebirths, but the sixth needs 150, so
    // the second case is refused and its toast names rebirth 6 and level 150.
    const Case kCases[] = {
        {"3 rebirths", 3, true, ""},
        {"5 rebirths need 150", 5, true, "T15 6 T96 T16 150"},
        {"6 rebirths", 6, true, "T15 T250"},
        {"no card", 3, false, "T70"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // All cases share one player, so the bag and its grid are emptied together before each
        // one.
        player().bag.clear();
        player().bagGrid.reset();
        setStat(kRebirthsWrite, c.rebirths);
        setStat(kLevelWrite, 130);
        if (c.card) giveItem(654);
        // Replacing the texts with their own ids lets a toast show which texts it was built from,
        // and in what order.
        for (int id : {15, 16, 70, 96, 250}) player().texts[static_cast<std::size_t>(id)] = "T" + std::to_string(id);
        clearToast();
        answerYes(8, 4, 654);
        EXPECT_EQ(screen().getChildByTag(game::OpenDialog::kTag), nullptr);
        if (!c.toastShown.empty()) {
            EXPECT_EQ(toast(), c.toastShown);
            // A refusal must leave the rebirths, the level and the card as they were.
            EXPECT_EQ(stat(kRebirths), c.rebirths);
            EXPECT_EQ(stat(kLevel), 130);
            EXPECT_EQ(countInBag(654), c.card ? 1 : 0);
            continue;
        }
        EXPECT_EQ(stat(kRebirths), c.rebirths + 1);
        EXPECT_EQ(stat(kLevel), 1);
        EXPECT_EQ(stat(kExperience), 0);
        EXPECT_EQ(countInBag(654), 0);
        EXPECT_TRUE(checkWordsHold());
        EXPECT_EQ(toast(), "[HT]T15: 4");
        EXPECT_NE(feedText().find("[HT]T15: 4"), std::string::npos);
    }
}

TEST_F(BattleAnswers, TheLevelCardStopsAtOneHundredFiftyAndTheBuildingCardOpensEveryBuilding) {
    // Five levels below the cap, so the card's full gain cannot be mistaken for the cap: the
    // result must be exactly 150.
    setStat(kLevelWrite, 145);
    giveItem(655);
    answerYes(8, 655, 655);
    EXPECT_EQ(stat(kLevel), 150);
    EXPECT_EQ(stat(kExperience), 0);
    EXPECT_EQ(countInBag(655), 0);
    EXPECT_EQ(toast(), "[HT]" + text(281) + ": 150");

    giveItem(656);
    answerYes(8, 656, 656);
    for (int building = 1; building <= 5; ++building) EXPECT_EQ(stat(60 + building), 99999) << building;
    EXPECT_EQ(countInBag(656), 0);
    EXPECT_EQ(toast(), "[HT]" + text(264) + " " + text(281));
    EXPECT_TRUE(checkWordsHold());
}

TEST_F(BattleAnswers, ALostMapTicketSetsTheMapsTimeLimitAndAMissingMapKeepsIt) {
    struct Case {
        int map;
        int seconds;  ///< 0: the map has no world definition
    };
    // A known map uses up the ticket and sets the timer to its seconds; 9999 has no definition, so
    // the ticket stays and the timer keeps the -1 set below.
    const Case kCases[] = {{48, 7200}, {46, 1800}, {44, 2400}, {35, 600}, {9999, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.map);
        player().battleTimer.set(-1);
        player().bag.clear();
        player().bagGrid.reset();
        giveItem(925);
        answerYes(1003, c.map);
        EXPECT_EQ(countInBag(925), c.seconds ? 0 : 1);
        EXPECT_EQ(player().battleTimer.get(), c.seconds ? c.seconds : -1);
    }
}

TEST_F(BattleAnswers, ThreeKeysUnlockTheSecondChestAndTwoDoNot) {
    giveItems(652, 2);
    answerYes(22, 0);
    EXPECT_FALSE(character().isr1.get());
    EXPECT_EQ(toast(), text(83) + " " + player().itemDefs.objectForKey(652)->name.str());
    // Only one key is added, so the second answer succeeds only if the refusal took none of the
    // first two; all three are then spent.
    giveItem(652);
    answerYes(22, 0);
    EXPECT_TRUE(character().isr1.get());
    EXPECT_EQ(countInBag(652), 0);
}

TEST_F(BattleAnswers, TheFactionIsJoinedWithItsTokenAndLeftWithTheOther) {
    giveItem(666);
    answerYes(2042, 112);
    EXPECT_EQ(character().tlid.get(), 112);
    EXPECT_EQ(countInBag(666), 0);
    EXPECT_NE(feedText().find("[HT]Bạn đã gia nhập thế lực\n"), std::string::npos);
    const std::string map = screen().getWorld()->name.str();
    EXPECT_NE(feedText().find(map + "\n"), std::string::npos) << "the second line names the battle's map\n"
                                                                      << feedText();
    // The feed must name the map being fought on, not the world definition whose id equals the
    // faction's.
    EXPECT_EQ(feedText().find(player().worldDefs.objectForKey(112)->name.str()), std::string::npos) << feedText();
    answerYes(2042, 113);
    EXPECT_EQ(character().tlid.get(), 112) << "another faction while in one does nothing";
    giveItem(930);
    // The same code and value that joined faction 112 now leave it, because the character already
    // belongs to it; this time item 930 is spent.
    answerYes(2042, 112);
    EXPECT_EQ(character().tlid.get(), 0);
    EXPECT_EQ(countInBag(930), 0);
    EXPECT_TRUE(checkWordsHold());
}

TEST_F(BattleAnswers, ABrokenCheckWordLeavesForCharacterSelectWithoutAnswering) {
    giveItem(925);
    screen();
    // The map is entered before the word is broken, so it is the answer that meets the mismatch.
    // The ticket still in the bag shows that the answer was dropped.
    character().ck4.set(character().ck4.get() + 1);
    engine::LogCapture log;
    screen().buttonDelegate(1003, 48, 0, 0);
    EXPECT_TRUE(log.contains("....Check data (bt)...."));
    EXPECT_TRUE(left());
    EXPECT_EQ(countInBag(925), 1);
}

TEST_F(BattleAnswers, TheSecondButtonOnlyClosesTheDialog) {
    screen().viewDialog(22, 0, 0, "?", true, 0, 0);
    screen().controlsOff();
    // Code 0 removes the dialog but leaves the keyboard off; only the closeDelegate call below
    // turns it on again.
    screen().buttonDelegate(0, 0, 0, 0);
    EXPECT_EQ(screen().getChildByTag(game::OpenDialog::kTag), nullptr);
    EXPECT_FALSE(screen().isKeyboardEnabled());
    screen().closeDelegate(22, 0, 0, 0);
    EXPECT_TRUE(screen().isKeyboardEnabled());
}

}  // namespace
