// Loading a character's six save files: what comes back, and every refusal tag with the
// files left as they were.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/GuardedAccess.h"
#include "core/SaveFileNames.h"
#include "core/SaveNodes.h"
#include "core/SaveTestSupport.h"
#include "screens/start/CharacterLoader.h"
#include "screens/start/StartFixture.h"

namespace {

using game::CharacterLoader;
using game::LoadRefusal;
using testsupport::HeroSpec;
using testsupport::ItemSpec;

// Builds a character in memory, writes it with saveCharacterFiles() and checks what
// CharacterLoader makes of the files. Tests for damage change either the character before saving
// or a file after saving, and then expect a LoadRefusal with an exact text. Tests for success
// clear the lists between saving and loading, so that whatever is found afterwards came from disk.
// The order is therefore always build, save, damage or clear, and load.
class CharacterLoaderTest : public starttest::StartFixture {
protected:
    // Empties every list after the base setup, so the counts in a test come only from what it
    // adds. The character is put in place first because the helpers below build items and heroes
    // against it.
    void SetUp() override {
        StartFixture::SetUp();
        player().character = testsupport::makeSavedCharacter(10, 200);
        player().heroes.clear();
        player().squad.clear();
        player().bag.clear();
        player().cardSlots.clear();
        player().summons.clear();
        freshProgress();
    }

