// The rankings driven through the built game by a prepared level-50 character: the page
// requests against the stand-in server, the rank-data folder, "tr" and the hourly wipe.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ConfigStore.h"
#include "core/FileKeys.h"
#include "core/SaveEnvelope.h"
#include "core/SaveFileNames.h"
#include "engine/FileUtils.h"
#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "host/PreparedCharacter.h"
#include "screens/city/CityScripts.h"
#include "standin/ApiServerStandIn.h"

namespace rank_view_run_test {
namespace {

constexpr const char* kOpen = "tap 670 405\nwait 0.5\ndump\n";
// Goes to page 2 and back to page 1. Each 1.5 s wait outlasts the one-second delay of a page read
// from its file.
constexpr const char* kNextAndBack = "tap 275 26\nwait 1.5\ntap 135 26\nwait 1.5\ndump\n";
// One player in the form of a server page; the name "Lan" and the rank 1 are what the first test
// looks for in the dump.
constexpr const char* kPage = R"([{"id":7,"na":"Lan","rs":9100,"lv":61,"mp":3,"tp":1,"vl1":2,"sk":"","it":"","ra":1}])";

class RankRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server_.start());
        const int accid = server_.addAccount("annlee", "secret1");
        // Only page 1 of formation 0 is given rows; page 2 is left unset.
        server_.setRankPage(0, 1, kPage);
        ASSERT_TRUE(character_.make("--level 50 --heroes 2 --accid " + std::to_string(accid) +
                                    " --user annlee --pass secret1"));
    }

    /// One run from the city; its dumps. An empty server means offline.
    std::vector<std::string> run(const std::string& steps, std::int64_t clock, bool online = true) {
        // Without the --server argument the run is offline; the branch below is the only place
        // that adds it.
        hosttest::GameOptions options{.clock = clock, .seed = std::nullopt};
        if (online) {
            const std::string base = server_.baseUrl();
            options.more = {"--server", base.substr(0, base.size() - 1)};
        }
        const hosttest::GameRun result = character_.run(std::string(citytest::kEnter) + steps, options);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return hosttest::dumpsOf(result.out);
    }

    // Counts over the whole life of server_, not per run, so the expected numbers only grow: 2,
    // still 2, then 3.
    std::size_t rankRequests() const {
        std::size_t count = 0;
        for (const testserver::ReceivedRequest& r : server_.requests())
            if (r.path == "ZUVUDOZ/GetRankByType.aspx") ++count;
        return count;
    }
    std::string folder() const { return character_.data() + "/" + game::SaveFileNames::rankFolder(); }
    bool pageCached(int formation, int page) const {
        return engine::FileUtils::getInstance()->isFileExist(folder() + game::SaveFileNames::rankFile(formation, page));
    }
    /// "tr" is an hour past the moment of opening, which the script reaches some seconds in.
    void expectRefreshAnHourAfter(std::int64_t start) const {
        // The lower bound is exact because the popup cannot open before the run's clock starts.
        // The 60 s above it leave room for the way through the city.
        const std::int64_t tr = configTr();
        EXPECT_GE(tr, start + 3600);
        EXPECT_LT(tr, start + 3600 + 60);
    }
    // The config file is sealed like a save and is opened with the "save" key. A file that cannot
    // be read, or one without the attribute, gives 0, which then fails the range check in
    // expectRefreshAnHourAfter.
    unsigned configTr() const {
        const game::EnvelopeRead config = game::SaveEnvelope::readFile(
            character_.data() + "/" + game::ConfigStore::kConfigFileName, *game::keyForName("save"));
        return config ? config.document->child("at").child("a").attribute("tr").as_uint() : 0u;
    }

    testserver::ApiServerStandIn server_;
    // Declared before character_, which is built from it.
    hosttest::HostTempFolder temp_;
    hosttest::PreparedCharacter character_{temp_};
};

// Three runs share one character folder and differ in their clock: the start, 600 s later and 3601
// s later. The first fills the folder, the second reads it and the third finds it out of date.
TEST_F(RankRun, FirstOpeningAsksOncePerPageAndCachesItForAnHour) {
    const std::vector<std::string> dumps = run(std::string(kOpen) + "wait 1\ndump\n" + kNextAndBack,
                                               citytest::kScriptClock);
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_NE(dumps[0].find("RankView tag=2029"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[1].find("text=\"Lan\""), std::string::npos) << dumps[1];
    EXPECT_NE(dumps[1].find("text=\"1\""), std::string::npos);
    expectRefreshAnHourAfter(citytest::kScriptClock);
    EXPECT_TRUE(pageCached(0, 1));
    EXPECT_TRUE(pageCached(0, 2));
    ASSERT_GE(server_.requests().size(), 1u);
    // Page 2 was cached although the server had no rows set for it, so coming back to it within
    // the hour would not ask either.
    EXPECT_EQ(rankRequests(), 2u) << "page 1, then page 2; back to page 1 is read from the folder";
    bool askedFirstPage = false;
    for (const testserver::ReceivedRequest& r : server_.requests()) {
        if (r.path != "ZUVUDOZ/GetRankByType.aspx") continue;
        const auto field = [&](const std::string& name) {
            for (const auto& [k, v] : r.fields)
                if (k == name) return v;
            return std::string();
        };
        if (field("type") == "0" && field("page") == "1") askedFirstPage = true;
    }
    EXPECT_TRUE(askedFirstPage);

    run(std::string(kOpen) + "wait 1.5\n", citytest::kScriptClock + 600);
    EXPECT_EQ(rankRequests(), 2u) << "within the hour the page comes from the folder";

    // Stand in a race cache to see the wipe take it too.
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("x", folder() + game::SaveFileNames::rankEventFile()));
    // "tr" lies a few seconds past start + 3600, as the first run needed that long to reach the
    // popup. This run needs about as long, so one extra second is enough to open after "tr".
    run(std::string(kOpen) + "wait 1\n", citytest::kScriptClock + 3601);
    // Only page 1 is opened here, which adds one request and leaves page 2 uncached after the
    // wipe.
    EXPECT_EQ(rankRequests(), 3u);
    EXPECT_FALSE(pageCached(0, 2)) << "the folder was wiped";
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(folder() + game::SaveFileNames::rankEventFile()));
    expectRefreshAnHourAfter(citytest::kScriptClock + 3601);
}

// The folder and "tr" are set when the popup opens, not when an answer arrives, so both are in
// place even though the request fails.
TEST_F(RankRun, OfflineTheFailedRequestGivesTheControlsBack) {
    const std::vector<std::string> dumps = run(std::string(kOpen) + "wait 1\ndump\n", citytest::kScriptClock, false);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_NE(dumps[0].find("RankView tag=2029"), std::string::npos) << dumps[0];
    const std::size_t view = dumps[1].find("RankView tag=2029");
    ASSERT_NE(view, std::string::npos);
    // The trailing newline rejects a menu line with any attribute after the scale, and the search
    // starts at the popup to skip other menus.
    EXPECT_NE(dumps[1].find("Menu tag=222 z=50 pos=(0,0) scale=(1,1)\n", view), std::string::npos)
        << "the page menu is enabled again: " << dumps[1].substr(view);
    EXPECT_TRUE(engine::FileUtils::getInstance()->isDirectoryExist(folder()));
    expectRefreshAnHourAfter(citytest::kScriptClock);
}

}  // namespace
}  // namespace rank_view_run_test
