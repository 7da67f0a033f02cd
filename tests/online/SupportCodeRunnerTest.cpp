/*
 * Runs support codes against a loaded game with a saved character and checks what they leave in
 * the character, the bag, the chest files and the log. The fixture builds that state once per
 * test, and its run() makes a new SupportCodeRunner for each call, so whatever carries over
 * between two runs lives in the player. Codes that change guarded data are held to the check
 * words, which the tests compute again from the data and compare with the stored ones. The last
 * test sends its codes through ServerGiftGrant instead, to see that a row that stops also stops
 * the gift around it.
 */
#include "online/SupportCodeRunner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "app/RootFixture.h"
#include "core/BlessingPoints.h"
#include "core/CharacterChecks.h"
#include "core/Checksums.h"
#include "core/CombatPowerCheck.h"
#include "core/ExperienceCurve.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/SaveFileNames.h"
#include "core/SaveTestSupport.h"
#include "core/SkillObjectOpen.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "items/ItemPacking.h"
#include "online/CityOnlineHost.h"
#include "online/ReceiveObject.h"
#include "online/ServerGiftGrant.h"
#include "online/SupportCodes.h"
#include "support/GuardedRecords.h"

namespace support_code_runner_test {
namespace {

using game::SupportCodeRunner;
using Outcome = SupportCodeRunner::Outcome;

// The device time that SetUp puts on the clock, in seconds. It is below 2^31, so the casts to 32
// bits in the tests lose nothing.
constexpr std::int64_t kNow = 1'780'000'000;

/// The city as the gift handler sees it: only its reports are kept.
class RecordingCity : public game::CityOnlineHost {
public:
    void setEnablePopup(bool) override {}
    // Keeps the first argument in call order, so a test can ask whether a certain report was made
    // during a gift.
    void actionDelegate(int code, int, int, int) override { reports.push_back(code); }
    int addDanhvong(int, int, bool) override { return 0; }
    void removeNPCFromMap(int) override {}
    void updateMap(int, bool, bool) override {}
    void revealSummonAfterUpload() override {}
    void feedLine(int, const std::string&) override {}
    void feedLevel(int, int, int) override {}
    void feedItem(int, game::ItemObject*) override {}
    void showLevel(int) override {}

