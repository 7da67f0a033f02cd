/*
 * Checks what the save files contain and when reading them back is refused. Some tests build a
 * document in memory and look at its attribute names and order; others write through
 * CharacterSaves or ItemFile and read the result with readSave or SaveFilesReader. The fixture
 * supplies one player with static data and a character, and the tests add items and heroes to it
 * before building or saving. Reading depends on the character as well as on the file, because the
 * check in each file is computed from the character's idr and save counter; a second PlayerClass
 * therefore needs a matching character before it can read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ArchiObjectOpen.h"
#include "core/CharacterFile.h"
#include "core/CharacterSaves.h"
#include "core/Checksums.h"
#include "core/FileCheck.h"
#include "core/HeroFiles.h"
#include "core/ItemFile.h"
#include "core/QuestFile.h"
#include "core/QuestObjectOpen.h"
#include "core/SaveFileNames.h"
#include "core/SaveFilesReader.h"
#include "core/SaveTestSupport.h"
#include "core/SummonObject.h"
#include "core/WorldObject.h"
#include "support/InSaveBatch.h"

using namespace game;
using testsupport::HeroSpec;
using testsupport::ItemSpec;
using testsupport::makeHero;
using testsupport::makeItem;

namespace {

// Holds the player that the tests fill and save. Nothing is written during set-up, so a test that
// reads files has to save them first.
class SaveFilesTest : public testsupport::SaveFolders {
protected:
    // The base set-up runs first. Static data must be in place before a test looks up definitions
    // by id, and character() dereferences a pointer that is assigned here.
    void SetUp() override {
        SaveFolders::SetUp();
        loadStaticData(player_);
        player_.character = testsupport::makeSavedCharacter(60, 500);
    }

    CharObject& character() { return *player_.character; }
    // A hero with a slot of 1 or more goes into both lists as the same pointer; slot 0 keeps it in
    // the heroes list alone.
    HeroObject* addHero(const HeroSpec& spec, const std::vector<ItemObject*>& worn = {}) {
        HeroObject* hero = makeHero(character(), spec, worn);
        player_.heroes.pushBack(hero);
        if (spec.slot >= 1) player_.squad.pushBack(hero);
        return hero;
    }
    /// `squad` heroes with a formation slot spread among `outside` heroes without one.
    void addHeroes(int squad, int outside) {
        const int total = squad + outside;
        int placed = 0;
        for (int n = 0; n < total; ++n) {
            // Takes a place at n = 3, 11, 19 and so on, or once the heroes left just equal the
            // places left, so that the requested number is always reached. With 5 + 20 heroes, n =
            // 3, 11 and 19 fill three places, and n = 23 and 24 are forced to fill the last two.
            const bool inSquad = placed < squad && (n % 8 == 3 || total - n == squad - placed);
            if (inSquad) ++placed;
            // Types repeat after 35 heroes, but the serial keeps rising, so no two heroes of one
            // call share it.
            addHero({.type = 1 + n % 35, .serial = 100 + n, .slot = inSquad ? placed : 0});
        }
    }
    // Counts elements named exactly "a", which leaves the a2 and a3 elements beside them out of
    // the number.
    static int heroCount(const pugi::xml_document& document) {
        int count = 0;
        for ([[maybe_unused]] const auto& hero : document.child("at").children("a")) ++count;
        return count;
    }

    PlayerClass player_;
};

std::vector<std::string> names(const pugi::xml_node& node) { return testsupport::attributeNames(node); }

// --- omitted defaults

TEST_F(SaveFilesTest, ItemAtItsDefaultsWritesOnlyItsFixedAttributes) {
    player_.bag.pushBack(makeItem(character(), {.definition = 3, .serial = 77, .cell = 12}));
    const pugi::xml_document document = ItemFile::build(player_);
    const pugi::xml_node item = document.child("at").child("a");
    // The comparison covers order as well as presence: an attribute that moves fails just like one
    // that appears or goes missing.
    EXPECT_EQ(names(item), (std::vector<std::string>{"a", "b", "f", "s", "m", "u", "ck", "ck4"}));
    EXPECT_EQ(item.attribute("f").as_int(), 12);
}

TEST_F(SaveFilesTest, ItemWritesWhatDiffersFromItsDefaultsAsPlainValues) {
    // The middle line is empty on purpose. h2 and i2 are left out, yet the third line keeps its
    // own number and appears as h3 and i3 instead of moving up.
    ItemSpec spec{.definition = 1, .serial = 5, .level = 3, .tier = 2, .element = 4, .state = 1, .cell = 0, .quality = 250,
                  .lines = {{156, 4}, {0, 0}, {157, 9}}};
    player_.bag.pushBack(makeItem(character(), spec));
    const pugi::xml_document document = ItemFile::build(player_);
    const pugi::xml_node item = document.child("at").child("a");
    EXPECT_EQ(names(item), (std::vector<std::string>{"a", "b", "z", "c", "d", "e", "f", "g", "h1", "h3", "i1", "i3", "s", "m",
                                                     "u", "ck", "ck4"}));
    EXPECT_EQ(item.attribute("z").as_int(), 3);
    EXPECT_EQ(item.attribute("c").as_int(), 2);
    EXPECT_EQ(item.attribute("h3").as_int(), 157);
    EXPECT_EQ(item.attribute("i3").as_int(), 9);
    EXPECT_NE(item.attribute("a").as_int(), 1);  // the id travels combined with the serial
}

TEST_F(SaveFilesTest, ADamagedGuardedCellIsLeftOutLikeADefault) {
    // Level 7 would normally be written as z, so its absence below comes from the damaged cell and
    // not from a default. The line value 40 shows that the rest of the item is still written.
    ItemObject* item = makeItem(character(), {.definition = 2, .serial = 9, .level = 7, .lines = {{158, 40}}});
    item->z.set(item->z.get() + 1);  // no longer a multiple of its form's multiplier
    player_.bag.pushBack(item);
    const pugi::xml_document document = ItemFile::build(player_);
    const pugi::xml_node node = document.child("at").child("a");
    EXPECT_FALSE(node.attribute("z"));
    EXPECT_EQ(node.attribute("i1").as_int(), 40);
}

TEST_F(SaveFilesTest, HeroAtItsDefaultsWritesOnlyItsFixedAttributesAndThreeChildren) {
    // Without a slot the hero stays out of the squad, which is why the second file is built here.
    addHero({.type = 7, .serial = 31});
    const pugi::xml_document document = HeroFiles::build(player_, HeroFiles::kSecondFile, 0);
    const pugi::xml_node hero = document.child("at").child("a");
    EXPECT_EQ(names(hero), (std::vector<std::string>{"a", "b", "ck", "ck4"}));
    std::vector<std::string> children;
    // The children are listed by name because they are expected even though this hero has no
    // items, skills or bonds.
    for (const pugi::xml_node& child : hero.children()) children.emplace_back(child.name());
    EXPECT_EQ(children, (std::vector<std::string>{"it", "sk", "nd"}));
}

TEST_F(SaveFilesTest, HeroWithNoDefaultValueWritesEveryAttributeInItsOrder) {
    // Slot 2 places the hero in the squad, so it is looked for in the squad file, and the slot
    // itself comes out as attribute i.
    addHero({.type = 7, .serial = 31, .slot = 2, .level = 20, .grade = 3, .rebirth = 2, .experience = 55, .star = 12,
             .potential = {1, 2, 3, 4}, .points = {5, 6, 7, 8}, .bonus = {9, 10}, .meridians = {11, 12, 13, 14, 15, 16, 17, 18}});
    const pugi::xml_document document = HeroFiles::build(player_, HeroFiles::kSquadFile, 0);
    const pugi::xml_node hero = document.child("at").child("a");
    struct Expected {
        const char* name;
        int value;
    };
    const Expected order[] = {{"r", 2},   {"l", 20},  {"e", 55},  {"p", 3},   {"s", 12},  {"i", 2},   {"b1", 9},
                              {"b2", 10}, {"p1", 1},  {"p2", 2},  {"p3", 3},  {"p4", 4},  {"t1", 5},  {"t2", 6},
                              {"t3", 7},  {"t4", 8},  {"k1", 11}, {"k2", 12}, {"k3", 13}, {"k4", 14}, {"k5", 15},
                              {"k6", 16}, {"k7", 17}, {"k8", 18}};
    // The full name list is the table framed by a and b in front and ck and ck4 behind, so one
    // table drives both the order check and the value checks.
    std::vector<std::string> expectedNames{"a", "b"};
    for (const Expected& e : order) expectedNames.emplace_back(e.name);
    expectedNames.insert(expectedNames.end(), {"ck", "ck4"});
    EXPECT_EQ(names(hero), expectedNames);
    for (const Expected& e : order) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(hero.attribute(e.name).as_int(), e.value);
    }
    EXPECT_EQ(hero.attribute("b").as_int(), 31);
}

TEST_F(SaveFilesTest, HeroSkillsOfAnotherTypeOrOwnerZeroAreNotWrittenAndBondDefaultsAreLeftOut) {
    // Of these five skills, 11010 and 10006 are expected in the file. The second has the value 0,
    // so its b attribute is left out.
    addHero({.type = 1, .serial = 3, .level = 20, .skills = {{11010, 4}, {11020, 2}, {19990, 1}, {10006, 0}, {55555, 1}},
             .bonds = {{5, 0, 0}, {9, 2, 30}}});
    const pugi::xml_document document = HeroFiles::build(player_, HeroFiles::kSecondFile, 0);
    const pugi::xml_node hero = document.child("at").child("a");
    std::vector<std::string> skills;
    for (const pugi::xml_node& skill : hero.child("sk").children("a")) {
        // Joins id and value as "11010:4", or gives the id alone when there is no b, so a left-out
        // value differs visibly from a written zero.
        skills.push_back(skill.attribute("a").value() + std::string(skill.attribute("b") ? ":" + std::string(skill.attribute("b").value()) : ""));
    }
    EXPECT_EQ(skills, (std::vector<std::string>{"11010:4", "10006"}));
    // The first bond has zeros for t and v and keeps just a; the second, with 2 and 30, writes all
    // three.
    const pugi::xml_node first = hero.child("nd").first_child();
    EXPECT_EQ(names(first), (std::vector<std::string>{"a"}));
    EXPECT_EQ(names(first.next_sibling()), (std::vector<std::string>{"a", "t", "v"}));
}

// --- the three hero files

TEST_F(SaveFilesTest, HeroesSplitIntoSquadSecondAndThirdFiles) {
    struct Case {
        int squad;
        int outside;
        int first;
        int second;
        int third;
    };
    // The second file takes at most 30 heroes and the rest go to the third: 35 outside the squad
    // split into 30 and 5, and 31 into 30 and 1.
    const Case cases[] = {{5, 35, 5, 30, 5}, {5, 20, 5, 20, 0}, {0, 31, 0, 30, 1}, {3, 0, 3, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.squad) + "+" + std::to_string(c.outside));
        // The player is shared by all cases, so both lists are emptied; otherwise heroes of the
        // previous case would be counted again.
        player_.heroes.clear();
        player_.squad.clear();
        addHeroes(c.squad, c.outside);
        // One call with the squad kind is expected to leave all three files readable, since the
        // loop below opens each kind in turn.
        ASSERT_TRUE(CharacterSaves::saveHeroOpen(player_, HeroFiles::kSquadFile, 0));
        const int id = character().id.get();
        int counts[3] = {};
        for (int kind = 0; kind < 3; ++kind) {
            const EnvelopeRead file = readSave(player_, SaveFileNames::heroFile(id, kind));
            ASSERT_TRUE(file);
            counts[kind] = heroCount(*file.document);
            // Every file ends with its check element, even without heroes.
            EXPECT_STREQ(file.document->child("at").last_child().name(), "a2");
        }
        EXPECT_EQ(counts[0], c.first);
        EXPECT_EQ(counts[1], c.second);
        EXPECT_EQ(counts[2], c.third);
    }
}

TEST_F(SaveFilesTest, SquadFileCarriesTheCardSlotItemsUnderA3) {
    addHero({.type = 2, .serial = 8, .slot = 1});
    player_.cardSlots.pushBack(makeItem(character(), {.definition = 231, .serial = 40, .state = 11, .cell = 0}));
    player_.cardSlots.pushBack(makeItem(character(), {.definition = 524, .serial = 41, .state = 11, .cell = 1}));
    const pugi::xml_document document = HeroFiles::build(player_, HeroFiles::kSquadFile, 0);
    std::vector<std::string> children;
    for (const pugi::xml_node& child : document.child("at").children()) children.emplace_back(child.name());
    // The card-slot items sit in one a3 element after the heroes and before the check element,
    // which stays last.
    EXPECT_EQ(children, (std::vector<std::string>{"a", "a3", "a2"}));
    EXPECT_EQ(std::distance(document.child("at").child("a3").begin(), document.child("at").child("a3").end()), 2);
}

// --- the file check element

TEST_F(SaveFilesTest, CheckSumWrapsAroundAndBindsTheFileToIdrAndTheSaveCounter) {
    FileCheck check(SaveFileKind::Item);
    // 0xFFFFFFF0 + 0x20 is 0x100000010; the sum keeps the low 32 bits, which leaves 0x10.
    check.add(0xFFFFFFF0u);
    check.add(0x20u);
    EXPECT_EQ(check.sum(), 0x10u);
    // The sum stays untouched from here on, so a different result can come only from the changed
    // character: idr for vl, the save counter for vl5.
    const std::uint32_t before = check.vl(character());
    character().idr.set(character().idr.get() + 1);
    EXPECT_NE(check.vl(character()), before);
    const int vl5 = check.vl5(character());
    character().cet.set(character().cet.get() + 19);
    EXPECT_NE(check.vl5(character()), vl5);
    // The hero files differ by their kind number.
    EXPECT_NE(FileCheck(SaveFileKind::Hero, 0).vl5(character()), FileCheck(SaveFileKind::Hero, 1).vl5(character()));
}

TEST_F(SaveFilesTest, FilesWrittenBeforeTheSaveCounterMovedNoLongerPass) {
    player_.bag.pushBack(makeItem(character(), {.definition = 601, .serial = 3, .level = 50}));
    ASSERT_TRUE(CharacterSaves::saveAll(player_));
    PlayerClass fresh;
    loadStaticData(fresh);
    // The character file has to be loaded before the others, because their checks are computed
    // with the idr and counter it brings.
    ASSERT_TRUE(CharacterFile::load(fresh));
    EXPECT_TRUE(SaveFilesReader::readAll(fresh));

    // Only the character file is saved again: the counter moves past the other files.
    CharacterSaves::advanceSaveCounter(character());
    // The item file on disk still carries a check made with the old counter, while the next player
    // to load gets the advanced one, so the item file is refused although its content is
    // unchanged.
    ASSERT_TRUE(CharacterSaves::saveData(player_));
    PlayerClass later;
    loadStaticData(later);
    ASSERT_TRUE(CharacterFile::load(later));
    EXPECT_FALSE(SaveFilesReader::readItemFile(later));
}

TEST_F(SaveFilesTest, AnEditedItemMakesItsFileFail) {
    player_.bag.pushBack(makeItem(character(), {.definition = 2, .serial = 3, .lines = {{158, 40}}}));
    ASSERT_TRUE(testsupport::inSaveBatch([&] { return ItemFile::save(player_); }));
    const std::string name = SaveFileNames::itemFile(character().id.get());
    EnvelopeRead file = readSave(player_, name);
    ASSERT_TRUE(file);
    file.document->child("at").child("a").attribute("i1").set_value(4000);
    // The edited document is written again with the player's own key, so the envelope still opens
    // and the refusal must come from the checks inside the document.
    ASSERT_TRUE(SaveEnvelope::write(*file.document, name, player_.saveKey));
    EXPECT_FALSE(SaveFilesReader::readItemFile(player_));
}

TEST_F(SaveFilesTest, MissingFilesDoNotPass) {
    // Nothing has been saved in this test, so an absent file has to give false and not count as an
    // empty one.
    EXPECT_FALSE(SaveFilesReader::readItemFile(player_));
    EXPECT_FALSE(SaveFilesReader::readHeroFile(player_, 2));
    EXPECT_FALSE(SaveFilesReader::readQuestFile(player_));
}

// --- achievements, quests and world progress

TEST_F(SaveFilesTest, ClaimedAchievementsAndQuestsAreLeftOutAndReadBackClaimed) {
    ArchiObjectOpen* claimed = player_.archiDefs.objectForKey(11);
    claimed->done.set(true);
    claimed->claimed.set(true);
    QuestObjectOpen* quest = player_.questDefs.objectForKey(3);
    // Only claimed is set here. After reading, accepted and completed are expected to be true too,
    // because a quest missing from the file is taken as one that has gone through all its stages.
    quest->claimed.set(true);
    ASSERT_TRUE(CharacterSaves::saveArchiOpen(player_));
    ASSERT_TRUE(CharacterSaves::saveQuestOpen(player_));

    std::vector<int> archiIds;
    const EnvelopeRead archiFile = readSave(player_, SaveFileNames::archiFile(1));
    ASSERT_TRUE(archiFile);
    for (const auto& a : archiFile.document->child("at").children("a")) {
        archiIds.push_back(a.attribute("i").as_int());
    }
    // Exactly one record may be missing, and the count on the next line confirms that it is number
    // 11.
    EXPECT_EQ(archiIds.size(), player_.archiDefs.size() - 1);
    EXPECT_EQ(std::count(archiIds.begin(), archiIds.end(), 11), 0);

    PlayerClass fresh;
    loadStaticData(fresh);
    // Made with the same arguments as the saving character instead of being loaded, so that the
    // file checks, which depend on idr and the counter, come out the same.
    fresh.character = testsupport::makeSavedCharacter(60, 500);
    ASSERT_TRUE(SaveFilesReader::readArchiFile(fresh));
    ASSERT_TRUE(SaveFilesReader::readQuestFile(fresh));
    EXPECT_TRUE(fresh.archiDefs.objectForKey(11)->claimed.get());
    EXPECT_FALSE(fresh.archiDefs.objectForKey(12)->claimed.get());
    const QuestObjectOpen* readQuest = fresh.questDefs.objectForKey(3);
    EXPECT_TRUE(readQuest->claimed.get() && readQuest->completed.get() && readQuest->accepted.get());
    EXPECT_FALSE(fresh.questDefs.objectForKey(4)->accepted.get());
    // A record the file leaves out carries a check word that holds for its flags.
    EXPECT_EQ(readQuest->staticCheck.get(), getStaticCk(kStaticQuest, nullptr, nullptr, readQuest, nullptr, nullptr, nullptr));
}

TEST_F(SaveFilesTest, WorldMapsTheFileDoesNotListGetFreshProgressWithAValidCheck) {
    WorldObject* timed = player_.worldDefs.objectForKey(30);
    timed->countdown.set(120);
    timed->counter.set(3);
    // The check word covers the progress, so it is computed after countdown and counter have their
    // final values.
    timed->progressCheck.set(getWorldCk(timed));
    ASSERT_TRUE(CharacterSaves::saveQuestOpen(player_));

    // The same file read with a world added after it was written.
    PlayerClass fresh;
    loadStaticData(fresh);
    fresh.character = testsupport::makeSavedCharacter(60, 500);
    WorldObject* added = WorldObject::create();
    // The id is set in the record and used again as the map key; the two have to agree for the
    // record to be found under its own id.
    added->i.set(900);
    fresh.worldDefs.setObject(900, added);
    ASSERT_TRUE(SaveFilesReader::readQuestFile(fresh));
    const WorldObject* readTimed = fresh.worldDefs.objectForKey(30);
    EXPECT_EQ(readTimed->countdown.get(), 120);
    EXPECT_EQ(readTimed->counter.get(), 3);
    EXPECT_EQ(added->countdown.get(), 0);
    EXPECT_EQ(added->progressCheck.get(), getWorldCk(added));
}

TEST_F(SaveFilesTest, WorldElementsLeaveOutZeroCounterAndCountdown) {
    player_.worldDefs.objectForKey(1)->progressCheck.set(getWorldCk(player_.worldDefs.objectForKey(1)));
    const pugi::xml_document document = QuestFile::build(player_);
    const pugi::xml_node world = document.child("at").child("b");
    EXPECT_EQ(names(world), (std::vector<std::string>{"i", "cd"}));
    // The quest document ends in a3, whereas the hero documents end in a2.
    EXPECT_STREQ(document.child("at").last_child().name(), "a3");
}

}  // namespace
