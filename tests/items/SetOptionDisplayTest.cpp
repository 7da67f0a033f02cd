/*
 * Checks how an item's set entry becomes rows on screen and how one row becomes text, colour and a
 * label. An item definition goes through rowsFor, which gives one UpcRow for each line of the
 * entry; UpcRowText then builds the string, picks the bright or dim colour from worn against
 * needed, and puts both on a label. Label texts and skill names come in as functions, so an
 * expected string shows exactly which id was looked up.
 */
#include <gtest/gtest.h>

#include <string>

#include "FactoryWorld.h"
#include "engine/Label.h"
#include "items/SetOptionDisplay.h"
#include "items/SetOptionTable.h"
#include "items/UpcRowText.h"

using game::SetOptionDisplay;
using game::UpcRow;
using game::UpcRowText;
using namespace itemtest;

namespace {

/// Texts are "t<id>", skill names "s<id>".
std::string textOf(int id) { return "t" + std::to_string(id); }
std::string skillOf(int id) { return "s" + std::to_string(id); }

/// A row as the display writes it: colour 10, worn 0.
UpcRow row(int label, int shown, int needed, int format, int maximum) { return {label, shown, 10, 0, needed, format, maximum}; }

class SetOptionDisplayTest : public FactoryTest {
protected:
    std::vector<UpcRow> rows(int group, int id) { return SetOptionDisplay::rowsFor(*addItemDef(id, 1, group)); }
    std::string shown(const UpcRow& r) { return UpcRowText::text(r, textOf, skillOf); }
};

// Group 3 takes any id, 555 here. Both maximums are 0, so the second row reads +1 and not +1->1.
// It needs 2 pieces with 0 worn, which makes it dim.
TEST_F(SetOptionDisplayTest, GroupThreeShowsItsPairAsSingleValues) {
    const auto list = rows(3, 555);
    ASSERT_EQ(list, (std::vector<UpcRow>{row(55, 0, 0, 55, 0), row(163, 1, 2, 4, 0)}));
    EXPECT_EQ(shown(list[0]), "t55");
    EXPECT_EQ(shown(list[1]), "t163: +1 t192");
    EXPECT_EQ(UpcRowText::colour(list[0]), (engine::Color3B{255, 255, 0}));
    EXPECT_EQ(UpcRowText::colour(list[1]), (engine::Color3B{103, 103, 0}));
    EXPECT_EQ(rows(21, 785)[1].maximum, 0);  // groups 7-34 as group 3
}

// The same 1 to 1 line of code 163 keeps its maximum in group 155, so the arrow part appears
// although both ends are equal.
TEST_F(SetOptionDisplayTest, HeroSetsFromThirtyFiveShowTheRangeOfCode163) {
    const auto list = rows(155, 451);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1], row(163, 1, 2, 4, 1));
    EXPECT_EQ(shown(list[1]), "t163: +1->1 t192");
}

TEST_F(SetOptionDisplayTest, Entry453ShowsElementLabelsAndSkills) {
    const auto list = rows(155, 453);
    // Element lines get a label other than their own code: element 1 becomes 352 and element 4
    // becomes 351. Label 351 has format 5, which prints a minus, so 30 to 50 reads -30->50%.
    const std::vector<UpcRow> expected{row(158, 200, 0, 4, 300), row(352, 20, 2, 3, 30), row(164, 12, 0, 3, 20),
                                       row(351, 30, 4, 5, 50),   row(10614, 1, 0, 10000, 3), row(10615, 1, 6, 10000, 3)};
    // Has to stop the test on a mismatch, because the loop below indexes texts by the row number.
    ASSERT_EQ(list, expected);
    const std::vector<std::string> texts{"t158: +200->300 t192", "t352: +20->30%", "t164: +12->20%", "t351: -30->50%",
                                         "t23 [s10614] +1->3 t16", "t23 [s10615] +1->3 t16"};
    for (std::size_t k = 0; k < list.size(); ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(shown(list[k]), texts[k]);
        const bool bright = list[k].needed == 0;
        EXPECT_EQ(UpcRowText::colour(list[k]), bright ? (engine::Color3B{255, 255, 0}) : (engine::Color3B{103, 103, 0}));
    }
}

