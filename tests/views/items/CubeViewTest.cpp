/*
 * Drives the chest popup by simulated drags and direct calls, then compares four places that must
 * agree: the item's own fields, the bag with its grid, the view's occupied cells and the chest
 * file on disk. A counter held by the player, guarded by a check word, ties each chest file to the
 * item file saved with it, so many tests snapshot the file's bytes and that counter before acting.
 * Failures are produced by failing renames, by blocking the journal or by altering a stored chest.
 * After them the tests expect either the whole move or none of it.
 */
#include "views/items/CubeView.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <set>
#include <string>

#include "core/CharObject.h"
#include "core/CharacterFile.h"
#include "core/LoadClass.h"
#include "core/SaveBatch.h"
#include "core/SaveFilesReader.h"
#include "core/SaveJournal.h"
#include "core/FileCheck.h"
#include "core/GameplayDelegate.h"
#include "core/PopupWidgets.h"
#include "core/TextFormat.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "support/GuardedRecords.h"
#include "views/items/CubeViewFixture.h"

namespace {

using cubetest::kChest1;
using cubetest::kPlate;
using cubetest::kRing;
using game::CubeView;

// Adds to the shared fixture a stored ring, a reading of the whole grid, a reload from disk and a
// rename hook. Bag, chest file, counter and hook are shared state, so a test that loops over cases
// has to reset whatever the previous round left.
class CubeViewTest : public cubetest::CubeViewFixture {
protected:
    /// Chest 1 holding one ring at cell 0, put there by a drag from the bag.
    game::ItemObject* storeRing() {
        // The ring must be in the bag before the popup opens, because the drag picks it up from
        // there. The returned pointer is the same object afterwards, now with the chest's number
        // in e.
        game::ItemObject* ring = bagItem(kRing, 0);
        open();
        dragItem(ring, overChestCell(0));
        return ring;
    }
    // Asks the view about each cell in turn, so the set can be compared with an exact block. A
    // locked or refused chest reports all cells as occupied, which is how tests recognise one that
    // takes no drop.
    std::set<int> occupied() {
        std::set<int> cells;
        for (int cell = 0; cell < CubeView::kCells; ++cell)
            if (view()->isOccupied(cell)) cells.insert(cell);
        return cells;
    }
    std::string keyName() const { return player().itemDefs.objectForKey(CubeView::kChestKey)->name.str(); }

    /// What the next start reads: the character, every per-character file, then chest 1.
    /// Whole when all of it is accepted; the chest's records come back in `chestItems`.
    ::testing::AssertionResult loadsWhole(std::size_t& chestItems, std::size_t& bagItems) {
        // A new player object keeps values still in memory from hiding a bad file: whatever is
        // found in it afterwards came from disk or from the static data.
        game::PlayerClass fresh;
        if (!game::LoadClass().setPlayer(nullptr, &fresh)) return ::testing::AssertionFailure() << "static data";
        // The character is loaded first and the remaining files only if that succeeded, since the
        // second call is skipped when the first returns false.
        if (!game::CharacterFile::load(fresh) || !game::SaveFilesReader::readAll(fresh))
            return ::testing::AssertionFailure() << "Play's loaders refuse the set";
        // The chest is read against the freshly loaded player, so its counter is compared with the
        // one the saved item file holds, not with the live player's.
        const game::ChestRead chest = game::ChestFile(fresh, city()).read(kChest1);
        if (!chest.accepted()) return ::testing::AssertionFailure() << game::ChestFile::messageOf(chest.fault);
        // Both results are written on success alone. After a failure the caller's variables keep
        // their old values, so assert on the result before using them.
        chestItems = chest.items.size();
        bagItems = fresh.bag.size();
        return ::testing::AssertionSuccess();
    }
    /// Renames of save files past the first `allowed` fail, as if the process died there.
    void dieAfterRenames(int allowed) {
        // The count restarts with each call, so a test can arm the hook repeatedly and compare
        // renames_ with that round's limit.
        renames_ = 0;
        engine::FileUtils::setRenameHookForTests([this, allowed](const std::string& from, const std::string& to) {
            // Renames to the journal's own name pass uncounted, because the && stops before the
            // increment. The failing rename is counted too: with allowed = 2 the third save file
            // gives 3 > 2 and returns false, leaving renames_ at 3.
            if (!to.ends_with(game::SaveJournal::kFileName) && ++renames_ > allowed) return false;
            return std::rename(from.c_str(), to.c_str()) == 0;
        });
    }
    void TearDown() override {
        // The hook captures this test object, so it must be gone before the object is. It is
        // cleared ahead of the base teardown, which then runs with ordinary renames even if a test
        // ended early.
        engine::FileUtils::setRenameHookForTests({});
        CubeViewFixture::TearDown();
    }

