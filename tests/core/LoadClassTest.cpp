/*
 * Checks how the static data files become dictionaries of definitions and a list of texts in a
 * PlayerClass, and when a load passes its integrity check. The fixture copies the built files into
 * a private folder, where writeFile replaces a file and editRecord changes one attribute. From
 * there load runs LoadClass against the total built into the program. Tests with made-up records
 * use StaticDataReader instead, which returns the sum without judging it, because such records
 * could not match that total. Some tests run the default LoadClass on the shipped data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/ArchiObjectOpen.h"
#include "core/FileKeys.h"
#include "core/HeroObjectOpen.h"
#include "core/ItemObjectOpen.h"
#include "core/LoadClass.h"
#include "core/MonterObjectOpen.h"
#include "core/NpcObjectOpen.h"
#include "core/QuestObjectOpen.h"
#include "core/SaveEnvelope.h"
#include "core/SaveTestSupport.h"
#include "core/SkillObjectOpen.h"
#include "core/StaticDataFiles.h"
#include "core/StaticDataReader.h"
#include "core/StaticDataTotal.h"
#include "core/StaticRecordFactory.h"
#include "core/WorldObject.h"
#include "engine/AutoreleasePool.h"
#include "engine/Log.h"
#include "engine/RefPtr.h"
#include "support/LogLines.h"

using namespace game;

namespace {

namespace fs = std::filesystem;

/// A private copy of the built static data that a test may edit.
class LoadClassTest : public testsupport::SaveFolders {
protected:
    // The base class runs first, before root() is used. The copies are made without an overwrite
    // option, so copy_file throws if a file of that name is already there.
    void SetUp() override {
        SaveFolders::SetUp();
        folder_ = root() / "datastatic";
        fs::create_directories(folder_);
        for (const StaticDataFile& file : kStaticDataFiles) {
            fs::copy_file(fs::path(GAME_BINARY_DIR) / "assets" / "datastatic" / file.fileName, folder_ / file.fileName);
        }
    }

    // Ends in a slash because file names are appended to it as plain strings.
    std::string folder() const { return folder_.string() + "/"; }
    // The name has to be listed in kStaticDataFiles, since the search result is dereferenced
    // directly.
    const StaticDataFile& file(const std::string& name) const {
        return *std::find_if(kStaticDataFiles.begin(), kStaticDataFiles.end(), [&](const auto& f) { return name == f.fileName; });
    }
    /// Replaces one file of the copy with the given records.
    void writeFile(const std::string& name, const std::string& records) const {
        const EnvelopeRead parsed = SaveEnvelope::parse("<at>" + records + "</at>");
        ASSERT_TRUE(parsed);
        ASSERT_TRUE(SaveEnvelope::writeFile(*parsed.document, folder() + name, *keyForName(file(name).keyName)));
    }
    /// Sets one attribute of the record with id `id` in a file of the copy.
    void editRecord(const std::string& name, int id, const char* attribute, const char* value) const {
        const std::string key = *keyForName(file(name).keyName);
        EnvelopeRead read = SaveEnvelope::readFile(folder() + name, key);
        ASSERT_TRUE(read);
        pugi::xml_node record = read.document->child("at").find_child_by_attribute("a", "i", std::to_string(id).c_str());
        ASSERT_TRUE(record);
        // Records leave out attributes that have their default. In pugixml set_value on a missing
        // attribute has no effect, so the attribute is added first.
        if (!record.attribute(attribute)) record.append_attribute(attribute);
        record.attribute(attribute).set_value(value);
        ASSERT_TRUE(SaveEnvelope::writeFile(*read.document, folder() + name, key));
    }
    // Reads the files again on each call, so it reflects whatever writeFile last put there.
    std::uint32_t sumOf(PlayerClass& player) const { return StaticDataReader(folder()).read(player).sum; }
    // The result tells whether the data matched the total; the records are filled in even when it
    // is false.
    bool load(PlayerClass& player) const { return LoadClass(builtStaticTotal(), folder()).setPlayer(nullptr, &player); }

private:
    fs::path folder_;
};

/// Every field of every definition record and every text, as one line per record, folded
/// into a 64-bit FNV-1a digest: a change in any loaded value changes it.
class RecordDigest {
public:
    // The comma fold adds the values from left to right, so the order of the arguments is part of
    // the digest. The newline marks where a record ends.
    template <typename... Values>
    void line(const Values&... values) {
        (add(values), ...);
        add('\n');
    }
    std::uint64_t value() const { return hash_; }

private:
    // The cast matters for UTF-8 text: bytes from 0x80 up could otherwise be negative and would
    // change the upper bits of the hash as well.
    void add(char c) { hash_ = (hash_ ^ static_cast<unsigned char>(c)) * 0x100000001B3ull; }
    // The bar after each value keeps neighbours apart: "1" and "23" give 1|23| while "12" and "3"
    // give 12|3|, which would be the same digits without it.
    void add(std::string_view text) {
        for (const char c : text) add(c);
        add('|');
    }
    // Needed for the literals "t" and "f": without this overload they would convert equally well
    // to string_view and to string, and the call would be ambiguous.
    void add(const char* text) { add(std::string_view(text)); }
    void add(int number) { add(std::to_string(number)); }
    void add(const std::string& text) { add(std::string_view(text)); }
    template <std::size_t N>
    void add(const TextBuffer<N>& text) { add(text.view()); }
    void add(const IntCell& cell) { add(std::to_string(cell.get())); }
    void add(const FlagCell& cell) { add(cell.get() ? "t" : "f"); }
    // Hashes the bit pattern, because decimal text would round and could hide a small change.
    void add(const FloatCell& cell) { add(std::to_string(std::bit_cast<std::uint32_t>(cell.get()))); }
    template <typename Cell, std::size_t N>
    void add(const std::array<Cell, N>& cells) {
        for (const Cell& cell : cells) add(cell);
    }

    std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

// The digest depends on the order of the dictionaries, of the fields and of iteration. Adding,
// dropping or moving a field here changes the result, and the expected digests have to be taken
// anew.
std::uint64_t digestOf(const PlayerClass& player) {
    RecordDigest d;
    for (const std::string& text : player.texts) d.line(text);
    for (const auto& [id, r] : player.heroDefs) d.line(id, r->i, r->b, r->g, r->name, r->o, r->s, r->getFrameName(), r->getX(), r->getY());
    for (const auto& [id, r] : player.itemDefs) {
        d.line(id, r->i, r->a, r->t, r->g, r->k, r->m, r->name, r->description, r->c, r->h, r->z, r->l, r->s, r->v, r->p, r->r,
               r->q, r->o, r->staticCheck);
    }
    for (const auto& [id, r] : player.skillDefs) {
        d.line(id, r->i, r->h, r->l, r->m, r->t, r->name, r->description, r->u, r->v, r->n, r->n5, r->o, r->j, r->r, r->b, r->e,
               r->s, r->w, r->staticCheck, r->remainingCooldown, r->bonusCell);
    }
    for (const auto& [id, r] : player.monterDefs) d.line(id, r->i, r->a, r->s, r->name, r->k, r->getFrameName(), r->getX(), r->getY());
    for (const auto& [id, r] : player.npcDefs) {
        d.line(id, r->i, r->a, r->name, r->dialog, r->s, r->m, r->b, r->staticCheck, r->getFrameName(), r->getX(), r->getY());
    }
    for (const auto& [id, r] : player.questDefs) {
        d.line(id, r->i, r->name, r->l, r->m, r->claimed, r->completed, r->accepted, r->g, r->staticCheck);
    }
    for (const auto& [id, r] : player.archiDefs) {
        d.line(id, r->i, r->name, r->rewards, r->valueCheck, r->done, r->claimed, r->staticCheck);
    }
    for (const auto& [id, r] : player.worldDefs) {
        d.line(id, r->i, r->name, r->t, r->l, r->m, r->c1, r->c2, r->x, r->y, r->z, r->r, r->countdown, r->counter,
               r->progressCheck, r->staticCheck);
    }
    return d.value();
}

// --- the shipped data

TEST_F(LoadClassTest, BuiltDataMatchesTheTotalBuiltIntoTheProgram) {
    PlayerClass player;
    // Uses the default files and total, not the private copy.
    EXPECT_TRUE(LoadClass().setPlayer(nullptr, &player));
    EXPECT_EQ(player.heroDefs.size(), 51u) << "35 classes and the map enemies built as heroes";
    std::set<int> elements;
    for (const auto& [id, hero] : player.heroDefs) elements.insert(hero->b.get());
    // Compares whole sets, so a missing element fails and so does a value outside 1 to 5.
    EXPECT_EQ(elements, (std::set<int>{1, 2, 3, 4, 5}));
    // Every enemy the line-ups and the divine beast build has a hero and a look.
    for (const int type : {104, 105, 106, 109, 111, 112, 124, 125, 126, 127, 128, 129, 130, 131, 133, 162}) {
        EXPECT_NE(player.heroDefs.objectForKey(type), nullptr) << type;
        EXPECT_NE(player.monterDefs.objectForKey(type), nullptr) << type;
    }
    // Maps whose line-up the table builds carry no boss; a boss map names a monster.
    for (const auto& [id, world] : player.worldDefs)
        if (world->m.get() >= 1 && world->t.get() > 2) { EXPECT_NE(player.monterDefs.objectForKey(world->m.get()), nullptr) << id; }
    for (const int map : {30, 31, 32, 35, 37, 44, 45}) EXPECT_EQ(player.worldDefs.objectForKey(map)->m.get(), 0) << map;
    for (const int map : {40, 42, 46}) EXPECT_EQ(player.worldDefs.objectForKey(map)->t.get(), 7) << map;
    EXPECT_EQ(player.worldDefs.objectForKey(54)->t.get(), 8);
    for (int id = 10; id <= 26; ++id) EXPECT_NE(player.archiDefs.objectForKey(id), nullptr) << id;
}

TEST_F(LoadClassTest, BuiltDataLoadsToTheSameRecordsInBothLanguages) {
    // Digests of every loaded value of the shipped data; a faster reader must build the
    // very same records, checks included, first load and reload alike.
    struct Case {
        int language;
        std::uint64_t digest;
    };
    // Expected digests by language. They change with any edit of the shipped data, including
    // texts, which do not count towards the total.
    constexpr Case kCases[] = {{1, 0x560f194e39563016ull}, {2, 0x43474c0925390757ull}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.language);
        PlayerClass player;
        player.l.set(c.language);
        // The first pass fills an empty player and the other two reload into the same one; a value
        // left over from an earlier pass would show in the digest.
        for (int pass = 0; pass < 3; ++pass) {
            SCOPED_TRACE(pass);
            ASSERT_TRUE(load(player));
            // Prints the digest found in hexadecimal, the form used in the table above.
            EXPECT_EQ(digestOf(player), c.digest) << std::hex << digestOf(player);
            // Lets go of autoreleased records, so the next pass does not start with those of this
            // one still waiting.
            engine::AutoreleasePool::instance().drain();
        }
    }
}

TEST_F(LoadClassTest, BuiltDataHoldsEveryTextTheGameShowsInBothLanguages) {
    constexpr int kTextIds[] = {0, 3, 10, 15, 16, 21, 23, 56, 57, 60, 65, 66, 69, 70, 83, 85, 87, 88, 89, 92, 96, 97, 98, 99, 106,
                                107, 109, 114, 115, 116, 119, 129, 134, 135, 136, 137, 138, 139, 141, 147, 160, 191, 192, 197, 200,
                                201, 202, 203, 204, 205, 206, 207, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 221, 222,
                                223, 224, 225, 226, 228, 229, 230, 232, 238, 249, 250, 251, 253, 254, 255, 257, 262, 263, 266, 277,
                                278, 279, 281, 282, 283, 284, 288, 289, 293, 297, 299, 301, 302, 303, 304, 305, 306, 307, 308, 313,
                                322, 323, 325, 326, 327, 330, 333, 339, 343, 348, 351, 352, 353, 354, 365, 366, 367, 368, 369, 1311,
                                1312, 1313, 1314, 1315, 1316, 1317, 1318};
    for (const int language : {1, 2}) {
        PlayerClass player;
        // The language has to be set before the load, because the reader picks the texts while
        // reading.
        player.l.set(language);
        ASSERT_TRUE(LoadClass().setPlayer(nullptr, &player));
        for (const int id : kTextIds) {
            // Ids are direct positions in texts. The highest one is 1318, so at least 1319 entries
            // are needed; the assertion stops the test before it could index past the end.
            ASSERT_LT(static_cast<std::size_t>(id), player.texts.size());
            EXPECT_FALSE(player.texts[static_cast<std::size_t>(id)].empty()) << "text " << id << " language " << language;
        }
    }
}

TEST_F(LoadClassTest, BuiltDataNamesEveryItemTypeAndTheFixedItemsAndMaps) {
    PlayerClass player;
    ASSERT_TRUE(LoadClass().setPlayer(nullptr, &player));
    // Gathers the types that occur in at least one item, since items are keyed by id and cannot be
    // looked up by type.
    std::set<int> types;
    for (const auto& [id, item] : player.itemDefs) types.insert(item->t.get());
    for (int type = 1; type <= 45; ++type) EXPECT_TRUE(types.count(type)) << "type " << type;
    for (const int type : {50, 60, 100, 101, 102, 103, 104, 110, 200, 250, 300, 301, 302, 303, 304, 305, 400, 451, 452,
                           460, 461}) {
        EXPECT_TRUE(types.count(type)) << "type " << type;
    }
    constexpr int kItems[] = {1, 45, 101, 102, 103, 104, 181, 182, 210, 215, 231, 232, 233, 235, 237, 238, 239, 240, 241,
                              242, 367, 402, 430, 551, 552, 553, 557, 558, 559, 560, 561, 601, 602, 609, 610, 611, 612,
                              613, 614, 615, 620, 632, 650, 651, 652, 653, 654, 655, 656, 657, 665, 661, 662, 663, 664, 666, 671, 672, 673, 674, 701,
                              702, 703, 704, 705, 706, 707, 710, 732, 750, 756, 787, 839, 851, 906, 907, 908, 925, 926,
                              927, 928, 930, 931, 959, 968, 999};
    for (const int id : kItems) EXPECT_NE(player.itemDefs.objectForKey(id), nullptr) << "item " << id;
    constexpr int kWorlds[] = {1, 20, 28, 30, 31, 32, 33, 35, 42, 44, 45, 48, 49, 55, 57, 61, 111, 112, 113, 114, 146};
    for (const int id : kWorlds) EXPECT_NE(player.worldDefs.objectForKey(id), nullptr) << "world " << id;
    EXPECT_EQ(player.worldDefs.objectForKey(20)->t.get(), 3);  // a training map
    for (const int id : {11, 15, 25, 27}) EXPECT_NE(player.npcDefs.objectForKey(id), nullptr) << "npc " << id;
    for (int id = 211; id <= 220; ++id) EXPECT_NE(player.itemDefs.objectForKey(id), nullptr) << "companion " << id;
    for (const int id : {1, 8, 9, 13, 17, 23}) EXPECT_FALSE(player.npcDefs.objectForKey(id)->name.empty()) << "npc " << id;
    EXPECT_NE(player.questDefs.objectForKey(2), nullptr);
}

// --- attribute defaults

TEST_F(LoadClassTest, AbsentAttributesTakeTheirDefaults) {
    writeFile("hero17042023.bin", R"(<a i="7" />)");
    // The three items show the fallback for a: absent in 12 and zero in 13, so both take their own
    // id, while 14 keeps its 99.
    writeFile("item17042023_1.bin", R"(<a i="12" /><a i="13" a="0" /><a i="14" a="99" c="2" h="3" />)");
    writeFile("skill17042023_1.bin", R"(<a i="20" />)");
    writeFile("monter17042023.bin", R"(<a i="30" />)");
    writeFile("npc17042023.bin", R"(<a i="40" />)");
    writeFile("quest17042023.bin", R"(<a i="50" />)");
    writeFile("archi17042023.bin", R"(<a i="60" i3="5" />)");
    writeFile("world17042023.bin", R"(<a i="70" /><a i="71" y="100" />)");
    PlayerClass player;
    // Reads without the integrity check, as these records are not the shipped ones.
    StaticDataReader(folder()).read(player);

    const HeroObjectOpen* hero = player.heroDefs.objectForKey(7);
    EXPECT_EQ(hero->b.get(), 1);
    EXPECT_TRUE(hero->g.get());
    EXPECT_FLOAT_EQ(hero->s.get(), -0.47f);

    const ItemObjectOpen* item = player.itemDefs.objectForKey(12);
    EXPECT_EQ(item->a.get(), 12);
    EXPECT_EQ(item->t.get(), 1);
    EXPECT_EQ(item->c.get(), 1);
    EXPECT_EQ(item->h.get(), 1);
    EXPECT_EQ(item->z.get(), 10);
    EXPECT_EQ(item->r.get(), 10000);
    EXPECT_FALSE(item->k.get());
    // The stored check has to equal one computed from the finished record, so it must be taken
    // after the defaults are filled in.
    EXPECT_EQ(item->staticCheck.get(), getStaticCk(kStaticItem, item, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(player.itemDefs.objectForKey(13)->a.get(), 13);
    EXPECT_EQ(player.itemDefs.objectForKey(14)->a.get(), 99);
    EXPECT_EQ(player.itemDefs.objectForKey(14)->h.get(), 3);

    const SkillObjectOpen* skill = player.skillDefs.objectForKey(20);
    // Another fallback to the record's own id, as with a of items, monsters and npcs.
    EXPECT_EQ(skill->m.get(), 20);
    EXPECT_EQ(skill->b.get(), 150);
    EXPECT_EQ(skill->e.get(), 300);
    EXPECT_FLOAT_EQ(skill->s.get(), 3.5f);
    EXPECT_FLOAT_EQ(skill->n5.get(), 0.0f);

    const MonterObjectOpen* monter = player.monterDefs.objectForKey(30);
    EXPECT_EQ(monter->a.get(), 30);
    EXPECT_EQ(monter->k.get(), 5000);
    EXPECT_FLOAT_EQ(monter->s.get(), -0.47f);

    const NpcObjectOpen* npc = player.npcDefs.objectForKey(40);
    EXPECT_EQ(npc->a.get(), 40);
    EXPECT_EQ(npc->b.get(), -1);
    EXPECT_EQ(npc->m[7].get(), 0);

    const QuestObjectOpen* quest = player.questDefs.objectForKey(50);
    EXPECT_FALSE(quest->accepted.get() || quest->completed.get() || quest->claimed.get());

    const ArchiObjectOpen* archi = player.archiDefs.objectForKey(60);
    // The attribute i3 fills rewards[2]: attributes count from 1 and the array from 0.
    EXPECT_EQ(archi->rewards[2].get(), 5);
    EXPECT_EQ(archi->valueCheck.get(), StaticRecordFactory::archiValueCheck(*archi));
    // Rules out that the comparison above passes merely because both sides are zero.
    EXPECT_NE(archi->valueCheck.get(), 0);

    const WorldObject* world = player.worldDefs.objectForKey(70);
    EXPECT_EQ(world->l.get(), 120);
    EXPECT_EQ(world->t.get(), 11);
    // The stored y is 480 minus the attribute: 480 when it is absent, and 480 - 100 = 380 for map
    // 71.
    EXPECT_EQ(world->y.get(), 480);
    EXPECT_EQ(player.worldDefs.objectForKey(71)->y.get(), 380);
}

TEST_F(LoadClassTest, TimedSkillDurationsAreCappedAtThirty) {
    struct Case {
        const char* record;
        int duration;
    };
    // The cap applies to types 20 and 30: 31 and 45 become 30, while type 10 keeps its 45. Without
    // e the duration defaults to 300, which type 20 cuts to 30 and type 50 keeps. So the cap has
    // to come after the default.
    const Case cases[] = {
        {R"(<a i="1" t="20" e="31" />)", 30}, {R"(<a i="2" t="30" e="45" />)", 30}, {R"(<a i="3" t="20" e="30" />)", 30},
        {R"(<a i="4" t="10" e="45" />)", 45}, {R"(<a i="5" t="20" />)", 30},          {R"(<a i="6" t="50" />)", 300},
    };
    std::string records;
    for (const Case& c : cases) records += c.record;
    writeFile("skill17042023_2.bin", records);
    PlayerClass player;
    StaticDataReader(folder()).read(player);
    // Record ids run from 1 to 6 in the order of the cases, so case n has id n + 1.
    for (int n = 0; n < 6; ++n) {
        SCOPED_TRACE(cases[n].record);
        EXPECT_EQ(player.skillDefs.objectForKey(n + 1)->e.get(), cases[n].duration);
    }
}

TEST_F(LoadClassTest, TextsFollowTheLanguageExceptSkillNames) {
    // The middle record has no n. In language 1 it has to give an empty text and not vanish,
    // because the position is the text id and later texts would otherwise shift.
    writeFile("text17042023.bin", R"(<a n="Chơi" e="Play" /><a e="only English" /><a n="Cài đặt" e="Settings" />)");
    // Carries a name in n alone but a description in both languages, so the name has to stay the
    // same while the description switches.
    writeFile("skill17042023_1.bin", R"(<a i="9" n="Nhất Kiếm" d="chém" de="cut" />)");
    // The English name of a monster comes from nameen. The e attribute is a decoy that must not be
    // used, although the plain texts take their English from it.
    writeFile("monter17042023.bin", R"(<a i="9" n="Sói" nameen="Wolf" e="wrong" />)");
    struct Case {
        int language;
        std::vector<std::string> texts;
        const char* description;
        const char* monster;
    };
    const Case cases[] = {{1, {"Chơi", "", "Cài đặt"}, "chém", "Sói"}, {0, {"Play", "only English", "Settings"}, "cut", "Wolf"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        PlayerClass player;
        player.l.set(c.language);
        StaticDataReader(folder()).read(player);
        // Compares the whole list, so extra, missing or shifted entries fail too.
        EXPECT_EQ(player.texts, c.texts);
        EXPECT_EQ(player.skillDefs.objectForKey(9)->name.str(), "Nhất Kiếm");
        EXPECT_EQ(player.skillDefs.objectForKey(9)->description.str(), c.description);
        EXPECT_EQ(player.monterDefs.objectForKey(9)->name.str(), c.monster);
    }
}

// --- duplicates, integrity and reloads

TEST_F(LoadClassTest, DuplicateIdsKeepTheLaterRecordAndBothCount) {
    // Both records have id 5 and differ in type, power and name, which gives them different shares
    // of the sum and shows which one was kept.
    const char* first = R"(<a i="5" t="2" z="40" e="first" />)";
    const char* second = R"(<a i="5" t="3" z="50" e="second" />)";
    // Skill records join the sum through single precision, which would round the others away.
    writeFile("skill17042023_1.bin", "");
    writeFile("skill17042023_2.bin", "");
    writeFile("item17042023_2.bin", "");
    writeFile("item17042023_1.bin", first);
    PlayerClass player;
    // Three baselines: each record alone and neither of them. The other files stay the same
    // throughout, so the difference from withNeither is the share of one record.
    const std::uint32_t withFirst = sumOf(player);
    writeFile("item17042023_1.bin", "");
    writeFile("item17042023_2.bin", second);
    const std::uint32_t withSecond = sumOf(player);
    writeFile("item17042023_1.bin", "");
    writeFile("item17042023_2.bin", "");
    const std::uint32_t withNeither = sumOf(player);

    struct Case {
        const char* name;
        std::string file1;
        std::string file2;
    };
    const Case cases[] = {{"in one file", std::string(first) + second, ""}, {"across the two item files", first, second}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile("item17042023_1.bin", c.file1);
        writeFile("item17042023_2.bin", c.file2);
        const std::uint32_t both = sumOf(player);
        // The sums are unsigned and wrap at 2^32, so the differences stay exact even if a sum
        // overflows. Both records count, although the dictionary keeps just one.
        EXPECT_EQ(both - withNeither, (withFirst - withNeither) + (withSecond - withNeither));
        EXPECT_EQ(player.itemDefs.objectForKey(5)->name.str(), "second");
        EXPECT_EQ(player.itemDefs.objectForKey(5)->z.get(), 50);
    }
}

TEST_F(LoadClassTest, EditingACountedAttributeFailsTheCheckWhileTheRestStillLoads) {
    struct Case {
        const char* file;
        int id;
        const char* attribute;
        const char* value;
        // True where the attribute stays out of the sum, as item names, the s of heroes, skill
        // descriptions and the x of maps do.
        bool passes;
    };
    const Case cases[] = {
        {"item17042023_1.bin", 1, "z", "11", false},      {"item17042023_1.bin", 1, "n", "Kiếm sắt", true},
        {"hero17042023.bin", 4, "b", "5", false},         {"hero17042023.bin", 4, "s", "-0.9", true},
        {"skill17042023_1.bin", 11014, "o", "61", false}, {"skill17042023_1.bin", 11014, "n5", "2.5", false},
        {"skill17042023_1.bin", 11014, "de", "Another text", true},
        {"monter17042023.bin", 101, "k", "1001", false},  {"npc17042023.bin", 11, "m3", "60", false},
        {"quest17042023.bin", 2, "g", "9000", false},     {"archi17042023.bin", 13, "i4", "601", false},
        {"world17042023.bin", 4, "c2", "21", false},      {"world17042023.bin", 4, "x", "241", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.attribute);
        // Starts from the built file, so the edit below is the single difference from the shipped
        // data.
        fs::copy_file(fs::path(GAME_BINARY_DIR) / "assets" / "datastatic" / c.file, fs::path(folder()) / c.file,
                      fs::copy_options::overwrite_existing);
        editRecord(c.file, c.id, c.attribute, c.value);
        PlayerClass player;
        EXPECT_EQ(load(player), c.passes);
        // A failed check does not undo the load: the dictionaries and texts are filled either way,
        // and the caller has to heed the result.
        EXPECT_EQ(player.heroDefs.size(), 51u);
        EXPECT_GT(player.itemDefs.size(), 100u);
        EXPECT_FALSE(player.texts.empty());
        EXPECT_NE(player.worldDefs.objectForKey(146), nullptr);
        fs::copy_file(fs::path(GAME_BINARY_DIR) / "assets" / "datastatic" / c.file, fs::path(folder()) / c.file,
                      fs::copy_options::overwrite_existing);
    }
    // With the built files back in place the load passes again, which ties the failures above to
    // the edits alone.
    PlayerClass player;
    ASSERT_TRUE(load(player));
    EXPECT_EQ(player.itemDefs.objectForKey(1)->z.get(), 10);
}

TEST_F(LoadClassTest, MissingFileLeavesItsDictionaryEmptyAndFailsWhileTheOthersLoad) {
    for (const char* name : {"hero17042023.bin", "text17042023.bin"}) {
        SCOPED_TRACE(name);
        // Removes the file itself; a file with no records would be a different case.
        fs::remove(fs::path(folder()) / name);
        PlayerClass player;
        EXPECT_FALSE(load(player));
        EXPECT_FALSE(player.itemDefs.empty());
        EXPECT_FALSE(player.worldDefs.empty());
        // Put back so that the next round misses one file only. No overwrite option is needed, as
        // the file is gone.
        fs::copy_file(fs::path(GAME_BINARY_DIR) / "assets" / "datastatic" / name, fs::path(folder()) / name);
    }
    fs::remove(fs::path(folder()) / "hero17042023.bin");
    PlayerClass player;
    // The result is left unused because the loop has already checked it; here the empty dictionary
    // matters.
    load(player);
    EXPECT_TRUE(player.heroDefs.empty());
}

TEST_F(LoadClassTest, ReloadGivesTheSameDataAndClearsTheCharactersProgress) {
    PlayerClass player;
    ASSERT_TRUE(load(player));
    // A copy, because the reload writes to player.texts itself.
    const std::vector<std::string> texts = player.texts;
    const std::size_t items = player.itemDefs.size();
    // Quests, achievements and maps keep the character's progress in the same records as the
    // definition, so a reload has to reset these fields.
    player.questDefs.objectForKey(1)->accepted.set(true);
    player.archiDefs.objectForKey(12)->done.set(true);
    player.worldDefs.objectForKey(30)->countdown.set(600);
    // Records of ids the data no longer has: definitions go, progress records stay.
    player.itemDefs.setObject(9999, ItemObjectOpen::create());
    QuestObjectOpen* stale = QuestObjectOpen::create();
    player.questDefs.setObject(9999, stale);

    ASSERT_TRUE(load(player));
    EXPECT_EQ(player.texts, texts);
    // The count is back to the first one, so the added item 9999 is gone, while the added quest
    // below has to be the very same object.
    EXPECT_EQ(player.itemDefs.size(), items);
    EXPECT_FALSE(player.questDefs.objectForKey(1)->accepted.get());
    EXPECT_FALSE(player.archiDefs.objectForKey(12)->done.get());
    EXPECT_EQ(player.worldDefs.objectForKey(30)->countdown.get(), 0);
    EXPECT_EQ(player.questDefs.objectForKey(9999), stale);
}

TEST_F(LoadClassTest, ReloadLeavesADefinitionHeldElsewhereAsItWas) {
    PlayerClass player;
    ASSERT_TRUE(load(player));
    // Clears the pool first, so that its references do not blur the reference count checked at the
    // end.
    engine::AutoreleasePool::instance().drain();
    const engine::RefPtr<ItemObjectOpen> heldItem(player.itemDefs.objectForKey(1));
    const engine::RefPtr<SkillObjectOpen> heldSkill(player.skillDefs.objectForKey(10006));
    ASSERT_TRUE(heldItem && heldSkill);
    const int power = heldItem->z.get();
    // Changes both held records, so a reload that refilled them in place would be noticed.
    heldItem->z.set(power + 1);
    heldSkill->remainingCooldown.set(4);

    ASSERT_TRUE(load(player));
    engine::AutoreleasePool::instance().drain();
    // The held record is still alive, so its address cannot have been given to the new one;
    // different pointers prove a new record.
    EXPECT_NE(player.itemDefs.objectForKey(1), heldItem.get());
    EXPECT_NE(player.skillDefs.objectForKey(10006), heldSkill.get());
    EXPECT_EQ(player.itemDefs.objectForKey(1)->z.get(), power);
    EXPECT_EQ(player.skillDefs.objectForKey(10006)->remainingCooldown.get(), 0);
    // The holder still sees its own record, untouched by the reload.
    EXPECT_EQ(heldItem->z.get(), power + 1);
    EXPECT_EQ(heldSkill->remainingCooldown.get(), 4);
    // The holder alone is left: neither the dictionary nor the drained pool keeps a reference to
    // the old record.
    EXPECT_EQ(heldItem->getReferenceCount(), 1);
}

TEST_F(LoadClassTest, EachLoadReadsTheFilesAsTheyAreNowAndReportsADamagedOneEveryTime) {
    // Opened files are shared within the process by their bytes; what changed on disk
    // between two loads must be what the second load sees.
    const std::string name = "item17042023_1.bin";
    const fs::path path = fs::path(folder()) / name;
    const fs::path built = fs::path(GAME_BINARY_DIR) / "assets" / "datastatic" / name;
    enum class Change { Built, Edited, Damaged };
    struct Step {
        Change change;
        bool passes;
        int weapon;  ///< z of item 1; 0 when the file gave no items
    };
    // The order of the steps matters. Edited and Built each come back after another state, so
    // content remembered by path would give the wrong z. Two Damaged steps in a row show that the
    // failure is reported again and not just the first time.
    constexpr Step kSteps[] = {{Change::Edited, false, 11}, {Change::Built, true, 10},  {Change::Damaged, false, 0},
                               {Change::Damaged, false, 0}, {Change::Edited, false, 11}, {Change::Built, true, 10}};
    for (const Step& step : kSteps) {
        SCOPED_TRACE(static_cast<int>(&step - kSteps));
        // Restores the built file before each change; editRecord has to open a valid envelope,
        // which the damaged file is not.
        fs::copy_file(built, path, fs::copy_options::overwrite_existing);
        if (step.change == Change::Edited) editRecord(name, 1, "z", "11");
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the load.
        if (step.change == Change::Damaged) std::ofstream(path, std::ios::binary | std::ios::trunc) << "not an envelope";
        // Opened after the file was changed, so the count covers the load alone.
        engine::LogCapture log;
        PlayerClass player;
        EXPECT_EQ(load(player), step.passes);
        const ItemObjectOpen* weapon = player.itemDefs.objectForKey(1);
        // The damaged file gives no items, so item 1 is missing and counts as 0.
        EXPECT_EQ(weapon ? weapon->z.get() : 0, step.weapon);
        EXPECT_EQ(testsupport::linesContaining(log, path.string() + ": "), step.change == Change::Damaged ? 1 : 0);
    }
}

TEST_F(LoadClassTest, WritesItsProgressLinesInOrder) {
    engine::LogCapture capture;
    PlayerClass player;
    ASSERT_TRUE(load(player));
    std::vector<std::string> progress;
    for (const std::string& line : capture.texts()) {
        // rfind with position 0 tests for a prefix. Other lines of the load are left out, so they
        // may change without breaking this test.
        if (line == "load item" || line.rfind("so it", 0) == 0 || line == "load skill 1") progress.push_back(line);
    }
    // Stops the test before the fixed indexes below could run past the end.
    ASSERT_EQ(progress.size(), 6u);
    EXPECT_EQ(progress[0], "load item");
    // Only the prefix is checked, as the count after the first item file is not known here. The
    // second line has to show the size of the full dictionary.
    EXPECT_EQ(progress[1].rfind("so it1 = ", 0), 0u);
    EXPECT_EQ(progress[2], "so it2 = " + std::to_string(player.itemDefs.size()));
    EXPECT_EQ(progress[3], "load skill 1");
    EXPECT_EQ(progress[4], "load skill 1");
    EXPECT_EQ(progress[5], "load skill 1");
}

}  // namespace
