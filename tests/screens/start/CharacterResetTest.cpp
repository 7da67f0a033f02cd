// The character reset of an account leaving the device: what the empty record keeps and
// which files go.
#include "screens/start/CharacterReset.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>

#include "core/CharacterFile.h"
#include "core/SaveFileNames.h"
#include "screens/start/StartFixture.h"

namespace {

using game::CharacterReset;

// Resets a playable character and compares it with its earlier state, in memory and on disk. Cells
// are read through the XML that CharacterFile::build makes, so the checks see what would be saved.
// The lists of kept cells and of files to remove come from CharacterReset itself; a few literal
// file names at the end guard that second list.
class CharacterResetTest : public starttest::StartFixture {
protected:
    static std::map<std::string, std::string> cellsOf(const game::CharObject& c) {
        std::map<std::string, std::string> cells;
        const pugi::xml_document document = game::CharacterFile::build(c);
        for (const pugi::xml_attribute a : document.child("at").child("a").attributes()) cells[a.name()] = a.value();
        return cells;
    }
    static bool isKept(const std::string& name) {
        return std::any_of(std::begin(CharacterReset::kKeptCells), std::end(CharacterReset::kKeptCells),
                           [&](const char* kept) { return name == kept; });
    }
    // The text is no sealed save file; the tests look only at whether a file exists under each
    // name.
    void writeEveryOtherFile(int id) {
        for (const std::string& name : CharacterReset::otherFiles(id)) writeFile(writable(name), "stale " + name);
    }
};

TEST_F(CharacterResetTest, TheEmptyRecordKeepsItsIdTimersAndCrossSumsAndNothingElse) {
    makePlayableCharacter(40);
    game::CharObject& c = *player().character;
    // The values 11 to 19 all differ, so a timer that ended up in another timer's cell would show.
    c.timevideo.set(11);
    c.timereceive.set(12);
    c.tth.set(13);
    c.tnti.set(14);
    c.tnma.set(15);
    c.tism.set(16);
    c.tbs.set(17);
    c.tpb.set(18);
    c.tbsck.set(19);
    c.aid.set(1001);
    c.cin.set(3);
    // Taken before the reset, because resetRecord empties this same object in place.
    const auto before = cellsOf(c);
    const std::string checkText = c.checkText.str();
    const std::int32_t checkValue = c.checkValue.get();

    CharacterReset::resetRecord(c, services());
    const auto after = cellsOf(c);
    for (const auto& [name, value] : after) {
        SCOPED_TRACE(name);
        if (isKept(name))
            EXPECT_EQ(value, before.at(name));
        else if (name == "lv" || name == "cev")
            EXPECT_EQ(value, "1");
        else if (name == "name")
            EXPECT_EQ(value, "");
        else if (name == "ck" || name == "ck4")
            continue;
        else
            EXPECT_TRUE(value == "0" || value == "false") << value;
    }
    EXPECT_EQ(c.id.get(), 1);
    EXPECT_EQ(c.checkText.str(), checkText);
    EXPECT_EQ(c.checkValue.get(), checkValue);
    EXPECT_EQ(c.ck.get(), static_cast<std::uint32_t>(game::getData2Ck(&c)));
    EXPECT_EQ(c.ck4.get(), static_cast<std::uint32_t>(game::getData4Ck(&c)));
}

TEST_F(CharacterResetTest, SavesTheEmptyCharacterAndRemovesTheOtherFilesOfItsNumberEachTime) {
    makePlayableCharacter(40);
    writeEveryOtherFile(1);
    // A bystander with number 2: resetting number 1 must not touch it.
    writeFile(writable(game::SaveFileNames::itemFile(2)), "another number");
    // Round 2 resets a record that is already empty, and finds the files written at the end of
    // round 1 only if id is still 1.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        CharacterReset::onDelete(player(), services(), *player().character);
        const auto files = snapshot();
        for (const std::string& name : CharacterReset::otherFiles(1)) EXPECT_FALSE(files.count(name)) << name;
        EXPECT_TRUE(files.count(game::SaveFileNames::itemFile(2))) << "other numbers are left alone";
        const game::EnvelopeRead saved =
            game::SaveEnvelope::readFile(writable(game::SaveFileNames::characterFile()), player().saveKey);
        ASSERT_TRUE(saved);
        EXPECT_STREQ(saved.document->child("at").child("a").attribute("ver").value(), "0");
        EXPECT_STREQ(saved.document->child("at").child("a").attribute("id").value(), "1");
        writeEveryOtherFile(1);  // the id stays, so the next reset finds them again
    }
    const auto names = CharacterReset::otherFiles(1);
    // Spelled out, because the loops above take their names from otherFiles and could not notice a
    // name dropped from it.
    EXPECT_NE(std::find(names.begin(), names.end(), "\\dbb_lbbf553259world4_1.xml"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "\\dbb_lbbf553259skill_1.xml"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "\\amm_fdwa097272zpypzq_1_22222.jcc"), names.end());
}

}  // namespace