TEST_F(SetOptionDisplayTest, ShownRangesOverrideTheRollsWhereTheGameSaysSo) {
    struct Case {
        int group;
        int id;
        int line;
        int shown;
        int maximum;
    };
    const Case cases[] = {
        {4, 950, 3, 5, 10},   {4, 951, 6, 15, 15}, {4, 952, 1, 5, 10},  {4, 953, 3, 5, 10}, {4, 952, 6, 15, 15},
        {7, 710, 4, 50, 100}, {25, 811, 6, 20, 30}, {4, 952, 2, 150, 200}, {10, 732, 4, 15, 20}, {14, 750, 3, 15, 20},
        {21, 787, 2, 250, 300}, {4, 950, 5, 200, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " line " + std::to_string(c.line));
        const auto list = rows(c.group, c.id);
        ASSERT_GE(list.size(), static_cast<std::size_t>(c.line));
        EXPECT_EQ(list[static_cast<std::size_t>(c.line - 1)].shown, c.shown);
        EXPECT_EQ(list[static_cast<std::size_t>(c.line - 1)].maximum, c.maximum);
    }
    EXPECT_EQ(rows(4, 952)[1].needed, 2);
}

TEST_F(SetOptionDisplayTest, NeededPiecesAreTheEvenLinesExceptLineSixOf367) {
    const auto list = rows(7, 710);
    for (std::size_t k = 0; k < list.size(); ++k) EXPECT_EQ(list[k].needed, (k + 1) % 2 == 0 ? static_cast<int>(k + 1) : 0);
    const auto piece367 = rows(80, 367);
    ASSERT_EQ(piece367.size(), 6u);
    // By the even-line rule this row would need 6 pieces. With needed 0 it counts as reached even
    // when nothing is worn.
    EXPECT_EQ(piece367[5], row(10458, 1, 0, 10000, 3));
}

