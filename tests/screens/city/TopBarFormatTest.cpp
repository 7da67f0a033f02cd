/*
 * Runs the two formatters of the top bar over tables of inputs and exact texts, and a scoped trace
 * names the row that fails. Silver comes as a count of ten-thousands and a rest; experience
 * switches from a count to a percentage at level 20.
 */
#include <gtest/gtest.h>

#include "screens/city/TopBarFormat.h"

namespace top_bar_format_test {
namespace {

struct SilverCase {
    int tenThousands;
    int rest;
    const char* shown;
};
// Once there is a ten-thousand, the rest is padded to four digits: 12 and 345 give "12.0345".
// Without one it stands bare, so 0 and 999 give "999".
constexpr SilverCase kSilver[] = {
    {0, 999, "999"},
    {0, 0, "0"},
    {1, 5, "1.0005"},
    {12, 345, "12.0345"},
    {7, 9999, "7.9999"},
    {123456, 0, "123456.0000"},
};

TEST(TopBarFormat, ShowsSilverAsTheCityDoes) {
    for (const SilverCase& c : kSilver) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(game::formatSilver(c.tenThousands, c.rest), c.shown);
    }
}

struct ExperienceCase {
    int level;
    int value;
    int maximum;
    const char* shown;
};
constexpr ExperienceCase kExperience[] = {
    {19, 150, 600, "150/600"},
    {1, 0, 100, "0/100"},
    {20, 150, 600, "25%"},
    {20, 599, 600, "99%"},   // truncated, not rounded
    {60, 600, 600, "100%"},
    {20, 0, 600, "0%"},
    {20, 150, 0, "0%"},      // no maximum: no division
    {25, 150, -5, "0%"},
    {19, 0, 0, "0/0"},
};

TEST(TopBarFormat, ShowsExperienceAsACountBelowLevelTwentyAndAsAPercentageFromIt) {
    for (const ExperienceCase& c : kExperience) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.value << " of " << c.maximum);
        EXPECT_EQ(game::formatExperience(c.level, c.value, c.maximum), c.shown);
    }
}

}  // namespace
}  // namespace top_bar_format_test