    std::vector<int> reports;
};

// Every row is looked up by its own si. If two rows shared an si but had different effects, the
// lookup would give the same row for both and the effect comparison would fail for one of them.
TEST(SupportCodes, TableHoldsEachCodeOnce) {
    // The size is pinned, so a row added to or taken from the table must be matched here.
    EXPECT_EQ(game::kSupportCodes.size(), 46u);
    for (const auto& row : game::kSupportCodes) {
        SCOPED_TRACE(row.si);
        const game::SupportCodeRow* found = game::findSupportCode(row.si);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->effect, row.effect);
    }
    // 1040 is next to the real code 1041, so the lookup must match exactly and not take the
    // nearest row.
    for (const int notACode : {0, -1, 6, 500, 1040, 999999}) EXPECT_EQ(game::findSupportCode(notACode), nullptr);
}

/// The game loaded, a character, and a small bag: two items 231, one with lines 5 to 7
/// filled and one with none.
class SupportCodeRunnerTest : public roottest::RootFixture {
protected:
    // The order matters: the character must exist before character() is used and before items are
    // made, since makeItem takes the character.
    void SetUp() override {
        RootFixture::SetUp();
        engine::Clock::setDeviceSeconds(kNow);
        ASSERT_NE(startAndLoad(), nullptr);
        player().character = testsupport::makeSavedCharacter(25, 200);
        // Set 5000 seconds back, so that a code that sets hti to the present time makes a visible
        // change.
        character().hti.set(static_cast<std::uint32_t>(kNow - 5000));
        // Both items start at tier 4, which is neither of the tiers that code 25 gives them (10
        // and 1), so an item it skipped would show.
        fullLines_ = addBagItem({.definition = 231, .serial = 11, .tier = 4, .cell = 0,
                                 .lines = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}}});
        bareLines_ = addBagItem({.definition = 231, .serial = 12, .tier = 4, .cell = 1, .lines = {{1, 1}}});
    }

    // An item in the bag is two things: an entry in the list and a taken cell in the grid. Both
    // are set here, so that later items are not placed on a cell that is in use. The pointer
    // returned is the one the bag holds, so a test can read the item again after a run.
    game::ItemObject* addBagItem(const testsupport::ItemSpec& spec) {
        game::ItemObject* item = testsupport::makeItem(character(), spec);
        player().bag.pushBack(item);
        player().bagGrid.set(static_cast<std::size_t>(spec.cell));
        return item;
    }
    // Dereferences without a check, so it must not be called once a test has reset the character.
    game::CharObject& character() { return *player().character; }
    SupportCodeRunner::Result run(int si, int mo = 0, int mon = 0) {
        return SupportCodeRunner(*root(), player()).run(si, mo, mon);
    }
    // Computes both character words from the present data and compares them with the stored ones.
    // It fails when a covered field was changed and the words were not stored again afterwards.
    bool checkWordsHold() {
        return character().ck.get() == static_cast<std::uint32_t>(game::getData2Ck(&character())) &&
               character().ck4.get() == static_cast<std::uint32_t>(game::getData4Ck(&character()));
    }
    std::string chestPath(int chest) const {
        return writable(game::SaveFileNames::chestFile(character_id(), chest));
    }
    int character_id() const { return player().character->id.get(); }
    int item(game::ItemObject* it, int code) { return testsupport::readItem(*it, &character(), code); }
    /// The bag items after the first `count`.
    std::vector<game::ItemObject*> madeAfter(std::size_t count) const {
        std::vector<game::ItemObject*> made;
        // Relies on new items being appended to the list, so nothing before `count` may be removed
        // between taking the count and calling this.
        for (std::size_t k = count; k < player().bag.size(); ++k) made.push_back(player().bag.at(k));
        return made;
    }
    // A box carries the packed item in its own cells. One field holds the definition id and the
    // element together and has to be split by ItemPacking; the tier and the lines are read from
    // the box as from any item.
    game::PackedItem unpack(game::ItemObject& box) {
        game::PackedItem packed;
        game::ItemPacking::unpackElementField(box, character(), packed.definitionId, packed.element);
        packed.tier = item(&box, 50);
        for (std::size_t k = 0; k < packed.codes.size(); ++k) {
            packed.codes[k] = item(&box, 31 + static_cast<int>(k));
            packed.values[k] = item(&box, 11 + static_cast<int>(k));
        }
        return packed;
    }
    // An item has three check words, and all must match its present data. A write to a guarded
    // cell without sealing the item again makes this false.
    bool sealed(game::ItemObject* it) {
        return it->ck.get() == static_cast<std::uint32_t>(game::getItemCk2(it)) &&
               it->ck4.get() == static_cast<std::uint32_t>(game::getItemCk4(it)) && it->u.get() == game::itemThirdCheck(*it);
    }
    // Takes the cells in the grid and leaves the list alone, so the bag counts as full while its
    // size can still be compared before and after a run.
    void fillBag() {
        for (std::size_t cell = 0; cell < game::PlayerClass::kBagCells; ++cell) player().bagGrid.set(cell);
    }

    // These point at the items handed to the bag in SetUp, so they are of use only while the bag
    // still holds those items.
    game::ItemObject* fullLines_ = nullptr;
    game::ItemObject* bareLines_ = nullptr;
};

TEST_F(SupportCodeRunnerTest, CodeOneReleasesFromPrisonWithFreshCheckWords) {
    const auto now = static_cast<std::uint32_t>(engine::Clock::deviceSeconds());
    // Any running value would do; 600 differs from the -1 that the release must leave.
    player().battleTimer.set(600);
    const auto result = run(1);
    EXPECT_EQ(result.outcome, Outcome::Done);
    EXPECT_TRUE(result.travelToCity);
    EXPECT_EQ(character().hti.get(), now);
    EXPECT_EQ(player().battleTimer.get(), -1);
    EXPECT_TRUE(checkWordsHold());
}

