/*
 * Saves a character with varied state, loads it into a second, empty player and compares the two
 * field by field. playACharacter fills the first player and saveAll writes it; the second loads
 * the character file, then the static data, then the remaining files. Items and heroes go through
 * two helpers that compare stored cells, the values the field readers give and check words
 * computed anew from the loaded object. Heroes come back in file order and not in list order, so
 * the test works out that order before comparing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ArchiObjectOpen.h"
#include "core/CharacterFile.h"
#include "core/CharacterFields.h"
#include "core/CharacterSaves.h"
#include "core/Checksums.h"
#include "core/HeroFields.h"
#include "core/ItemFields.h"
#include "core/QuestObjectOpen.h"
#include "core/SaveFilesReader.h"
#include "core/SaveTestSupport.h"
#include "core/SummonObject.h"
#include "core/WorldObject.h"

using namespace game;
using testsupport::HeroSpec;
using testsupport::ItemSpec;
using testsupport::makeHero;
using testsupport::makeItem;

namespace {

// Compares an item in three ways: its cells directly, each field as the reader returns it together
// with its owner, and its check words against a new calculation.
void expectSameItem(ItemObject& saved, ItemObject& read, CharObject& savedOwner, CharObject& readOwner) {
    EXPECT_EQ(read.a.get(), saved.a.get());
    EXPECT_EQ(read.b.get(), saved.b.get());
    EXPECT_EQ(read.f.get(), saved.f.get());
    EXPECT_EQ(read.e.get(), saved.e.get());
    EXPECT_EQ(read.g.get(), saved.g.get());
    EXPECT_EQ(read.d.get(), saved.d.get());
    EXPECT_EQ(read.m.get(), saved.m.get());
    EXPECT_EQ(read.s.get(), saved.s.get());
    EXPECT_EQ(read.u.get(), saved.u.get());
    EXPECT_EQ(read.ck.get(), saved.ck.get());
    EXPECT_EQ(read.ck4.get(), saved.ck4.get());
    EXPECT_EQ(read.z.get(), saved.z.get());
    EXPECT_EQ(read.c.get(), saved.c.get());
    // Lines are compared by position, empty ones included, so a line that moved up into a gap
    // would fail.
    for (std::size_t line = 0; line < read.h.size(); ++line) {
        EXPECT_EQ(read.h[line].get(), saved.h[line].get());
        EXPECT_EQ(read.i[line].get(), saved.i[line].get());
    }
    for (const ItemField& field : itemFields()) {
        EXPECT_EQ(testsupport::readItem(read, &readOwner, field.code), testsupport::readItem(saved, &savedOwner, field.code));
    }
    // Matching the saved words is not enough, since both could be equally out of date; these lines
    // tie them to the loaded content.
    EXPECT_EQ(read.ck.get(), static_cast<std::uint32_t>(getItemCk2(&read)));
    EXPECT_EQ(read.ck4.get(), static_cast<std::uint32_t>(getItemCk4(&read)));
    EXPECT_EQ(read.u.get(), itemThirdCheck(read));
}

// Works like expectSameItem and hands each worn item on to it. A failed ASSERT returns from this
// helper alone, so the caller goes on with the next hero.
void expectSameHero(HeroObject& saved, HeroObject& read, CharObject& savedOwner, CharObject& readOwner) {
    SCOPED_TRACE("hero " + std::to_string(saved.b.get()));
    EXPECT_EQ(read.a.get(), saved.a.get());
    EXPECT_EQ(read.b.get(), saved.b.get());
    EXPECT_EQ(read.i.get(), saved.i.get());
    EXPECT_EQ(read.ck.get(), saved.ck.get());
    EXPECT_EQ(read.ck4.get(), saved.ck4.get());
    for (std::size_t n = 0; n < read.potentialPoints.size(); ++n) EXPECT_EQ(read.potentialPoints[n].get(), saved.potentialPoints[n].get());
    for (const HeroField& field : heroFields()) {
        // Bond fields need a bond to read from, and heroCell gets null for it here; the bonds are
        // compared one by one further down.
        if (isBondField(field)) continue;
        EXPECT_EQ(heroCell(read, nullptr, field)->get(), heroCell(saved, nullptr, field)->get()) << field.readCode;
        EXPECT_EQ(testsupport::readHero(read, readOwner, field.readCode), testsupport::readHero(saved, savedOwner, field.readCode));
    }
    // Sizes are asserted before each loop because the loop indexes both lists with the same
    // position.
    ASSERT_EQ(read.skills.size(), saved.skills.size());
    for (std::size_t n = 0; n < read.skills.size(); ++n) {
        EXPECT_EQ(read.skills[n]->a.get(), saved.skills[n]->a.get());
        EXPECT_EQ(read.skills[n]->b.get(), saved.skills[n]->b.get());
    }
    ASSERT_EQ(read.bonds.size(), saved.bonds.size());
    for (std::size_t n = 0; n < read.bonds.size(); ++n) {
        EXPECT_EQ(read.bonds[n]->a.get(), saved.bonds[n]->a.get());
        EXPECT_EQ(read.bonds[n]->t.get(), saved.bonds[n]->t.get());
        EXPECT_EQ(read.bonds[n]->v.get(), saved.bonds[n]->v.get());
    }
    ASSERT_EQ(read.it.size(), saved.it.size());
    for (std::size_t n = 0; n < read.it.size(); ++n) expectSameItem(*saved.it[n], *read.it[n], savedOwner, readOwner);
    EXPECT_EQ(read.ck.get(), static_cast<std::uint32_t>(getHeroCk2(&read)));
    EXPECT_EQ(read.ck4.get(), static_cast<std::uint32_t>(getHeroCk4(&read)));
}

// There is no set-up step here: the player stays unfilled until a test calls playACharacter.
class SaveRestartTest : public testsupport::SaveFolders {
protected:
    /// A character that has played a while: heroes in and out of the squad with worn
    /// items, skills and bonds; bag and card-slot items; achievement, quest, world and
    /// summon state.
    void playACharacter() {
        loadStaticData(player_);
        player_.character = testsupport::makeSavedCharacter(88, 12345);
        CharObject& c = *player_.character;
        testsupport::writeStat(c, 10, 2);
        testsupport::writeStat(c, 13, 700);
        testsupport::writeStat(c, 14, 650);
        testsupport::writeStat(c, 17, 40);
        // Codes 51 to 55 get 6 to 10 and codes 111 to 117 get three times their number, so
        // neighbouring stats hold different values and a swap is noticed.
        for (int code = 51; code <= 55; ++code) testsupport::writeStat(c, code, code - 45);
        for (int code = 111; code <= 117; ++code) testsupport::writeStat(c, code, code * 3);
        c.hig.set(5000);
        // Larger than a signed 32-bit integer can hold, so a signed conversion on the way to the
        // file or back would show.
        c.hti.set(3000000000u);
        c.aid.set(8812);
        c.isr1.set(true);
        c.tlid.set(112);
        c.cah.set(321);
        c.t611.set(1800);
        // Both calls come after the last stat is set, so the checks are built from the final
        // values.
        CurrencyGuard::rebuildChecks(c);
        storeCheckWords(c);

        // One counter runs through all items: the bag takes 1001 to 1012, the card slots 1013 and
        // 1014, and worn items continue from 1015.
        int serial = 1000;
        for (int n = 0; n < 12; ++n) {
            // Even n gives varied items of changing definition, odd n a plain 601. For n = 4 the
            // definition is 6, the level 5, the element 5, the cell 12 and the quality 154.
            ItemSpec spec{.definition = n % 2 == 0 ? 2 + n : 601, .serial = ++serial, .level = n % 2 == 0 ? 1 + n : 30,
                          .tier = n % 2 == 0 ? 1 + n % 2 : 10, .element = n % 2 == 0 ? 1 + n % 5 : 0, .cell = n * 3,
                          .quality = n % 2 == 0 ? 150 + n : 20, .mark = 1 + n % 3};
            // The third line is empty between filled ones, so the fourth has to come back in
            // fourth place.
            if (n % 2 == 0) spec.lines = {{158, 20 + n}, {156, 2}, {0, 0}, {176, 3}};
            player_.bag.pushBack(makeItem(c, spec));
        }
        player_.cardSlots.pushBack(makeItem(c, {.definition = 231, .serial = ++serial, .tier = 10, .element = 3, .state = 11,
                                                .cell = 0, .lines = {{90, 0}, {32000, 4}}, .mark = 82}));
        player_.cardSlots.pushBack(makeItem(c, {.definition = 524, .serial = ++serial, .state = 11, .cell = 1, .mark = 90}));
        player_.vl4_2.set(3);
        // A negative number here and one above the signed range on the next line check that sign
        // and width survive the file.
        player_.vl4_22222.set(-7);
        player_.vl4_ck.set(0xABCDEF01u);

        // 40 heroes: 5 in the squad spread through the list, 30 + 5 outside it.
        int squad = 0;
        for (int n = 0; n < 40; ++n) {
            // Picks n = 2, 10, 18, 26 and 34, which get slots 1 to 5 in list order.
            const bool inSquad = n % 8 == 2;
            // Because 7 divides 35, just five types occur: 1, 8, 15, 22 and 29. Type 1 comes up
            // whenever n is a multiple of 5 and gets its own skill list below.
            const int type = 1 + (n * 7) % 35;
            HeroSpec spec{.type = type, .serial = 5000 + n, .slot = inSquad ? ++squad : 0, .level = 1 + n * 3,
                          .grade = 1 + n % 4, .rebirth = n % 3, .experience = n * 1111, .star = n * 5,
                          .potential = {n, 2 * n, 0, 3}, .points = {n % 5, 1, 0, 2}, .bonus = {n % 6, 1},
                          .meridians = {1, 2, 3, 4, 5, 6, 7, n % 10}};
            if (type == 1) spec.skills = {{11010, 5}, {11013, 1}, {10006, 2}};
            else spec.skills = {{10006, 1 + n % 3}, {12000, 0}};
            // The second bond has zeros for t and v. Such values are left out of the file, so
            // loading has to restore them as zero.
            spec.bonds = {{type % 35 + 1, 2, 40}, {(type + 3) % 35 + 1, 0, 0}};
            std::vector<ItemObject*> worn;
            // Ten heroes, n = 0, 4 and so on up to 36, wear two items each. Squad heroes have n %
            // 8 == 2 and so are not among them.
            if (n % 4 == 0) {
                worn.push_back(makeItem(c, {.definition = 1, .serial = ++serial, .tier = 2, .element = 1 + n % 5, .state = 1,
                                            .cell = 0, .quality = 300, .lines = {{156, 4}, {157, 4}}, .mark = 1}));
                worn.push_back(makeItem(c, {.definition = 3, .serial = ++serial, .state = 1, .cell = 2, .mark = 74}));
            }
            HeroObject* hero = makeHero(c, spec, worn);
            player_.heroes.pushBack(hero);
            if (inSquad) player_.squad.pushBack(hero);
        }

        ArchiObjectOpen* done = player_.archiDefs.objectForKey(12);
        done->done.set(true);
        ArchiObjectOpen* claimed = player_.archiDefs.objectForKey(10);
        claimed->done.set(true);
        claimed->claimed.set(true);
        for (ArchiObjectOpen* archi : {done, claimed}) {
            // The check word depends on the flags, so it is renewed once done and claimed are set.
            archi->staticCheck.set(getStaticCk(kStaticArchi, nullptr, archi, nullptr, nullptr, nullptr, nullptr));
        }
        QuestObjectOpen* accepted = player_.questDefs.objectForKey(1);
        accepted->accepted.set(true);
        QuestObjectOpen* completed = player_.questDefs.objectForKey(2);
        completed->accepted.set(true);
        completed->completed.set(true);
        QuestObjectOpen* over = player_.questDefs.objectForKey(3);
        over->accepted.set(true);
        over->completed.set(true);
        // A claimed quest is missing from the file and is read back with all three flags true, so
        // accepted and completed are set here as well; with claimed alone the comparison after the
        // restart would fail.
        over->claimed.set(true);
        for (QuestObjectOpen* quest : {accepted, completed, over}) {
            quest->staticCheck.set(getStaticCk(kStaticQuest, nullptr, nullptr, quest, nullptr, nullptr, nullptr));
        }
        testsupport::advanceWorlds(player_);
        testsupport::addSummonResults(player_, 3);
    }

    PlayerClass player_;
};

TEST_F(SaveRestartTest, StateSurvivesARestart) {
    playACharacter();
    const int counterBefore = player_.character->cet.get();
    ASSERT_TRUE(CharacterSaves::saveAll(player_));
    // Saving everything has to move the counter, as the file checks are bound to it.
    EXPECT_NE(player_.character->cet.get(), counterBefore);

    // A new process: settings and character file first, then the static data, then the
    // character's own files as character select reads them.
    PlayerClass restarted;
    ASSERT_TRUE(CharacterFile::load(restarted));
    loadStaticData(restarted);
    // Comes after the character file because the checks in these files are computed with the
    // loaded idr and save counter.
    ASSERT_TRUE(SaveFilesReader::readAll(restarted));

    // This refers to the character as it stands after saveAll, with the counter already moved,
    // which is the state the files hold.
    CharObject& before = *player_.character;
    CharObject& after = *restarted.character;
    // Comparing the printed documents covers everything the character file writes, in its order;
    // the loop after it compares the same character through the field readers.
    EXPECT_EQ(SaveEnvelope::print(CharacterFile::build(after)), SaveEnvelope::print(CharacterFile::build(before)));
    for (const CharacterField& field : characterFields()) {
        EXPECT_EQ(testsupport::readStat(after, field.readCode), testsupport::readStat(before, field.readCode)) << field.readCode;
    }
    EXPECT_EQ(after.ck.get(), static_cast<std::uint32_t>(getData2Ck(&after)));
    EXPECT_EQ(after.ck4.get(), static_cast<std::uint32_t>(getData4Ck(&after)));
    EXPECT_EQ(after.checkText.str(), before.checkText.str());
    EXPECT_EQ(after.checkValue.get(), before.checkValue.get());

    ASSERT_EQ(restarted.bag.size(), player_.bag.size());
    for (std::size_t n = 0; n < restarted.bag.size(); ++n) expectSameItem(*player_.bag[n], *restarted.bag[n], before, after);
    ASSERT_EQ(restarted.cardSlots.size(), player_.cardSlots.size());
    for (std::size_t n = 0; n < restarted.cardSlots.size(); ++n) {
        expectSameItem(*player_.cardSlots[n], *restarted.cardSlots[n], before, after);
    }
    EXPECT_EQ(restarted.vl4_2.get(), 3);
    EXPECT_EQ(restarted.vl4_22222.get(), -7);
    EXPECT_EQ(restarted.vl4_ck.get(), 0xABCDEF01u);

    // The files hold the squad first, then the others in list order.
    std::vector<HeroObject*> fileOrder;
    // Two passes rebuild the file order: heroes 2, 10, 18, 26 and 34 come first, followed by 0, 1,
    // 3 and the rest. Comparing by the original list position would pair different heroes.
    for (HeroObject* hero : player_.heroes) if (hero->i.get() >= 1) fileOrder.push_back(hero);
    for (HeroObject* hero : player_.heroes) if (hero->i.get() < 1) fileOrder.push_back(hero);
    ASSERT_EQ(restarted.heroes.size(), fileOrder.size());
    for (std::size_t n = 0; n < fileOrder.size(); ++n) expectSameHero(*fileOrder[n], *restarted.heroes[n], before, after);
    ASSERT_EQ(restarted.squad.size(), 5u);
    // The squad is compared by serial and position, so the formation order has to survive too.
    for (std::size_t n = 0; n < restarted.squad.size(); ++n) EXPECT_EQ(restarted.squad[n]->b.get(), player_.squad[n]->b.get());

    // Walks all achievements, not just the two that were changed, so one that loading altered by
    // mistake is found as well.
    for (const auto& [id, archi] : player_.archiDefs) {
        SCOPED_TRACE("achievement " + std::to_string(id));
        const ArchiObjectOpen* read = restarted.archiDefs.objectForKey(id);
        EXPECT_EQ(read->done.get(), archi->done.get());
        EXPECT_EQ(read->claimed.get(), archi->claimed.get());
        EXPECT_EQ(read->staticCheck.get(), archi->staticCheck.get());
    }
    for (const auto& [id, quest] : player_.questDefs) {
        SCOPED_TRACE("quest " + std::to_string(id));
        const QuestObjectOpen* read = restarted.questDefs.objectForKey(id);
        EXPECT_EQ(read->accepted.get(), quest->accepted.get());
        EXPECT_EQ(read->completed.get(), quest->completed.get());
        EXPECT_EQ(read->claimed.get(), quest->claimed.get());
        EXPECT_EQ(read->staticCheck.get(), quest->staticCheck.get());
    }
    for (const auto& [id, world] : player_.worldDefs) {
        SCOPED_TRACE("world " + std::to_string(id));
        const WorldObject* read = restarted.worldDefs.objectForKey(id);
        EXPECT_EQ(read->countdown.get(), world->countdown.get());
        EXPECT_EQ(read->counter.get(), world->counter.get());
        EXPECT_EQ(read->progressCheck.get(), world->progressCheck.get());
    }
    // Summon results have no id to look up here, so they are matched by position and must return
    // in the order they were saved.
    ASSERT_EQ(restarted.summons.size(), player_.summons.size());
    for (std::size_t n = 0; n < restarted.summons.size(); ++n) {
        for (std::size_t k = 0; k < restarted.summons[n]->data.size(); ++k) {
            EXPECT_EQ(restarted.summons[n]->data[k].get(), player_.summons[n]->data[k].get());
        }
        EXPECT_EQ(restarted.summons[n]->check.get(), player_.summons[n]->check.get());
    }
}

}  // namespace
