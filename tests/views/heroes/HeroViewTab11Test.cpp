/*
 * Checks the dismissal tab, which trades a hero for stacks of items 614 and 615. The fixture puts
 * a second hero beside the one being dismissed, opens the tab and can press the button and confirm
 * the question. Eligibility is checked before the question appears and again when the answer
 * arrives, while bag space is checked after the answer. The refund has to be complete before the
 * hero goes, so a refusal leaves both hero and bag as they were. Heroes that count as rare also
 * need an accepted entry in the input box.
 */
#include "views/heroes/HeroViewTab11.h"

#include <gtest/gtest.h>

#include "core/OpenDialog.h"
#include "engine/EditBox.h"
#include "engine/SceneDump.h"
#include "views/heroes/HeroScreenFixture.h"

namespace {

using game::HeroViewTab11;

class HeroViewTab11Test : public herotest::HeroScreenFixture {
protected:
    void SetUp() override {
        HeroScreenFixture::SetUp();
        // The tests below compare literal English messages, so the language is set before any view
        // is opened.
        player().l.set(2);  // the English wording
    }
    /// A second, idle hero beside the squad hero, opened on the dismissal tab.
    HeroViewTab11* show(testsupport::HeroSpec spec) {
        // Without another hero the tab would refuse with the message about the last hero, whatever
        // rule the test is after. The serial 777 keeps the two apart.
        testsupport::HeroSpec other = squadHero();
        other.serial = 777;
        giveHero(other);
        open(spec);
        view()->pressButton(game::HeroView::kDismissal);
        return view()->dismissalTab();
    }
    static testsupport::HeroSpec idleHero(int grade = 3, int level = 50) {
        testsupport::HeroSpec spec = squadHero(level);
        // Slot 0 puts the hero outside the squad, which dismissal requires.
        spec.slot = 0;
        spec.grade = grade;
        return spec;
    }
    HeroViewTab11* tab() { return view()->dismissalTab(); }
    /// The dismiss button pressed and, when asked, the question answered OK.
    bool dismiss() {
        auto* menu = tab()->getChildByTag(HeroViewTab11::kMenuTag);
        dynamic_cast<engine::MenuItem*>(menu->getChildByTag(HeroViewTab11::kDismissId))->activate();
        auto* dialog = dynamic_cast<game::OpenDialog*>(city().getChildByTag(game::OpenDialog::kTag));
        if (!dialog) return false;
        dialog->getOkButton()->activate();
        // Lets the screen work through the answer before the test looks at the outcome.
        runFrames(2);
        return true;
    }
    /// The counts of the bag's stacks of one item, in bag order.
    std::vector<int> stacksOf(int id) {
        std::vector<int> counts;
        for (game::ItemObject* item : player().bag)
            if (item->a.get() == id) counts.push_back(testsupport::readItem(*item, &character(), 51));
        return counts;
    }
    // Compares pointers without reading the hero, so it can be asked about a hero that has already
    // been removed.
    bool owned(const game::HeroObject* which) { return player().heroes.contains(which); }
};

TEST_F(HeroViewTab11Test, RefundsGrowWithGradeStarsLevelAndRebirths) {
    struct Case {
        int grade;
        int stars;
        int level;
        int rebirths;
        int starItems;
        int experienceItems;
        int cells;
    };
    // Stacks hold at most 50, and each item needs its own cells: 57 takes 2 and 141 takes 3, hence
    // 5. In these rows the star items equal grade * (stars + 1) + 1, for example 7 * 8 + 1 = 57.
    // Without stars or rebirths the experience items equal grade + level / 5, so grade 3 at level
    // 50 gives 3 + 10 = 13.
    constexpr Case kCases[] = {{3, 0, 50, 0, 4, 13, 2}, {7, 7, 150, 6, 57, 141, 5}, {15, 0, 10, 0, 16, 17, 2}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.grade);
        const HeroViewTab11::Refund refund = HeroViewTab11::refundOf(c.grade, c.stars, c.level, c.rebirths);
        EXPECT_EQ(refund.starItems, c.starItems);
        EXPECT_EQ(refund.experienceItems, c.experienceItems);
        EXPECT_EQ(refund.cellsNeeded(), c.cells);
    }
    // Below grade 7 a hero becomes rare at its seventh star, reached at 192 times the grade: 1152
    // for grade 6, and 1151 is not enough. Grade 7 is rare even without stars.
    EXPECT_TRUE(HeroViewTab11::isRare(6, 192 * 6));
    EXPECT_FALSE(HeroViewTab11::isRare(6, 192 * 6 - 1));
    EXPECT_TRUE(HeroViewTab11::isRare(7, 0));
}

