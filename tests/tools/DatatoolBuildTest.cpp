/*
 * Runs the built datatool program as a separate process and checks its results with the game's own
 * code. One test builds the data files and loads them through the game's loader, one feeds the
 * tool broken sources and expects a refusal, and one unpacks files the game has just saved. All
 * work happens under the fixture's temporary root, so the source data folder is only read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/CharacterFile.h"
#include "core/CharacterSaves.h"
#include "core/Checksums.h"
#include "core/LoadClass.h"
#include "core/SaveEnvelope.h"
#include "core/SaveFileNames.h"
#include "core/SaveTestSupport.h"
#include "core/StaticDataFiles.h"
#include "core/StaticDataTotal.h"
#include "support/TempFolder.h"
#include "support/ToolRun.h"

namespace {

namespace fs = std::filesystem;

using testsupport::quoted;
using testsupport::ToolRun;
using testsupport::readFile;

class DatatoolBuild : public testsupport::SaveFolders {
protected:
    ToolRun datatool(const std::string& arguments) const {
        // runTool collects standard output only, so 2>&1 is what brings error messages into
        // run.out. The arguments reach the shell as they are: callers must quote each path
        // themselves.
        const std::string command = quoted(GAME_BINARY_DIR "/datatool") + " " + arguments + " 2>&1";
        return testsupport::runTool(command);
    }
    /// A copy of data/ that a test may edit.
    fs::path copyOfData() const {
        // The copy always has the same name, and fs::copy throws on files that already exist, so a
        // caller must remove one copy before asking for the next.
        const fs::path copy = root() / "data";
        fs::copy(GAME_SOURCE_DIR "/data", copy, fs::copy_options::recursive);
        return copy;
    }
};

TEST_F(DatatoolBuild, BuildsFilesTheLoaderAcceptsWithTheTotalItWrites) {
    const fs::path out = root() / "out" / "datastatic";
    // The tool writes the total as source text. The check below looks for the decimal digits
    // followed by "u", so a total of 123 would have to appear as "123u".
    const fs::path total = root() / "total.cpp";
    const ToolRun run = datatool("build " + quoted(GAME_SOURCE_DIR "/data") + " " + quoted(out.string()) + " --total-source " +
                                 quoted(total.string()));
    // Stops here on failure, because everything below reads the files this run should have made.
    // The tool's output is shown as the reason.
    ASSERT_EQ(run.exitCode, 0) << run.out;
    for (const game::StaticDataFile& file : game::kStaticDataFiles) EXPECT_TRUE(fs::exists(out / file.fileName)) << file.fileName;
    EXPECT_TRUE(fs::exists(out / "wyqe170423cf3.bin"));
    EXPECT_TRUE(fs::exists(out / "data17042023.bin"));
    // The same sources as the build's: the same total as the one compiled in.
    EXPECT_NE(readFile(total).find(std::to_string(game::builtStaticTotal()) + "u"), std::string::npos);

    // The assets path is the parent of datastatic, not the folder the files were written to.
    files()->setAssetsPath((root() / "out").string());
    game::PlayerClass player;
    EXPECT_TRUE(game::LoadClass().setPlayer(nullptr, &player));
    // Tied to the contents of data/: adding or removing a hero definition there means changing
    // this count.
    EXPECT_EQ(player.heroDefs.size(), 51u);

    // The first-run character is "no character" with check words that hold.
    const game::EnvelopeRead character = game::SaveEnvelope::readFile((out / "data17042023.bin").string(), player.saveKey);
    // The next line dereferences the document, so a failed read has to end the test here.
    ASSERT_TRUE(character);
    const pugi::xml_node record = character.document->child("at").child("a");
    EXPECT_STREQ(record.attribute("ver").value(), "0");
    game::CharObject defaults;
    EXPECT_TRUE(game::CharacterFile::readRecord(record, defaults));
    // The stored check words are compared with words computed afresh from the record just read, so
    // a changed field without a matching word fails here.
    EXPECT_EQ(defaults.ck.get(), static_cast<std::uint32_t>(game::getData2Ck(&defaults)));
    EXPECT_EQ(defaults.ck4.get(), static_cast<std::uint32_t>(game::getData4Ck(&defaults)));

    // The first-run config carries no date window, install stamp or ranking time.
    const game::EnvelopeRead config = game::SaveEnvelope::readFile((out / "wyqe170423cf3.bin").string(), player.saveKey);
    ASSERT_TRUE(config);
    const pugi::xml_node settings = config.document->child("at").child("a");
    EXPECT_STREQ(settings.attribute("accid").value(), "0");
    EXPECT_STREQ(settings.attribute("svid").value(), "0");
    // pugixml gives an empty handle, which reads as false, for a missing attribute. One that is
    // present with an empty value would still fail this check.
    for (const char* absent : {"y", "y2", "gid", "tr"}) EXPECT_FALSE(settings.attribute(absent)) << absent;
}

TEST_F(DatatoolBuild, RefusesSourcesItCannotTurnIntoData) {
    struct Case {
        const char* name;
        const char* file;
        const char* contents;
        const char* message;
    };
    // Each case replaces one source file and names a piece of the message the tool must print. In
    // the second, id 4 follows id 5, so the message has to name both.
    const Case cases[] = {
        {"broken XML", "hero.xml", "<at><a i=\"1\"</at>", "hero.xml"},
        {"text ids out of order", "text.xml", "<at><a i=\"5\" n=\"a\" /><a i=\"4\" n=\"b\" /></at>", "text 4 comes after text 5"},
        {"default character with a version", "datastatic/data17042023.xml", "<at><a id=\"1\" ver=\"22012\" /></at>", "ver=\"0\""},
        {"no root", "npc.xml", "<npcs />", "no root element"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = copyOfData();
        // The stream is a temporary, closed at the end of this statement, so the contents are on
        // disk before the tool starts.
        std::ofstream(data / c.file, std::ios::trunc) << c.contents;
        const ToolRun run = datatool("build " + quoted(data.string()) + " " + quoted((root() / "out").string()));
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
        // Clears the way for the next case, which copies to the same place and must start from
        // unbroken sources.
        fs::remove_all(data);
    }
    // A command line with one folder instead of two gives exit code 2, which keeps it apart from
    // the 1 for refused sources.
    EXPECT_EQ(datatool("build only-one-folder").exitCode, 2);
}

TEST_F(DatatoolBuild, UnpackPrintsTheXmlOfEverySaveFile) {
    game::PlayerClass player;
    loadStaticData(player);
    player.character = testsupport::makeSavedCharacter(20, 100);
    // Items and heroes are made against the character, so it has to exist first.
    player.bag.pushBack(testsupport::makeItem(*player.character, {.definition = 601, .serial = 9, .level = 50}));
    player.heroes.pushBack(testsupport::makeHero(*player.character, {.type = 3, .serial = 4, .slot = 1}));
    ASSERT_TRUE(game::CharacterSaves::saveAll(player));

    const int id = player.character->id.get();
    // Only one hero was added, yet all three hero files must exist and unpack, as must the archi
    // and quest files, for which this test adds nothing.
    const std::string names[] = {game::SaveFileNames::characterFile(), game::SaveFileNames::itemFile(id),
                                 game::SaveFileNames::heroFile(id, 0),  game::SaveFileNames::heroFile(id, 1),
                                 game::SaveFileNames::heroFile(id, 2),  game::SaveFileNames::archiFile(id),
                                 game::SaveFileNames::questFile(id)};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const ToolRun run = datatool("unpack --key-name save " + quoted(writable(name)));
        ASSERT_EQ(run.exitCode, 0) << run.out;
        const game::EnvelopeRead read = readSave(player, name);
        ASSERT_TRUE(read);
        // The whole output must equal the game's own printing of the same document. Because error
        // output is mixed in, even a stray warning from the tool fails this.
        EXPECT_EQ(run.out, game::SaveEnvelope::print(*read.document));
        // A match at position 0 means the text starts with the root element, with no XML
        // declaration before it.
        EXPECT_EQ(run.out.rfind("<at>", 0), 0u);
    }
}

}  // namespace
