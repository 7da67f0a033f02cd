/*
 * Plays the battle-array screen tab by tab: dropping items on slots, choosing an array, and
 * raising the divine beast. A test first sets up buildings, stats and items, then opens the tab
 * under test, because a tab is built from the state it finds. Drops go through the screen or the
 * fixture's drag helpers, and the results are read from the item's slot number, the player's two
 * item lists and the tab's buttons and labels. Table tests empty the slots where needed and close
 * the screen after each case, so that no case sees the one before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/FieldCodes.h"
#include "core/ItemObjectOpen.h"
#include "views/heroes/BattleArraysFixture.h"
#include "views/heroes/BonusSkillButton.h"

namespace {

using game::TranphapBonusTab1;
using game::TranphapBonusTab3;

class TranphapBonusTabsTest : public herotest::BattleArraysFixture {
protected:
    // Null while no screen is open, so a test checks the result before using it.
    game::BonusSlotTab* slotTab() { return screen() ? screen()->slotTab() : nullptr; }
    std::string shown(int tag) { return labelText(tab<TranphapBonusTab3>()->label(tag)); }
    int skillOf(game::BonusEquipTab& slots, int button) { return game::BonusSkillButton::skillOf(*slots.skillButton(button)); }
    /// The beast in the large slot, the screen open on its tab.
    TranphapBonusTab3* placeBeast(game::ItemObject* beast) {
        // The beast goes into slot 21 before the screen opens, so the tab is built with it and its
        // labels are filled at once. Slot 21 is cell 0 of this tab.
        putInSlot(beast, 21);
        open(3);
        return tab<TranphapBonusTab3>();
    }
    bool anyPlusEnabled() {
        for (int i = 0; i < TranphapBonusTab3::kSkillButtons; ++i)
            if (tab<TranphapBonusTab3>()->plusButton(i)->isEnabled()) return true;
        return false;
    }
};

// --- the one drop rule of tabs 2 to 4

TEST_F(TranphapBonusTabsTest, SlotDropsFollowOneRuleOnEveryTab) {
    // Each value spoils one condition of a drop that would otherwise be accepted, so a refusal can
    // have only that cause.
    enum class Tweak { None, SectBound, LevelAbove, Flagged, Occupied, OwnSlot };
    struct Case {
        const char* name;
        int tab;
        int definition;
        Tweak tweak;
        int cell;
        int slotNumber;  ///< 0 for a refusal
        const char* toast;
    };
    // Slot numbers start at 145 on tab 2 and at 21 on tab 3, so cell 1 gives 146 and 22. Tab 4 has
    // no single offset: cells 7 and 14 are slots 40 and 47, 33 further on, while in the first row
    // cell 2 is slot 34, only 32 further on.
    const Case kCases[] = {
        {"array item on its slot", 2, kBanner, Tweak::None, 1, 146, ""},
        {"type outside the tab", 2, 513, Tweak::None, 0, 0, ""},
        {"sect-bound item", 2, kBanner, Tweak::SectBound, 0, 0, ""},
        {"level above the character's", 2, kBanner, Tweak::LevelAbove, 0, 0, ""},
        {"gender-restricted item", 2, kBanner, Tweak::Flagged, 0, 0, ""},
        {"slot taken by another item", 2, kBanner, Tweak::Occupied, 0, 0, ""},
        {"back on its own slot", 2, kBanner, Tweak::OwnSlot, 0, 0, ""},
        {"beast gear on its cell", 3, 501, Tweak::None, 1, 22, ""},
        {"beast gear on the beast's cell", 3, 501, Tweak::None, 0, 0, "Không đúng loại trang bị"},
        {"the beast on its cell", 3, kBeast, Tweak::None, 0, 21, ""},
        {"type 35 on the third cell of row two", 4, 515, Tweak::None, 7, 40, ""},
        {"type 35 on another cell", 4, 515, Tweak::None, 6, 0, ""},
        {"type 42 on the last cell", 4, 522, Tweak::None, 14, 47, ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        clearToast();
        player().cardSlots.clear();
        game::ItemObject* item = giveItem(c.definition);
        // This is a reference to the player's own definition, so a tweak affects every item of
        // that kind until it is undone at the end of the round.
        game::ItemObjectOpen& definition = *player().itemDefs.objectForKey(c.definition);
        if (c.tweak == Tweak::SectBound) definition.p.set(1);
        if (c.tweak == Tweak::LevelAbove) definition.l.set(151);
        if (c.tweak == Tweak::Flagged) definition.k.set(true);
        if (c.tweak == Tweak::Occupied) putInSlot(giveItem(kSecondBanner), 145);
        // Dropping an item where it already lies counts as refused, just like a slot taken by
        // another item.
        if (c.tweak == Tweak::OwnSlot) putInSlot(item, 145);
        open(c.tab);
        game::BonusSlotTab* slots = slotTab();
        ASSERT_NE(slots, nullptr);
        // A refused drop must leave the item's slot number as it was, so the old value is kept for
        // comparison.
        const int cellBefore = item->f.get();
        const bool taken = screen()->setTouchEnd(nullptr, item, overCell(*slots, c.cell));
        EXPECT_EQ(taken, c.slotNumber != 0);
        EXPECT_EQ(item->f.get(), c.slotNumber != 0 ? c.slotNumber : cellBefore);
        // Most refusals are silent. Only beast gear dropped on the beast's cell gives a message.
        EXPECT_EQ(toast(), c.toast);
        // The tab never moves the item between lists; the host does.
        EXPECT_EQ(player().bag.contains(item), c.tweak != Tweak::OwnSlot);
        // Left in place, a tweak would refuse the later banner cases for the wrong reason.
        definition.p.set(0);
        definition.l.set(0);
        definition.k.set(false);
        closeScreen();
    }
}

TEST_F(TranphapBonusTabsTest, AnOrbMovedAlongTheFirstRowTakesItsSkillToTheNewButton) {
    game::ItemObject* orb = skillItem(kOrb, kBeastSkill, 10, 10);
    open(4);
    auto* slots = tab<game::TranphapBonusTab4>();
    dragFromBag(orb, overCell(*slots, 2));
    EXPECT_EQ(orb->f.get(), 34);
    EXPECT_EQ(skillOf(*slots, 2), kBeastSkill);
    // At its maximum level the label is red.
    EXPECT_EQ(game::BonusSkillButton::label(*slots->skillButton(2))->getColor(), (engine::Color3B{255, 0, 0}));
    // This drag goes from slot to slot. The number changes from 34 to 36, the button of cell 2
    // empties and that of cell 4 takes the skill, while the orb stays in cardSlots throughout.
    dragFromSlot(*slots, orb, overCell(*slots, 4));
    EXPECT_EQ(orb->f.get(), 36);
    EXPECT_EQ(skillOf(*slots, 2), 0);
    EXPECT_EQ(skillOf(*slots, 4), kBeastSkill);
    EXPECT_TRUE(player().cardSlots.contains(orb));
    // Back to the bag: every button empties.
    dragFromSlot(*slots, orb, overFreeBagCell());
    EXPECT_TRUE(player().bag.contains(orb));
    for (int i = 0; i < game::BonusEquipTab::kSkillButtons; ++i) EXPECT_EQ(skillOf(*slots, i), 0) << i;
}

TEST_F(TranphapBonusTabsTest, ArrayEquipmentListsOnlyArraySkills) {
    game::ItemObject* heroSkilled = skillItem(kBanner, kHeroSkill, 2);
    game::ItemObject* arraySkilled = skillItem(kSecondBanner, kArraySkill, 4);
    putInSlot(heroSkilled, 145);
    putInSlot(arraySkilled, 146);
    open(2);
    auto* slots = tab<game::TranphapBonusTab2>();
    EXPECT_NE(slotIcon(*slots, heroSkilled), nullptr);
    // Buttons are filled from the front and not by slot. The item in 145 keeps its icon but its
    // hero skill is skipped, so the skill of the item in 146 lands on button 0.
    EXPECT_EQ(skillOf(*slots, 0), kArraySkill);
    EXPECT_EQ(game::BonusSkillButton::levelOf(*slots->skillButton(0)), 4);
    for (int i = 1; i < game::BonusEquipTab::kSkillButtons; ++i) EXPECT_FALSE(slots->skillButton(i)->isEnabled()) << i;
}

// --- array choice

TEST_F(TranphapBonusTabsTest, ArraysOpenWithTheGuestHouse) {
    struct Case {
        int guestHouse;
        int lastOpen;
    };
    // Arrays 0 and 1 are open from the start. From array 2 on, array n needs level 10 * (n - 1):
    // at level 35, array 4 needs 30 and is open, array 5 needs 40 and is not.
    for (const Case c : {Case{0, 1}, Case{35, 4}}) {
        SCOPED_TRACE(c.guestHouse);
        setBuilding(2, c.guestHouse);
        open(1);
        TranphapBonusTab1* arrays = tab<TranphapBonusTab1>();
        ASSERT_NE(arrays, nullptr);
        for (int array = 0; array < TranphapBonusTab1::kButtons; ++array) {
            SCOPED_TRACE(array);
            const bool open = array <= c.lastOpen;
            EXPECT_EQ(arrays->button(array)->flag1.get(), open);
            // An open array shows its name, a locked one the level it needs.
            EXPECT_EQ(arrays->labelOf(array), open ? std::string(TranphapBonusTab1::arrayName(array))
                                                   : text(16) + " " + std::to_string(10 * (array - 1)));
        }
        closeScreen();
    }
}

TEST_F(TranphapBonusTabsTest, ALockedArrayAsksForTheGuestHouseLevelAndKeepsTheChoice) {
    english();
    setBuilding(2, 35);
    setStat(game::CharacterWrite::BattleArray, 1);
    open(1);
    // Array 5 needs level 10 * (5 - 1) = 40 and the guest house has 35, so the press only opens a
    // dialog and the stored choice stays 1.
    tab<TranphapBonusTab1>()->pressArray(5);
    EXPECT_EQ(dialogText(), "Need to upgrade Guest House to level 40");
    EXPECT_EQ(stat(game::CharacterRead::BattleArray), 1);
}

TEST_F(TranphapBonusTabsTest, AChoiceMovesTheDisabledButtonAndKeepsTheCheckWords) {
    english();
    setBuilding(2, 35);
    setStat(game::CharacterWrite::BattleArray, 3);
    open(1);
    TranphapBonusTab1* arrays = tab<TranphapBonusTab1>();
    // The current choice is shown by its button being disabled, so it cannot be chosen a second
    // time.
    EXPECT_FALSE(arrays->button(3)->isEnabled());
    // Array 0 stands for having no array, which is why choosing it reports a deselection.
    arrays->pressArray(0);
    EXPECT_EQ(stat(game::CharacterRead::BattleArray), 0);
    EXPECT_TRUE(arrays->button(3)->isEnabled());
    EXPECT_FALSE(arrays->button(0)->isEnabled());
    EXPECT_EQ(toast(), "Deselect the team");
    // The choice is a guarded stat of the character, so its check words are tested after each of
    // the two changes.
    EXPECT_TRUE(checkWordsHold());
    arrays->pressArray(2);
    EXPECT_EQ(stat(game::CharacterRead::BattleArray), 2);
    EXPECT_EQ(toast(), "Team select Bắc đẩu trận");
    // The loop stops at 4 because arrays from 5 on are still locked at level 35. Among the open
    // ones exactly one, array 2, is disabled and green.
    for (int array = 0; array <= 4; ++array) {
        const auto* name = arrays->button(array)->getChildByTag(TranphapBonusTab1::kLabelTag);
        EXPECT_EQ(arrays->button(array)->isEnabled(), array != 2) << array;
        EXPECT_EQ(name->getColor(), array == 2 ? (engine::Color3B{0, 255, 0}) : (engine::Color3B{77, 96, 77})) << array;
    }
    EXPECT_TRUE(checkWordsHold());
}

TEST_F(TranphapBonusTabsTest, AStoredArrayOutOfRangeLeavesEveryButtonEnabled) {
    setBuilding(2, 60);
    // The value 8 matches no button, so none may count as chosen: all stay enabled and keep the
    // plain colour.
    setStat(game::CharacterWrite::BattleArray, 8);
    open(1);
    TranphapBonusTab1* arrays = tab<TranphapBonusTab1>();
    for (int array = 0; array < TranphapBonusTab1::kButtons; ++array) {
        EXPECT_TRUE(arrays->button(array)->isEnabled()) << array;
        EXPECT_EQ(arrays->button(array)->getChildByTag(TranphapBonusTab1::kLabelTag)->getColor(),
                  (engine::Color3B{77, 96, 77}));
    }
}

// --- the divine beast

TEST_F(TranphapBonusTabsTest, BelowLevelThirtyTheBeastShowsNoSkillsOrPoints) {
    // Below level 30 the second number appears as experience. In the book case of the next test
    // the same argument carries the level of the learned book.
    game::ItemObject* beast = beastItem(29, 7);
    // The beast does have a skill, so the disabled button below can only come from its level.
    setLine(beast, 3, kBeastSkill, 2);
    TranphapBonusTab3* pet = placeBeast(beast);
    EXPECT_EQ(shown(TranphapBonusTab3::kLevelTag), text(16) + ": 29");
    EXPECT_EQ(shown(TranphapBonusTab3::kExperienceTag).rfind("EXP: 7/", 0), 0u);
    // The figure's tag holds a text here, telling at which level the figure opens.
    EXPECT_EQ(labelText(pet->getChildByTag(TranphapBonusTab3::kFigureTag)), "Cấp 30 mở");
    EXPECT_EQ(shown(TranphapBonusTab3::kPointsTag), "");
    EXPECT_FALSE(pet->skillButton(0)->isEnabled());
    EXPECT_FALSE(pet->resetButton()->isVisible());
    EXPECT_FALSE(pet->learnButton()->isVisible());
}

TEST_F(TranphapBonusTabsTest, SkillPointsFollowTheLevelTheSkillsAndTheBook) {
    english();
    struct Case {
        const char* name;
        int definition;
        int level;
        int bookLevel;
        int points;
        const char* bookLine;
        bool learnShown;
        int skillsShown;
    };
    // Points are the level, counted up to 90, less the levels of both skills and of the book: 45 -
    // 10 - 5 = 30, 90 - 15 = 75, and 90 - 15 - 3 = 72 once the book is learned. The other beast
    // has none to spend with the same level and skills.
    const Case kCases[] = {
        {"level 45", kBeast, 45, 0, 30, "(Level 90 can learn books)", false, 2},
        {"level 90", kBeast, 90, 0, 75, "", true, 2},
        {"book learned", kBeast, kBook, 3, 72, "(Learned skill book)", false, 3},
        {"another beast", kOtherBeast, 45, 0, 0, "(Level 90 can learn books)", false, 2},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        player().cardSlots.clear();
        game::ItemObject* beast = beastItem(c.level, c.bookLevel, c.definition);
        setLine(beast, 3, kBeastSkill, 10);
        setLine(beast, 4, kSecondBeastSkill, 5);
        TranphapBonusTab3* pet = placeBeast(beast);
        EXPECT_EQ(shown(TranphapBonusTab3::kPointsTag), text(294) + ": " + std::to_string(c.points));
        EXPECT_EQ(pet->label(TranphapBonusTab3::kPointsTag)->getColor(),
                  c.points > 0 ? (engine::Color3B{0, 255, 0}) : (engine::Color3B{255, 0, 0}));
        EXPECT_EQ(shown(TranphapBonusTab3::kBookTag), c.bookLine);
        EXPECT_EQ(pet->learnButton()->isVisible(), c.learnShown);
        EXPECT_TRUE(pet->resetButton()->isEnabled());
        EXPECT_EQ(shown(TranphapBonusTab3::kLevelTag), text(16) + ": " + std::to_string(std::min(c.level, 90)));
        // Skills fill the buttons from the front; the learned book adds a third one after the two
        // set above.
        for (int i = 0; i < TranphapBonusTab3::kSkillButtons; ++i)
            EXPECT_EQ(pet->skillButton(i)->isEnabled(), i < c.skillsShown) << i;
        // The skill at its maximum shows no "+"; the other one has one while points are left.
        EXPECT_FALSE(pet->plusButton(0)->isVisible());
        EXPECT_EQ(pet->plusButton(1)->isEnabled(), c.points > 0);
        if (c.level == kBook) { EXPECT_EQ(shown(TranphapBonusTab3::kExperienceTag), "(" + text(250) + ")"); }
        closeScreen();
    }
}

TEST_F(TranphapBonusTabsTest, TheLastPointRaisesASkillAndStaysAfterReopening) {
    // Level 30 less skill levels 9 and 20 leaves exactly one point, so a single press must use up
    // the last one.
    game::ItemObject* beast = beastItem(30);
    setLine(beast, 3, kBeastSkill, 9);
    setLine(beast, 4, kSecondBeastSkill, 20);
    TranphapBonusTab3* pet = placeBeast(beast);
    ASSERT_TRUE(pet->plusButton(0)->isEnabled());
    pet->pressPlus(0);
    EXPECT_EQ(line(beast, 14), 10);
    EXPECT_EQ(shown(TranphapBonusTab3::kPointsTag), text(294) + ": 0");
    EXPECT_FALSE(anyPlusEnabled());
    // The raise writes into the item, so its stored check word must equal one computed afresh.
    EXPECT_EQ(beast->ck.get(), static_cast<std::uint32_t>(game::getItemCk2(beast)));
    // A button whose cells were changed is refused.
    pet->skillButton(1)->value2.set(3);
    pet->pressPlus(1);
    EXPECT_EQ(line(beast, 15), 20);

    reopen(3);
    // Reopening builds a new tab, so the pointer has to be fetched again; the old one belongs to
    // the closed screen.
    pet = tab<TranphapBonusTab3>();
    EXPECT_EQ(pet->beast(), beast);
    EXPECT_EQ(game::BonusSkillButton::levelOf(*pet->skillButton(0)), 10);
    EXPECT_NE(pet->getChildByTag(TranphapBonusTab3::kFigureTag), nullptr);
}

TEST_F(TranphapBonusTabsTest, TheBeastLeavesAndComesBackWithItsFigure) {
    game::ItemObject* beast = beastItem(40);
    TranphapBonusTab3* pet = placeBeast(beast);
    ASSERT_NE(pet->getChildByTag(TranphapBonusTab3::kFigureTag), nullptr);
    // The tab stays open while the beast leaves, so beast, figure and name must all be cleared in
    // place, and the drop on cell 0 must bring them back.
    dragFromSlot(*pet, beast, overFreeBagCell());
    EXPECT_TRUE(player().bag.contains(beast));
    EXPECT_EQ(pet->beast(), nullptr);
    EXPECT_EQ(pet->getChildByTag(TranphapBonusTab3::kFigureTag), nullptr);
    EXPECT_EQ(shown(TranphapBonusTab3::kNameTag), "");
    dragFromBag(beast, overCell(*pet, 0));
    EXPECT_TRUE(player().cardSlots.contains(beast));
    EXPECT_EQ(pet->beast(), beast);
    EXPECT_NE(pet->getChildByTag(TranphapBonusTab3::kFigureTag), nullptr);
}

TEST_F(TranphapBonusTabsTest, TheGuideTellsWhenTheBeastGrowsNext) {
    const std::string name = player().itemDefs.objectForKey(kBeast)->name.str();
    struct Case {
        int level;  ///< 0: no beast
        std::string toast;
    };
    // The beast grows at 30, 50, 70 and 90, and the guide names the next step above the current
    // level. Level 30 therefore already points to 50, 69 still points to 70, and at 90 nothing is
    // left to announce.
    const Case kCases[] = {
        {0, text(200) + " [" + name + "] " + text(203)},
        {29, "[" + name + "] cấp 30 mới kích hoạt"},
        {30, "[" + name + "] cấp 50 sẽ tăng tiếp"},
        {69, "[" + name + "] cấp 70 sẽ tăng tiếp"},
        {89, "[" + name + "] cấp 90 sẽ tăng tiếp"},
        {90, text(250)},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.level);
        player().cardSlots.clear();
        // placeBeast opens the screen itself; without a beast the tab is opened empty, and the
        // guide then names the beast to look for.
        if (c.level > 0)
            placeBeast(beastItem(c.level));
        else
            open(3);
        tab<TranphapBonusTab3>()->pressGuide();
        EXPECT_EQ(toast(), c.toast);
        closeScreen();
    }
}

TEST_F(TranphapBonusTabsTest, ResetAndLearnAskTheirQuestions) {
    english();
    // Level 90 is where the learn button appears, so both questions can be asked of the same
    // beast.
    game::ItemObject* beast = beastItem(90);
    setLine(beast, 3, kBeastSkill, 1);
    TranphapBonusTab3* pet = placeBeast(beast);
    pet->pressReset();
    EXPECT_EQ(dialogText(), "Reset skill points");
    // The first dialog is removed so that the next text read can only come from the learn
    // question.
    city().removeChildByTag(game::OpenDialog::kTag, true);
    pet->pressLearn();
    EXPECT_EQ(dialogText(), "Lean book skill");
}

}  // namespace
