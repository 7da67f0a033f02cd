/*
 * Runs the built datatool as a separate process and checks its pack and unpack commands through
 * exit code, standard output, standard error and the files it leaves. Each test writes its input
 * into a temporary folder, packs it under a key name and then unpacks it, damages it or offers it
 * with the wrong key. Exit code 1 is expected for files that cannot be used and 2 for command
 * lines that are wrong. The game's own envelope reader is called once as well, so the tool is not
 * merely checked against itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/FileKeys.h"
#include "core/SaveEnvelope.h"
#include "support/EnvelopeFolders.h"
#include "support/TempFolder.h"
#include "support/ToolRun.h"

namespace datatool_test {
namespace {

using testsupport::quoted;
using testsupport::readFile;

/// The tool's standard output and exit code, plus what it wrote to standard error.
struct ToolRun : testsupport::ToolRun {
    std::string err;
};

// Adds the means to run the tool and to name and write files on top of the folder that
// EnvelopeFolders provides. Paths from path() are unquoted, so they need quoted() before they go
// into a command.
class DatatoolTest : public testsupport::EnvelopeFolders {
protected:
    /// Runs the built tool with the given arguments (already quoted where needed).
    ToolRun datatool(const std::string& arguments) const {
        const std::filesystem::path errFile = folder() / "stderr.txt";
        const std::string command =
            quoted(GAME_BINARY_DIR "/datatool") + " " + arguments + " 2>" + quoted(errFile.string());
        // A braced list runs left to right: standard error is read once the tool is done.
        return ToolRun{testsupport::runTool(command), readFile(errFile)};
    }
    std::string path(const std::string& name) const { return (folder() / name).string(); }
    void writeText(const std::string& name, const std::string& text) const {
        // Binary mode keeps line ends as written, which the byte comparisons rely on. The stream
        // is a temporary, so it is flushed and closed at the end of this statement, before the
        // tool can be started on the file.
        std::ofstream(folder() / name, std::ios::binary) << text;
    }
};

TEST_F(DatatoolTest, PackThenUnpackGivesTheConfigBackByteForByte) {
    const std::string config = GAME_SOURCE_DIR "/data/datastatic/wyqe170423cf3.xml";
    const ToolRun pack = datatool("pack --key-name save " + quoted(config) + " " + quoted(path("config.bin")));
    ASSERT_EQ(pack.exitCode, 0) << pack.err;

    // Given no output file, unpack writes the document to standard output, which is where the
    // round trip is compared.
    const ToolRun unpack = datatool("unpack --key-name save " + quoted(path("config.bin")));
    EXPECT_EQ(unpack.exitCode, 0) << unpack.err;
    EXPECT_EQ(unpack.out, readFile(config));

    // The game opens what the tool made.
    const game::EnvelopeRead read = game::SaveEnvelope::readFile(path("config.bin"), *game::keyForName("save"));
    ASSERT_TRUE(read);
    // Printing the parsed document has to reproduce the source text exactly, so the config must be
    // kept in the layout that print() produces, white space included.
    EXPECT_EQ(game::SaveEnvelope::print(*read.document), readFile(config));
}

TEST_F(DatatoolTest, EveryKeyNameOpensOnlyItsOwnFiles) {
    const char* names[] = {"save", "text", "hero", "item", "skill", "monter", "npc", "quest", "archi", "world"};
    // The accented name puts multi-byte UTF-8 characters through every key, not just ASCII.
    writeText("in.xml", "<at>\n\t<a i=\"1\" n=\"Thiếu Lâm\" />\n</at>\n");
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const std::string packed = path(std::string(name) + ".bin");
        ASSERT_EQ(datatool(std::string("pack --key-name ") + name + " " + quoted(path("in.xml")) + " " + quoted(packed)).exitCode, 0);
        EXPECT_EQ(datatool(std::string("unpack --key-name ") + name + " " + quoted(packed)).out, readFile(folder() / "in.xml"));
        // Any name that differs will do: `save` serves for all the others, and `save` itself is
        // tried with `world`.
        const char* other = std::string(name) == "save" ? "world" : "save";
        const ToolRun wrong = datatool(std::string("unpack --key-name ") + other + " " + quoted(packed));
        EXPECT_NE(wrong.exitCode, 0);
        // A wrong key must be noticed before anything is printed, so no garbled text reaches a
        // caller that reads standard output.
        EXPECT_TRUE(wrong.out.empty());
    }
}

TEST_F(DatatoolTest, DamagedFilesFailWithAClearMessage) {
    writeText("in.xml", "<at>\n\t<a i=\"1\" />\n</at>\n");
    ASSERT_EQ(datatool("pack --key-name item " + quoted(path("in.xml")) + " " + quoted(path("good.bin"))).exitCode, 0);
    ASSERT_EQ(datatool("pack --key-name save " + quoted(path("in.xml")) + " " + quoted(path("save.bin"))).exitCode, 0);
    const std::string good = readFile(folder() / "good.bin");
    struct Case {
        const char* name;
        std::string contents;
        const char* reason;
    };
    // Each case is stopped at a different stage. Dropping the last four Base64 characters removes
    // one to three bytes, so the rest is still Base64 but no whole number of 4-byte words.
    // "AAAAAA==" decodes to 4 bytes, which is one word, and a file packed under `save` gets as far
    // as the length test when opened as `item`.
    const Case cases[] = {
        {"plain XML", "<at />", "not Base64"},
        {"cut short", good.substr(0, good.size() - 4), "whole number of words"},
        {"another key's file", readFile(folder() / "save.bin"), "length test"},
        {"one word", "AAAAAA==", "fewer than two words"},
        {"empty", "", "fewer than two words"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeText("bad.bin", c.contents);
        const ToolRun run = datatool("unpack --key-name item " + quoted(path("bad.bin")));
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.empty());
        EXPECT_NE(run.err.find("damaged file"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    }
    // A file that does not exist gives the same exit code as a damaged one; the wording of its
    // message is left open here.
    const ToolRun missing = datatool("unpack --key-name item " + quoted(path("nothing.bin")));
    EXPECT_EQ(missing.exitCode, 1);
}

TEST_F(DatatoolTest, RefusesBadCommandLinesWithoutShowingAnyKey) {
    writeText("in.xml", "<at />\n");
    const std::string in = quoted(path("in.xml"));
    const std::string out = quoted(path("out.bin"));
    const std::string lines[] = {
        "",
        "frobnicate",
        "pack " + in + " " + out,
        "pack --key-name nosuch " + in + " " + out,
        "pack --key-name item17042023_1 " + in + " " + out,
        "pack --key-name save " + in,
        "pack --key-name save --key " + in + " " + out,
        "unpack --key-name",
    };
    // Every line must end in exit code 2 with some message, and that message must not contain the
    // value of a key, even when a key name was given correctly.
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        const ToolRun run = datatool(line);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_FALSE(run.err.empty());
        for (const char* name : {"save", "text", "hero", "item", "world"}) {
            EXPECT_EQ(run.err.find(*game::keyForName(name)), std::string::npos) << "a key was printed";
        }
    }
    // All the lines share one output path, so a single look after the loop shows whether a refused
    // command left a file there.
    EXPECT_FALSE(std::filesystem::exists(path("out.bin")));
}

TEST_F(DatatoolTest, PackRefusesInputThatIsNotXml) {
    // Neither `a` nor `at` is closed, so the text cannot be parsed. The output must not exist
    // afterwards, not even as an empty file.
    writeText("in.xml", "<at>\n\t<a i=\"1\">\n");
    const ToolRun run = datatool("pack --key-name save " + quoted(path("in.xml")) + " " + quoted(path("out.bin")));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("not XML"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(path("out.bin")));
}

}  // namespace
}  // namespace datatool_test
