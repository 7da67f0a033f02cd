// The scene-dump reader the host runs lean on: a wrong split would let their assertions
// pass on the wrong node or miss the right one.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/DumpLines.h"

namespace dump_lines_test {
namespace {

using testsupport::DumpLine;

TEST(DumpLines, SplitANodeLineIntoItsFieldsAndTellOtherLinesApart) {
    // The text value holds escaped quotes and a bracket inside its quotes; neither may end it
    // early, and the leading spaces must not hide the type.
    const DumpLine label(R"(    Label tag=-1 z=4000 pos=(12.5,-3) scale=(1,1) name="a b" text="say \"hi\" [x]")");
    ASSERT_TRUE(label.valid());
    EXPECT_TRUE(label.is("Label", -1));
    EXPECT_EQ(label.z(), 4000);
    EXPECT_EQ(label.pos(), "12.5,-3");
    EXPECT_EQ(label.field("name"), std::optional<std::string_view>("a b"));
    EXPECT_EQ(label.field("text"), std::optional<std::string_view>(R"(say \"hi\" [x])"));
    EXPECT_EQ(label.field("frame"), std::nullopt);

    // A stencil's own attributes are not the clipping node's.
    const DumpLine clip(R"(ClippingNode tag=0 z=1 pos=(0,0) scale=(1,1) alphaThreshold=0.5 )"
                        R"(stencil=[Sprite pos=(3,4) scale=(0.5,1) frame="bar.png"])");
    ASSERT_TRUE(clip.valid());
    EXPECT_EQ(clip.field("alphaThreshold"), std::optional<std::string_view>("0.5"));
    EXPECT_EQ(clip.field("stencil"), std::optional<std::string_view>(R"(Sprite pos=(3,4) scale=(0.5,1) frame="bar.png")"));
    // frame stands inside the stencil's brackets, which the search steps over as one value.
    EXPECT_EQ(clip.field("frame"), std::nullopt);
    EXPECT_TRUE(testsupport::barBelowFull(*clip.field("stencil")));

    // In turn: no text, no tag after the first word, a tag that is no number, and a line that
    // stops before its pos.
    for (const char* other : {"", "activity: openAuto(0)", "Label tag=x z=1 pos=(0,0) scale=(1,1)", "Label tag=1 z=1"})
        EXPECT_FALSE(DumpLine(other).valid()) << other;
}

TEST(DumpLines, ReadTheBattleMarksOnlyInTheirExactShape) {
    struct Case {
        const char* line;
        std::optional<int> buff;
    };
    // The first line is a buff icon; each other line breaks one condition: an attribute before
    // frame, a fractional x, which leaves ".5,200" after its leading digits, a z of 11, and a
    // frame name with no skill number.
    const Case cases[] = {
        {R"(Sprite tag=-1 z=10 pos=(40,200) scale=(0.7,0.7) frame="skillicon12.png")", 12},
        {R"(Sprite tag=-1 z=10 pos=(40,200) scale=(0.7,0.7) visible=0 frame="skillicon12.png")", std::nullopt},
        {R"(Sprite tag=-1 z=10 pos=(40.5,200) scale=(0.7,0.7) frame="skillicon12.png")", std::nullopt},
        {R"(Sprite tag=-1 z=11 pos=(40,200) scale=(0.7,0.7) frame="skillicon12.png")", std::nullopt},
        {R"(Sprite tag=-1 z=10 pos=(40,200) scale=(0.7,0.7) frame="skillicon.png")", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(testsupport::buffIconOf(DumpLine(c.line)), c.buff) << c.line;

    // The dump needs a variable of its own because the stencil views point into it; the vector of
    // lines may go once lifeBarStencils has returned.
    const std::string dump = "Scene tag=-1 z=0 pos=(0,0) scale=(1,1)\n"
                             "  RuneClass tag=11 z=2 pos=(0,90) scale=(1,1)\n"
                             "    ClippingNode tag=0 z=0 pos=(0,0) scale=(1,1) stencil=[Sprite pos=(1,2) scale=(1,1)]\n"
                             "  RuneClass tag=11 z=2 pos=(0,90) scale=(1,1)\n"
                             "    ClippingNode tag=0 z=0 pos=(0,0) scale=(1,1) stencil=[Sprite pos=(1,2) scale=(0.25,1)]\n"
                             "  RuneClass tag=12 z=2 pos=(0,90) scale=(1,1)\n"
                             "    ClippingNode tag=0 z=0 pos=(0,0) scale=(1,1) stencil=[Sprite pos=(1,2) scale=(0.5,1)]\n";
    const std::vector<std::string_view> bars = testsupport::lifeBarStencils(testsupport::dumpLines(dump));
    // The bar under tag 12 is not counted, although its fill has a stencil.
    ASSERT_EQ(bars.size(), 2u);
    // A width scale that starts with "0.", such as 0.25, marks a bar as short; this one's scale of
    // 1 does not.
    EXPECT_FALSE(testsupport::barBelowFull(bars[0]));
    EXPECT_TRUE(testsupport::barBelowFull(bars[1]));

    EXPECT_EQ(testsupport::pointOf("-12.5,200"), std::make_optional(std::make_pair(-12.5f, 200.0f)));
    // strtof would accept nan, so pointOf has to turn letters away before it converts.
    EXPECT_EQ(testsupport::pointOf("nan,1"), std::nullopt);
}

}  // namespace
}  // namespace dump_lines_test
