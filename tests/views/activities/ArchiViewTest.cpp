/*
 * Checks the achievement popup: the list and its colours, the reward slots, the claim and the
 * state after the achievement file is read back. A test changes achievement records, seals them,
 * opens the popup on a recording host and selects a row, which reports to the host and is then
 * passed back to the view. The claim button makes the rewards through that host, so the tests can
 * compare the items, the character's claim counter and the messages. Any direct change to a record
 * needs a new seal before opening, because a record that fails its check is left out of the list.
 */
#include "views/activities/ArchiView.h"

#include <string>
#include <utility>
#include <vector>

#include "core/AppObject.h"
#include "core/ArchiFile.h"
#include "core/ArchiObjectOpen.h"
#include "core/CharacterChecks.h"
#include "core/ListApp.h"
#include "core/PopupWidgets.h"
#include "core/SaveFilesReader.h"
#include "core/StaticRecordFactory.h"
#include "support/InSaveBatch.h"
#include "views/activities/QuestFixture.h"

namespace archi_view_test {
namespace {

using game::ArchiView;

// For a row, green is expected when the achievement is done and still to be claimed, red once it
// is claimed, and grey for one that was not marked done.
constexpr engine::Color3B kGreen{0, 255, 0};
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kGrey{120, 120, 120};

/// The recording host, which also notes the item and roll of every item asked for.
class ItemArgsHost : public testsupport::RecordingHost {
public:
    // The host is autoreleased, so it has to be added to a parent to outlive the current pool;
    // SetUp adds it to the root.
    static ItemArgsHost* create(game::GameplayDelegate* root, game::PlayerClass* player) {
        ItemArgsHost* host = engine::createAutoreleased<ItemArgsHost>();
        host->setGameplayDelegate(root);
        host->setPlayerRecord(player);
        return host;
    }
    game::ItemObject* newItem(game::ItemObjectOpen* definition, int level, int a, int b, bool noBag, int roll,
                              int rollMode, int firstCheck, int element, int secondCheck) override {
        // Noted before the call is forwarded, so a request counts even if no item comes of it. A
        // null definition is noted as id 0.
        made.emplace_back(definition ? definition->i.get() : 0, roll);
        return RecordingHost::newItem(definition, level, a, b, noBag, roll, rollMode, firstCheck, element, secondCheck);
    }
    std::vector<std::pair<int, int>> made;
};

// Adds a second host under the root that records item requests; the popup is opened on it in place
// of the base fixture's host.
class ArchiViewTest : public questtest::QuestFixture {
protected:
    void SetUp() override {
        // The base has to run first, since the new host needs the root and the player record it
        // prepares.
        QuestFixture::SetUp();
        items_ = ItemArgsHost::create(root(), &player());
        root()->addChild(items_, 1, 78);
    }
    game::ArchiObjectOpen* archi(int id) { return player().archiDefs.objectForKey(id); }
    // Computes both check words anew from the record as it stands, so it has to be the last step
    // after any change of a field.
    void reseal(game::ArchiObjectOpen& a) {
        a.valueCheck.set(game::StaticRecordFactory::archiValueCheck(a));
        a.staticCheck.set(game::getStaticCk(game::kStaticArchi, nullptr, &a, nullptr, nullptr, nullptr, nullptr));
    }
    void markDone(int id) {
        archi(id)->done.set(true);
        reseal(*archi(id));
    }
    /// An achievement of the test's own with these rewards.
    void addArchi(int id, const std::vector<int>& rewards) {
        game::ArchiObjectOpen* a = game::ArchiObjectOpen::create();
        a->i.set(id);
        a->name.set("A" + std::to_string(id));
        // Only the slots named in the list are set, so the list must not be longer than the
        // record's reward array.
        for (std::size_t n = 0; n < rewards.size(); ++n) a->rewards[n].set(rewards[n]);
        reseal(*a);
        player().archiDefs.setObject(id, a);
    }
    ArchiView* open() {
        // Removing the old popup first lets a test open it again after changing records, with the
        // rows built from the new state.
        items_->removeChildByTag(ArchiView::kTag, true);
        ArchiView* view = game::PopupView::make<ArchiView>(items_, &player());
        items_->addChild(view, ArchiView::kZ, ArchiView::kTag);
        return view;
    }
    /// A row's select button, and the host passing its report back as the city does.
    void select(ArchiView& view, int id) {
        game::AppObject* row = rowOf(view, id);
        ASSERT_NE(row, nullptr) << id;
        // Earlier calls are dropped so that the comparison below sees only the report of this
        // button.
        items_->take();
        row->getButton()->activate();
        EXPECT_EQ(items_->take(), std::vector<std::string>{"report 20151 " + std::to_string(id) + " 0 0"});
        // The recording host only notes the report, so the answer that fills the slots and the
        // state line has to be given by hand.
        view.setUpdateArchi(id);
    }
    static game::AppObject* rowOf(const ArchiView& view, int id) {
        for (game::AppObject* row : view.getList()->getRows())
            if (row->rowId.get() == id) return row;
        return nullptr;
    }
    static engine::Color3B rowColour(const ArchiView& view, int id) {
        const game::AppObject* row = rowOf(view, id);
        // A missing row gives a colour equal to none of the expected ones, so the comparison fails
        // without a null pointer being followed.
        return row ? colourOf(*row, ArchiView::kNameTag) : engine::Color3B{1, 2, 3};
    }
    static bool hasHalo(const ArchiView& view, int slot) {
        const engine::Node* halo = view.getSlots()[static_cast<std::size_t>(slot)]->getChildByTag(ArchiView::kHaloTag);
        // A halo counts only if it is a sprite with an action running; a node that merely carries
        // the tag is not enough.
        return halo && dynamic_cast<const engine::Sprite*>(halo) && halo->getNumberOfRunningActions() > 0;
    }