    game::CharObject& character() { return *player().character; }
    // Callers choose the serial and must keep it distinct from those already in use.
    game::ItemObject* addBagItem(const ItemSpec& spec) {
        game::ItemObject* item = testsupport::makeItem(character(), spec);
        player().bag.pushBack(item);
        return item;
    }
    // Puts the same hero object in both lists when slot is 1 or more. A spec that names no slot
    // yields a hero outside the squad.
    game::HeroObject* addHero(const HeroSpec& spec, const std::vector<game::ItemObject*>& worn = {}) {
        game::HeroObject* hero = testsupport::makeHero(character(), spec, worn);
        player().heroes.pushBack(hero);
        if (spec.slot >= 1) player().squad.pushBack(hero);
        return hero;
    }
    /// Two squad heroes (one wearing a sword and a ring), one more outside the squad, three
    /// bag items and two card-slot items.
    void addOrdinaryCharacter() {
        // Serials are unique across bag, worn and card-slot items and heroes. Tests that add to
        // this character use other ranges, so a repeated serial is not what they exercise.
        addBagItem({.definition = 1, .serial = 11, .cell = 0});
        addBagItem({.definition = 3, .serial = 12, .cell = 5});
        addBagItem({.definition = 601, .serial = 13, .level = 50, .cell = 20});
        game::ItemObject* sword = testsupport::makeItem(character(), {.definition = 1, .serial = 21, .state = 1, .cell = 0});
        game::ItemObject* ring = testsupport::makeItem(character(), {.definition = 3, .serial = 22, .state = 1, .cell = 3});
        // Slot 4 is added before slot 2, so list order differs from slot order and a test can tell
        // the two apart.
        addHero({.type = 1, .serial = 101, .slot = 4, .level = 12, .points = {3, 2, 1, 0}}, {sword, ring});
        addHero({.type = 2, .serial = 102, .slot = 2});
        addHero({.type = 3, .serial = 103});
        for (int n = 0; n < 2; ++n) {
            player().cardSlots.pushBack(
                testsupport::makeItem(character(), {.definition = 3, .serial = 300 + n, .state = 11, .cell = n}));
        }
    }
    /// A new game for the next case of a table.
    void restart() {
        // Needed between table cases because a case may alter definitions, spoil a file or remove
        // one.
        TearDown();
        SetUp();
    }
    std::optional<LoadRefusal> load() { return CharacterLoader(player(), services()).load(); }
    // Adds nothing between the two parts, so a tag that is followed by a space has to bring it
    // along, as "[DATAIT013] " does and "[CE]" does not.
    std::string withDataError(const std::string& tag) { return tag + text(322); }
};

TEST_F(CharacterLoaderTest, ReadsBackWhatTheSaversWrote) {
    addOrdinaryCharacter();
    saveCharacterFiles();
    // Without clearing, the checks below could be met by the objects that were just saved.
    player().heroes.clear();
    player().squad.clear();
    player().bag.clear();
    player().cardSlots.clear();

    const std::optional<LoadRefusal> refused = load();
    ASSERT_FALSE(refused) << refused->text;
    EXPECT_EQ(player().bag.size(), 3u);
    EXPECT_EQ(player().cardSlots.size(), 2u);
    ASSERT_EQ(player().heroes.size(), 3u);
    ASSERT_EQ(player().squad.size(), 2u);
    // The first hero saved is the first one loaded: type 1 in slot 4, with both worn items, its
    // first potential points value of 3 and level 12.
    const game::HeroObject* first = player().heroes[0];
    EXPECT_EQ(first->a.get(), 1);
    EXPECT_EQ(first->i.get(), 4);
    EXPECT_EQ(first->it.size(), 2u);
    EXPECT_EQ(first->potentialPoints[0].get(), 3);
    EXPECT_EQ(testsupport::readHero(*player().heroes[0], character(), 31), 12);
}

TEST_F(CharacterLoaderTest, EachRefusalNamesItsCheckAndLeavesEveryFileAsItWas) {
    struct Case {
        const char* what;
        // Runs between addOrdinaryCharacter() and the save, so its change is written into
        // otherwise regular files.
        std::function<void()> before;  ///< changes the character before saving
        // Runs after the save and before the snapshot, so it works on files that are already
        // complete.
        std::function<void()> after;    ///< changes the saved files
        std::string tag;                                   ///< before text 322; "*" for text 322 alone
        // No case overrides this, so each refusal is expected to carry 1.
        int value = 1;
    };
    const auto noChange = [] {};
    const std::string itemFile = game::SaveFileNames::itemFile(1);
    const std::string squadFile = game::SaveFileNames::heroFile(1, 0);
    const std::string secondFile = game::SaveFileNames::heroFile(1, 1);
    const std::string thirdFile = game::SaveFileNames::heroFile(1, 2);
    const std::string archiFile = game::SaveFileNames::archiFile(1);
    const std::string questFile = game::SaveFileNames::questFile(1);
    // Returns the edit instead of doing it, because the files do not exist yet while the table is
    // being built. The file name is captured by value, since the parameter is gone by the time the
    // edit runs.
    const auto edit = [this](std::string file, const char* element, const char* attribute) {
        return [=, this] { editSummary(file, element, attribute, 1); };
    };
    // Sets an attribute of the file's first item: a bag item, or the first worn one.
    const auto setOnFirstItem = [this](std::string file, bool worn, const char* attribute, const char* value) {
        // Opens the file with the player's key, changes one attribute and writes it back with the
        // same key. The loader can then open the envelope and has to judge the value itself.
        return [=, this] {
            game::EnvelopeRead read = game::SaveEnvelope::readFile(writable(file), player().saveKey);
            ASSERT_TRUE(read);
            pugi::xml_node item;
            // Keeps the first match only. For a worn item it passes over heroes with nothing under
            // "it", since pugixml gives an empty node for a missing child and item then stays
            // unset.
            for (pugi::xml_node element : read.document->child("at").children("a"))
                if (!item) item = worn ? element.child("it").child("a") : element;
            ASSERT_TRUE(item);
            pugi::xml_attribute written = item.attribute(attribute);
            // The saved item may lack the attribute, and set_value() on an empty handle would
            // change nothing.
            if (!written) written = item.append_attribute(attribute);
            written.set_value(value);
            ASSERT_TRUE(game::SaveEnvelope::write(*read.document, file, player().saveKey));
        };
    };
    const std::string achievementsTag = "[" + text(282) + "] ";
    const std::vector<Case> cases = {
        {"bag item without its source mark",
         [this] { addBagItem({.definition = 601, .serial = 77, .cell = 40, .mark = 0}); }, noChange, "*"},
        {"worn ring in a slot of another type",
         [this] {
             // The ordinary character wears the same definition in cell 3 and loads. Here it sits
             // in cell 4.
             game::ItemObject* ring = testsupport::makeItem(character(), {.definition = 3, .serial = 78, .state = 1, .cell = 4});
             addHero({.type = 5, .serial = 105}, {ring});
         },
         noChange, "*"},
        {"36 card-slot items",
         [this] {
             // With the two items of the ordinary character these 34 make 36, one more than
             // ThirtyFiveCardSlotItemsStillLoad accepts.
             for (int n = 0; n < 34; ++n) {
                 player().cardSlots.pushBack(
                     testsupport::makeItem(character(), {.definition = 3, .serial = 400 + n, .state = 11, .cell = n}));
             }
         },
         noChange, "[DATAITININ013] "},
        {"36 heroes with building 2 at level 0",
         [this] {
             // With the three ordinary heroes these 33 make 36, one over the cap at level 0. The
             // remainder keeps types within 1 to 30, so n = 30 starts again at type 1.
             for (int n = 0; n < 33; ++n) addHero({.type = 1 + n % 30, .serial = 500 + n});
         },
         noChange, "[HERO013]"},
        {"a sixth squad hero in the third hero file",
         [this] {
             // Slots 1, 3 and 5 join the ordinary 4 and 2, which fills the squad with five before
             // the sixth is added to the file.
             for (const int slot : {1, 3, 5}) addHero({.type = 10 + slot, .serial = 600 + slot, .slot = slot});
         },
         [this, thirdFile] {
             game::EnvelopeRead read = game::SaveEnvelope::readFile(writable(thirdFile), player().saveKey);
             ASSERT_TRUE(read);
             pugi::xml_node root = read.document->child("at");
             // Built only for its node: this hero joins neither player list and exists for the
             // loader solely in the third file.
             game::HeroObject* extra = testsupport::makeHero(character(), {.type = 9, .serial = 909, .slot = 6});
             game::getHeroNode(root, *extra, character());
             // Makes the a2 summary the last child again, behind the hero just added.
             root.append_move(root.child("a2"));
             ASSERT_TRUE(game::SaveEnvelope::write(*read.document, thirdFile, player().saveKey));
         },
         "[HEROIN014_26]"},
        // Values whose scaled form no 32-bit cell holds: damage, never a value the game wrote.
        {"bag item option value of 1259016253", noChange, setOnFirstItem(itemFile, false, "i7", "1259016253"), "*"},
        {"bag item option value of -1259016253", noChange, setOnFirstItem(itemFile, false, "i1", "-1259016253"), "*"},
        {"bag item option code of 715827883", noChange, setOnFirstItem(itemFile, false, "h3", "715827883"), "*"},
        {"worn item level of 2147483647", noChange, setOnFirstItem(squadFile, true, "z", "2147483647"), "*"},
        {"item file vl2", noChange, edit(itemFile, "a2", "vl2"), "[DATAIT013] "},
        {"item file vl", noChange, edit(itemFile, "a2", "vl"), "[DATAIT014] "},
        {"item file vl5", noChange, edit(itemFile, "a2", "vl5"), "*"},
        {"squad file vl2", noChange, edit(squadFile, "a2", "vl2"), "[DATAITIN013] "},
        {"squad file vl", noChange, edit(squadFile, "a2", "vl"), "[DATAITIN014] "},
        {"squad file vl5", noChange, edit(squadFile, "a2", "vl5"), "[CE]"},
        {"second hero file vl2", noChange, edit(secondFile, "a2", "vl2"), "[DATAITIN013_2] "},
        {"second hero file vl", noChange, edit(secondFile, "a2", "vl"), "[DATAITIN014_2] "},
        {"second hero file vl5", noChange, edit(secondFile, "a2", "vl5"), "[CE]"},
        {"third hero file vl2", noChange, edit(thirdFile, "a2", "vl2"), "[DATAITIN013_3] "},
        {"third hero file vl", noChange, edit(thirdFile, "a2", "vl"), "[DATAITIN014_3] "},
        {"third hero file vl5", noChange, edit(thirdFile, "a2", "vl5"), "[CE3]"},
        {"third hero file missing", noChange, [this, thirdFile] { std::filesystem::remove(writable(thirdFile)); },
         "[DATAITIN013_3] "},
        {"achievement file vl2", noChange, edit(archiFile, "a3", "vl2"), achievementsTag},
        {"achievement file vl", noChange, edit(archiFile, "a3", "vl"), achievementsTag},
        {"achievement file vl5", noChange, edit(archiFile, "a3", "vl5"), achievementsTag},
        {"achievement claimed without cah", [this] {
             // Any achievement will do, so the first definition is taken.
             game::ArchiObjectOpen* archi = player().archiDefs.begin()->second;
             archi->done.set(true);
             archi->claimed.set(true);
             // Recomputed after both flags are set, so that the word matches them and the refusal
             // comes from the claim without cah.
             archi->staticCheck.set(game::getStaticCk(2, nullptr, archi, nullptr, nullptr, nullptr, nullptr));
         },
         noChange, achievementsTag},
        {"quest file vl2", noChange, edit(questFile, "a3", "vl2"), "*"},
        {"quest file vl", noChange, edit(questFile, "a3", "vl"), "*"},
        {"quest file vl5", noChange, edit(questFile, "a3", "vl5"), "*"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        addOrdinaryCharacter();
        c.before();
        saveCharacterFiles();
        c.after();
        // Taken after the damage, so the comparison at the end shows that a refused load neither
        // repairs nor removes the damaged file.
        const auto files = snapshot();

        const std::optional<LoadRefusal> refused = load();
        // The refusal is dereferenced below, so an unexpected success must end the test here.
        ASSERT_TRUE(refused);
        EXPECT_FALSE(refused->silent);
        // "*" expects text 322 alone; any other tag is put in front of it.
        EXPECT_EQ(refused->text, c.tag == "*" ? text(322) : withDataError(c.tag));
        EXPECT_EQ(refused->value, c.value);
        EXPECT_EQ(snapshot(), files);
    }
}

TEST_F(CharacterLoaderTest, TheHeroCapFollowsTheLevelOfBuilding2) {
    struct Case {
        int building2;
        int heroes;
        bool loads;
    };
    // The cases fit a cap of 35 plus 2 for each level, held at 80. Level 0 gives 35, level 22
    // gives 35 + 44 = 79, level 23 would give 81 but stops at 80, and level 40 still refuses 81.
    // Each limit is tried from both sides where the table can show it.
    constexpr Case kCases[] = {{0, 35, true}, {0, 36, false}, {22, 79, true}, {22, 80, false}, {23, 80, true}, {40, 81, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "building 2 at " << c.building2 << ", " << c.heroes << " heroes");
        restart();
        testsupport::writeStat(character(), 52, c.building2);
        // Both words are computed again after the stat is written. Otherwise they would belong to
        // the old record, and a refusal might have nothing to do with the number of heroes.
        character().ck.set(static_cast<std::uint32_t>(game::getData2Ck(&character())));
        character().ck4.set(static_cast<std::uint32_t>(game::getData4Ck(&character())));
        // The first five heroes take slots 1 to 5 and the others get 0, so the squad stays at five
        // however many heroes there are.
        for (int n = 0; n < c.heroes; ++n) addHero({.type = 1 + n % 30, .serial = 700 + n, .slot = n < 5 ? n + 1 : 0});
        saveCharacterFiles();
        const std::optional<LoadRefusal> refused = load();
        // The text is read only when there is a refusal, because an empty optional must not be
        // dereferenced.
        EXPECT_EQ(!refused, c.loads) << (refused ? refused->text : "");
        if (refused) {
            // Pins the reason as well, so a refusal by some other check does not pass for the cap.
            EXPECT_EQ(refused->text, withDataError("[HERO013]"));
        }
    }
}

TEST_F(CharacterLoaderTest, ThirtyFiveCardSlotItemsStillLoad) {
    // The highest accepted count; the refusal table covers 36.
    for (int n = 0; n < 35; ++n) {
        player().cardSlots.pushBack(testsupport::makeItem(character(), {.definition = 3, .serial = 400 + n, .state = 11, .cell = n}));
    }
    saveCharacterFiles();
    player().cardSlots.clear();
    const std::optional<LoadRefusal> refused = load();
    ASSERT_FALSE(refused) << refused->text;
    EXPECT_EQ(player().cardSlots.size(), 35u);
}

TEST_F(CharacterLoaderTest, DropsCardSlotItemsFromTheBagFileAndBringsHighCompanionSlotsDown) {
    // State 11 marks a card-slot item, yet it is put in the bag list so that it ends up in the bag
    // file.
    addBagItem({.definition = 3, .serial = 31, .state = 11, .cell = 2});
    addBagItem({.definition = 3, .serial = 32, .cell = 7});
    // Worn in cell 50, above the cell it is expected to have after loading.
    game::ItemObject* companion = testsupport::makeItem(character(), {.definition = 520, .serial = 41, .state = 1, .cell = 50});
    addHero({.type = 4, .serial = 104, .slot = 1}, {companion});
    saveCharacterFiles();
    player().bag.clear();
    player().heroes.clear();
    player().squad.clear();

    const std::optional<LoadRefusal> refused = load();
    ASSERT_FALSE(refused) << refused->text;
    ASSERT_EQ(player().bag.size(), 1u);
    // Serial 32 is the ordinary item, so the one dropped was the card-slot item. It is not moved
    // either: cardSlots stays empty.
    EXPECT_EQ(player().bag[0]->b.get(), 32);
    EXPECT_TRUE(player().cardSlots.empty());
    ASSERT_EQ(player().heroes.size(), 1u);
    ASSERT_EQ(player().heroes[0]->it.size(), 1u);
    // The companion saved in cell 50 comes back in cell 45 and is neither dropped nor refused.
    EXPECT_EQ(player().heroes[0]->it[0]->f.get(), 45);
}

}  // namespace