// 500 has no row in the table, so the answer is NoRow and not Done, and neither the character nor
// the bag may be touched.
TEST_F(SupportCodeRunnerTest, SilverThatIsNoCodeChangesNothing) {
    const std::uint32_t hti = character().hti.get();
    const std::size_t items = player().bag.size();
    const auto result = run(500, 10);
    EXPECT_EQ(result.outcome, Outcome::NoRow);
    EXPECT_FALSE(result.travelToCity);
    EXPECT_EQ(character().hti.get(), hti);
    EXPECT_EQ(player().bag.size(), items);
}

// The parameter picks the files: 10 asks for all four, 101 for chest 2 and 103 for chest 22222.
// With 101 and all four files there, chest 2 goes and 22, 2222 and 22222 stay. A file that is
// already gone does not change the outcome, which is Done in every case.
TEST_F(SupportCodeRunnerTest, CodeTenFortyOneRemovesOnlyTheChestFilesNamed) {
    struct ChestCase {
        int mo;
        std::vector<int> existing;
        std::vector<int> left;
    };
    const ChestCase cases[] = {
        {10, {2, 22222}, {}},                 // all four asked for, only two there
        {10, {2, 22, 2222, 22222}, {}},
        {101, {2, 22, 2222, 22222}, {22, 2222, 22222}},
        {103, {2, 22222}, {2}},
        {7, {2, 22}, {2, 22}},                // another parameter does nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mo " + std::to_string(c.mo));
        // Clears what the case before left behind, so that `existing` alone decides which files
        // are there.
        for (const int chest : {2, 22, 2222, 22222}) std::remove(chestPath(chest).c_str());
        // The stream is a temporary, so the file is written and closed at the end of this
        // statement, before the run tries to remove it.
        for (const int chest : c.existing) std::ofstream(chestPath(chest)) << "chest";
        EXPECT_EQ(run(1041, c.mo).outcome, Outcome::Done);
        for (const int chest : {2, 22, 2222, 22222}) {
            SCOPED_TRACE(chest);
            const bool shouldExist = std::find(c.left.begin(), c.left.end(), chest) != c.left.end();
            EXPECT_EQ(std::filesystem::exists(chestPath(chest)), shouldExist);
        }
    }
}

TEST_F(SupportCodeRunnerTest, CodeThirtyFourThirtyFiveSetsTheFourthLineFromTheParameter) {
    // Parameters 1 and 4 give 1320 plus the parameter, 1321 and 1324, while 0 and 5 both give
    // 1319.
    const std::pair<int, int> cases[] = {{5, 1319}, {0, 1319}, {1, 1321}, {4, 1324}};
    for (const auto& [mo, fourthCode] : cases) {
        SCOPED_TRACE("mo " + std::to_string(mo));
        // Counted again in every round, because the items made by earlier rounds stay in the bag.
        const std::size_t before = player().bag.size();
        ASSERT_EQ(run(3435, mo).outcome, Outcome::Done);
        ASSERT_EQ(player().bag.size(), before + 1);
        game::ItemObject* made = player().bag.back();
        EXPECT_EQ(made->a.get(), 235);
        EXPECT_EQ(made->m.get(), SupportCodeRunner::kAcquisitionSource);
        EXPECT_EQ(item(made, 50), 10);
        EXPECT_EQ(item(made, 31), 0);
        EXPECT_EQ(item(made, 32), 0);
        EXPECT_EQ(item(made, 33), 362);
        EXPECT_EQ(item(made, 13), 49);
        EXPECT_EQ(item(made, 34), fourthCode);
        EXPECT_EQ(item(made, 14), 3);
        EXPECT_EQ(made->ck.get(), static_cast<std::uint32_t>(game::getItemCk2(made)));
        EXPECT_EQ(made->u.get(), game::itemThirdCheck(*made));
    }
}

TEST_F(SupportCodeRunnerTest, CodeTwentyFiveRecountsTheTierOfEveryItem231) {
    EXPECT_EQ(run(25).outcome, Outcome::Done);
    EXPECT_EQ(item(fullLines_, 50), 10);  // 1 + 3 lines is above 3
    EXPECT_EQ(item(bareLines_, 50), 1);
    for (game::ItemObject* it : {fullLines_, bareLines_}) {
        EXPECT_EQ(item(it, 31), 90);
        EXPECT_EQ(item(it, 11), 0);
        EXPECT_EQ(it->ck.get(), static_cast<std::uint32_t>(game::getItemCk2(it)));
    }
}

