// One claim routine for the quest popup, the city's NPC menu and the battle screen's.
#include <functional>
#include <string>
#include <vector>

#include "core/CharacterChecks.h"
#include "items/QuestProgress.h"
#include "views/activities/QuestFixture.h"
#include "views/activities/QuestView.h"

namespace {

using Form = game::QuestProgress::Form;
using Outcome = game::QuestProgress::Outcome;

// Claims one quest through any of the three forms and measures the effect as a difference between
// two snapshots of the player.
class QuestClaimTest : public questtest::QuestFixture {
protected:
    // What a claim can pay out: the bonus item, item 614, silver and the stats 34 and 33. The
    // defaulted comparison lets a test check all five at once.
    struct Held {
        int bonus;
        int stones;
        long long silver;
        int leader;
        int martial;
        bool operator==(const Held&) const = default;
    };
    Held held(int bonusItem) { return {countInBag(bonusItem), countInBag(614), silver(), stat(34), stat(33)}; }

    /// Claims a done quest as `form` claims it: the popup through its button.
    void claim(Form form, int id) {
        // The quest is set up as done and unclaimed before the popup builds its rows, so that the
        // row for it can be found and tapped.
        setQuest(id, true, true, false);
        if (form == Form::Popup) {
            game::QuestView* view = show<game::QuestView>(game::QuestView::kTag, game::QuestView::kZ);
            view->iniQuest();
            for (game::ControlObject* row : view->getRows())
                if (static_cast<int>(row->value1.get()) == id) tapOn(*row);
            // Drops the calls made by opening the popup and choosing the row, leaving those of the
            // claim itself.
            host_->take();
            tapOn(*view->getActionButton());
            return;
        }
        host_->take();
        game::QuestProgress progress(*host_, player(), form);
        // The city form goes by quest id through updateQuest, the battle form hands over the
        // record. The popup path returns earlier and leaves outcome_ as it was.
        outcome_ = form == Form::City ? progress.updateQuest(id) : progress.claim(*quest(id));
    }