    int renames_ = 0;
};

// The finger's cell is turned into the item's top-left cell, and the result is checked in the
// item, the bag, the view and the file. Each case runs at two popup scales to show that the
// mapping does not depend on size.
TEST_F(CubeViewTest, ADropLandsWithTheTouchedCellAsTheItemsCentreAtBothScales) {
    struct Case {
        const char* name;
        int definition;
        int finger;  ///< chest cell under the finger
        int landed;  ///< top-left cell, -1 refused
    };
    // Cells run ten to a row. Finger cell 59 is row 5, column 9, and the 2 x 4 plate lands at 38,
    // row 3, column 8. Finger cell 103 is row 10; two rows up the plate would cover rows 8 to 11,
    // but row 10 is the last. At cell 0 there is no room to shift up or left, so it stays at 0.
    constexpr Case kCases[] = {
        {"2 x 4 at column 0 row 0", kPlate, 0, 0},
        {"2 x 4 at column 9 keeps its left column at 8", kPlate, 59, 38},
        {"2 x 4 on row 10 would overrun the last row", kPlate, 103, -1},
        {"1 x 1 on the touched cell", kRing, 44, 44},
    };
    for (const float scale : {1.0f, 0.8f}) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(testing::Message() << c.name << " at scale " << scale);
            // The bag's list and its cell grid are separate, so both are emptied. Along with
            // removing the chest file, this lets every round place its item at bag cell 0 and
            // start with an empty chest.
            player().bag.clear();
            player().bagGrid.reset();
            std::remove(chestPath().c_str());
            game::ItemObject* item = bagItem(c.definition, 0);
            ASSERT_NE(item, nullptr);
            open(scale);
            dragItem(item, overChestCell(c.finger));
            // A refused drop must leave no trace: the item still belongs to the bag, its bag cells
            // stay taken, and no chest file has been created by opening the popup or by the
            // attempt.
            if (c.landed < 0) {
                EXPECT_EQ(item->e.get(), 0);
                EXPECT_TRUE(player().bag.contains(item));
                EXPECT_TRUE(player().bagGrid.test(0)) << "the bag keeps its cells";
                EXPECT_TRUE(occupied().empty());
                EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(chestPath()));
                continue;
            }
            EXPECT_EQ(item->e.get(), kChest1);
            EXPECT_EQ(item->f.get(), c.landed);
            EXPECT_FALSE(player().bag.contains(item));
            EXPECT_FALSE(player().bagGrid.test(0));
            ASSERT_EQ(view()->chestItems().size(), 1u);
            const game::ItemObjectOpen* definition = player().itemDefs.objectForKey(c.definition);
            std::set<int> block;
            // Builds the cells the item should cover from its definition, with c as width and h as
            // height. A plate at 38 gives 38, 39, 48, 49, 58, 59, 68 and 69. Comparing whole sets
            // also catches cells marked by mistake.
            for (int j = 0; j < definition->h.get(); ++j)
                for (int i = 0; i < definition->c.get(); ++i) block.insert(c.landed + i + 10 * j);
            EXPECT_EQ(occupied(), block);
            const pugi::xml_document file = chestDocument();
            EXPECT_EQ(file.child("at").child("a").attribute("f").as_int(), c.landed);
            EXPECT_EQ(file.child("at").child("a").attribute("e").as_int(), kChest1);
        }
    }
}

