// The stand-in's state file: what a server kept comes back after a restart, and a damaged
// file is refused with its line named and left as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "standin/ApiServerStandIn.h"
#include "standin/StateFile.h"
#include "support/TempFolder.h"

namespace {

using testserver::ApiServerStandIn;
using testserver::StateFile;

// GoogleTest builds a new fixture for each test, so every test starts with its own folder and an
// empty error_.
class StandInState : public ::testing::Test {
protected:
    std::string stateFile() const { return temp_.path() + "/" + ApiServerStandIn::kStateFileName; }
    std::string error_;
    testsupport::TempFolder temp_;
};

TEST_F(StandInState, WordsOfAnyBytesComeBackAsTheyWere) {
    // The byte string states its length because a plain const char* constructor would stop at the
    // leading zero and test an empty word instead.
    const std::string words[] = {"", "~", "%", "a b", "line\nbreak", std::string("\0\x01\xff", 3), "Tiêu Dao", "{\"t\":1}"};
    for (const std::string& word : words) {
        SCOPED_TRACE(word);
        const std::string escaped = StateFile::escape(word);
        EXPECT_EQ(escaped.find_first_of(" \n"), std::string::npos);
        EXPECT_EQ(StateFile::unescape(escaped), word);
    }
    // The empty text is refused too, so escape must turn an empty word into something visible for
    // the round trip above to hold.
    for (const char* damaged : {"", "%4", "%zz", "a~", "%4g"}) EXPECT_FALSE(StateFile::unescape(damaged)) << damaged;
}

TEST_F(StandInState, ARestartedServerKnowsItsAccountsCodesRankingsRaceAndSummons) {
    ApiServerStandIn::RaceScript race{522, 521, {{1001, "Lan", 40, 1}}, {{1002, "Mai", 7, 2}}};
    ApiServerStandIn::SummonScript summon;
    summon.h = 3;
    summon.idxsummon = std::optional<int>();
    summon.results = {R"({"t":1,"i":5,"p":2,"l":3})"};
    int accid = 0;
    std::string written;
    {
        ApiServerStandIn server;
        ASSERT_TRUE(server.keepStateIn(temp_.path(), error_)) << error_;
        accid = server.addAccount("annlee", "pass with spaces");
        server.addAccount("mai", "x");
        server.setInUseElsewhere("mai", true);
        server.addGiftCode("TET", R"({"mo":20})");
        server.setRankPage(2, 3, R"([{"id":7,"na":"Lan"}])");
        server.setRace(race);
        server.setSummonScript(summon);
        server.setDateWindow(2027, 2, 1, 2026, 11, 1);
        server.setMessage("chào\nbạn");
        // Read while the server still lives, so the changes must have reached the disk already and
        // cannot wait for its destructor.
        written = testsupport::readFile(stateFile());
    }
    EXPECT_FALSE(std::filesystem::exists(stateFile() + ".new")) << "no temporary file is left";

    ApiServerStandIn server;
    ASSERT_TRUE(server.keepStateIn(temp_.path(), error_)) << error_;
    const auto annlee = server.findAccount("annlee");
    ASSERT_TRUE(annlee);
    EXPECT_EQ(annlee->accid, accid);
    EXPECT_TRUE(annlee->passwordMatches("pass with spaces"));
    EXPECT_FALSE(annlee->passwordMatches("pass"));
    ASSERT_TRUE(server.findAccount("mai"));
    EXPECT_TRUE(server.findAccount("mai")->inUseElsewhere);
    // The first server gave annlee accid and mai accid + 1, so the next free id is accid + 2;
    // counting afresh after a restart could hand out a taken id.
    EXPECT_EQ(server.addAccount("lan", "y"), accid + 2) << "account ids go on where they stopped";
    EXPECT_NE(testsupport::readFile(stateFile()), written);
    // What the second server writes, less the new account, is what the first one wrote.
    std::string rewritten = testsupport::readFile(stateFile());
    const std::size_t lan = rewritten.find("account lan ");
    ASSERT_NE(lan, std::string::npos);
    // The count takes in the record's newline: a record that starts at 40 with its newline at 90
    // loses 51 characters, which leaves no blank line.
    rewritten.erase(lan, rewritten.find('\n', lan) + 1 - lan);
    const std::string next = "next-account " + std::to_string(accid + 3);
    // If accid is 1001, the second server has written 1004 after adding lan, and 1003 is put back.
    // Without that counter line find returns npos, and replace then throws std::out_of_range.
    rewritten.replace(rewritten.find(next), next.size(), "next-account " + std::to_string(accid + 2));
    EXPECT_EQ(rewritten, written);
}

TEST_F(StandInState, ADamagedFileIsRefusedWithItsLineAndLeftAsItWas) {
    const std::string good = "standin-state 1\nnext-account 1003\naccount annlee 1001 1 salt hash 0\n";
    struct Case {
        const char* what;
        std::string text;
        const char* named;
    };
    const Case cases[] = {
        {"another file", "hello\n", ":1: not a stand-in server state file"},
        {"cut short", good.substr(0, good.size() - 5), ":3: cut short"},
        {"an empty file", "", ":1: cut short"},
        {"a damaged word", good + "gift %G0 x\n", ":4: a damaged word"},
        {"a record nobody writes", good + "sunrise 6\n", ":4: unknown record \"sunrise\""},
        {"a number that is none", good + "race 52x 51\n", ":4: a damaged race record"},
        {"words missing", good + "date 2026 1 1\n", ":4: a damaged date record"},
        {"an upload of no account", good + "upload mai data x\n", ":4: a damaged upload record"},
        {"an account twice", good + "account annlee 1002 1 s h 0\n", ":4: a damaged account record"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(StateFile::writeWhole(stateFile(), c.text, error_)) << error_;
        ApiServerStandIn server;
        error_.clear();
        EXPECT_FALSE(server.keepStateIn(temp_.path(), error_));
        EXPECT_EQ(error_, stateFile() + c.named);
        // In the cases built on the good text annlee's record comes before the damage, so this
        // shows that a refused file is not loaded in part.
        EXPECT_FALSE(server.findAccount("annlee"));
        // A new account normally rewrites the file; after a refusal it must leave the damaged text
        // alone.
        server.addAccount("someone", "x");
        EXPECT_EQ(testsupport::readFile(stateFile()), c.text) << "the damaged file is kept for a look";
    }
}

}  // namespace