TEST_F(SupportCodeRunnerTest, CodeNineMovesLineSixOnlyOnItemsThatCarryTheOldStat) {
    game::ItemObject* old = addBagItem({.definition = 430, .serial = 21, .cell = 5,
                                        .lines = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {3147, 40}}});
    game::ItemObject* other = addBagItem({.definition = 430, .serial = 22, .cell = 6,
                                          .lines = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {3146, 40}}});
    EXPECT_EQ(run(9).outcome, Outcome::Done);
    EXPECT_EQ(item(old, 36), 186);
    EXPECT_EQ(item(old, 16), 140);
    EXPECT_EQ(old->ck.get(), static_cast<std::uint32_t>(game::getItemCk2(old)));
    EXPECT_EQ(item(other, 36), 3146);
    EXPECT_EQ(item(other, 16), 40);
}

TEST_F(SupportCodeRunnerTest, CodeThirtyEightSetsTheCheckinTotal) {
    EXPECT_EQ(run(38).outcome, Outcome::Done);
    EXPECT_EQ(character().cas.get(), 3000);
    EXPECT_TRUE(checkWordsHold());
}

TEST_F(SupportCodeRunnerTest, WithoutACharacterNoCodeIsCarriedOut) {
    // From here on character(), item() and checkWordsHold() are out of bounds, so the checks below
    // look at the player alone.
    player().character.reset();
    player().battleTimer.set(600);
    const std::size_t items = player().bag.size();
    // Each of these codes has a row and gives Done in another test, which is why the answer here
    // is NotCarriedOut and not NoRow.
    for (const int si : {1, 11, 99993, 106873}) {
        SCOPED_TRACE(si);
        const auto result = run(si, 10);
        EXPECT_EQ(result.outcome, Outcome::NotCarriedOut);
        EXPECT_FALSE(result.travelToCity);
        EXPECT_TRUE(result.feedLines.empty());
    }
    // Code 1 would have set the timer to -1, so the 600 shows that it stopped before its first
    // change to the player.
    EXPECT_EQ(player().battleTimer.get(), 600);
    EXPECT_EQ(player().bag.size(), items);
}

TEST_F(SupportCodeRunnerTest, CurrencyCodesGrantTheirFixedAmounts) {
    // The amounts are added to what the character already has, so the old values are read first
    // and the comparison is relative.
    const int first = testsupport::readStat(character(), 33);
    const int second = testsupport::readStat(character(), 34);
    EXPECT_EQ(run(15).outcome, Outcome::Done);
    EXPECT_EQ(testsupport::readStat(character(), 33), first + 2000);
    EXPECT_EQ(testsupport::readStat(character(), 34), second + 2000);
    EXPECT_EQ(character().lmr.get(), game::computeLmr(character()));
}

// A lack of room is no failure: the outcome stays Done, unlike the Stopped given for a value that
// a line cannot hold. All but code 28 are shown by other tests to make items with these same
// parameters when there is room.
TEST_F(SupportCodeRunnerTest, FullBagSkipsTheItemAndGoesOn) {
    fillBag();
    const std::size_t before = player().bag.size();
    const std::pair<int, int> codes[] = {{28, 0}, {11, 0}, {36, 10}, {120, 1}, {150, 500}, {632, 101}, {6322, 7}};
    for (const auto& [si, mo] : codes) {
        SCOPED_TRACE(si);
        EXPECT_EQ(run(si, mo).outcome, Outcome::Done);
        EXPECT_EQ(player().bag.size(), before);
    }
}

TEST_F(SupportCodeRunnerTest, CodeThreeSetsSixRebirthsAndKeepsTheCrossSum) {
    // Makes sure that the 6 read after the run comes from the code and was not there before.
    ASSERT_EQ(testsupport::readStat(character(), 30), 0);
    EXPECT_EQ(run(3).outcome, Outcome::Done);
    EXPECT_EQ(testsupport::readStat(character(), 30), 6);
    EXPECT_EQ(character().lmr.get(), game::computeLmr(character()));
    EXPECT_EQ(character().cll.get(), game::computeCll(character()));
}

