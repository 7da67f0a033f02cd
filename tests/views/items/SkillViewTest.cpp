/*
 * Checks the popup for a skill the character owns: its rows, colours, height and scrolling, and
 * when no popup appears. A test makes the skill with owned(), adds a definition of its own where
 * the samples do not serve, and opens the popup through the city. The figures of the current level
 * come first and those of the next level follow under a heading. That is why several checks look
 * at the last row or count how often a text occurs.
 */
#include "views/items/SkillView.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/ListApp.h"
#include "views/items/SkillPopupFixture.h"

namespace skill_view_test {
namespace {

using skilltest::kCyan;
using skilltest::kRed;
using skilltest::kWhite;

// Opens skill popups and reads back the one on show. rows(), row() and count() use shown() without
// a null check, so a popup has to be open when they are called.
class SkillViewTest : public skilltest::SkillPopupFixture {
protected:
    game::SkillView* open(game::SkillObject* skill, bool withHero = true, engine::Vec2 at = {400.0f, 240.0f}) {
        // The hero is made once, on first need, and reused by later calls. With withHero false the
        // city gets null even if a hero already exists.
        if (withHero && !hero_) {
            testsupport::HeroSpec spec;
            spec.type = 2;
            spec.serial = 71;
            hero_ = giveHero(spec);
        }
        city().viewSkill(9999, skill, true, at, &skills_, withHero ? hero_ : nullptr);
        return shown();
    }
    game::SkillView* shown() { return dynamic_cast<game::SkillView*>(city().getChildByTag(game::tags::kSkillView)); }
    std::vector<std::string> rows() { return texts(shown()->list()->getRows()); }
    skilltest::ShownRow row(std::size_t index) { return read(*shown()->list()->getRows()[index]); }
    // Counts rows whose whole text matches; a row that merely contains the text does not count.
    long count(const std::string& text) {
        const std::vector<std::string> all = rows();
        return std::count(all.begin(), all.end(), text);
    }