TEST_F(CubeViewTest, MovesInsideAndBackToTheBagRewriteTheFileButItsOwnCellWritesNothing) {
    game::ItemObject* ring = storeRing();
    ASSERT_EQ(ring->e.get(), kChest1);
    // Every write moves the counter, which the file also stores, so unchanged bytes and an
    // unchanged counter together show that no write took place, not merely that the same content
    // was written again.
    const std::string stored = bytes();
    const int counter = player().vl4_22222.get();

    dragItem(ring, overChestCell(0));
    EXPECT_EQ(bytes(), stored) << "onto its own cell";
    EXPECT_EQ(player().vl4_22222.get(), counter);
    EXPECT_EQ(occupied(), std::set<int>{0});

    // Cell 15 is row 1, column 5. The old cell 0 must be released as the new one is taken, hence
    // the comparison with a set holding just 15.
    dragItem(ring, overChestCell(15));
    EXPECT_EQ(ring->f.get(), 15);
    EXPECT_EQ(chestDocument().child("at").child("a").attribute("f").as_int(), 15);
    EXPECT_EQ(occupied(), std::set<int>{15});
    EXPECT_NE(player().vl4_22222.get(), counter);

    dragItem(ring, overBagCell(30));
    EXPECT_EQ(ring->e.get(), 0);
    EXPECT_EQ(ring->f.get(), 30);
    EXPECT_TRUE(player().bag.contains(ring));
    EXPECT_TRUE(view()->chestItems().empty());
    EXPECT_TRUE(occupied().empty());
    EXPECT_EQ(recordCount(), 0);
}

TEST_F(CubeViewTest, EveryWriteMovesTheCounterWhichTheItemFileStores) {
    storeRing();
    int last = player().vl4_22222.get();
    // Nothing in the chest changes between these saves, so the counter has to move because of the
    // write itself. The value in memory must match vl4 in the chest's summary each time.
    for (int write = 0; write < 3; ++write) {
        view()->saveItemIn();
        const int now = player().vl4_22222.get();
        EXPECT_NE(now, last);
        EXPECT_EQ(chestDocument().child("at").child("a2").attribute("vl4").as_int(), now);
        last = now;
    }
    // The item file is opened with the player's save key and searched for the element carrying the
    // counter, wherever it stands. Its value must be that of the last write, or the chest and the
    // item file would not pair on the next load.
    const game::EnvelopeRead items =
        game::SaveEnvelope::readFile(writable(game::SaveFileNames::itemFile(character().id.get())), player().saveKey);
    ASSERT_TRUE(items);
    const pugi::xpath_node summary = items.document->select_node("//*[@vl4_22222]");
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary.node().attribute("vl4_22222").as_int(), last);
    EXPECT_TRUE(game::ChestStamps::checkHolds(player()));
}

// Stops one move at every possible point among its renames and expects recovery to finish it. The
// rounds build on each other: the chest keeps the earlier rings, so round k ends with k + 1 of
// them.
TEST_F(CubeViewTest, AMoveIntoTheChestStoppedAfterAnyRenameLoadsWholeAfterTheNextStart) {
    constexpr int kFilesPerMove = 8;  // the chest, then the save-all's seven
    open();
    // A full save beforehand puts a complete set of files on disk, so the first interrupted move
    // replaces an existing set.
    city().saveall();
    for (int k = 0; k < kFilesPerMove; ++k) {
        SCOPED_TRACE("stopped after rename " + std::to_string(k));
        game::ItemObject* ring = bagItem(kRing, 0);
        dieAfterRenames(k);
        dragItem(ring, overChestCell(k));
        // The hook must go before recovery runs, since recovery has to rename the remaining files
        // and would be stopped by the same limit.
        engine::FileUtils::setRenameHookForTests({});
        // k renames went through and one failed, which makes k + 1. In the last round, k = 7, this
        // shows that the eighth rename belongs to the same unit as the first.
        ASSERT_EQ(renames_, k + 1) << "every file of the move is one unit";
        ASSERT_TRUE(engine::FileUtils::getInstance()->isFileExist(writable(game::SaveJournal::kFileName)));

        // Stands for the next start: the journal left behind is used to complete the move before
        // anything is loaded. Loading first could meet a new chest beside an old item file.
        game::SaveJournal::recover();
        std::size_t inChest = 0;
        std::size_t inBag = 0;
        ASSERT_TRUE(loadsWhole(inChest, inBag));
        EXPECT_EQ(inChest, static_cast<std::size_t>(k + 1)) << "the journal finished the move";
        EXPECT_EQ(inBag, 0u);
    }
}

