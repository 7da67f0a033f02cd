// The stand-in's own rules, as the standin-server program runs it: the weekly race and the
// rankings from the uploads, check-ins on a timer and the server clock, on a clock the
// test sets.
#include <gtest/gtest.h>

#include <atomic>
#include <ctime>
#include <string>
#include <vector>

#include "engine/RefPtr.h"
#include "online/RequestCenterFixture.h"
#include "support/LocalNoon.h"

namespace {

using onlinetest::RecordingCity;
using onlinetest::TestRoot;

std::int64_t noon(int year, int month, int day) { return testsupport::localNoon(year, month, day); }

class StandInOwnRules : public onlinetest::RequestCenterFixture {
protected:
    void SetUp() override {
        RequestCenterFixture::SetUp();
        city_ = engine::createAutoreleased<RecordingCity>();
        root_->show(TestRoot::kCity, city_.get());
        server_.runOnItsOwn([this] { return now_.load(); });
    }

    /// The payload of the city's next delivery of `handler`, once the reply is in.
    std::string answer(const std::string& handler) {
        EXPECT_TRUE(tickUntil([&] { return center_->getOutstandingCount() == 0; }));
        for (std::size_t i = seen_; i < city_->deliveries.size(); ++i) {
            if (city_->deliveries[i].handler != handler) continue;
            seen_ = i + 1;
            return city_->deliveries[i].payload;
        }
        return "no " + handler + " delivery; toasts: " + (root_->toasts.empty() ? "" : root_->toasts.back());
    }
    /// A cloud copy of `user`'s character: its power, formation and race value (week x 10000 + points).
    void upload(const std::string& user, const std::string& name, int power, int formation, int race) {
        center_->saveDataOnline(0, user, "pw", 0, name, 30, formation, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, power, 0,
                                race, 0, 0, 0, 0, std::vector<std::string>(12));
        answer("saveAccount");
    }
    int accid(const std::string& user) const { return server_.findAccount(user)->accid; }

    std::atomic<std::int64_t> now_{noon(2026, 12, 15)};
    engine::RefPtr<RecordingCity> city_;
    std::size_t seen_ = 0;
};

TEST_F(StandInOwnRules, TheRaceWeeksFollowTheClockAndRankTheUploadedPoints) {
    // 15 December is in week 3 of the month: race 123, after race 122.
    upload("ann", "Lan", 500, 2, 123 * 10000 + 40);
    upload("mai", "Mai", 900, 0, 123 * 10000 + 70);
    upload("old", "Cu", 700, 0, 122 * 10000 + 90);  // a closed week's points do not count
    upload("bad", "Gian", -800, 0, -(123 * 10000 + 99));  // failed the game's own checks
    center_->getRankEvent(accid("ann"), 0);
    EXPECT_EQ(answer("getRankEvent"),
              R"([{"id":123,"sc":70,"aid":1002,"ra":1,"id0":122,"isg":0,"ied":123,"na":"Mai"},)"
              R"({"id":123,"sc":40,"aid":1001,"ra":2,"id0":122,"isg":0,"na":"Lan"}])");

    center_->getRankByType(accid("ann"), 0, 1);
    const std::string everyone = answer("getRankByType");
    EXPECT_LT(everyone.find("\"na\":\"Mai\""), everyone.find("\"na\":\"Cu\"")) << everyone;
    EXPECT_LT(everyone.find("\"na\":\"Cu\""), everyone.find("\"na\":\"Lan\"")) << everyone;
    EXPECT_EQ(everyone.find("Gian"), std::string::npos) << "the copy whose power failed its check";
    center_->getRankByType(accid("ann"), 2, 1);
    EXPECT_EQ(answer("getRankByType"),
              R"([{"id":1001,"rs":500,"lv":30,"mp":2,"tp":2,"vl1":0,"ra":1,"na":"Lan","sk":"","it":""}])");
    center_->getRankByType(accid("ann"), 0, 2);
    EXPECT_EQ(answer("getRankByType"), "[]");

    // A week on, last week's race is closed and its first twenty may claim once.
    now_ = noon(2026, 12, 22);
    center_->getRankEvent(accid("ann"), 123);
    EXPECT_EQ(answer("getRankEvent"),
              R"([{"id":124,"sc":0,"aid":1001,"ra":1,"id0":123,"isg":0,"ied":124,"na":"Lan"},)"
              R"({"id":123,"sc":70,"aid":1002,"ra":1,"id0":123,"isg":0,"na":"Mai"},)"
              R"({"id":123,"sc":40,"aid":1001,"ra":2,"id0":123,"isg":0,"na":"Lan"}])");
    center_->getRankEventReward(accid("ann"), 0, "ann", "pw", 0, 0);
    EXPECT_EQ(answer("getRankEventReward"),
              R"([{"ra":2,"aid":1001,"id":123,"mrw":2000},{"t":1,"i":1,"p":5,"l":20}])");
    center_->getRankEventReward(accid("ann"), 0, "ann", "pw", 0, 1);
    EXPECT_EQ(answer("getRankEventReward").rfind("no ", 0), 0u) << "claimed once";

    struct Week {
        std::int64_t day;
        const char* first;
    };
    const Week weeks[] = {
        {noon(2027, 1, 3), R"([{"id":11,"sc":0,"aid":1001,"ra":1,"id0":124,)"},  // after December's fourth
        {noon(2026, 12, 8), R"([{"id":122,"sc":0,"aid":1001,"ra":1,"id0":121,)"},
        {noon(2026, 12, 29), "0"},  // the days after the 28th have no race
    };
    for (const Week& week : weeks) {
        SCOPED_TRACE(week.first);
        now_ = week.day;
        center_->getRankEvent(accid("ann"), 0);
        EXPECT_EQ(answer("getRankEvent").rfind(week.first, 0), 0u);
    }
}

TEST_F(StandInOwnRules, ACharacterChecksInEveryHalfHourAndTheFanPageTellsTheClock) {
    server_.addAccount("ann", "pw");
    struct Step {
        int seconds;  ///< after the last step
        const char* payload;
    };
    const Step steps[] = {
        {0, R"([{"ied":123,"ok":1,"ca":1,"c":1,"m":30,"s":0}])"},
        {0, R"([{"ied":123,"ok":0,"ca":1,"c":1,"m":30,"s":0}])"},
        {1799, R"([{"ied":123,"ok":0,"ca":1,"c":1,"m":0,"s":1}])"},
        {1, R"([{"ied":123,"ok":1,"ca":2,"c":2,"m":30,"s":0}])"},
        {24 * 3600, R"([{"ied":123,"ok":1,"ca":3,"c":1,"m":30,"s":0}])"},  // a new day counts from 1
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.payload);
        now_ += step.seconds;
        center_->getGifttime(accid("ann"), 7, 0);
        EXPECT_EQ(answer("updateGifttime"), step.payload);
    }
    center_->getGifttime(accid("ann"), 8, 0);
    EXPECT_EQ(answer("updateGifttime"), R"([{"ied":123,"ok":1,"ca":1,"c":1,"m":30,"s":0}])") << "another character";

    center_->checkFbOk(2);
    EXPECT_EQ(answer("checkTimeServer"), "[{\"tsv\":" + std::to_string(now_.load()) + "}]");
}

}  // namespace
