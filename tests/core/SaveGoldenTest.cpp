/*
 * Builds a full character from fixed formulas, saves it once and compares every file in the
 * writable folder with a pinned name, size and two digests. The set-up makes the static records
 * itself and derives items and heroes from their loop index, so each run produces the same input.
 * The test then lists the folder in sorted order, matches it with the table by position, opens
 * each envelope with the player's key and hashes both the decrypted text and the raw bytes. A
 * change to any formula in the set-up can therefore move the digests just as a change in the save
 * code can.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/CharacterSaves.h"
#include "core/SaveTestSupport.h"
#include "core/StaticRecordFactory.h"
#include "engine/Md5.h"
#include "support/TempFolder.h"

using namespace game;
using testsupport::HeroSpec;
using testsupport::ItemSpec;

// The bytes a save-all writes for a full character, pinned from the files the game
// wrote before the envelope was reworked for speed: a faster print, cipher or encoder
// must not move a single byte. The digests hold for the build's default keys and
// constants; the records are made here, so the static data files do not matter.
namespace {

struct GoldenFile {
    const char* name;
    std::size_t bytes;
    const char* fileMd5;   ///< of the file as written
    const char* plainMd5;  ///< of the decrypted text, to tell a print change from an envelope change
};

// Rows must stay in the byte order that std::sort gives, because the test pairs them with the
// folder listing by index. "item_1" comes before "itemin" since the underscore sorts below
// lower-case letters. The leading backslash is part of the file name itself.
constexpr GoldenFile kGolden[] = {
    {"\\amm_fdwa097272zpypzq_1_222.jcc", 4000, "f6e37705714d1e8ce63908c10cb5b8bc", "b20ec976ad0e66ad427c9bf80d115e23"},
    {"\\dbb_lbbf553259archi4_1.xml", 1480, "2b3f0dff83edb750964016e66ed96528", "8680e21521ea1f4f38ac52725295f703"},
    {"\\dbb_lbbf553259data.xml", 1224, "f650b707ba453a9109146eb3177bb2f5", "7491ca3fb43924d52192e03ca2387edc"},
    {"\\dbb_lbbf553259item_1.xml", 23696, "47a3cbc51c6f0e977ee5a166bb63be1c", "32829119e49316954f241f8c6f8bf865"},
    {"\\dbb_lbbf553259itemin_1_22222_2.xml", 23644, "2850fd93ee5d783a63fd94b29d05607c", "bcfe33b08a8b3286fbf9abe4f86d031a"},
    {"\\dbb_lbbf553259itemin_1_22222_3.xml", 35404, "d23f7d8803a6b9f53d708e20ed5b7667", "56dc4efe2c3969b646dda6ab66362672"},
    {"\\dbb_lbbf553259quest_1.xml", 1388, "5c698c998291a06642e3dfac5b05d22f", "a0ebe295f211fbd30a6c42fc34f1a957"},
};

class SaveGoldenTest : public testsupport::SaveFolders {
protected:
    void SetUp() override {
        SaveFolders::SetUp();
        // The character comes first because items and heroes are made with a reference to it.
        player_.character = testsupport::makeSavedCharacter(60, 500);
        addStaticRecords();
        for (int n = 0; n < 99; ++n) player_.bag.pushBack(testsupport::makeItem(character(), bagItem(n)));
        // Heroes 0 to 4 form the squad. Of the 75 others, 30 go into the second hero file and 45
        // are left for the third, so all three files have content.
        for (int n = 0; n < 80; ++n) addHero(n);
    }

    CharObject& character() { return *player_.character; }

    static ItemSpec bagItem(int n) {
        // The remainder in quality is taken after the multiplication: for n = 40 it is 20 + 520 %
        // 400 = 140.
        ItemSpec spec{.definition = n % 2 == 0 ? 2 : 601, .serial = 1000 + n, .level = 1 + n % 7, .tier = n % 21,
                      .element = n % 6, .cell = n, .quality = 20 + n * 13 % 400};
        // Gives 0 to 7 lines, none when n is a multiple of 8. The values start at -50, -13 and 24,
        // so negative numbers are pinned as well.
        for (int line = 0; line < n % 8; ++line) spec.lines.emplace_back(150 + (n + line) % 40, line * 37 - 50);
        return spec;
    }

    void addHero(int n) {
        const int slot = n < 5 ? n + 1 : 0;
        // The bond id is the type after the hero's own and wraps with it: n = 34 has type 35 and a
        // bond with 1.
        const HeroSpec spec{.type = 1 + n % 35, .serial = 5000 + n, .slot = slot, .level = 1 + n % 90, .grade = 1 + n % 5,
                            .rebirth = n % 4, .experience = n * 1234, .star = n % 6,
                            .potential = {n % 9, 2, 3, n % 5}, .points = {n, 1, 0, 4}, .bonus = {n % 3, 7},
                            .meridians = {5, 5, 5, 5, n % 10, 5, 5, 5},
                            .skills = {{10006, 3}, {10007 + n % 4, 1 + n % 9}},
                            .bonds = {{1 + (n + 1) % 35, 158, 40 + n % 7}}};
        // Each hero uses two serials, 9000 + 2n and the next one, so worn items share none with
        // each other or with the bag, which uses 1000 to 1098.
        std::vector<ItemObject*> worn;
        worn.push_back(testsupport::makeItem(character(), {.definition = 1, .serial = 9000 + 2 * n, .tier = 10, .state = 1,
                                                           .cell = 0, .lines = {{156, 4}, {157, 9}}}));
        worn.push_back(testsupport::makeItem(character(), {.definition = 3, .serial = 9001 + 2 * n, .tier = 3, .state = 1,
                                                           .cell = 2, .lines = {{158, 30}}}));
        HeroObject* hero = testsupport::makeHero(character(), spec, worn);
        player_.heroes.pushBack(hero);
        if (slot >= 1) player_.squad.pushBack(hero);
    }

    /// Skills, quests, achievements and map stages as the factory makes them, with some progress.
    void addStaticRecords() {
        pugi::xml_document data;
        const StaticRecordFactory factory(1);
        for (int id = 1; id <= 12; ++id) {
            // One element feeds the quest, the achievement and the world of the same id, so it
            // carries the attributes for all three.
            pugi::xml_node element = data.append_child("a");
            element.append_attribute("i").set_value(id);
            element.append_attribute("n").set_value("Nhiệm vụ");
            element.append_attribute("l").set_value(id * 3);
            element.append_attribute("m").set_value(id % 4);
            element.append_attribute("g").set_value(100 * id);
            for (int k = 1; k <= 5; ++k) element.append_attribute(("i" + std::to_string(k)).c_str()).set_value(id * k);
            element.append_attribute("z").set_value(id % 5);
            element.append_attribute("x").set_value(40 * id);
            element.append_attribute("y").set_value(30 * id);
            QuestObjectOpen* quest = factory.quest(element);
            quest->accepted.set(id % 2 == 0);
            quest->completed.set(id % 3 == 0);
            // Quest 12 is also accepted and completed, as 12 divides by 2 and by 3. Being claimed,
            // it is left out of the quest file.
            quest->claimed.set(id == 12);
            // Computed after the three flags, because the check word depends on them; setting a
            // flag later would leave it stale.
            quest->staticCheck.set(getStaticCk(kStaticQuest, nullptr, nullptr, quest, nullptr, nullptr, nullptr));
            player_.questDefs.setObject(id, quest);
            ArchiObjectOpen* archi = factory.archi(element);
            archi->done.set(id % 2 == 1);
            archi->staticCheck.set(getStaticCk(kStaticArchi, nullptr, archi, nullptr, nullptr, nullptr, nullptr));
            player_.archiDefs.setObject(id, archi);
            player_.worldDefs.setObject(id, factory.world(element));
        }
        // Learned skills travel only with a known definition.
        for (int id = 10006; id <= 10010; ++id) {
            pugi::xml_node element = data.append_child("a");
            element.append_attribute("i").set_value(id);
            element.append_attribute("h").set_value(id == 10010 ? 3 : 500);
            player_.skillDefs.setObject(id, factory.skill(element));
        }
        // Must follow the loop above, which is what puts worlds 1 to 12 into worldDefs.
        testsupport::advanceWorlds(player_);
        testsupport::addSummonResults(player_, 3);
    }

    /// Every file of the writable folder, by name.
    std::vector<std::string> writtenNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(files()->getWritablePath())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    PlayerClass player_;
};

TEST_F(SaveGoldenTest, SaveAllOfAFullCharacterWritesTheSameBytesAsBefore) {
    ASSERT_TRUE(CharacterSaves::saveAll(player_));
    const std::vector<std::string> names = writtenNames();
    // Stops the test on a different count, since the loop indexes the table with positions from
    // the listing.
    ASSERT_EQ(names.size(), std::size(kGolden));
    for (std::size_t n = 0; n < names.size(); ++n) {
        const GoldenFile& golden = kGolden[n];
        SCOPED_TRACE(names[n]);
        const std::string bytes = testsupport::readFile(writable(names[n]));
        const std::optional<std::string> plain = SaveEnvelope::open(bytes, player_.saveKey);
        ASSERT_TRUE(plain.has_value());
        EXPECT_EQ(names[n], golden.name);
        EXPECT_EQ(bytes.size(), golden.bytes);
        // If only the file digest differs, the text is unchanged and the envelope moved; if this
        // one differs too, the printed text itself changed.
        EXPECT_EQ(engine::md5Hex(*plain), golden.plainMd5);
        EXPECT_EQ(engine::md5Hex(bytes), golden.fileMd5);
    }
}

}  // namespace