TEST_F(HeroViewTab11Test, DismissalRefundsInStacksAndRemovesTheHeroLast) {
    ASSERT_NE(show(idleHero()), nullptr);
    // Keeps the address for the ownership check after the dismissal.
    game::HeroObject* gone = hero;
    ASSERT_TRUE(dismiss());
    EXPECT_FALSE(owned(gone));
    EXPECT_EQ(stacksOf(614), std::vector<int>{4});
    EXPECT_EQ(stacksOf(615), std::vector<int>{13});
    for (game::ItemObject* item : player().bag)
        if (item->a.get() == 614 || item->a.get() == 615) { EXPECT_EQ(item->m.get(), 94); }
    EXPECT_EQ(view(), nullptr) << "the screen closed";
    EXPECT_EQ(toast(), "Successful hero dismissal");
}

TEST_F(HeroViewTab11Test, ARareRefundFillsFiveCellsAndTopsUpAPartialStack) {
    testsupport::HeroSpec spec = idleHero(7, 150);
    spec.rebirth = 6;
    spec.star = 192 * 7;
    game::ItemObject* partial = giveItem(614, 45);
    // The partial stack is given first so that it occupies a cell of its own, leaving five free.
    // The 57 star items put 5 into it and fill cells with 50 and 2, and the 141 experience items
    // take 50, 50 and 41, which uses up all five.
    fillBagLeaving(5);
    ASSERT_NE(show(spec), nullptr);
    auto* box = tab()->inputBox();
    // The box exists because grade 7 is rare, and the dismissal needs an accepted entry in it.
    ASSERT_NE(box, nullptr);
    box->setText(HeroViewTab11::kConfirmationCode);
    ASSERT_TRUE(dismiss());
    EXPECT_EQ(testsupport::readItem(*partial, &character(), 51), 50);
    EXPECT_EQ(stacksOf(614), (std::vector<int>{50, 50, 2}));
    EXPECT_EQ(stacksOf(615), (std::vector<int>{50, 50, 41}));
    EXPECT_TRUE(game::checkWordsHold(*partial));
}

TEST_F(HeroViewTab11Test, AStackOf45IsToppedUpByEight) {
    testsupport::HeroSpec spec = idleHero(1, 10);
    spec.star = 96;  // six stars of grade 1
    // Grade 1 with six stars refunds 1 * 7 + 1 = 8 star items: 5 complete the stack of 45 and the
    // other 3 open a new one.
    game::ItemObject* partial = giveItem(614, 45);
    ASSERT_NE(show(spec), nullptr);
    ASSERT_TRUE(dismiss());
    EXPECT_EQ(testsupport::readItem(*partial, &character(), 51), 50);
    EXPECT_EQ(stacksOf(614), (std::vector<int>{50, 3}));
}

TEST_F(HeroViewTab11Test, TooFewFreeCellsKeepTheHero) {
    // The default idle hero refunds 4 and 13 items, one cell for each kind, so a single free cell
    // is one too few.
    fillBagLeaving(1);
    ASSERT_NE(show(idleHero()), nullptr);
    // The question is still asked, because the space is checked once the answer comes in.
    ASSERT_TRUE(dismiss());
    EXPECT_EQ(toast(), text(197));
    EXPECT_TRUE(owned(hero));
    EXPECT_TRUE(stacksOf(615).empty());
}

TEST_F(HeroViewTab11Test, ARefundThatCannotCompleteLeavesHeroAndBagUnchanged) {
    ASSERT_NE(show(idleHero()), nullptr);
    // Size and occupied cells are noted before the attempt, so star stacks left behind by a half
    // finished refund would show up in either one.
    const std::size_t bagSize = player().bag.size();
    const auto grid = player().bagGrid;
    // The experience item's definition goes: its stacks cannot be made.
    ASSERT_TRUE(player().itemDefs.removeObjectForKey(615));
    ASSERT_TRUE(dismiss());
    EXPECT_TRUE(owned(hero));
    EXPECT_EQ(player().bag.size(), bagSize);
    EXPECT_EQ(player().bagGrid, grid);
    EXPECT_NE(view(), nullptr);
}

