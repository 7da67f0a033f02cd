// A ten-fold summon against the stand-in server, then a new start of the built game: the
// character still enters the city, with the heroes and bonds the summon saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/GameConstants.h"
#include "core/SaveEnvelope.h"
#include "core/SaveFileNames.h"
#include "core/SaveNodes.h"
#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "host/PreparedCharacter.h"
#include "screens/city/CityScripts.h"
#include "standin/ApiServerStandIn.h"

namespace {

// Names the hero files to read back; it must be the id of the character the runs play, otherwise
// savedHeroes opens files the game never wrote.
constexpr int kCharacterId = 1;
constexpr int kHeroFiles = 3;
// Expects the city to be on screen already, so it is appended to the entering script. The last two
// taps hit the same spot: the first opens the cards, the second closes them.
constexpr const char* kTenFoldSummon =
    "tap 195 30\nwait 0.5\n"    // the popup
    "tap 400 60\nwait 0.5\n"    // ten-fold summon
    "tap 335 180\nwait 1.5\n"   // the dialog's OK; the cards after the upload
    "tap 400 30\nwait 0.5\n"    // open all
    "tap 400 30\nwait 0.5\n";   // close

/// One saved hero as its file holds it: type and serial, then each bond as linked type,
/// kind and value. `bondsFit` while its bonds are ones a new hero gets: no more than its
/// grade gives, none to its own type, no type twice.
struct SavedHero {
    // Serves as sort key, comparison value and failure message at once, so whatever has to survive
    // the restart must be written into it.
    std::string text;
    bool bondsFit = true;
};

// Reads the heroes from the files on disk and not from the running game, so it must be called
// after a run has ended.
std::vector<SavedHero> savedHeroes(const std::string& folder) {
    std::vector<SavedHero> heroes;
    for (int kind = 0; kind < kHeroFiles; ++kind) {
        const game::EnvelopeRead file =
            game::SaveEnvelope::readFile(folder + "/" + game::SaveFileNames::heroFile(kCharacterId, kind), game::constants::kSaveKey);
        // A gtest ASSERT cannot be used in a function that returns a value, so a bad file is
        // recorded and skipped; the count check in the test then fails as well.
        EXPECT_TRUE(file) << "hero file " << kind;
        if (!file) continue;
        for (const pugi::xml_node& element : file.document->child("at").children("a")) {
            SavedHero hero;
            const int serial = element.attribute("b").as_int();
            // The stored type is packed together with the serial, so the serial has to be read
            // first.
            const int type = game::unpackHeroType(element.attribute("a").as_int(), serial);
            const int grade = element.attribute("p").as_int(1);
            hero.text = std::to_string(type) + "#" + std::to_string(serial) + " grade " + std::to_string(grade) + ":";
            // Starting the set with the hero's own type makes a bond to that type fail the insert
            // exactly as a repeated type does.
            std::set<int> linkedTypes{type};
            for (const pugi::xml_node& bond : element.child("nd").children("a")) {
                const int linked = game::unpackBondType(bond.attribute("a").as_int());
                // The insert stands left of && so that it still runs once the hero is marked
                // unfit; swapped, later types would be left out of the set and the size check
                // below would count too few.
                hero.bondsFit = linkedTypes.insert(linked).second && hero.bondsFit;
                hero.text += " " + std::to_string(linked) + "/" + bond.attribute("t").as_string("0") + "/" +
                             bond.attribute("v").as_string("0");
            }
            // Size minus one leaves out the hero's own type. The limit is 1 bond, 2 from grade 3
            // and 3 from grade 5: grade 4 gives 1 + 1 + 0 = 2.
            hero.bondsFit = hero.bondsFit && linkedTypes.size() - 1 <= 1u + (grade >= 3 ? 1u : 0u) + (grade >= 5 ? 1u : 0u);
            heroes.push_back(hero);
        }
    }
    // Sorting by text makes two readings comparable even if a hero sits in another place or
    // another file.
    std::sort(heroes.begin(), heroes.end(), [](const SavedHero& a, const SavedHero& b) { return a.text < b.text; });
    return heroes;
}

std::vector<std::string> textsOf(const std::vector<SavedHero>& heroes) {
    std::vector<std::string> texts;
    for (const SavedHero& hero : heroes) texts.push_back(hero.text);
    return texts;
}

TEST(SummonLoadsBackRun, TenSummonedHeroesStayPlayableAfterANewStart) {
    struct Case {
        const char* what;
        std::vector<std::string> results;
    };
    // The first case repeats one result ten times, so equal results must still become ten separate
    // heroes. The second mixes types and grades, including a grade of 0.
    const std::vector<Case> cases = {
        {"ten heroes of type 1", std::vector<std::string>(10, R"({"t":1,"i":1,"p":1,"l":1})")},
        {"ten heroes of mixed high types",
         {R"({"t":1,"i":129,"p":7,"l":20})", R"({"t":1,"i":104,"p":5,"l":10})", R"({"t":1,"i":162,"p":3,"l":3})",
          R"({"t":1,"i":1,"p":7,"l":15})", R"({"t":1,"i":133,"p":6,"l":1})", R"({"t":1,"i":111,"p":7,"l":20})",
          R"({"t":1,"i":29,"p":5,"l":3})", R"({"t":1,"i":125,"p":4,"l":10})", R"({"t":1,"i":2,"p":7,"l":20})",
          R"({"t":1,"i":106,"p":0,"l":1})"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testserver::ApiServerStandIn server;
        ASSERT_TRUE(server.start());
        testserver::ApiServerStandIn::SummonScript summon;
        summon.results = c.results;
        server.setSummonScript(summon);
        // The account has to exist before the character is made, because its accid is written into
        // the character.
        const int accid = server.addAccount("annlee", "secret1");
        hosttest::HostTempFolder temp;
        const hosttest::PreparedCharacter character(temp);
        // Ten tokens pay for the ten-fold summon in full, so no coins are involved.
        ASSERT_TRUE(character.make("--level 30 --heroes 2 --tokens 10 --accid " + std::to_string(accid) +
                                   " --user annlee --pass secret1"));
        const std::string base = server.baseUrl();
        // The last character of the base URL is cut off before it is passed on.
        const hosttest::GameOptions online{.more = {"--server", base.substr(0, base.size() - 1)}};

        const hosttest::GameRun summoned = character.run(std::string(citytest::kEnter) + kTenFoldSummon, online);
        ASSERT_EQ(summoned.exitCode, 0) << summoned.err;
        const std::vector<SavedHero> saved = savedHeroes(character.data());
        // Stopping here on a wrong count also keeps the final comparison from passing on two empty
        // lists.
        ASSERT_EQ(saved.size(), 12u) << "the two squad heroes and the ten summoned";
        for (const SavedHero& hero : saved) EXPECT_TRUE(hero.bondsFit) << hero.text;

        // Same folder and same server as the first run, but this script just enters the city and
        // dumps, so the heroes can come from nothing but the save.
        const hosttest::GameRun again = character.run(std::string(citytest::kEnter) + "dump\n", online);
        ASSERT_EQ(again.exitCode, 0) << again.err;
        const std::vector<std::string> dumps = hosttest::dumpsOf(again.out);
        ASSERT_EQ(dumps.size(), 1u) << again.out;
        EXPECT_NE(dumps[0].find("city tag=2"), std::string::npos) << dumps[0];
        // The files are read a second time, after the restart, so a start that dropped or rewrote
        // heroes on loading and saving would show here.
        EXPECT_EQ(textsOf(savedHeroes(character.data())), textsOf(saved)) << "the heroes and bonds the summon saved";
    }
}

}  // namespace
