/*
 * Rolls the option lines of set items from scripted or seeded random values and compares codes,
 * values and the number of draws. `roll` makes a blank item and lets `addUpc10` fill it from the
 * entry matching its definition and group; the last test calls the single-line form directly. A
 * line costs two draws whatever the roll mode, which keeps the random sequence aligned for
 * whatever is rolled next. Roll mode 10 gives maximum values, while mode 0 uses the draws.
 */
#include <gtest/gtest.h>

#include "FactoryWorld.h"
#include "engine/Log.h"
#include "items/SetItemRolls.h"
#include "items/SetOptionTable.h"

using game::SetItemRolls;
using namespace itemtest;

namespace {

class SetItemRollsTest : public FactoryTest {
protected:
    game::ItemObject* roll(int definitionId, int group, int element, int rollMode) {
        game::ItemObject* item = blankItem(definitionId, element, 10);
        SetItemRolls::addUpc10(*item, 1, group, rollMode);
        return item;
    }
};

/// Raw values making every set line of an entry draw from its min end with r = 0.
std::vector<int> fromMin(int lines) {
    std::vector<int> raws;
    for (int k = 0; k < lines; ++k) raws.insert(raws.end(), {pct(0), 0});
    return raws;
}

TEST_F(SetItemRollsTest, EveryLineTakesTwoDrawsInEveryMode) {
    for (const game::SetEntry& entry : game::SetOptionTable::entries()) {
        // An entry without ids is not tied to a definition, so an arbitrary id serves for it.
        const int id = entry.idCount > 0 ? entry.ids[0] : 555;
        for (const int mode : {0, 10}) {
            SCOPED_TRACE(std::to_string(id) + " mode " + std::to_string(mode));
            engine::Random::seed(7);
            const long before = engine::Random::drawCount();
            const game::ItemObject* item = roll(id, entry.group, 3, mode);
            EXPECT_EQ(engine::Random::drawCount() - before, 2 * entry.lineCount);
            for (int k = entry.lineCount + 1; k <= 7; ++k) EXPECT_EQ(game::OptionLines::code(*item, k), 0);
        }
    }
}

// Definition 710 in group 7 has six lines and so uses 12 draws; the next value from the same seed
// must be equal in both modes. A shortcut that skipped draws in mode 10 would break this.
TEST_F(SetItemRollsTest, LaterDrawsDoNotDependOnTheRollMode) {
    std::vector<int> after;
    for (const int mode : {0, 10}) {
        engine::Random::seed(11);
        roll(710, 7, 1, mode);
        after.push_back(engine::Random::next());
    }
    EXPECT_EQ(after[0], after[1]);
}

TEST_F(SetItemRollsTest, ModeTenGivesEveryLineItsMaximum) {
    engine::LogCapture log;
    // These values would give the minimum in mode 0, for example 150 for code 158, so the 200
    // expected below can only come from the mode.
    Draws draws(fromMin(6));
    const game::ItemObject* item = roll(710, 7, 1, 10);
    EXPECT_EQ(linesOf(*item), lines({{158, 200}, {160, 30}, {3147, 150}, {147, 200}, {184, 6}, {10006, 3}}));
    EXPECT_EQ(draws.used(), 12);
    EXPECT_TRUE(log.contains("item type = 1"));
}

// A first draw of 50 percent or more starts from the maximum and r moves down from there. For code
// 158 with range 150 to 200 and r = 0.021, 200 - 0.021 * 50 is 198.95, and the fraction is dropped
// to give 198.
TEST_F(SetItemRollsTest, OtherModesDrawWithinTheRanges) {
    struct Case {
        const char* name;
        std::vector<int> raws;
        std::vector<Line> expected;
    };
    const Case cases[] = {
        {"all from min", seq({{pct(0), 0}, {pct(0), 0}, {pct(0), 0}, {pct(0), 0}, {pct(0), 0}, {pct(0), pct(0)}}),
         {{158, 150}, {160, 20}, {3147, 100}, {147, 50}, {184, 2}, {10006, 1}}},
        {"all from max, one step in", seq({{pct(50), rawOf(0.021)}, {pct(50), rawOf(0.11)}, {pct(99), rawOf(0.021)},
                                          {pct(100), rawOf(0.007)}, {pct(60), rawOf(0.26)}, {pct(0), pct(55)}}),
         {{158, 198}, {160, 28}, {3147, 148}, {147, 198}, {184, 4}, {10006, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draws draws(c.raws);
        EXPECT_EQ(linesOf(*roll(710, 7, 1, 0)), lines(c.expected));
        EXPECT_EQ(draws.used(), 12);
    }
}

TEST_F(SetItemRollsTest, ElementLinesFollowTheItemsElement) {
    struct Case {
        int definitionId;
        int group;
        int element;
        int line;
        int code;
    };
    const Case cases[] = {
        {103, 1, 3, 2, 46}, {103, 1, 5, 2, 43}, {453, 155, 3, 4, 174}, {453, 155, 5, 4, 171},
        {718, 8, 2, 5, 171}, {718, 8, 2, 6, 174}, {750, 14, 4, 4, 45}, {750, 14, 4, 5, 43},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.definitionId) + " element " + std::to_string(c.element));
        // Only the code is compared in this loop, so any fixed seed will do.
        engine::Random::seed(3);
        const game::ItemObject* item = roll(c.definitionId, c.group, c.element, 0);
        EXPECT_EQ(game::OptionLines::code(*item, c.line), c.code);
    }
    Draws draws(seq({{pct(0), 0}, {pct(0), rawOf(0.99)}}));
    const game::ItemObject* item = roll(103, 1, 3, 0);
    EXPECT_EQ(linesOf(*item), lines({{159, 150}, {46, 29}}));
}

// Neither the definition nor the mode changes the pair, yet its two lines still use four draws. A
// line may carry the value 0, as code 55 does.
TEST_F(SetItemRollsTest, GroupThreeGivesItsFixedPairForAnyDefinition) {
    for (const int id : {101, 555, 9999}) {
        for (const int mode : {0, 10}) {
            SCOPED_TRACE(id);
            Draws draws({kRawOne, kRawOne, 0, 0});
            EXPECT_EQ(linesOf(*roll(id, 3, 2, mode)), lines({{55, 0}, {163, 1}}));
            EXPECT_EQ(draws.used(), 4);
        }
    }
}

// Group and definition must both match: 710 has lines in group 7, but 101 in group 7 and 710 in
// group 36 have none.
TEST_F(SetItemRollsTest, MissingEntriesGiveNoLinesAndDrawNothing) {
    struct Case {
        int definitionId;
        int group;
    };
    for (const Case c : {Case{710, 36}, Case{710, 200}, Case{101, 7}, Case{745, 12}}) {
        SCOPED_TRACE(c.group);
        Draws draws({});
        EXPECT_EQ(linesOf(*roll(c.definitionId, c.group, 1, 0)), lines({}));
        EXPECT_EQ(draws.used(), 0);
    }
}

// Sign and number of the line code together choose the row, and the element chooses the code in
// it: for element 3, 44 becomes 46 while -44 becomes 44. The skill code does not use the 20 to 30
// range in mode 0, where it gives 3, but takes the maximum of 30 in mode 10.
TEST_F(SetItemRollsTest, SingleLineFormNamesItsKindByTheLineCode) {
    struct Case {
        const char* name;
        int lineCode;
        int element;
        int rollMode;
        std::vector<int> raws;
        int code;
        int value;
    };
    const Case cases[] = {
        {"skill", 10458, 1, 0, {pct(51), pct(40)}, 10458, 3},
        {"skill at mode 10 takes max", 10458, 1, 10, {pct(0), pct(0)}, 10458, 30},
        {"plain", 158, 1, 0, {pct(0), 0}, 158, 20},
        {"row R1", 44, 3, 0, {pct(0), 0}, 46, 20},
        {"row R2", -44, 3, 0, {pct(0), 0}, 44, 20},
        {"row R3", -47, 3, 0, {pct(0), 0}, 47, 20},
        {"row R4", 171, 3, 0, {pct(0), 0}, 174, 20},
        {"row R5", -171, 3, 0, {pct(0), 0}, 172, 20},
        {"row R6", -175, 3, 10, {pct(0), 0}, 175, 30},
        {"row without element keeps the code", 44, 0, 0, {pct(0), 0}, -1, 20},
        {"row with element 6 keeps the code", -175, 6, 0, {pct(0), 0}, -1, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draws draws(c.raws);
        // With element 0 or 6 the code is not written, so this -1 survives, while the value is
        // still set and both draws are still used.
        int code = -1;
        int value = -1;
        SetItemRolls::addUpc10Single(&code, &value, c.lineCode, 20, 30, c.element, c.rollMode);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(draws.used(), 2);
    }
}

}  // namespace
