#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "core/CharacterFile.h"
#include "core/CharacterSaves.h"
#include "core/Checksums.h"
#include "core/CurrencyGuard.h"
#include "core/SaveEnvelope.h"
#include "core/SaveFileNames.h"
#include "core/SaveFileWriter.h"
#include "core/SaveTestSupport.h"
#include "engine/Random.h"
#include "support/InSaveBatch.h"

using namespace game;

namespace {

class CharacterFileTest : public testsupport::SaveFolders {
protected:
    /// Writes a character file holding exactly `element` (an `a` element's text) under `at`.
    void writeCharacterFile(const std::string& elements) {
        const EnvelopeRead parsed = SaveEnvelope::parse("<at>" + elements + "</at>");
        ASSERT_TRUE(parsed);
        ASSERT_TRUE(testsupport::inSaveBatch(
            [&] { return writeSaveFile(player_, SaveFileNames::characterFile(), *parsed.document); }));
    }

    PlayerClass player_;
};

bool holdsFreshCheckWords(const CharObject& c) {
    return checkWordsHold(c);
}

TEST_F(CharacterFileTest, WritesTheNinetyTwoAttributesInTheirFixedOrder) {
    const std::vector<std::string> expected = {
        "id", "lr", "ver", "tp", "cnch", "cntd", "aid", "idr", "ina", "mn", "gl", "glv", "vtl", "vvl", "rs", "lv", "exp",
        "b1", "b2", "b3", "b4", "b5", "maps", "matk", "mrou", "cev", "isr1", "isr2", "lmr", "cll", "trd", "x9", "x12",
        "idx50", "dv1", "clo", "sit", "sch", "dti", "dtt", "dtv", "sti", "stt", "stv", "stc", "hig", "tth", "name", "map",
        "tbs", "tpb", "tbsck", "mout", "vout", "tlid", "tlsc", "cno", "isgiftcode", "timevideo", "timereceive", "tnti",
        "tnma", "tinv", "tism", "tsha", "cinvite", "cpb", "cktc", "cssr", "c402", "cas", "cah", "cqt", "hti", "tc", "cet",
        "cin", "ck4", "ckh", "ck", "lc", "lcck", "iec", "ied", "csu", "ctp", "t609", "t610", "t611", "t612", "t613", "tck"};
    ASSERT_EQ(expected.size(), 92u);
    const CharObject character;
    const pugi::xml_document document = CharacterFile::build(character);
    const pugi::xml_node root = document.child("at");
    EXPECT_EQ(std::distance(root.begin(), root.end()), 1);
    EXPECT_EQ(testsupport::attributeNames(root.child("a")), expected);
    EXPECT_STREQ(root.child("a").attribute("ina").value(), "false");
}

TEST_F(CharacterFileTest, EveryCellComesBackExactlyAsHeldGuardedOnesScrambled) {
    player_.character = testsupport::makeSavedCharacter(45, 200);
    CharObject& saved = *player_.character;
    saved.hti.set(4000000000u);  // unsigned beyond the signed range
    saved.isr2.set(true);
    saved.cin.set(-7);
    saved.tck.set(0xFFFFFFFFu);
    storeCheckWords(saved);
    ASSERT_TRUE(testsupport::inSaveBatch([&] { return CharacterFile::save(player_); }));

    PlayerClass restarted;
    EXPECT_TRUE(CharacterFile::load(restarted));
    ASSERT_TRUE(restarted.character);
    EXPECT_EQ(SaveEnvelope::print(CharacterFile::build(*restarted.character)), SaveEnvelope::print(CharacterFile::build(saved)));
    EXPECT_EQ(restarted.character->lv.get(), saved.lv.get());
    EXPECT_EQ(testsupport::readStat(*restarted.character, 31), 45);
    EXPECT_EQ(testsupport::readStat(*restarted.character, 32), 200);
    // The unsaved check fields are rebuilt from the currency cells as the file holds them.
    EXPECT_EQ(restarted.character->checkText.str(), CurrencyGuard::checkTextFor(saved));
    EXPECT_EQ(restarted.character->checkValue.get(), CurrencyGuard::checkValueFor(saved));
    EXPECT_TRUE(holdsFreshCheckWords(*restarted.character));
}

TEST_F(CharacterFileTest, LevelGateFailsOnlyForAFileWithoutVersionAboveLevelOneHundred) {
    struct Case {
        const char* element;
        bool passes;
    };
    const Case cases[] = {
        {R"(<a id="1" lv="100" />)", true},
        {R"(<a id="1" lv="101" />)", false},
        {R"(<a id="1" ver="0" lv="101" />)", true},
        {R"(<a id="1" ver="22012" lv="5000" />)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        writeCharacterFile(c.element);
        PlayerClass fresh;
        EXPECT_EQ(CharacterFile::load(fresh), c.passes);
        // The record is made either way and stays in the player record.
        ASSERT_TRUE(fresh.character);
        EXPECT_EQ(fresh.character->ver.get(), std::string(c.element).find("22012") != std::string::npos ? 22012 : 0);
    }
}

TEST_F(CharacterFileTest, OnlyTheFirstRecordIsReadAndALongNameIsCutTo59Bytes) {
    const std::string longName(80, 'x');
    writeCharacterFile("<a id=\"1\" ver=\"22012\" map=\"7\" name=\"" + longName + "\" /><a id=\"2\" map=\"9\" />");
    PlayerClass fresh;
    ASSERT_TRUE(CharacterFile::load(fresh));
    EXPECT_EQ(fresh.character->id.get(), 1);
    EXPECT_EQ(fresh.character->map.get(), 7);
    EXPECT_EQ(fresh.character->name.str(), longName.substr(0, 59));
}

TEST_F(CharacterFileTest, MissingAttributesReadAsZeroFalseOrEmpty) {
    writeCharacterFile(R"(<a ver="22012" tck="77" />)");
    PlayerClass fresh;
    ASSERT_TRUE(CharacterFile::load(fresh));
    const CharObject& c = *fresh.character;
    EXPECT_EQ(c.id.get(), 0);
    EXPECT_FALSE(c.isgiftcode.get());
    EXPECT_TRUE(c.name.empty());
    EXPECT_EQ(c.tck.get(), 77u);
}

TEST_F(CharacterFileTest, FirstStartReadsTheDefaultAndWritesNothing) {
    PlayerClass fresh;
    EXPECT_TRUE(CharacterFile::load(fresh));
    ASSERT_TRUE(fresh.character);
    EXPECT_EQ(fresh.character->ver.get(), 0);
    EXPECT_EQ(fresh.character->id.get(), 1);
    EXPECT_TRUE(holdsFreshCheckWords(*fresh.character));
    EXPECT_FALSE(files()->isFileExist(writable(SaveFileNames::characterFile())));
}

TEST_F(CharacterFileTest, UnreadableFileOrNoRecordGivesAnEmptyRecordCreationAccepts) {
    struct Case {
        const char* name;
        std::string contents;
    };
    const Case cases[] = {
        {"not Base64", "<at><a ver=\"3\" /></at>"},
        {"another key", SaveEnvelope::seal("<at><a ver=\"3\" /></at>", "otherkey")},
        {"not XML", SaveEnvelope::seal("<at><a", player_.saveKey)},
        {"no record", SaveEnvelope::seal("<at><b ver=\"3\" /></at>", player_.saveKey)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(files()->writeStringToFile(c.contents, writable(SaveFileNames::characterFile())));
        PlayerClass fresh;
        EXPECT_TRUE(CharacterFile::load(fresh));
        ASSERT_TRUE(fresh.character);
        EXPECT_EQ(fresh.character->ver.get(), 0);
        EXPECT_TRUE(holdsFreshCheckWords(*fresh.character));
    }
}

TEST_F(CharacterFileTest, SaveCounterStepsOnAndRestartsPastNineThousandNineHundredNinetyNine) {
    struct Case {
        int before;
        std::deque<int> draws;
        int after;
    };
    // Raw generator values: r = raw x 2^-31, so k ninths of the range add k to the step.
    constexpr int kNinth = 238609295;  // just above 2^31 / 9
    constexpr int kTop = 2147483647;   // r rounds to 1.0 in single precision
    const Case cases[] = {
        {40, {0}, 59},
        {40, {8 * kNinth}, 67},
        {40, {kTop}, 67},             // r = 1.0 still adds at most 27
        {9972, {8 * kNinth}, 9999},   // the top itself stays
        {9981, {0, 4 * kNinth}, 5},   // 10000 is past the top: restart with a second draw
        {9990, {0, 0}, 1},            // 9990 + 19 to 27 always restarts at 1..9
        {9990, {8 * kNinth, kTop}, 9},
        {2000000000, {0}, 2000000000},  // single precision cannot add 19 here: kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        auto character = testsupport::makeSavedCharacter(10, 0);
        character->cet.set(c.before);
        character->ck.set(static_cast<std::uint32_t>(getData2Ck(character.get())));
        character->ck4.set(static_cast<std::uint32_t>(getData4Ck(character.get())));
        engine::Random::script(c.draws);
        CharacterSaves::advanceSaveCounter(*character);
        EXPECT_EQ(character->cet.get(), c.after);
        EXPECT_TRUE(holdsFreshCheckWords(*character));
    }
}

TEST_F(CharacterFileTest, SaveCounterStaysWhenTheCheckWordsDoNotHold) {
    auto character = testsupport::makeSavedCharacter(10, 0);
    character->cet.set(500);
    character->ck.set(character->ck.get() + 1);
    const std::uint32_t ck4 = character->ck4.get();
    CharacterSaves::advanceSaveCounter(*character);
    EXPECT_EQ(character->cet.get(), 500);
    EXPECT_EQ(character->ck4.get(), ck4);
}

}  // namespace