    game::HeroObject* hero_ = nullptr;
};

TEST_F(SkillViewTest, UnlearnedSkillShowsOnlyTheNextLevelInRed) {
    game::SkillView* view = open(owned(11020, 0));
    ASSERT_NE(view, nullptr);
    const std::vector<std::string> expected{
        "Phá Sơn Đao", "Nhát đao chẻ núi", "Thời gian hồi: 2 giây", "Loại:|Đơn đao", "", "Cấp tiếp theo", "",
        "Nội lực tiêu hao: 14", "Số mục tiêu: 2", "Tỉ lệ lan: 0%", "Công kích: 31 điểm"};
    EXPECT_EQ(rows(), expected);
    EXPECT_EQ(row(0).colour, (engine::Color3B{255, 255, 0}));
    EXPECT_EQ(row(3).colour, kRed) << "weapon kind 2 is not the hero's";
    // Row 6 is left out because it is the blank one under the heading.
    for (const std::size_t k : {5u, 7u, 8u, 9u, 10u}) EXPECT_EQ(row(k).colour, kRed) << k;
    // Eleven rows fit: 240 high, the list does not scroll.
    EXPECT_EQ(view->runningHeight(), 220);
    EXPECT_EQ(view->getContentSize().height, 240.0f);
    EXPECT_FALSE(view->list()->isEnabled());
    EXPECT_EQ(view->getLocalZOrder(), 2200);
}

TEST_F(SkillViewTest, ASkillAtItsCapStillShowsTheNextLevel) {
    open(owned(11020, 20, 0, 4));
    const std::vector<std::string> all = rows();
    ASSERT_GE(all.size(), 8u);
    EXPECT_EQ(all[5], "Cấp: 20");
    EXPECT_EQ(all[6], "Hỗ trợ kỹ năng: 4%");
    // The attack grows by 6 a level: 31 at level 1, 31 + 19 x 6 = 145 at level 20 and 151 in the
    // next block. The 4% support has a row of its own and leaves the figure alone.
    EXPECT_EQ(count("Công kích: 145 điểm"), 1);
    EXPECT_EQ(count("Cấp tiếp theo"), 1);
    EXPECT_EQ(all.back(), "Công kích: 151 điểm");
}

TEST_F(SkillViewTest, SecondStageOfATier150WeaponFromLevelEleven) {
    struct Case {
        int level;
        long stages;
        const char* lastStage;
    };
    // The last row belongs to the next level. At level 10 that is level 11, so the second stage
    // appears once with 160; at level 11 both blocks have it, and the last row shows 170 for level
    // 12.
    constexpr Case kCases[] = {{10, 1, "Công kích: 160 điểm"}, {11, 2, "Công kích: 170 điểm"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.level);
        open(owned(11025, c.level));
        EXPECT_EQ(count("Giai đoạn 2"), c.stages);
        EXPECT_EQ(rows().back(), c.lastStage);
        if (c.level == 11) { EXPECT_EQ(count("Công kích: 160 điểm"), 1) << "the current block's stage"; }
    }
}

TEST_F(SkillViewTest, Tier90WeaponLendsTwoPercentALevelToTheSkillItNames) {
    open(owned(12010, 3));
    const std::vector<std::string> all = rows();
    // The current block gives 3 x 2 = 6% and the next one 4 x 2 = 8%.
    const auto current = std::find(all.begin(), all.end(), "Kỹ năng Nhất Kiếm: +6%");
    // This must hold before the subtraction below, or the index would point past the last row.
    ASSERT_NE(current, all.end());
    EXPECT_EQ(row(static_cast<std::size_t>(current - all.begin())).colour, kWhite);
    EXPECT_EQ(all.back(), "Kỹ năng Nhất Kiếm: +8%");
    EXPECT_EQ(row(all.size() - 1).colour, kRed);
}

TEST_F(SkillViewTest, RecoverySkillTurnsTheSignOfItsLines) {
    open(owned(12011, 1));
    EXPECT_EQ(count("Thời gian hiệu ứng bất lợi: +6%"), 1);
    EXPECT_EQ(count("Thời gian hiệu ứng bất lợi: +7%"), 1);
    define(12099, [](game::SkillObjectOpen& s) {
        s.t.set(20);
        // At level 1 the line is worth 5 + 1 x 1 = 6. With type 20 it keeps its minus, while the
        // recovery skill above shows the same text with a plus.
        s.u[0].set(166);
        s.v[0].set(5);
        s.n[0].set(1);
    });
    open(owned(12099, 1));
    EXPECT_EQ(count("Thời gian hiệu ứng bất lợi: -6%"), 1);
}

TEST_F(SkillViewTest, WeaponColourNeedsAHeroAndKindZeroOrLess) {
    define(12098, [](game::SkillObjectOpen& s) {
        s.t.set(1);
        s.w.set(0);
        s.u[0].set(185);
    });
    struct Case {
        bool hero;
        engine::Color3B colour;
    };
    // The text is the same in both passes, so only the hero can account for the change of colour.
    for (const Case c : {Case{true, kCyan}, Case{false, kRed}}) {
        SCOPED_TRACE(c.hero);
        open(owned(12098, 1), c.hero);
        EXPECT_EQ(row(2).text, "Loại:|Quyền pháp");
        EXPECT_EQ(row(2).colour, c.colour);
    }
}

TEST_F(SkillViewTest, SkillWithoutLevelsAsksForStamina) {
    open(owned(12012, 0));
    // Without levels the description comes a second time where the level figures would be, then
    // the stamina needed; there is no heading for a next level.
    const std::vector<std::string> expected{"Thiết Bố Sam", "Thân thể cứng như sắt", "Loại:|Hỗ trợ", "",
                                            "Thân thể cứng như sắt", "Thể lực yêu cầu: 50"};
    EXPECT_EQ(rows(), expected);
}

TEST_F(SkillViewTest, AManyRowedSkillStopsAt460AndScrolls) {
    define(12097, [](game::SkillObjectOpen& s) {
        s.t.set(51);
        s.l.set(60);
        for (int k = 0; k < 5; ++k) s.u[static_cast<std::size_t>(k)].set(176 + k);
        s.r.set(3);
    });
    game::SkillView* view = open(owned(12097, 2));
    // 26 rows make 520. The running height keeps this full length while the box stops at 460,
    // which is why the list has to scroll.
    EXPECT_EQ(view->runningHeight(), 26 * 20);
    EXPECT_EQ(view->getContentSize().height, 460.0f);
    EXPECT_TRUE(view->list()->isEnabled());
}

TEST_F(SkillViewTest, NoDefinitionShowsNothingAndLeavesNoPopup) {
    // Covers a skill whose id has no definition and no skill at all. The cast gives both list
    // entries one type; a bare nullptr would not compile here.
    for (game::SkillObject* skill : {owned(99999, 1), static_cast<game::SkillObject*>(nullptr)}) {
        open(skill);
        EXPECT_EQ(shown(), nullptr);
    }
    open(owned(11020, 1));
    EXPECT_NE(shown(), nullptr);
    // The closing report names kDetailView, not the kSkillView under which shown() finds the
    // popup.
    city().actionDelegate(game::tags::kDetailView, 0, 0, 0);
    EXPECT_EQ(shown(), nullptr);
}

}  // namespace
}  // namespace skill_view_test