TEST_F(SetOptionDisplayTest, FormatsFollowTheLabelCode) {
    struct Case {
        int code;
        int format;
    };
    // A code above 3000 does not share the format of its smaller twin: 147 has format 2, while
    // 3147 prints the same label text with format 3, a plus and a percent sign.
    const Case cases[] = {{147, 2}, {151, 2}, {186, 2}, {190, 2}, {52, 3}, {156, 3}, {160, 3}, {161, 3}, {162, 3},
                          {164, 3}, {176, 3}, {178, 3}, {179, 3}, {181, 3}, {183, 3}, {184, 3}, {248, 3}, {324, 3},
                          {331, 3}, {352, 3}, {3147, 3}, {3151, 3}, {3187, 3}, {39, 4}, {42, 4}, {153, 4}, {155, 4},
                          {158, 4}, {159, 4}, {163, 4}, {182, 4}, {351, 5}, {165, 7}, {55, 55}, {10001, 10000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(SetOptionDisplay::formatFor(c.code), c.format);
    }
    // Every label the table can produce has a format of its own.
    for (const game::SetEntry& entry : game::SetOptionTable::entries()) {
        // An entry without ids serves every id of its group, so 1 is as good as any other there.
        game::ItemObjectOpen* def = addItemDef(entry.idCount > 0 ? entry.ids[0] : 1, 1, entry.group);
        for (const UpcRow& r : SetOptionDisplay::rowsFor(*def)) EXPECT_NE(r.format, 0) << r.labelCode;
    }
}

TEST_F(SetOptionDisplayTest, RunningSizesGrowPerRow) {
    std::vector<UpcRow> written;
    const auto writer = [&written](const UpcRow& r) {
        written.push_back(r);
        // The six calls return 110, 120, 100, 110, 120 and 100. The widest is not the last, so a
        // width of 120 proves that the maximum is kept and not the latest value. The height of 120
        // comes to 20 a row.
        return 100 + 10 * static_cast<int>(written.size() % 3);
    };
    int width = 0;
    int height = 0;
    SetOptionDisplay::addUpc10(addItemDef(453, 1, 155), width, height, writer);
    EXPECT_EQ(written.size(), 6u);
    EXPECT_EQ(height, 120);
    EXPECT_EQ(width, 120);

    int keptWidth = 50;
    int keptHeight = 7;
    // None of these finds an entry: group 0 is no set, 745 is not listed in group 12, and group 36
    // does not exist. The sizes must then stay as passed in, not be reset to 0, and the writer
    // must not run.
    for (game::ItemObjectOpen* def : {addItemDef(500, 1, 0), addItemDef(745, 1, 12), addItemDef(710, 1, 36)}) {
        SetOptionDisplay::addUpc10(def, keptWidth, keptHeight, writer);
    }
    SetOptionDisplay::addUpc10(nullptr, keptWidth, keptHeight, writer);
    EXPECT_EQ(keptWidth, 50);
    EXPECT_EQ(keptHeight, 7);
    EXPECT_EQ(written.size(), 6u);
}

TEST(UpcRowText, TextsByFormatWithAndWithoutMaximum) {
    struct Case {
        int label;
        int format;
        int maximum;
        const char* text;
    };
    // A maximum of 0 drops the arrow part. Labels strictly between 3000 and 6000 lose 3000 before
    // the lookup, so 5999 reads t2999, while 3000 and 6000 stay as they are.
    const Case cases[] = {
        {40, 0, 9, "t40: 5->9"},      {40, 0, 0, "t40: 5"},        {40, 1, 9, "t40: 5->9%"},    {40, 1, 0, "t40: 5%"},
        {40, 2, 9, "t40: 5->9 t192"}, {40, 2, 0, "t40: 5 t192"},   {40, 3, 9, "t40: +5->9%"},   {40, 3, 0, "t40: +5%"},
        {40, 4, 9, "t40: +5->9 t192"}, {40, 4, 0, "t40: +5 t192"}, {40, 5, 9, "t40: -5->9%"},   {40, 5, 0, "t40: -5%"},
        {40, 7, 9, "t40: -5->9"},     {40, 7, 0, "t40: -5"},       {40, 55, 9, "t40"},          {40, 55, 0, "t40"},
        {3147, 3, 9, "t147: +5->9%"}, {5999, 0, 0, "t2999: 5"},    {3000, 0, 0, "t3000: 5"},    {6000, 0, 0, "t6000: 5"},
        {10458, 10000, 9, "t23 [s10458] +5->9 t16"}, {10458, 10000, 0, "t23 [s10458] +5 t16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UpcRowText::text({c.label, 5, 10, 0, 0, c.format, c.maximum}, textOf, skillOf), c.text);
    }
}

TEST(UpcRowText, ColoursBrightWhenEnoughPiecesAreWornAndDimOtherwise) {
    struct Case {
        int colour;
        engine::Color3B bright;
        engine::Color3B dim;
    };
    // Colour 7 has no pair of its own and falls back to white and grey. Two worn of two needed is
    // already enough for bright.
    const Case cases[] = {{2, {0, 120, 255}, {96, 119, 145}}, {3, {255, 0, 255}, {217, 145, 217}},
                          {10, {255, 255, 0}, {103, 103, 0}}, {100, {255, 0, 0}, {97, 97, 97}},
                          {7, {255, 255, 255}, {97, 97, 97}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        EXPECT_EQ(UpcRowText::colour({1, 1, c.colour, 2, 2, 0, 0}), c.bright);
        EXPECT_EQ(UpcRowText::colour({1, 1, c.colour, 1, 2, 0, 0}), c.dim);
    }
}

TEST(UpcRowText, TextIsCutToTheSharedBuffer) {
    const std::string longText(400, 'x');
    // Format 55 prints the label alone, so the full text would be 400 characters and the cut
    // decides the length.
    const std::string text = UpcRowText::text({40, 5, 10, 0, 0, 55, 0}, [&](int) { return longText; }, skillOf);
    EXPECT_EQ(text.size(), static_cast<std::size_t>(UpcRowText::kBufferSize - 1));
}

class UpcRowLabelTest : public testsupport::EngineTest {};

TEST_F(UpcRowLabelTest, LabelCarriesTextColourAndScale) {
    engine::Label* label = UpcRowText::makeLabel({158, 200, 10, 0, 2, 4, 300}, textOf, skillOf);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "t158: +200->300 t192");
    EXPECT_EQ(label->getColor(), (engine::Color3B{103, 103, 0}));
    EXPECT_FLOAT_EQ(label->getScaleX(), 0.6f);
    // The 20 is added after scaling and the sum is then truncated, so rounding the scaled width
    // first could differ by one.
    EXPECT_EQ(UpcRowText::rowWidth(*label), static_cast<int>(label->getContentSize().width * 0.6f + 20.0f));
}

}  // namespace