TEST_F(SupportCodeRunnerTest, CodeFourRenewsTheTimerAndPowerChecksAndFreesTheSummon) {
    // The raw sets below leave tck and lcck out of step with the timers and the power value, so
    // the run has real work to do: it must derive both again from the present data.
    character().t609.set(900);
    character().t613.set(35);
    character().tck.set(1);
    character().lc.set(5432);
    character().lcck.set(2);
    character().tism.set(static_cast<std::uint32_t>(kNow + 3600));
    EXPECT_EQ(run(4).outcome, Outcome::Done);
    EXPECT_EQ(character().tck.get(), game::CharacterChecks::tck(character()));
    EXPECT_EQ(character().lcck.get(), game::combatPowerCheck(5432));
    EXPECT_EQ(character().tism.get(), 0u);
    EXPECT_EQ(character().t609.get(), 900);  // the timers themselves run on
}

TEST_F(SupportCodeRunnerTest, CodeFiveStoresAThousandBlessingPoints) {
    // Starts from 7 so that storing and adding can be told apart: a code that added would end at
    // 1007.
    ASSERT_TRUE(game::BlessingPoints::write(character(), 7));
    const engine::LogCapture log;
    EXPECT_EQ(run(5).outcome, Outcome::Done);
    EXPECT_EQ(game::BlessingPoints::read(character()), 1000);
    EXPECT_TRUE(checkWordsHold());
    EXPECT_EQ(log.count("So nguyen"), 1);
}

TEST_F(SupportCodeRunnerTest, CodeSevenLogsTheCurveOfEveryLevel) {
    const engine::LogCapture log;
    EXPECT_EQ(run(7).outcome, Outcome::Done);
    int levelLines = 0;
    int petLines = 0;
    for (const std::string& text : log.texts()) {
        // The longer prefix has to be tried first, since a line that starts with "exp pet " starts
        // with "exp " too and would be counted as a level line.
        if (text.rfind("exp pet ", 0) == 0) ++petLines;
        else if (text.rfind("exp ", 0) == 0) ++levelLines;
    }
    EXPECT_EQ(levelLines, 198);
    EXPECT_EQ(petLines, 198);
    // Level 1 needs 262: the sum the curve check takes, its verdict, and the companions' need.
    EXPECT_TRUE(log.contains("exp 1  262   263    0"));
    // The companions' need is the level's need divided by 200 in whole numbers, plus 50: 262 / 200
    // + 50 = 51.
    EXPECT_TRUE(log.contains("exp pet 1   51"));
    const int need = game::getExp(198, game::expCheck(198));
    // The third number is the level plus its need, as in 1 + 262 = 263 for level 1, and the last
    // one is the 0 that stands for a passed check.
    EXPECT_TRUE(log.contains("exp 198  " + std::to_string(need) + "   " + std::to_string(198 + need) + "    0"));
    EXPECT_TRUE(log.contains("exp pet 198   " + std::to_string(need / 200 + 50)));
}

TEST_F(SupportCodeRunnerTest, ChestCodesOpenOneChestAndResealTheStamps) {
    struct ChestCase {
        int si;
        game::IntCell game::PlayerClass::*opened;
    };
    // The codes do not follow the order of the chest numbers: 103 opens 22222 and 104 opens 2222.
    const ChestCase cases[] = {{101, &game::PlayerClass::vl4_2},
                               {102, &game::PlayerClass::vl4_22},
                               {103, &game::PlayerClass::vl4_22222},
                               {104, &game::PlayerClass::vl4_2222}};
    game::IntCell game::PlayerClass::* const all[] = {&game::PlayerClass::vl4_2, &game::PlayerClass::vl4_22,
                                                      &game::PlayerClass::vl4_2222, &game::PlayerClass::vl4_22222};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.si);
        // All four go back to 4 in every round, so the chest opened by the round before does not
        // pass for one opened by this code.
        for (const auto chest : all) (player().*chest).set(4);
        EXPECT_EQ(run(c.si).outcome, Outcome::Done);
        for (const auto chest : all)
            EXPECT_EQ((player().*chest).get(), chest == c.opened ? SupportCodeRunner::kChestAnyContent : 4);
        // One check word covers the stamps, so it must be stored again after a single chest is
        // opened.
        EXPECT_EQ(player().vl4_ck.get(), game::CharacterChecks::chestStampCheck(player(), character()));
    }
}

