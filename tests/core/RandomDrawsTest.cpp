#include <gtest/gtest.h>

#include "items/FactoryWorld.h"
#include "core/RandomDraws.h"

using game::RandomDraws;
using namespace itemtest;

namespace {

class RandomDrawsTest : public testsupport::EngineTest {};

TEST_F(RandomDrawsTest, FractionReachesOneOnlyForTheLargestRawValues) {
    struct Case {
        int raw;
        float fraction;
    };
    const Case cases[] = {
        {0, 0.0f}, {1073741824, 0.5f}, {2147483647, 1.0f}, {kRawOne, 1.0f}, {kRawOne - 1, 0.99999994f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        Draws draws({c.raw});
        EXPECT_EQ(RandomDraws::fraction(), c.fraction);
        EXPECT_EQ(draws.used(), 1);
    }
}

TEST_F(RandomDrawsTest, OneDrawHelpersMapTheirEdges) {
    struct Case {
        const char* name;
        int raw;
        int (*draw)();
        int expected;
    };
    const Case cases[] = {
        {"percentile of 0", 0, [] { return RandomDraws::percentile(); }, 0},
        {"percentile just below 1", kRawOne - 1, [] { return RandomDraws::percentile(); }, 99},
        {"percentile of 1.0 is 100", kRawOne, [] { return RandomDraws::percentile(); }, 100},
        {"range bottom", 0, [] { return RandomDraws::range(1, 199); }, 1},
        {"range top below 1.0", kRawOne - 1, [] { return RandomDraws::range(1, 199); }, 199},
        {"range past its top at 1.0", kRawOne, [] { return RandomDraws::range(1, 199); }, 200},
        {"wrap reads 0 as N", 0, [] { return RandomDraws::wrap(5); }, 5},
        {"wrap at 1.0 is N", kRawOne, [] { return RandomDraws::wrap(5); }, 5},
        {"wrap middle", rawOf(0.5), [] { return RandomDraws::wrap(5); }, 2},
        {"pick index n reads as 0", kRawOne, [] { return RandomDraws::pickIndex(4); }, 0},
        {"pick index last", kRawOne - 1, [] { return RandomDraws::pickIndex(4); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draws draws({c.raw});
        EXPECT_EQ(c.draw(), c.expected);
        EXPECT_EQ(draws.used(), 1);
    }
}

TEST_F(RandomDrawsTest, TwoDrawHelpersFollowTheirTables) {
    struct Case {
        const char* name;
        std::vector<int> raws;
        int (*draw)();
        int expected;
    };
    const Case cases[] = {
        {"S counts up from 1", {rawOf(0.49), 0}, [] { return RandomDraws::skewed(200); }, 1},
        {"S counts down from hi", {rawOf(0.5), 0}, [] { return RandomDraws::skewed(200); }, 200},
        {"S down to 1 at 1.0", {rawOf(0.5), kRawOne}, [] { return RandomDraws::skewed(200); }, 1},
        {"S up to hi at 1.0", {0, kRawOne}, [] { return RandomDraws::skewed(200); }, 200},
        {"SL low p1, p2 83", {pct(50), pct(83)}, [] { return RandomDraws::companionSkillLevel(); }, 1},
        {"SL low p1, p2 84", {pct(50), pct(84)}, [] { return RandomDraws::companionSkillLevel(); }, 3},
        {"SL low p1, p2 85", {pct(50), pct(85)}, [] { return RandomDraws::companionSkillLevel(); }, 3},
        {"SL low p1, p2 86", {pct(50), pct(86)}, [] { return RandomDraws::companionSkillLevel(); }, 2},
        {"SL high p1, p2 14", {pct(51), pct(14)}, [] { return RandomDraws::companionSkillLevel(); }, 2},
        {"SL high p1, p2 15", {pct(51), pct(15)}, [] { return RandomDraws::companionSkillLevel(); }, 3},
        {"SL high p1, p2 16", {pct(51), pct(16)}, [] { return RandomDraws::companionSkillLevel(); }, 3},
        {"SL high p1, p2 100", {pct(51), kRawOne}, [] { return RandomDraws::companionSkillLevel(); }, 1},
        {"set level p1 50, p2 54", {pct(50), pct(54)}, [] { return RandomDraws::setSkillLevel(); }, 1},
        {"set level p1 50, p2 55", {pct(50), pct(55)}, [] { return RandomDraws::setSkillLevel(); }, 3},
        {"set level p1 50, p2 60", {pct(50), pct(60)}, [] { return RandomDraws::setSkillLevel(); }, 3},
        {"set level p1 50, p2 61", {pct(50), pct(61)}, [] { return RandomDraws::setSkillLevel(); }, 2},
        {"set level p1 51, p2 39", {pct(51), pct(39)}, [] { return RandomDraws::setSkillLevel(); }, 2},
        {"set level p1 51, p2 40", {pct(51), pct(40)}, [] { return RandomDraws::setSkillLevel(); }, 3},
        {"set level p1 100, p2 46", {kRawOne, pct(46)}, [] { return RandomDraws::setSkillLevel(); }, 1},
        {"set value from min", {pct(49), 0}, [] { return RandomDraws::setValue(150, 200); }, 150},
        {"set value from min, r 0.99", {pct(49), rawOf(0.99)}, [] { return RandomDraws::setValue(150, 200); }, 199},
        {"set value rounds onto max near 1", {pct(49), kRawOne - 1}, [] { return RandomDraws::setValue(150, 200); }, 200},
        {"set value from max", {pct(50), 0}, [] { return RandomDraws::setValue(150, 200); }, 200},
        {"set value from max near 0", {pct(50), rawOf(0.001)}, [] { return RandomDraws::setValue(150, 200); }, 199},
        {"set value from min at 1.0", {pct(0), kRawOne}, [] { return RandomDraws::setValue(150, 200); }, 200},
        {"set value of a fixed line", {kRawOne, kRawOne}, [] { return RandomDraws::setValue(1, 1); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draws draws(c.raws);
        EXPECT_EQ(c.draw(), c.expected);
        EXPECT_EQ(draws.used(), 2);
    }
}

TEST_F(RandomDrawsTest, PicksFromEmptyListsDrawNothing) {
    Draws draws({});
    std::vector<int> empty;
    EXPECT_FALSE(RandomDraws::takeFrom(empty).has_value());
    EXPECT_FALSE(RandomDraws::pickFrom(empty).has_value());
    EXPECT_EQ(draws.used(), 0);
}

TEST_F(RandomDrawsTest, TakeRemovesThePickedEntryAndPickKeepsIt) {
    std::vector<int> list{10, 20, 30};
    Draws draws({rawOf(0.5), kRawOne});
    EXPECT_EQ(RandomDraws::takeFrom(list), 20);
    EXPECT_EQ(list, (std::vector<int>{10, 30}));
    EXPECT_EQ(RandomDraws::pickFrom(list), 10);  // index 2 of 2 reads as 0
    EXPECT_EQ(list.size(), 2u);
}

TEST_F(RandomDrawsTest, TruncationWrapsResultsBeyondThirtyTwoBits) {
    EXPECT_EQ(RandomDraws::truncate(-2.9f), -2);
    EXPECT_EQ(RandomDraws::truncate(2147483648.0f), static_cast<int>(0x80000000u));
    EXPECT_EQ(RandomDraws::truncate(-2147483648.0f), static_cast<int>(0x80000000u));
}

}  // namespace