    Outcome outcome_ = Outcome::Nothing;
};

TEST_F(QuestClaimTest, EachFormGivesItsRewardsOrNothing) {
    struct Case {
        const char* what;
        Form form;
        int quest;
        int bonusItem;
        int freeCells;  // -1: an empty bag
        std::function<void()> spoil;
        Held gain;
        bool claimed;
        std::vector<std::string> calls;
    };
    const std::string claimed = "toast Nhiệm vụ hoàn thành";
    const std::string popupClaimed = "toast Nhận thưởng nhiệm vụ thành công";
    const std::string full = "toast " + text(197);
    const std::vector<std::string> popupTail{"report 1 1 0 0", "report 28 0 0 0", "report 10000 0 0 0"};
    // Takes the list by value and appends the three reports that follow a successful claim in the
    // popup.
    const auto popupCalls = [&](std::vector<std::string> head) {
        head.insert(head.end(), popupTail.begin(), popupTail.end());
        return head;
    };
    // Quest 4 pays 15000 silver in all three forms, but the battle form gives neither item 614 nor
    // the two stats. Quest 10 has no bonus item, so the count of 960 must stay unchanged. With a
    // full bag nothing is paid, not even silver, and the quest stays unclaimed. With one free cell
    // the bonus item takes it, item 614 is left out and the claim still counts.
    const Case kCases[] = {
        {"popup, quest 4", Form::Popup, 4, 967, -1, {}, {1, 1, 15000, 7, 7}, true, popupCalls({popupClaimed})},
        {"city, quest 4", Form::City, 4, 967, -1, {}, {1, 1, 15000, 7, 7}, true, {claimed, "report 28 0 0 0"}},
        {"battle, quest 4", Form::Battle, 4, 967, -1, {}, {1, 0, 15000, 0, 0}, true, {claimed, "report 28 0 0 0"}},
        {"popup, quest 10: no bonus item", Form::Popup, 10, 960, -1, {}, {0, 1, 80000, 40, 40}, true,
         popupCalls({popupClaimed})},
        {"city, quest 10", Form::City, 10, 960, -1, {}, {0, 1, 80000, 40, 40}, true, {claimed, "report 28 0 0 0"}},
        {"popup, quest 1, full bag", Form::Popup, 1, 960, 0, {}, {0, 0, 0, 0, 0}, false, {full}},
        {"city, quest 1, full bag", Form::City, 1, 960, 0, {}, {0, 0, 0, 0, 0}, false, {full}},
        {"battle, quest 1, full bag", Form::Battle, 1, 960, 0, {}, {0, 0, 0, 0, 0}, false, {full}},
        {"popup, quest 1, room for one", Form::Popup, 1, 960, 1, {}, {1, 0, 5000, 2, 2}, true,
         popupCalls({popupClaimed})},
        {"city, quest 1, room for one", Form::City, 1, 960, 1, {}, {1, 0, 5000, 2, 2}, true,
         {claimed, "report 28 0 0 0"}},
        {"popup, honour spoilt: silent", Form::Popup, 4, 967, -1, [this] { spoilHonour(); }, {0, 0, 0, 0, 0}, false,
         {}},
        {"city, honour spoilt", Form::City, 4, 967, -1, [this] { spoilHonour(); }, {0, 0, 0, 0, 0}, false, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // A fresh character and an empty bag for each case keep the rewards of one case out of the
        // next.
        giveCharacter(1);
        setStat(11, 99);
        setStat(13, 3);
        setStat(14, 4);
        player().bag.clear();
        // The bag's items and its grid are separate, so both are emptied; otherwise cells could
        // stay taken by items that are gone.
        player().bagGrid.reset();
        if (c.freeCells >= 0) leaveFreeCells(c.freeCells);
        // Runs after the setup and before the snapshot, so the difference covers the claim alone.
        if (c.spoil) c.spoil();
        const Held before = held(c.bonusItem);
        const auto claimsBefore = static_cast<std::uint32_t>(character().cqt.get());

        claim(c.form, c.quest);
        const Held after = held(c.bonusItem);
        EXPECT_EQ((Held{after.bonus - before.bonus, after.stones - before.stones, after.silver - before.silver,
                        after.leader - before.leader, after.martial - before.martial}),
                  c.gain);
        EXPECT_EQ(quest(c.quest)->claimed.get(), c.claimed);
        EXPECT_EQ(host_->take(), c.calls);
        if (c.claimed) {
            // A claim adds exactly the term of its quest to the running total, which is compared
            // as unsigned 32 bits on both sides. A refused claim must leave the total untouched.
            EXPECT_EQ(static_cast<std::uint32_t>(character().cqt.get()),
                      claimsBefore + game::CharacterChecks::questClaimTerm(*quest(c.quest)));
            EXPECT_TRUE(checkWordsHold());
            EXPECT_EQ(character().lmr.get(), game::computeLmr(character()));
            for (const game::ItemObject* item : player().bag) EXPECT_EQ(item->m.get(), 89) << item->a.get();
        } else {
            EXPECT_EQ(static_cast<std::uint32_t>(character().cqt.get()), claimsBefore);
        }
        // Both spoilt cases are silent towards the player. The city form also returns its outcome,
        // which tells a failed check from a claim that had nothing to do.
        if (c.spoil && c.form == Form::City) {
            EXPECT_EQ(outcome_, Outcome::IntegrityFailure);
        }
        // Takes away the popup of this case, so that the next one starts without it.
        host_->removeChildByTag(game::QuestView::kTag, true);
    }
}

TEST_F(QuestClaimTest, AClaimedQuestPaysOnceHoweverOftenItIsPressedOrClaimed) {
    giveCharacter(1);
    setStat(11, 99);
    player().bag.clear();
    player().bagGrid.reset();
    claim(Form::Popup, 4);
    ASSERT_TRUE(quest(4)->claimed.get());
    // Taken after the first claim, so any later payment shows up as a difference.
    const Held once = held(967);
    const auto claims = character().cqt.get();
    // The popup's button pressed again, then each form's claim straight on the record.
    auto* view = dynamic_cast<game::QuestView*>(host_->getChildByTag(game::QuestView::kTag));
    ASSERT_NE(view, nullptr);
    tapOn(*view->getActionButton());
    for (const Form form : {Form::Popup, Form::City, Form::Battle}) {
        SCOPED_TRACE(static_cast<int>(form));
        // Calls claim on the record for the city form too, without going through updateQuest, so
        // the claimed mark itself has to stop the second payment.
        EXPECT_EQ(game::QuestProgress(*host_, player(), form).claim(*quest(4)), Outcome::Nothing);
    }
    EXPECT_EQ(held(967), once);
    EXPECT_EQ(character().cqt.get(), claims);
    host_->removeChildByTag(game::QuestView::kTag, true);
}

}  // namespace
