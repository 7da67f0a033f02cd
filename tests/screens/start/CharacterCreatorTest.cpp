// A new character's starting values, its files, and the way back into them through Play.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "core/GuardedAccess.h"
#include "core/HeroObject.h"
#include "core/ItemObject.h"
#include "core/SaveFileNames.h"
#include "core/PlayerClassPool.h"
#include "engine/Random.h"
#include "screens/start/CharacterCreator.h"
#include "screens/start/CharacterLoader.h"
#include "screens/start/PlayChecks.h"
#include "screens/start/PlayCounter.h"
#include "screens/start/StartFixture.h"

namespace {

using game::CharacterCreator;
using game::CreationCells;

// Creates a character through CharacterCreator inside the start fixture's game, then reads the
// player record, the hero and item lists and the files on disk to see what creation left behind.
// Each test starts with filled cells_, which it may spoil before calling create(). Success is
// judged by the return value of createHero(), refusal by that value together with an unchanged
// record or an unchanged snapshot() of the files. One test carries the result on through
// CharacterLoader and PlayChecks, so creation, loading and entry are checked against each other.
class CharacterCreatorTest : public starttest::StartFixture {
protected:
    // The fixed date is read back from the digits of idr in the first test, so the two must change
    // together. It lies between the two dates given to setWindow().
    void SetUp() override {
        StartFixture::SetUp();
        setLocalDate(2026, 12, 15);
        setWindow({2026, 12, 20}, {2026, 12, 13});
        cells_.fill();
    }
    // Gives a loop inside one test a new game for each pass. The call order leaves the last
    // SetUp() to be matched by the TearDown() that gtest runs itself.
    void restart() {
        TearDown();
        SetUp();
    }

    // Builds a new creator on each call but passes the shared cells_, so a change a test makes to
    // them beforehand reaches createHero(). The default name has non-ASCII letters, so comparing
    // it later also shows that multi-byte text survives.
    bool create(const std::string& name = "Tiêu Dao Tử") { return CharacterCreator(player(), services(), cells_).createHero(name); }
    game::CharObject& character() { return *player().character; }
    int read(int code) { return testsupport::readStat(character(), code); }
    int readItem(game::ItemObject& item, int code) { return testsupport::readItem(item, &character(), code); }
    // Counts bag entries by definition number. A key seen for the first time starts at zero, so
    // two entries of 609 end as {609, 2}.
    std::map<int, int> itemCounts() const {
        std::map<int, int> counts;
        for (const game::ItemObject* item : player().bag) ++counts[item->a.get()];
        return counts;
    }

