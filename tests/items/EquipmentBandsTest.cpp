/*
 * Checks the percentile bands of equipment types 1 to 9 against tops written out by hand. For each
 * type, bandsForType() gives the bands of six lines, and bandAt() must return the right band both
 * on a top and one above it. A boundary shifted by a single percentile therefore fails.
 */
#include "items/EquipmentBands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::equipment::bandAt;
using game::equipment::bandsForType;

/// The top percentile of each band of lines 1-6, as the rules give them per type.
struct TypeTops {
    int type;
    std::vector<std::vector<int>> lines;
};

const std::vector<int> kLine3of5to9{6, 40, 70, 100};
const std::vector<int> kLine5of5to9{6, 50, 70, 90, 100};
const std::vector<TypeTops> kTops{
    {1, {{47, 95, 100}, {30, 90, 100}, {6, 30, 50, 70, 95, 100}, {6, 45, 90, 100}, {6, 50, 70, 90, 100},
         {6, 40, 70, 80, 90, 98, 100}}},
    {2, {{40, 80, 100}, {40, 65, 70, 85, 100}, {40, 70, 100}, {40, 70, 100}, {70, 90, 100}, {65, 80, 95, 100}}},
    {3, {{40, 80, 100}, {50, 75, 80, 90, 100}, {40, 70, 100}, {40, 70, 100}, {50, 70, 90, 100},
         {65, 70, 75, 85, 95, 98, 100}}},
    {4, {{40, 80, 100}, {50, 75, 80, 90, 100}, {40, 70, 100}, {40, 70, 100}, {50, 70, 90, 100},
         {65, 70, 75, 85, 95, 98, 100}}},
    {5, {{20, 60, 100}, {6, 50, 90, 100}, kLine3of5to9, kLine3of5to9, kLine5of5to9, {6, 85, 95, 100}}},
    {6, {{10, 50, 90, 100}, {6, 50, 80, 90, 100}, kLine3of5to9, kLine3of5to9, kLine5of5to9, {6, 70, 80, 90, 100}}},
    {7, {{10, 50, 90, 100}, {6, 50, 90, 100}, kLine3of5to9, kLine3of5to9, kLine5of5to9, {6, 75, 85, 95, 100}}},
    {8, {{20, 40, 60, 100}, {6, 50, 90, 100}, kLine3of5to9, kLine3of5to9, kLine5of5to9, {6, 70, 80, 90, 100}}},
    {9, {{10, 50, 90, 100}, {6, 50, 90, 100}, kLine3of5to9, kLine3of5to9, kLine5of5to9, {6, 75, 85, 95, 100}}},
};

TEST(EquipmentBands, EachBandEndsOnItsTopAndTheNextStartsOneAbove) {
    for (const TypeTops& type : kTops) {
        const auto* bands = bandsForType(type.type);
        ASSERT_NE(bands, nullptr) << type.type;
        for (std::size_t line = 0; line < type.lines.size(); ++line) {
            const std::vector<int>& tops = type.lines[line];
            const auto& lineBands = (*bands)[line];
            SCOPED_TRACE("type " + std::to_string(type.type) + " line " + std::to_string(line + 1));
            // Must stop the test on a mismatch, because the loop below indexes bands by the
            // expected count.
            ASSERT_EQ(lineBands.count, static_cast<int>(tops.size()));
            // Addresses are compared, not contents, so two bands holding equal data cannot be
            // mistaken for each other. This relies on bandAt() returning a reference into the
            // table.
            EXPECT_EQ(&bandAt(lineBands, 0), &lineBands.bands[0]);
            for (std::size_t b = 0; b < tops.size(); ++b) {
                SCOPED_TRACE("top " + std::to_string(tops[b]));
                EXPECT_EQ(&bandAt(lineBands, tops[b]), &lineBands.bands[b]);
                // The last top is 100 and has no band after it.
                if (b + 1 < tops.size()) { EXPECT_EQ(&bandAt(lineBands, tops[b] + 1), &lineBands.bands[b + 1]); }
            }
        }
    }
    for (const int notEquipment : {0, 10, 19}) EXPECT_EQ(bandsForType(notEquipment), nullptr);
}

}  // namespace
