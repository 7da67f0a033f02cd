// The option code look-up: the small-code index and the skill-code rows give the row a
// plain search over the sorted rows would.
#include <gtest/gtest.h>

#include <limits>

#include "items/OptionCodeTable.h"

namespace {

TEST(OptionCodeTable, EveryCodeFindsTheRowThatCoversItAndOnlyThat) {
    // Every row's first code starts it; the code before it is another row's last or in none.
    for (int code = -3; code <= 12000; ++code) {
        SCOPED_TRACE(code);
        const game::OptionRow* row = game::findOptionRow(code);
        if (!row) continue;
        EXPECT_LE(row->first, code);
        EXPECT_GE(row->last, code);
        const game::OptionRow* before = game::findOptionRow(row->first - 1);
        if (before) { EXPECT_EQ(before->last, row->first - 1); }
    }
    struct Case {
        int code;
        int first;
    };
    constexpr int kTop = std::numeric_limits<int>::max();
    const Case cases[] = {{game::kSkillBonusCodeFirst, game::kSkillBonusCodeFirst},
                          {game::kSupportCodeOffset, game::kSkillBonusCodeFirst},
                          {game::kSupportCodeOffset + 1, game::kSupportCodeOffset + 1},
                          {kTop, game::kSupportCodeOffset + 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const game::OptionRow* row = game::findOptionRow(c.code);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->first, c.first);
    }
    EXPECT_EQ(game::findOptionRow(game::kSkillBonusCodeFirst - 1), nullptr);
    EXPECT_EQ(game::findOptionRow(std::numeric_limits<int>::min()), nullptr);
}

}  // namespace