    CreationCells cells_;
};

TEST_F(CharacterCreatorTest, ANewCharacterStartsWithTheGamesStartingValues) {
    ASSERT_TRUE(create());
    const game::CharObject& c = character();
    EXPECT_EQ(c.id.get(), 1);
    EXPECT_EQ(c.ver.get(), 22012);
    EXPECT_EQ(c.name.str(), "Tiêu Dao Tử");
    EXPECT_EQ(c.map.get(), 1);
    EXPECT_EQ(c.cktc.get(), 5);
    EXPECT_EQ(read(31), 1);
    EXPECT_EQ(read(36), 0);
    EXPECT_EQ(read(30), 0);
    EXPECT_EQ(read(32), 200);
    EXPECT_EQ(read(35), 10);
    EXPECT_EQ(read(45), 5000);
    // These codes must all start at zero; the code is streamed so that a failure tells which one
    // did not.
    for (const int code : {33, 34, 37, 62, 63, 64, 65, 211, 212, 213, 214, 215, 216, 217}) EXPECT_EQ(read(code), 0) << code;
    EXPECT_EQ(read(61), 1);
    EXPECT_EQ(game::CharacterChecks::playCount(c), 1);
    // The stored words are compared with words computed now from the finished record, so a covered
    // field changed after they were stored would show here.
    EXPECT_EQ(c.ck.get(), static_cast<std::uint32_t>(game::getData2Ck(&c)));
    EXPECT_EQ(c.ck4.get(), static_cast<std::uint32_t>(game::getData4Ck(&c)));
    EXPECT_EQ(c.trd.get(), game::CharacterChecks::trd(c));
    EXPECT_EQ(c.tbsck.get(), 20u);
    EXPECT_EQ(c.tc.get(), static_cast<std::uint32_t>(engine::Clock::deviceSeconds()));

    // Nine digits: 11-98, the month, the day, then 000-998.
    const int idr = c.idr.get();
    // With 57 in front and 042 at the end, 15 December gives 571215042. Dividing by 10,000,000
    // leaves 57, by 100,000 leaves 5712 and so month 12, by 1,000 leaves 571215 and so day 15. The
    // largest value, 981215998, still fits a 32-bit int.
    EXPECT_GE(idr / 10'000'000, 11);
    EXPECT_LE(idr / 10'000'000, 98);
    EXPECT_EQ(idr / 100'000 % 100, 12);
    EXPECT_EQ(idr / 1'000 % 100, 15);
    EXPECT_LE(idr % 1000, 998);

    EXPECT_EQ(player().bag.size(), 13u);
    // Seven definitions occur once and three twice, which makes the 13 entries checked above.
    const std::map<int, int> expected{{1, 1}, {672, 1}, {609, 2}, {620, 2}, {601, 1}, {602, 1},
                                      {615, 1}, {650, 1}, {651, 1}, {908, 2}};
    EXPECT_EQ(itemCounts(), expected);
    for (game::ItemObject* item : player().bag) {
        SCOPED_TRACE(item->a.get());
        EXPECT_EQ(item->m.get(), 1);
        EXPECT_EQ(item->ck.get(), static_cast<std::uint32_t>(game::getItemCk2(item)));
        const int level = readItem(*item, 51);
        // Reads as a chain: 601 and 602 have level 50, 615 has level 20, and the rest have level
        // 1.
        EXPECT_EQ(level, item->a.get() == 601 || item->a.get() == 602 ? 50 : item->a.get() == 615 ? 20 : 1);
        // The remaining checks concern only definition 1, of which the bag holds one.
        if (item->a.get() != 1) continue;
        EXPECT_EQ(readItem(*item, 50), 2);
        bool has156 = false;
        bool has157 = false;
        // Looks through codes 31 to 36. A flag stays true once set, so 156 and 157 may stand on
        // any of the six lines, in any order.
        for (int line = 0; line < 6; ++line) {
            has156 = has156 || readItem(*item, 31 + line) == 156;
            has157 = has157 || readItem(*item, 31 + line) == 157;
        }
        EXPECT_TRUE(has156);
        EXPECT_TRUE(has157);
        EXPECT_EQ(item->u.get(), game::itemThirdCheck(*item));
    }
}

TEST_F(CharacterCreatorTest, TheStarterHeroesTakeOneSlotOfEachHalfOfTheSquad) {
    // 40 seeds: with 16 map enemies among the 51 hero definitions, one would show.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        restart();
        // Seeding after restart() makes the draws in create() start from this seed, whatever setup
        // did with the generator.
        engine::Random::seed(seed);
        ASSERT_TRUE(create());
        // The size must be certain before the lines below index both heroes.
        ASSERT_EQ(player().heroes.size(), 2u);
        ASSERT_EQ(player().squad.size(), 2u);
        // The first hero's i falls in 4 to 6 and the second's in 1 to 3, so the two can never
        // share a slot.
        EXPECT_GE(player().heroes[0]->i.get(), 4);
        EXPECT_LE(player().heroes[0]->i.get(), 6);
        EXPECT_GE(player().heroes[1]->i.get(), 1);
        EXPECT_LE(player().heroes[1]->i.get(), 3);
        for (const game::HeroObject* hero : player().heroes) {
            EXPECT_EQ(hero->ck.get(), static_cast<std::uint32_t>(game::getHeroCk2(hero)));
            EXPECT_NE(player().heroDefs.objectForKey(hero->a.get()), nullptr);
            // Being found in heroDefs is not enough, because map enemies have definitions there
            // too.
            EXPECT_TRUE(game::isPlayerClass(hero->a.get())) << "never a map enemy: " << hero->a.get();
        }
    }
}

TEST_F(CharacterCreatorTest, WritesTheFilesPlayReadsAndThreeEmptyChests) {
    engine::FileUtils* f = files();
    const auto legacy = [](int number) { return CharacterCreator::legacyContainerFileName(1, number); };
    // Plants files under the legacy names first, so their absence later shows that creation
    // removed them.
    for (const int number : {2, 22, 222, 2222, 22222}) ASSERT_TRUE(f->writeStringToFile("old", writable(legacy(number))));
    const std::string current = game::SaveFileNames::heroFile(1, 1);
    ASSERT_TRUE(create());

    for (const std::string& name : {game::SaveFileNames::characterFile(), game::SaveFileNames::itemFile(1),
                                    game::SaveFileNames::heroFile(1, 0), game::SaveFileNames::heroFile(1, 1),
                                    game::SaveFileNames::heroFile(1, 2), game::SaveFileNames::archiFile(1),
                                    game::SaveFileNames::questFile(1)}) {
        EXPECT_TRUE(f->isFileExist(writable(name))) << name;
    }
    EXPECT_TRUE(f->isFileExist(writable(current)));
    for (const int number : {2, 22, 222, 2222, 22222}) EXPECT_FALSE(f->isFileExist(writable(legacy(number)))) << number;

    // Chest 2222 is left out here because creation writes no file for it, as the last check of
    // this test confirms.
    for (const int chest : {2, 22, 22222}) {
        SCOPED_TRACE(chest);
        const game::EnvelopeRead read =
            game::SaveEnvelope::readFile(writable(CharacterCreator::chestFileName(1, chest)), player().saveKey);
        ASSERT_TRUE(read);
        const pugi::xml_node root = read.document->child("at");
        // The only child is the a2 summary, so the chest holds no item element.
        EXPECT_EQ(std::distance(root.begin(), root.end()), 1);
        const pugi::xml_node summary = root.child("a2");
        // Ties the chest to this character through idr. The vl below is computed with the Item
        // kind, so a chest is checked like an item file.
        EXPECT_EQ(summary.attribute("vl2").as_int(), character().idr.get());
        EXPECT_EQ(summary.attribute("vl4").as_int(), 0);
        EXPECT_EQ(summary.attribute("vl").as_uint(), game::FileCheck(game::SaveFileKind::Item).vl(character()));
    }
    EXPECT_FALSE(f->isFileExist(writable(CharacterCreator::chestFileName(1, 2222))));
}

TEST_F(CharacterCreatorTest, WhatCreationWritesLoadsBackAndEntersTheCity) {
    ASSERT_TRUE(create());
    const std::size_t heroes = player().heroes.size();
    const std::size_t items = player().bag.size();
    // Taken after creation and before loading, so the later comparison shows that loading alters
    // no file.
    const auto files = snapshot();

    // An empty result means the load succeeded. The lists are still full at this point, so equal
    // sizes afterwards show that the loader replaces them; appending would double them.
    ASSERT_FALSE(game::CharacterLoader(player(), services()).load());
    EXPECT_EQ(player().heroes.size(), heroes);
    EXPECT_EQ(player().squad.size(), heroes);
    EXPECT_EQ(player().bag.size(), items);
    EXPECT_EQ(snapshot(), files);

    game::PlaySession session;
    const game::PlayOutcome outcome = game::PlayChecks(player(), services(), session).run();
    EXPECT_EQ(outcome.kind, game::PlayOutcome::Kind::EnterCity) << outcome.text;
}

TEST_F(CharacterCreatorTest, AnAbandonedCreationLeavesNoCharacterAndAFreshOneCanBeMade) {
    // A tally target one past what the checks add: every check passes, the tally misses.
    cells_.firstTarget.set(cells_.firstTarget.get() + 1);
    // Sealing makes the raised target pass its own check word. Without it the cells would be
    // refused at once, as in StartingCellsWhoseCheckWordFailsCreateNothing, and the tally would
    // not be what stops creation.
    cells_.sealTargets();
    EXPECT_FALSE(create());
    EXPECT_EQ(character().ver.get(), 0);
    EXPECT_TRUE(player().heroes.empty());
    // The abandoned record must keep matching check words, because a record with broken ones is
    // not replaced and the next try would fail.
    EXPECT_EQ(character().ck.get(), static_cast<std::uint32_t>(game::getData2Ck(&character())));
    EXPECT_EQ(character().ck4.get(), static_cast<std::uint32_t>(game::getData4Ck(&character())));
    game::PlaySession session;
    EXPECT_EQ(game::PlayChecks(player(), services(), session).run().kind, game::PlayOutcome::Kind::OpenCreation);

    // The next try, as the creation screen makes it, is not turned away by the record left behind.
    CreationCells fresh;
    // New cells are needed because cells_ still carries the raised target.
    fresh.fill();
    EXPECT_TRUE(CharacterCreator(player(), services(), fresh).createHero("Second try"));
    EXPECT_EQ(character().ver.get(), 22012);
    EXPECT_EQ(player().heroes.size(), 2u);
}

TEST_F(CharacterCreatorTest, ARecordWithBrokenCheckWordsIsNotReplaced) {
    ASSERT_TRUE(create("First hero"));
    character().ck.set(character().ck.get() + 1);
    character().ck4.set(character().ck4.get() + 1);
    const auto files = snapshot();
    // Untouched cells leave the broken words of the record as the reason for the refusal.
    CreationCells fresh;
    fresh.fill();
    EXPECT_FALSE(CharacterCreator(player(), services(), fresh).createHero("Replacement"));
    EXPECT_EQ(character().name.str(), "First hero");
    EXPECT_EQ(snapshot(), files);
}

TEST_F(CharacterCreatorTest, StartingCellsWhoseCheckWordFailsCreateNothing) {
    // Not followed by sealTargets(), so the check word still belongs to the old target.
    cells_.firstTarget.set(cells_.firstTarget.get() + 1);
    const auto files = snapshot();
    EXPECT_FALSE(create());
    EXPECT_EQ(character().ver.get(), 0);
    EXPECT_EQ(snapshot(), files);
}

TEST_F(CharacterCreatorTest, ACharacterMadeAfterAnotherStartsWithOnlyItsOwnHeroes) {
    ASSERT_TRUE(create("First hero"));
    for (int n = 0; n < 5; ++n) {
        player().heroes.pushBack(testsupport::makeHero(character(), {.type = 3 + n, .serial = 900 + n}));
    }
    // The old character goes (as an account reset leaves it), then a new one comes.
    character().ver.set(0);
    // Comes after ver is changed, since creation turns away a record whose check words do not
    // match.
    refreshWords();
    CreationCells fresh;
    fresh.fill();
    ASSERT_TRUE(CharacterCreator(player(), services(), fresh).createHero("Second hero"));
    // The old lists held 7 heroes and 13 items. Anything kept would show, as 9 heroes or 26 items
    // if creation merely appended.
    EXPECT_EQ(player().heroes.size(), 2u);
    EXPECT_EQ(player().bag.size(), 13u);
}

}  // namespace