TEST_F(CubeViewTest, AChestWrittenOutsideASaveIsRefusedAndItsCounterStays) {
    open();
    game::ItemObject* ring = bagItem(kRing, 0);
    const engine::RefPtr<game::ItemObject> held(ring);
    ring->e.set(kChest1);
    // The check words are renewed after e changes, so the ring is a sound record. The same list is
    // accepted by writeChest at the end, which shows that the refusals come from how the write is
    // made and not from the item.
    game::storeCheckWords(*ring);
    engine::RefVector<game::ItemObject> list;
    list.pushBack(ring);
    const int counter = player().vl4_22222.get();
    EXPECT_FALSE(chestFile().write(kChest1, list));
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(chestPath()));
    EXPECT_EQ(player().vl4_22222.get(), counter);
    {
        // Inside a batch the write itself is accepted, but the commit is turned down because the
        // item file is not part of it. The counter must then be back at its earlier value with its
        // check still holding, or the next load would refuse the chest.
        game::SaveBatch alone;
        ASSERT_TRUE(chestFile().write(kChest1, list));
        EXPECT_FALSE(alone.commit()) << "never without the item file that stores its counter";
    }
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(chestPath()));
    EXPECT_EQ(player().vl4_22222.get(), counter);
    EXPECT_TRUE(game::ChestStamps::checkHolds(player()));
    EXPECT_TRUE(writeChest(kChest1, list));
    EXPECT_EQ(recordCount(), 1);
}

// Covers the opposite outcome to the interrupted move: here the unit fails before any file is
// replaced, so memory has to go back to what the disk still says, both for the ring and for the
// counter.
TEST_F(CubeViewTest, AMoveWhoseSaveKeepsTheOldFilesIsPutBackAndTheNextSaveStillPairsWithTheChest) {
    open();
    city().saveall();
    game::ItemObject* ring = bagItem(kRing, 0);
    const engine::RefPtr<game::ItemObject> held(ring);
    const int wasAt = ring->e.get();
    const int counter = player().vl4_22222.get();
    const std::string chest = bytes();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The journal cannot be written: the unit keeps the old files.
    files->createDirectory(writable(game::SaveJournal::kFileName));
    dragItem(ring, overChestCell(0));
    // The blocking directory is removed as soon as the drag is over, so the later saves in this
    // test can write their journal normally.
    files->removeDirectory(writable(game::SaveJournal::kFileName));

    EXPECT_EQ(bytes(), chest);
    // If the counter kept the value drawn for the failed write, the next ordinary save would store
    // a number that the unchanged chest file does not carry, and the chest would be refused as a
    // mismatched copy.
    EXPECT_EQ(player().vl4_22222.get(), counter);
    EXPECT_TRUE(game::ChestStamps::checkHolds(player()));
    EXPECT_EQ(ring->e.get(), wasAt);
    EXPECT_TRUE(player().bag.contains(ring));
    EXPECT_TRUE(view()->chestItems().empty());

    city().saveall();  // the next save, without the chest
    std::size_t inChest = 0;
    std::size_t inBag = 0;
    ASSERT_TRUE(loadsWhole(inChest, inBag));
    EXPECT_EQ(inChest, 0u);
    EXPECT_EQ(inBag, 1u) << "the ring is where the files say it is";
    // Reopening and repeating the same drag shows that the failure left nothing blocked: this time
    // the ring moves, and the reload finds one item in the chest and none in the bag.
    open();
    dragItem(ring, overChestCell(0));
    ASSERT_TRUE(loadsWhole(inChest, inBag));
    EXPECT_EQ(inChest, 1u);
    EXPECT_EQ(inBag, 0u);
}