// The order of the made items is part of the check: four boxes that hold 101 to 104 come first,
// then four loose items, so index 4 is compared with loose[0], 552. They carry kStarterSource,
// where the other item codes tested here use kAcquisitionSource.
TEST_F(SupportCodeRunnerTest, CodeElevenPacksTheStarterEquipmentAndAddsTheRest) {
    const std::size_t before = player().bag.size();
    ASSERT_EQ(run(11).outcome, Outcome::Done);
    const std::vector<game::ItemObject*> made = madeAfter(before);
    ASSERT_EQ(made.size(), 8u);
    const int boxed[] = {101, 102, 103, 104};
    const int loose[] = {552, 553, 673, 926};
    for (std::size_t k = 0; k < made.size(); ++k) {
        SCOPED_TRACE(k);
        game::ItemObject* it = made[k];
        EXPECT_EQ(it->m.get(), SupportCodeRunner::kStarterSource);
        EXPECT_TRUE(sealed(it));
        if (k < 4) {
            EXPECT_EQ(it->a.get(), game::ItemPacking::kBoxId);
            EXPECT_EQ(unpack(*it).definitionId, boxed[k]);
        } else {
            EXPECT_EQ(it->a.get(), loose[k - 4]);
        }
    }
}

TEST_F(SupportCodeRunnerTest, CodeTwentySixSetsTheValuesOfSetAndCompanionLines) {
    const std::vector<std::pair<int, int>> lines = {{1500, 9}, {156, 9}, {157, 9}, {184, 9}, {3000, 9}, {1000, 9}, {1500, 9}};
    // 101 is a set piece, 505 a companion of type 25, 1 a plain sword.
    game::ItemObject* setPiece = addBagItem({.definition = 101, .serial = 31, .cell = 10, .lines = lines});
    game::ItemObject* companion = addBagItem({.definition = 505, .serial = 32, .cell = 20, .lines = lines});
    game::ItemObject* plain = addBagItem({.definition = 1, .serial = 33, .cell = 30, .lines = lines});
    EXPECT_EQ(run(26).outcome, Outcome::Done);
    const int capped[] = {3, 5, 5, 5, 9, 9, 9};  // line 7 is left alone
    for (game::ItemObject* it : {setPiece, companion}) {
        SCOPED_TRACE(it->a.get());
        for (int line = 1; line <= 7; ++line) {
            EXPECT_EQ(item(it, 30 + line), lines[static_cast<std::size_t>(line - 1)].first);
            EXPECT_EQ(item(it, 10 + line), capped[line - 1]);
        }
        EXPECT_TRUE(sealed(it));
    }
    // The same lines on an item that is neither a set piece nor such a companion must come through
    // unchanged.
    for (int line = 1; line <= 7; ++line) EXPECT_EQ(item(plain, 10 + line), 9);
}

TEST_F(SupportCodeRunnerTest, CodeThirtySixMakesEveryPieceOfTheSet) {
    // A multiset compares without regard to the order in which the pieces were made, yet still
    // notices a piece made twice.
    std::multiset<int> expected;
    for (const auto& [id, definition] : player().itemDefs)
        if (definition->g.get() == 10) expected.insert(id);
    // With nothing expected, a code that made nothing would pass the comparison below.
    ASSERT_FALSE(expected.empty());
    std::size_t before = player().bag.size();
    EXPECT_EQ(run(36, 10).outcome, Outcome::Done);
    std::multiset<int> made;
    for (game::ItemObject* it : madeAfter(before)) {
        made.insert(it->a.get());
        EXPECT_EQ(it->m.get(), SupportCodeRunner::kAcquisitionSource);
        EXPECT_TRUE(sealed(it));
    }
    EXPECT_EQ(made, expected);

    before = player().bag.size();
    EXPECT_EQ(run(36, 0).outcome, Outcome::Done);  // no set group: nothing
    EXPECT_EQ(player().bag.size(), before);
}