TEST_F(HeroViewTab11Test, TheLastHeroASquadHeroAndAnArmedHeroStay) {
    struct Case {
        const char* name;
        const char* message;
    };
    const Case kCases[] = {{"last", "There's only one hero that can't be dismissed"},
                           {"squad", "Need to remove the hero from the attack formation"},
                           {"armed", "Need to remove all the equipment that the hero is wearing"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The cases share one player, so the view, heroes and squad of the previous round are
        // cleared. Otherwise the "last" case would not be left with a single hero.
        if (shownCity()) city().closeView(game::tags::kHeroView);
        player().heroes.clear();
        player().squad.clear();
        const std::string which = c.name;
        testsupport::HeroSpec spec = which == "squad" ? squadHero() : idleHero();
        // This case skips show, which would add the second hero.
        if (which == "last") {
            open(spec);
            view()->pressButton(game::HeroView::kDismissal);
        } else {
            show(spec);
        }
        // The item goes on after the tab is open, so the rule has to look at the hero's equipment
        // when the button is pressed.
        if (which == "armed") wear(giveItem(1), 0);
        ASSERT_NE(tab(), nullptr);
        clearToast();
        EXPECT_FALSE(dismiss()) << "no question";
        EXPECT_EQ(toast(), c.message);
        EXPECT_TRUE(owned(hero));
        // Nor does an answer that reaches the tab anyway remove the hero.
        view()->buttonDelegate(11);
        EXPECT_TRUE(owned(hero));
    }
}

TEST_F(HeroViewTab11Test, PasswordRules) {
    struct Case {
        const char* text;
        bool account;
        const char* refusal;  // nullptr: passes
    };
    // The rows pin the order of the rules as well as their limits. Five characters without an
    // account gets the length message, so length comes before the account check. Lengths 6 and 15
    // pass that rule, 5 and 16 do not. The last row is well formed but differs from the stored
    // password by one missing letter.
    const Case kCases[] = {
        {"80491", false, "Password must be between 6-15 characters"},
        {"804917", false, nullptr},
        {"abcdef", false, "You are not logged into your account (To delete a hero, you can enter 804917)"},
        {"abcdefghijklmno", true, nullptr},
        {"abcdefghijklmnop", true, "Password must be between 6-15 characters"},
        {"abc\"def", true, "Password must not contain special characters"},
        {"abc%def", true, "Password must not contain special characters"},
        {"abc'def", true, "Password must not contain special characters"},
        {"abc(def", true, "Password must not contain special characters"},
        {"abc)def", true, "Password must not contain special characters"},
        {"abc=def", true, "Password must not contain special characters"},
        {"804917", true, "The password is too simple"},
        {"707070", true, "The password is too simple"},
        {"qwxvzy", true, "The password is too simple"},
        {"xyz908", true, "The password is too simple"},
        {"abcdefghijklmn", true, "The password entered is not valid"},
    };
    ASSERT_NE(show(idleHero(7)), nullptr);
    player().xpass.set("abcdefghijklmno");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        player().hasAccount.set(c.account);
        clearToast();
        // Filled before the check, because the box must keep an accepted text and lose a refused
        // one.
        tab()->inputBox()->setText(c.text);
        EXPECT_EQ(tab()->checkInput(2, c.text), c.refusal == nullptr);
        EXPECT_EQ(toast(), c.refusal ? c.refusal : "");
        EXPECT_EQ(tab()->inputBox()->getText(), c.refusal ? "" : c.text) << "a refusal empties the box";
    }
    // Even the account's own password is refused when it is a weak one.
    player().xpass.set("707070");
    EXPECT_FALSE(tab()->checkInput(2, "707070"));
}

TEST_F(HeroViewTab11Test, TheTypedPasswordNeverShows) {
    player().hasAccount.set(true);
    player().xpass.set("secret123");
    ASSERT_NE(show(idleHero(7)), nullptr);
    // Typed through the box instead of being set, then searched for in the dump of the whole
    // scene. The dismissal that follows proves the box still holds the real text.
    ASSERT_TRUE(testsupport::typeInto(*tab()->inputBox(), "secret123"));
    EXPECT_EQ(engine::dumpTree(root()).find("secret123"), std::string::npos);
    ASSERT_TRUE(dismiss());
    EXPECT_FALSE(owned(hero));
}

}  // namespace
