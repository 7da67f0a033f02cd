// The prepared-character helper the script tests stand on: a refused make-character
// fails the test with the tool's reason, and a restore gives back exactly the kept folder.
#include "host/PreparedCharacter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/SaveFileNames.h"
#include "host/HostTempFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(PreparedCharacter, ARefusedMakeFailsWithTheToolsReason) {
    const hosttest::HostTempFolder temp;
    const hosttest::PreparedCharacter character(temp);
    const ::testing::AssertionResult made = character.make("--level 0 --heroes 3");
    EXPECT_FALSE(made);
    EXPECT_NE(std::string(made.message()).find("the level must be 1 to 150"), std::string::npos) << made.message();
}

TEST(PreparedCharacter, RestoreGivesBackTheKeptFolderWithoutTheLog) {
    const hosttest::HostTempFolder temp;
    const hosttest::PreparedCharacter character(temp);
    ASSERT_TRUE(character.make("--level 10 --heroes 1"));
    const std::string save = character.data() + "/" + game::SaveFileNames::characterFile();
    const std::string kept = testsupport::readFile(save);
    ASSERT_FALSE(kept.empty());
    character.keep();

    std::ofstream(save, std::ios::binary | std::ios::trunc) << "played over";
    std::ofstream(character.data() + "/later.txt") << "a file of the run";
    std::ofstream(character.log()) << "a log line";
    character.restore();
    EXPECT_EQ(testsupport::readFile(save), kept);
    EXPECT_FALSE(fs::exists(character.data() + "/later.txt"));
    EXPECT_FALSE(fs::exists(character.log()));

    character.restore();  // the kept copy stays for the next replay
    EXPECT_EQ(testsupport::readFile(save), kept);
}

}  // namespace