TEST_F(SupportCodeRunnerTest, SkillBookCodesMakeOneBookPerMatchingSkill) {
    struct BookCase {
        int si;
        int heroType;
        // Whether the code of the book's first line is checked too; it is for 120 and not for 150.
        bool wholeLine;
    };
    constexpr BookCase cases[] = {{120, 1, true}, {150, 500, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.si);
        std::multiset<int> expected;
        // A skill matches when its h is the parameter and its l is the support code itself, so the
        // code number doubles as the level of the wanted skills.
        for (const auto& [id, skill] : player().skillDefs)
            if (skill->h.get() == c.heroType && skill->l.get() == c.si) expected.insert(id);
        ASSERT_FALSE(expected.empty());
        const std::size_t before = player().bag.size();
        EXPECT_EQ(run(c.si, c.heroType).outcome, Outcome::Done);
        std::multiset<int> taught;
        for (game::ItemObject* book : madeAfter(before)) {
            EXPECT_EQ(book->a.get(), 551);
            // The id of the skill a book teaches is the value of its first line, which is why
            // books of different skills share definition 551.
            taught.insert(item(book, 11));
            if (c.wholeLine) {
                EXPECT_EQ(item(book, 31), 1);
            }
            EXPECT_TRUE(sealed(book));
        }
        EXPECT_EQ(taught, expected);
    }
}

// The parameter means different things to the two codes. For 632 it is the definition to pack,
// always at tier 10 here; for 6322 the packed item is 931 and the parameter becomes the value of
// its seventh line, values[6].
TEST_F(SupportCodeRunnerTest, BoxCodesPackTheNamedItemIntoOneBox) {
    struct BoxCase {
        int si;
        int mo;
        int packedId;
        int tier;          // 0: as rolled
        int seventhValue;  // -1: as rolled
    };
    constexpr BoxCase cases[] = {{632, 101, 101, 10, -1}, {632, 505, 505, 10, -1}, {6322, 7, 931, 0, 7}};
    for (const auto& c : cases) {
        // Joins code and parameter into one number for the trace, so 632 with 101 reads 632101.
        SCOPED_TRACE(c.si * 1000 + c.mo);
        const std::size_t before = player().bag.size();
        ASSERT_EQ(run(c.si, c.mo).outcome, Outcome::Done);
        const std::vector<game::ItemObject*> made = madeAfter(before);
        ASSERT_EQ(made.size(), 1u);
        game::ItemObject* box = made[0];
        EXPECT_EQ(box->a.get(), game::ItemPacking::kBoxId);
        EXPECT_EQ(box->m.get(), SupportCodeRunner::kAcquisitionSource);
        EXPECT_TRUE(sealed(box));
        const game::PackedItem packed = unpack(*box);
        EXPECT_EQ(packed.definitionId, c.packedId);
        if (c.tier != 0) {
            EXPECT_EQ(packed.tier, c.tier);
        }
        if (c.seventhValue >= 0) {
            EXPECT_EQ(packed.values[6], c.seventhValue);
        }
    }
    const std::size_t before = player().bag.size();
    EXPECT_EQ(run(632, 99999).outcome, Outcome::Done);  // no such definition: no box
    EXPECT_EQ(player().bag.size(), before);
}

// Both parameters fit in an int and reach the runner unchanged; it is the line that cannot hold
// them. The run then ends as Stopped, and no half-made box may be left in the bag.
TEST_F(SupportCodeRunnerTest, BoxCodeWithAValueNoLineHoldsStopsAndAddsNothing) {
    const std::size_t before = player().bag.size();
    for (const int mo : {2'000'000'000, -2'000'000'000}) {
        SCOPED_TRACE(mo);
        EXPECT_EQ(run(6322, mo).outcome, Outcome::Stopped);
        EXPECT_EQ(player().bag.size(), before);
    }
}

