// The cloud upload's request as the server receives it over loopback: the save files as
// they are on disk and the character's summary numbers.
#include "online/CloudSaveUpload.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "core/CombatPowerCheck.h"
#include "core/ExperienceCurve.h"
#include "core/GameConstants.h"
#include "engine/HttpClient.h"
#include "online/CloudFiles.h"
#include "online/ServerAddress.h"
#include "screens/start/StartFixture.h"
#include "server/WithStandInServer.h"

namespace {

using testserver::ApiServerStandIn;
using testserver::ReceivedRequest;

class CloudSaveUploadTest : public testserver::WithStandInServer<starttest::StartFixture> {
protected:
    void SetUp() override {
        WithStandInServer::SetUp();
        server_.addAccount("annlee", "secret1");
        player().xuser.set("annlee");
        player().xpass.set("secret1");
    }
    void TearDown() override {
        WithStandInServer::TearDown();
    }

    /// Sends one upload and returns it as the server received it.
    ReceivedRequest upload(int types) {
        // Counted before sending, so a second upload in the same test waits for its own request
        // and not for the earlier one.
        const std::size_t before = server_.requestCount();
        game::CloudSaveUpload::send(*root(), *root(), player(), types);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (server_.requestCount() == before && std::chrono::steady_clock::now() < deadline) {
            runFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // The loop ends once the server has the request; these frames give the game a chance to
        // take in the reply as well.
        runFrames(5);
        const auto requests = server_.requests();
        // After a timeout this is an empty request, so the caller's comparisons fail instead of
        // reading the last element of an empty list.
        return requests.size() > before ? requests.back() : ReceivedRequest{};
    }
    // A missing file reads as empty text, which is also what the upload sends for it, so both
    // cases can be compared the same way.
    std::string onDisk(const std::string& name) const {
        const std::filesystem::path path = writable(name);
        return std::filesystem::exists(path) ? readFile(path) : "";
    }

};

TEST_F(CloudSaveUploadTest, SendsEveryFileAsItIsOnDiskAndEmptyTextsForMissingOnes) {
    makePlayableCharacter(10);
    std::filesystem::remove(writable(game::CloudFiles::fileName(11)));
    // A text with every byte that needs encoding still arrives as it is.
    const std::string awkward = "ab+/=\n\xC3\xA9 %&=+";
    // File index 2 travels as the member skill1, which is checked both decoded and in its raw form
    // below.
    writeFile(writable(game::CloudFiles::fileName(2)), awkward);

    const ReceivedRequest sent = upload(0);
    ASSERT_EQ(sent.path, "ZUVUDOZ/SaveData.aspx");
    EXPECT_TRUE(sent.keyValid);
    for (std::size_t i = 0; i < game::CloudFiles::kCount; ++i) {
        const std::string member(game::CloudFiles::kMembers[i]);
        SCOPED_TRACE(member);
        // The count tells a member sent with empty text from one that was left out; the text alone
        // could not.
        EXPECT_EQ(sent.count(member), 1);
        EXPECT_EQ(sent.field(member), onDisk(game::CloudFiles::fileName(i)));
    }
    // Guards the loop above, which would also pass if file and member were both empty.
    EXPECT_FALSE(sent.field("data").empty());
    EXPECT_FALSE(sent.field("item1").empty());
    EXPECT_EQ(sent.field("skill1"), awkward);
    EXPECT_EQ(sent.field("itemin1_22222_3"), "");
    // The raw body shows how often the text was encoded: a plus sign is %2B after one pass and
    // would be %252B after two. The ampersands at both ends pin the whole value.
    EXPECT_NE(sent.body.find("&skill1=ab%2B%2F%3D%0A%C3%A9%20%25%26%3D%2B&"), std::string::npos)
        << "encoded once, a space as %20";
    EXPECT_EQ(sent.count("dv1_5"), 0);
    EXPECT_EQ(sent.field("pass3"), std::to_string(game::constants::kUploadPass3));
}

TEST_F(CloudSaveUploadTest, SumsUpTheCharacterAsTheServerExpects) {
    makePlayableCharacter(10);
    game::CharObject& c = *player().character;
    c.aid.set(1001);
    c.mout.set(77);
    c.cas.set(5);
    c.cntd.set(3);
    c.hig.set(6000);
    c.hti.set(3000000000u);
    c.tc.set(2500000000u);
    c.lc.set(4321);
    // The power goes out as it is only with its matching check word; otherwise its sign is
    // flipped.
    c.lcck.set(game::combatPowerCheck(4321));
    testsupport::writeStat(c, 114, 12);  // race points
    testsupport::writeStat(c, 115, 3);   // race week
    testsupport::writeStat(c, 116, 8);   // summons
    testsupport::writeStat(c, 117, 2);   // rewards
    // Has to follow the last stat write, since the words are computed from the values.
    refreshWords();

    const ReceivedRequest sent = upload(1);
    // Race week and points share one number, 3 * 10000 + 12 = 30012. Unsigned values past 2^31 are
    // sent as signed text: 2500000000 - 4294967296 = -1794967296, and 3000000000 becomes
    // -1294967296.
    const std::pair<const char*, std::string> expected[] = {
        {"types", "1"},      {"user", "annlee"},     {"pass", "secret1"},     {"accid1", "1001"},
        {"name1", "Tiêu Dao Tử"}, {"lv1", "10"},     {"vl1_2", "77"},         {"vl1_3", "5"},
        // 1234 experience of the 8020 that level 10 needs: 15.38 %, truncated.
        {"vl1_4", "15"},     {"vl1_5", "3"},         {"tcreate1", "-1794967296"}, {"charidrd1", "452806123"},
        {"xver1", "22012"},  {"dv1_0", "6000"},      {"dv1_2", "200"},        {"dv1_6", "4321"},
        {"dv1_7", "-1294967296"}, {"dv1_8", "30012"}, {"dv1_9", "8"},         {"dv1_10", "2"},
        {"dv1_11", "0"},     {"dv1_12", "0"},
    };
    for (const auto& [name, value] : expected) EXPECT_EQ(sent.field(name), value) << name;
}

TEST_F(CloudSaveUploadTest, ValuesWhoseCheckWordsDisagreeGoOutNegated) {
    makePlayableCharacter(10);
    game::CharObject& c = *player().character;
    c.lc.set(500);
    c.lcck.set(game::combatPowerCheck(500) + 1);
    testsupport::writeStat(c, 114, 12);
    testsupport::writeStat(c, 115, 3);
    testsupport::writeStat(c, 116, 8);
    testsupport::writeStat(c, 117, 2);
    refreshWords();
    // Must come after refreshWords, which would overwrite the shifted word. It flips the race,
    // summon and reward numbers, while the power depends on its own word, lcck.
    c.ck.set(c.ck.get() + 1);

    const ReceivedRequest sent = upload(0);
    EXPECT_EQ(sent.field("dv1_6"), "-500");
    EXPECT_EQ(sent.field("dv1_8"), "-30012");
    EXPECT_EQ(sent.field("dv1_9"), "-8");
    EXPECT_EQ(sent.field("dv1_10"), "-2");

    // The word is left as it was, so it still disagrees; flipping the sign of 0 changes nothing.
    c.lc.set(0);
    EXPECT_EQ(upload(0).field("dv1_6"), "0") << "a power of 0 is 0 either way";
}

TEST_F(CloudSaveUploadTest, LevelProgressIsZeroWithoutACharacterOrWhenTheLevelNeedsNothing) {
    int emptyLevel = 0;
    // Finds the first level whose needed experience is zero or below by asking the curve itself,
    // so the test does not depend on a fixed level. The upper bound ends the search if there is
    // none.
    for (int level = 1; level < 1'000'000 && emptyLevel == 0; ++level)
        if (game::getExp(level, game::expCheck(level)) <= 0) emptyLevel = level;
    ASSERT_NE(emptyLevel, 0) << "the curve wraps below zero somewhere";

    makePlayableCharacter(10);
    testsupport::writeStat(*player().character, 11, emptyLevel);
    refreshWords();
    const ReceivedRequest high = upload(0);
    EXPECT_EQ(high.field("lv1"), std::to_string(emptyLevel));
    // Progress is a percentage of what the level needs, so a need of zero or less gives no usable
    // divisor and 0 is sent.
    EXPECT_EQ(high.field("vl1_4"), "0");

    testsupport::writeStat(*player().character, 11, 10);
    testsupport::writeStat(*player().character, 113, 2);  // battle array
    // With ver at 0 the character counts as absent although the object is still there, so the
    // level goes out as 0 even though 10 was just written.
    player().character->ver.set(0);
    refreshWords();
    const ReceivedRequest none = upload(0);
    for (const char* name : {"lv1", "vl1_4", "dv1_1", "dv1_2", "dv1_3", "dv1_4"}) EXPECT_EQ(none.field(name), "0") << name;
    EXPECT_EQ(none.field("vl1_1"), "2") << "the battle array is read with or without a character";
}

}  // namespace