TEST_F(CubeViewTest, TheCounterRestartsBelowItsCeilingNeverOnTheOldValue) {
    // The values cover zero, small counters, the last few below 2,000,000,000 and one already past
    // it. From 1,999,999,993 a step of 7 would reach the ceiling, so the result has to wrap round
    // while staying positive and different from the old value.
    for (const int old : {0, 1, 49, 1'999'999'993, 1'999'999'999, 2'100'000'000}) {
        SCOPED_TRACE(old);
        for (int draw = 0; draw < 50; ++draw) {
            const int next = game::ChestStamps::nextValue(old);
            EXPECT_NE(next, old);
            EXPECT_GT(next, 0);
            EXPECT_LT(next, 2'000'000'000);
        }
    }
}

/// A stored chest changed behind the game's back; each is refused with its message, and
/// the refused chest then takes no drop and writes nothing.
TEST_F(CubeViewTest, ARefusedFileIsNamedAndLeftAsItIsWhateverThePlayerDoes) {
    using Tamper = std::function<void(game::ItemObject&)>;
    struct Case {
        const char* name;
        Tamper tamper;
        const char* message;
    };
    // Edits the first record and puts the document back without touching the summary or the
    // counter, so each case using it differs from a sound file by that single edit.
    const auto editFirstRecord = [this](const std::function<void(pugi::xml_node)>& edit) {
        pugi::xml_document file = chestDocument();
        edit(file.child("at").child("a"));
        rewriteChest(file);
    };
    const Case kCases[] = {
        {"another character's", [this](game::ItemObject&) {
             pugi::xml_document file = chestDocument();
             pugi::xml_node summary = file.child("at").child("a2");
             // vl2 holds the idr of the character who owns the chest, so a value one higher marks
             // the file as someone else's.
             summary.attribute("vl2").set_value(summary.attribute("vl2").as_int() + 1);
             rewriteChest(file);
         }, "[DATAIT013] %s"},
        {"an older copy", [this](game::ItemObject&) {
             // The bytes are kept, a further save moves the counter on, and the earlier bytes are
             // put back. The file is sound in itself; it is refused because its vl4 is now behind
             // the player's counter.
             const std::string old = bytes();
             view()->saveItemIn();
             writeBytes(old);
         }, "[BACKUP NO SUPPORT] %s"},
        {"a record deleted", [editFirstRecord](game::ItemObject&) {
             editFirstRecord([](pugi::xml_node record) { record.parent().remove_child(record); });
         }, "[DATAIT014] %s"},
        {"a changed check value", [editFirstRecord](game::ItemObject&) {
             editFirstRecord([](pugi::xml_node record) { record.attribute("u").set_value(record.attribute("u").as_uint() + 1); });
         }, "[GG NO SUPPORT] %s"},
        {"no acquisition mark", [this](game::ItemObject& ring) {
             // Every other word is sound: only the mark is wrong.
             ring.m.set(-1);
             ring.u.set(game::itemThirdCheck(ring));
             game::storeCheckWords(ring);
             ASSERT_TRUE(writeChest(kChest1, view()->chestItems()));
         }, "[NO SUPPORT] %s"},
        {"garbage bytes", [this](game::ItemObject&) { writeBytes("not a chest at all"); },
         "[DATAIT013] %s"},
        {"a broken counter check", [this](game::ItemObject&) {
             // The chest file is untouched here. Breaking the check word beside the counter is
             // enough, and it gives the same message as an older copy because the counter can no
             // longer vouch for the file.
             player().vl4_ck.set(player().vl4_ck.get() + 1);
         }, "[BACKUP NO SUPPORT] %s"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        player().bag.clear();
        player().bagGrid.reset();
        std::remove(chestPath().c_str());
        // Makes the counter's check match again whatever the previous case did to it. With a
        // broken check the drag in storeRing would be refused and the round could not set itself
        // up.
        game::ChestStamps::storeCheck(player());
        game::ItemObject* ring = storeRing();
        const engine::RefPtr<game::ItemObject> held(ring);
        ASSERT_EQ(recordCount(), 1);
        c.tamper(*ring);
        // The snapshot is taken after the change, because the promise being tested is that the
        // refused file stays exactly as it was found.
        const std::string onDisk = bytes();
        clearToast();
        open();
        EXPECT_EQ(toast(), game::formatText(c.message, text(322).c_str()));
        EXPECT_TRUE(view()->icons().empty());
        EXPECT_TRUE(view()->chestItems().empty()) << "nothing read from a refused file is kept";
        // All cells count as occupied, so the normal drop test finds no room and the refused chest
        // needs no extra rule to turn items away.
        EXPECT_EQ(occupied().size(), static_cast<std::size_t>(CubeView::kCells));

        game::ItemObject* other = bagItem(kRing, 5);
        dragItem(other, overChestCell(50));
        EXPECT_EQ(other->e.get(), 0);
        EXPECT_TRUE(player().bag.contains(other));
        // Calls the view's add and save directly, passing by the drag and its free-cell test, so
        // the refusal has to hold in these methods as well.
        view()->addItemIn(other);
        view()->saveItemIn();
        EXPECT_EQ(other->e.get(), 0);
        EXPECT_EQ(bytes(), onDisk);
        // The way out stays open.
        auto* menu = dynamic_cast<engine::Menu*>(view()->getChildByTag(CubeView::kMenuTag));
        auto* close = dynamic_cast<engine::MenuItemSprite*>(menu->getChildren().back());
        EXPECT_TRUE(close->isEnabled());
    }
}

TEST_F(CubeViewTest, AnOlderCopyIsAcceptedWhileItsCounterIsTheSentinel) {
    // The serial is noted before reopening because the chest is read from the file again; the
    // serial shows that the item read back is the same one.
    const int serial = storeRing()->b.get();
    const std::string old = bytes();
    view()->saveItemIn();
    writeBytes(old);
    player().vl4_22222.set(game::ChestStamps::kAnyContent);
    // The check has to be stored again after the counter is set by hand. Otherwise the chest would
    // be refused for a broken check and the sentinel would not be exercised.
    game::ChestStamps::storeCheck(player());
    clearToast();
    open();
    EXPECT_EQ(toast(), "");
    ASSERT_EQ(view()->chestItems().size(), 1u);
    EXPECT_EQ(view()->chestItems()[0]->b.get(), serial);
    EXPECT_EQ(occupied(), std::set<int>{0});
}

TEST_F(CubeViewTest, ADropIsRefusedBeforeAnythingChangesWhenTheWriteWouldBe) {
    game::ItemObject* stored = storeRing();
    game::ItemObject* loose = bagItem(kRing, 7);
    const std::string onDisk = bytes();
    // The check is broken after the chest was opened and accepted, so the view still shows a
    // usable grid. The three drags below, into the chest, out of it and within it, must each be
    // turned down before the item, the grids or the file change.
    player().vl4_ck.set(player().vl4_ck.get() + 1);

    dragItem(loose, overChestCell(30));
    EXPECT_EQ(loose->e.get(), 0);
    EXPECT_EQ(loose->f.get(), 7);
    EXPECT_TRUE(player().bagGrid.test(7));
    EXPECT_NE(iconOf(loose), nullptr);

    dragItem(stored, overBagCell(40));
    EXPECT_EQ(stored->e.get(), kChest1);
    EXPECT_EQ(stored->f.get(), 0);
    EXPECT_FALSE(player().bag.contains(stored));
    EXPECT_FALSE(player().bagGrid.test(40));

    dragItem(stored, overChestCell(20));
    EXPECT_EQ(stored->f.get(), 0);
    EXPECT_EQ(occupied(), std::set<int>{0});
    EXPECT_EQ(bytes(), onDisk);
}

TEST_F(CubeViewTest, ARecordOutsideTheGridIsNeitherShownNorMarkedAndStaysInTheFile) {
    game::ItemObject* plate = bagItem(kPlate, 0);
    open();
    const engine::RefPtr<game::ItemObject> held(plate);
    // The plate is given a position the view could not have produced, then stored with valid check
    // words. Reading accepts such a record, so keeping it off the grid is left to the view.
    plate->e.set(kChest1);
    plate->f.set(105);  // column 5 of the last row: rows 10 to 13
    game::storeCheckWords(*plate);
    engine::RefVector<game::ItemObject> list;
    list.pushBack(plate);
    ASSERT_TRUE(writeChest(kChest1, list));
    player().bag.eraseObject(plate);
    player().bagGrid.reset();

    open();
    // The record stays in the view's item list although it has no icon and marks no cells. That is
    // why the ring's save below writes two records and does not drop the plate.
    EXPECT_EQ(view()->chestItems().size(), 1u);
    EXPECT_TRUE(view()->icons().empty());
    EXPECT_TRUE(occupied().empty());
    game::ItemObject* ring = bagItem(kRing, 0);
    dragItem(ring, overChestCell(0));
    EXPECT_EQ(ring->e.get(), kChest1);
    EXPECT_EQ(recordCount(), 2);
}

TEST_F(CubeViewTest, TheChestFileWritesOnlyWhatDiffersFromItsDefaultsAndReadsItBack) {
    open();
    // A key comes plain from the factory: level 1, tier 10, price 20, no element, no options.
    game::ItemObject* ring = bagItem(CubeView::kChestKey, 0);
    const engine::RefPtr<game::ItemObject> held(ring);
    ring->e.set(kChest1);
    ring->u.set(game::itemThirdCheck(*ring));
    game::storeCheckWords(*ring);
    engine::RefVector<game::ItemObject> list;
    list.pushBack(ring);
    ASSERT_TRUE(writeChest(kChest1, list));
    // A chest with no items still gets a file whose summary holds vl, vl2 and vl4, so an emptied
    // chest can be told from one that was never written.
    ASSERT_TRUE(writeChest(2222, engine::RefVector<game::ItemObject>()));

    std::set<std::string> written;
    const pugi::xml_document stored = chestDocument();
    for (const pugi::xml_attribute& attribute : stored.child("at").child("a").attributes())
        written.insert(attribute.name());
    // Pins the exact set of names, so a default value that starts being written shows up here, as
    // does a needed one that is left out. The read below then has to rebuild the same item from
    // these nine.
    EXPECT_EQ(written, (std::set<std::string>{"a", "b", "e", "f", "s", "m", "u", "ck", "ck4"})) << testing::PrintToString(written);
    const pugi::xml_document empty = chestDocument(2222);
    EXPECT_FALSE(empty.child("at").child("a"));
    std::set<std::string> summary;
    for (const pugi::xml_attribute& attribute : empty.child("at").child("a2").attributes()) summary.insert(attribute.name());
    EXPECT_EQ(summary, (std::set<std::string>{"vl", "vl2", "vl4"}));

    const game::ChestRead read = chestFile().read(kChest1);
    ASSERT_TRUE(read.accepted()) << game::ChestFile::messageOf(read.fault);
    ASSERT_EQ(read.items.size(), 1u);
    const game::ItemObject& back = *read.items[0];
    EXPECT_EQ(back.a.get(), CubeView::kChestKey);
    EXPECT_EQ(back.b.get(), ring->b.get());
    EXPECT_EQ(back.e.get(), kChest1);
    EXPECT_EQ(back.f.get(), 0);
    EXPECT_EQ(back.s.get(), ring->s.get());
    EXPECT_EQ(back.m.get(), ring->m.get());
    EXPECT_GT(back.m.get(), 0);
    EXPECT_EQ(back.u.get(), ring->u.get());
    EXPECT_EQ(back.ck.get(), ring->ck.get());
    EXPECT_EQ(back.ck4.get(), ring->ck4.get());
    EXPECT_TRUE(chestFile().read(2222).accepted());
}

TEST_F(CubeViewTest, AChestOfAnOldFormatHasItsItemsWordsRenewedAndANewOneRefusesThem) {
    struct Case {
        int version;
        bool accepted;
    };
    constexpr Case kCases[] = {{22006, true}, {22012, false}};
    open();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.version);
        game::ItemObject* key = bagItem(CubeView::kChestKey, 0);
        const engine::RefPtr<game::ItemObject> held(key);
        key->e.set(kChest1);
        game::storeCheckWords(*key);
        // Taken before ck is overwritten with the old format's word, since this is the value a
        // successful read must bring back.
        const std::uint32_t current = key->ck.get();
        // The version is set before the old word is computed, because that calculation takes the
        // character as input. The same word is then refused under 22012 but accepted and replaced
        // under 22006.
        character().ver.set(c.version);
        // Written as the old format's writer did: its word in the record and in the sum.
        key->ck.set(game::sxxxxxxxxxxxxt222(*key, character()));
        engine::RefVector<game::ItemObject> list;
        list.pushBack(key);
        ASSERT_TRUE(writeChest(kChest1, list));
        const game::ChestRead read = chestFile().read(kChest1);
        EXPECT_EQ(read.accepted(), c.accepted) << game::ChestFile::messageOf(read.fault);
        if (!c.accepted) continue;
        ASSERT_EQ(read.items.size(), 1u);
        EXPECT_EQ(read.items[0]->ck.get(), current);
        EXPECT_EQ(read.items[0]->u.get(), game::itemThirdCheck(*read.items[0]));
    }
}

TEST_F(CubeViewTest, ACreationFileIsAnEmptyAcceptedChest) {
    open();
    pugi::xml_document file;
    pugi::xml_node summary = file.append_child("at").append_child("a2");
    // A summary with no records, written by hand: vl is the check over an empty list, vl2 the
    // character's idr and vl4 zero. The player's counter for chest 2 must be zero too, with its
    // check renewed, or the pair would not match.
    summary.append_attribute("vl").set_value(game::FileCheck(game::SaveFileKind::Item).vl(character()));
    summary.append_attribute("vl2").set_value(character().idr.get());
    summary.append_attribute("vl4").set_value(0);
    player().vl4_2.set(0);
    game::ChestStamps::storeCheck(player());
    rewriteChest(file, 2);
    const game::ChestRead read = chestFile().read(2);
    EXPECT_TRUE(read.accepted());
    EXPECT_TRUE(read.items.empty());
}

TEST_F(CubeViewTest, ChestThreeOpensForTwoKeysAndOneKeyIsKept) {
    player().l.set(2);
    game::ItemObject* key = bagItem(CubeView::kChestKey, 0);
    open();
    view()->showChest(3);
    EXPECT_EQ(occupied().size(), static_cast<std::size_t>(CubeView::kCells)) << "a locked chest takes nothing";
    auto* menu = dynamic_cast<engine::Menu*>(view()->getChildByTag(CubeView::kMenuTag));
    auto* unlock = dynamic_cast<engine::MenuItemSprite*>(menu->getChildByTag(5));
    ASSERT_NE(unlock, nullptr);
    ASSERT_TRUE(unlock->isVisible());
    clearToast();
    // With one key in the bag the price of two cannot be met, so pressing the button shows the
    // message and neither takes the key nor sets isr2.
    unlock->activate();
    EXPECT_EQ(toast(), "Requires 2 " + keyName() + " to open");
    EXPECT_TRUE(player().bag.contains(key));
    EXPECT_FALSE(character().isr2.get());

    bagItem(CubeView::kChestKey, 1);
    unlock->activate();
    ASSERT_NE(city().getChildByTag(30000), nullptr) << "the question";
    // Delivers the answer to the question straight to the city, addressed to this popup. The keys
    // are taken and the chest opened on this answer, after which the character's check words must
    // still hold with isr2 changed.
    city().buttonDelegate(-6666, game::tags::kCubeView, 1, 0);
    EXPECT_EQ(countInBag(CubeView::kChestKey), 0);
    EXPECT_FALSE(player().bagGrid.test(0));
    EXPECT_TRUE(character().isr2.get());
    EXPECT_TRUE(checkWordsHold());
    EXPECT_EQ(toast(), "Open chest 3 successfully");
    EXPECT_FALSE(unlock->isVisible());
    EXPECT_TRUE(occupied().empty());
    auto* tab = dynamic_cast<engine::MenuItemSprite*>(menu->getChildByTag(3));
    const engine::Color3B white{255, 255, 255};
    EXPECT_EQ(game::PopupWidgets::captionOf(tab)->getColor(), white);
}

TEST_F(CubeViewTest, TheTitleNamesTheShownChestAndTheTabCaptionsStandApart) {
    open();
    const auto* title = dynamic_cast<engine::Label*>(view()->getChildByTag(CubeView::kTitleTag));
    ASSERT_NE(title, nullptr);
    // Finds where the text begins for any anchor and scale. A label 100 wide at scale 0.5,
    // anchored at 0.5 and placed at 90, starts at 90 - 25 = 65.
    const auto leftEdge = [](const engine::Label& label) {
        return label.getPositionX() - label.getContentSize().width * label.getScaleX() * label.getAnchorPoint().x;
    };
    auto* menu = dynamic_cast<engine::Menu*>(view()->getChildByTag(CubeView::kMenuTag));
    ASSERT_NE(menu, nullptr);
    // The chests are visited out of order, so a title that was positioned for the previous text
    // would show as a shifted left edge.
    for (const int number : {1, 4, 2}) {
        SCOPED_TRACE(number);
        view()->showChest(number);
        EXPECT_EQ(title->getString(), "Rương đồ " + std::to_string(number));
        EXPECT_FLOAT_EQ(leftEdge(*title), 65.0f);
    }
    float lastRight = 0.0f;
    for (int number = 1; number <= 4; ++number) {
        SCOPED_TRACE(number);
        auto* tab = dynamic_cast<engine::MenuItemSprite*>(menu->getChildByTag(number));
        ASSERT_NE(tab, nullptr);
        const engine::Label* caption = game::PopupWidgets::captionOf(tab);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getString(), "Rương đồ " + std::to_string(number));
        const float width = caption->getContentSize().width * caption->getScaleX();
        // The caption's position is relative to its tab, so the tab's left edge is added to
        // compare captions in menu coordinates. The expected centres are 100, 180, 260 and 340.
        const float centre = tab->getPositionX() - tab->getContentSize().width / 2.0f + caption->getPositionX();
        EXPECT_NEAR(centre, 100.0f + 80.0f * static_cast<float>(number - 1), 0.01f) << "centred on its tab";
        // Each caption's left edge must lie strictly to the right of the previous one's right
        // edge. The first is compared with 0, so it may not run off the left side either.
        EXPECT_LT(lastRight, centre - width / 2.0f) << "clear of the caption before it";
        lastRight = centre + width / 2.0f;
    }
}

}  // namespace