    ItemArgsHost* items_ = nullptr;
};

TEST_F(ArchiViewTest, AClaimNeedsTenFreeCellsAndRoomForEveryReward) {
    struct Case {
        const char* what;
        int id;
        int freeCells;
        bool claimed;
    };
    // Ten free cells are the minimum, and they are not sufficient: the third case has ten, but in
    // a single row, where a reward three cells high cannot stand.
    const Case kCases[] = {
        {"ten rewards in ten free cells", 26, 10, true},
        {"nine free cells", 26, 9, false},
        {"a 2 x 3 reward in ten free cells of one row", 90, 10, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        giveCharacter(1);
        addArchi(90, {2});
        // The first case claims achievement 26 and the second uses it again, so the flag is taken
        // back. This has to come before markDone, which seals the record with the change in it.
        archi(c.id)->claimed.set(false);
        markDone(c.id);
        // The list is emptied while leaveFreeCells controls the grid, so items found in the bag
        // afterwards can only be rewards.
        player().bag.clear();
        leaveFreeCells(c.freeCells);
        // Kept as an unsigned 32-bit value, so the sum below wraps around instead of overflowing.
        const auto claimsBefore = static_cast<std::uint32_t>(character().cah.get());
        ArchiView* view = open();
        select(*view, c.id);
        ASSERT_EQ(view->getShownId(), c.id);
        EXPECT_EQ(labelOf(view, ArchiView::kStateTag), text(63));
        EXPECT_EQ(colourOf(*view, ArchiView::kStateTag), kGreen);
        ASSERT_TRUE(view->getClaimButton()->isEnabled());
        items_->take();
        tapOn(*view->getClaimButton());

        EXPECT_EQ(archi(c.id)->claimed.get(), c.claimed);
        if (c.claimed) {
            // Ten rewards must give ten separate entries, all with 33 in `m`.
            EXPECT_EQ(player().bag.size(), 10u);
            for (const game::ItemObject* item : player().bag) EXPECT_EQ(item->m.get(), 33) << item->a.get();
            EXPECT_EQ(static_cast<std::uint32_t>(character().cah.get()),
                      claimsBefore + game::CharacterChecks::archiClaimTerm(*archi(c.id)));
            // The claim changes the character and the bag, so the check words have to match again
            // once it is over.
            EXPECT_TRUE(checkWordsHold());
            EXPECT_EQ(items_->take(), std::vector<std::string>{"report 28 0 0 0"});
            EXPECT_EQ(labelOf(view, ArchiView::kStateTag), text(64));
            EXPECT_EQ(colourOf(*view, ArchiView::kStateTag), kRed);
            EXPECT_EQ(rowColour(*view, c.id), kRed);
            EXPECT_FALSE(view->getClaimButton()->isEnabled());
        } else {
            // A refusal is all or nothing: no reward is handed out, the counter stays put and the
            // button remains enabled for another try.
            EXPECT_TRUE(player().bag.empty());
            EXPECT_EQ(static_cast<std::uint32_t>(character().cah.get()), claimsBefore);
            EXPECT_EQ(items_->take(), std::vector<std::string>{"toast " + text(197)});
            EXPECT_EQ(rowColour(*view, c.id), kGreen);
            EXPECT_TRUE(view->getClaimButton()->isEnabled());
        }
        // Achievement 90 belongs to this test and is added anew on each pass, so it is taken out
        // again here.
        player().archiDefs.removeObjectForKey(90);
    }
}

TEST_F(ArchiViewTest, RolledRewardsShowAHaloAndAreMadeWithTheirRolls) {
    markDone(27);
    ArchiView* view = open();
    select(*view, 27);
    EXPECT_TRUE(hasHalo(*view, 0));
    EXPECT_TRUE(hasHalo(*view, 1));
    // Achievement 27 has two rewards, so the third slot has nothing to tell and must not react to
    // taps.
    EXPECT_FALSE(view->getSlots()[2]->isEnabled());

    items_->take();
    tapOn(*view->getSlots()[0]);
    tapOn(*view->getSlots()[1]);
    const std::string manual = player().itemDefs.objectForKey(551)->name.str();
    const std::string box = player().itemDefs.objectForKey(851)->name.str();
    // The first toast states its roll, 90, while the second shows a text without a number, because
    // that roll is settled only when the item is made.
    EXPECT_EQ(items_->take(), (std::vector<std::string>{"toast " + manual + " [" + text(16) + " 90]",
                                                       "toast " + box + " [" + text(291) + "]"}));

    tapOn(*view->getClaimButton());
    ASSERT_TRUE(archi(27)->claimed.get());
    ASSERT_EQ(items_->made.size(), 2u);
    EXPECT_EQ(items_->made[0], (std::pair<int, int>{551, 90}));
    EXPECT_EQ(items_->made[1].first, 851);
    // The second roll is drawn at the claim, so no fixed value can be expected; it only has to be
    // the id of an existing hero definition.
    EXPECT_NE(player().heroDefs.objectForKey(items_->made[1].second), nullptr) << items_->made[1].second;

    // A plain reward in the first slot takes the halo away.
    select(*view, 10);
    EXPECT_EQ(view->getShownId(), 10);
    EXPECT_EQ(view->getSlots()[0]->getChildByTag(ArchiView::kHaloTag), nullptr);
    EXPECT_EQ(rowColour(*view, 10), kGrey);
}

TEST_F(ArchiViewTest, ATamperedRecordIsNotListedAndAForbiddenRewardIsRefused) {
    archi(11)->claimed.set(true);  // not resealed
    // One ordinary reward stands beside the forbidden one, which shows that the whole claim is
    // refused and not just the one slot.
    addArchi(91, {601, ArchiView::kForbiddenReward});
    markDone(91);
    ArchiView* view = open();
    EXPECT_EQ(rowOf(*view, 11), nullptr);
    select(*view, 91);
    items_->take();
    tapOn(*view->getClaimButton());
    EXPECT_FALSE(archi(91)->claimed.get());
    EXPECT_TRUE(player().bag.empty());
    // Unlike a claim that fails for lack of room, this one is refused without a toast or a report.
    EXPECT_EQ(items_->take(), std::vector<std::string>{});
}

TEST_F(ArchiViewTest, AfterARestartClaimedAndUnrecordedAchievementsReadClaimed) {
    markDone(10);
    ArchiView* view = open();
    select(*view, 10);
    tapOn(*view->getClaimButton());
    ASSERT_TRUE(archi(10)->claimed.get());
    // The save is wrapped in a batch and its result asserted; otherwise the reading below would
    // have nothing reliable to compare with.
    ASSERT_TRUE(testsupport::inSaveBatch([&] { return game::ArchiFile::save(player()); }));
    addArchi(92, {601});  // added after the save: the file never heard of it

    // Reading the file back into the same player stands in for the restart. Achievement 10 comes
    // back as claimed from its record, and 92, which has none, must be set to claimed as well.
    ASSERT_TRUE(game::SaveFilesReader::readArchiFile(player()));
    for (const int id : {10, 92}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(archi(id)->claimed.get());
        view = open();
        select(*view, id);
        EXPECT_EQ(labelOf(view, ArchiView::kStateTag), text(64));
        EXPECT_EQ(rowColour(*view, id), kRed);
    }
    // Achievement 11 was present at the save but never done, so it must still read as not done:
    // the rule for unrecorded achievements does not spill over to it.
    EXPECT_FALSE(archi(11)->done.get());
}

}  // namespace
}  // namespace archi_view_test