TEST_F(SupportCodeRunnerTest, CodeNinetyNineNinetyNineNinetyThreeRenewsTheIdentity) {
    game::CharObject& c = character();
    c.aid.set(4711);
    c.tc.set(1'600'000'000u);
    c.ver.set(22006);
    // Written after ver is set to 22006, so that the points are stored under the old version and
    // have to be carried over to 22012.
    ASSERT_TRUE(game::BlessingPoints::write(c, 40));
    EXPECT_EQ(run(99993).outcome, Outcome::Done);
    EXPECT_EQ(c.aid.get(), 0);
    EXPECT_EQ(c.tc.get(), static_cast<std::uint32_t>(engine::Clock::deviceSeconds()));
    EXPECT_EQ(c.ver.get(), 22012);
    EXPECT_EQ(c.lmr.get(), game::computeLmr(c));
    EXPECT_EQ(c.trd.get(), game::CharacterChecks::trd(c));
    EXPECT_EQ(game::BlessingPoints::read(c), 40);  // the points survive the new version
}

// The last feed line joins aid, ver and tc with dashes. Showing them is all the code does, so ck
// must be the same afterwards.
TEST_F(SupportCodeRunnerTest, CodeOneZeroSixEightSevenThreeShowsTheIdentityInTheFeed) {
    character().aid.set(4711);
    character().tc.set(1'600'000'000u);
    const std::uint32_t ck = character().ck.get();
    const auto result = run(106873);
    EXPECT_EQ(result.outcome, Outcome::Done);
    const std::vector<std::string> expected = {"-----------hero------------", "Tiêu Dao Tử", "4711-22012-1600000000"};
    EXPECT_EQ(result.feedLines, expected);
    EXPECT_EQ(character().ck.get(), ck);
}

TEST_F(SupportCodeRunnerTest, GuardedWriteThatFailsStopsTheGiftBeforeItSaves) {
    ASSERT_GT(character().sch.get(), 1);  // a cell off by one is then no longer a guarded form
    struct StopCase {
        int si;
        int definition;
        std::vector<std::pair<int, int>> lines;
        // Chooses which half of the line is damaged: its value in `i`, or its code in `h`.
        bool damageValue;  // else the line's code cell
        int line;
    };
    const StopCase cases[] = {
        {25, 231, {{1, 1}}, false, 1},
        {9, 430, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {3147, 40}}, true, 6},
        {26, 101, {{1500, 9}, {156, 9}}, true, 2},
    };
    int serial = 40;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.si);
        // Empties the bag of the items from SetUp and from the case before, so that the broken
        // item is the first one the code meets. fullLines_ and bareLines_ are not to be used after
        // this.
        player().bag.clear();
        player().bagGrid.reset();
        game::ItemObject* broken = addBagItem({.definition = c.definition, .serial = ++serial, .cell = 0, .lines = c.lines});
        game::ItemObject* later = addBagItem({.definition = c.definition, .serial = ++serial, .tier = 4, .cell = 40, .lines = c.lines});
        auto& cell = c.damageValue ? broken->i[static_cast<std::size_t>(c.line - 1)] : broken->h[static_cast<std::size_t>(c.line - 1)];
        cell.set(cell.get() + 1);
        const std::uint32_t laterCheck = later->ck.get();
        const int laterFirstValue = item(later, 11);
        // Brings the character's own words up to date after the setup, so that the damaged cell is
        // what the gift runs into and not a stale character word.
        character().ck.set(static_cast<std::uint32_t>(game::getData2Ck(&character())));
        character().ck4.set(static_cast<std::uint32_t>(game::getData4Ck(&character())));

        RecordingCity city;
        // For code 25 this gives {"t":10,"e":0,"ct":{"a":[{"si":25}]}}, a gift with a single row
        // and no parameter.
        const auto reply = game::ReceiveObject::parse(R"({"t":10,"e":0,"ct":{"a":[{"si":)" + std::to_string(c.si) + "}]}}");
        ASSERT_NE(reply, nullptr);
        EXPECT_EQ(game::ServerGiftGrant(city, *root(), player()).checkGift(*reply), game::ServerGiftGrant::Outcome::Stopped);
        EXPECT_EQ(later->ck.get(), laterCheck);  // the row stopped at the broken item
        EXPECT_EQ(item(later, 11), laterFirstValue);
        // Report 28 must be missing from a gift that stopped.
        EXPECT_EQ(std::count(city.reports.begin(), city.reports.end(), 28), 0);
    }
}

}  // namespace
}  // namespace support_code_runner_test
