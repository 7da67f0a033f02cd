/*
 * Checks the popup that describes a skill definition rather than a skill the character owns: its
 * rows, their order and colours, and its size and place. A test takes a sample definition or
 * shapes one with define(), has the city open the popup through viewSkillOpen and finds it again
 * by its tag. What the player would read is then compared row by row.
 */
#include "views/items/SkillOpenView.h"

#include <gtest/gtest.h>

#include "views/items/SkillPopupFixture.h"

namespace skill_open_view_test {
namespace {

using skilltest::kCyan;
using skilltest::kRed;

class SkillOpenViewTest : public skilltest::SkillPopupFixture {
protected:
    // Returns null when the city shows no popup under the tag; the last test relies on that.
    game::SkillOpenView* open(int id, engine::Vec2 at = {400.0f, 240.0f}) {
        city().viewSkillOpen(9999, player().skillDefs.objectForKey(id), at, 0);
        return dynamic_cast<game::SkillOpenView*>(city().getChildByTag(game::tags::kDetailView));
    }
    std::vector<std::string> rows(const game::SkillOpenView& view) { return texts(view.rows()); }
};

TEST_F(SkillOpenViewTest, StartingFiguresTakeTheLinesAtTheirBaseAndTheCostOfLevelOne) {
    define(12096, [](game::SkillObjectOpen& s) {
        s.t.set(20);
        s.u[0].set(176);
        // The line and the cost start from different levels. A base of 10 with a step of 5 reads
        // +10%, without the step, while the cost of 8 with a step of 3 reads 8 + 3 x 1 = 11.
        s.v[0].set(10);
        s.n[0].set(5);
        s.u[1].set(2);
        s.o.set(8);
        s.j.set(3);
    });
    game::SkillOpenView* view = open(12096);
    ASSERT_NE(view, nullptr);
    const std::vector<std::string> expected{"Thử 12096", "Mô tả", "Loại:|Hỗ trợ", "", "Nội lực tiêu hao: 11",
                                            "Tỉ lệ chí mạng: +10%", player().texts.at(2) + ": 0"};
    EXPECT_EQ(rows(*view), expected) << "code 2 is a plain value here, not a purple caption";
    // Rows 0 to 3 are the name, description, type and a blank; the red figures start at row 4.
    for (std::size_t k = 4; k < expected.size(); ++k) EXPECT_EQ(read(*view->rows()[k]).colour, kRed) << k;
    // Seven rows 20.1 apart, the name on top; 150 high.
    EXPECT_EQ(view->rows().front()->getPositionY(), 6 * game::SkillOpenView::kRowStep);
    EXPECT_EQ(view->rows().back()->getPositionY(), 0.0f);
    // The height counts 20 a row plus 10, so 7 x 20 + 10, although the rows lie 20.1 apart.
    EXPECT_EQ(view->getContentSize().height, 150.0f);
    EXPECT_EQ(view->getLocalZOrder(), 2200);
}

TEST_F(SkillOpenViewTest, WeaponStagesShowWithoutALevelAndColourByKindAlone) {
    game::SkillOpenView* staged = open(11025);
    ASSERT_NE(staged, nullptr);
    const std::vector<std::string> shown = rows(*staged);
    // The cooldown row pushes the type row down to index 3; the definition shaped below has no
    // cooldown and keeps its type at index 2.
    EXPECT_EQ(shown[2], "Thời gian hồi: 4 giây");
    EXPECT_EQ(read(*staged->rows()[3]).colour, kRed) << "weapon kind 2";
    EXPECT_EQ(shown.back(), "Công kích: 50 điểm");
    EXPECT_EQ(shown[shown.size() - 2], "Giai đoạn 2");

    define(12095, [](game::SkillObjectOpen& s) {
        s.t.set(3);
        s.w.set(0);
        // u[2] names the supported skill and n[3] is the step per level: 4 x 1 reads +4%.
        s.u[2].set(11010);
        s.n[3].set(4);
    });
    game::SkillOpenView* plain = open(12095);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(read(*plain->rows()[2]).colour, kCyan);
    // Any other tier: a blank row, then the support rows at level 1.
    const std::vector<std::string> support = rows(*plain);
    EXPECT_EQ(support[support.size() - 2], "");
    EXPECT_EQ(support.back(), "Kỹ năng Nhất Kiếm: +4%");
}

TEST_F(SkillOpenViewTest, ADefinitionWithoutLevelsOrCostEndsWithOneBlankRow) {
    define(12094, [](game::SkillObjectOpen& s) {
        // define() sets m to 20 before the shape runs, so a definition without levels has to put
        // it back to 0.
        s.m.set(0);
        s.t.set(0);
        s.u[0].set(158);
    });
    game::SkillOpenView* view = open(12094, {0.0f, 0.0f});
    ASSERT_NE(view, nullptr);
    const std::vector<std::string> expected{"Thử 12094", "Mô tả", "Loại:|Bị động", ""};
    EXPECT_EQ(rows(*view), expected);
    // Four rows make 4 x 20 + 10 = 90; half of that plus the margin of 10 puts the centre at 55.
    EXPECT_EQ(view->getPositionY(), 55.0f) << "90 high, kept 10 above the bottom";
}

TEST_F(SkillOpenViewTest, NoDefinitionLeavesNoPopup) {
    EXPECT_EQ(open(99999), nullptr);
    EXPECT_NE(open(41500), nullptr);
}

}  // namespace
}  // namespace skill_open_view_test
