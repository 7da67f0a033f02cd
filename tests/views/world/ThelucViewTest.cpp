// The faction popup on a recording host: what each character sees of each faction, the
// question its button asks, and the skill cell.
#include "views/world/ThelucView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "views/world/WorldViewFixture.h"

namespace {

using game::ThelucView;

class ThelucViewTest : public worldtest::WorldViewFixture {
protected:
    // Sets the character's faction and points, reseals them so the view accepts the character, and
    // attaches the view to the host. The final take() drops what opening recorded, so tests see
    // just the calls they cause. Callers that open several views remove each by its tag first.
    ThelucView* open(int faction, int member = 0, int points = 0) {
        character().tlid.set(member);
        character().tlsc.set(points);
        resealCharacter();
        ThelucView* view = ThelucView::make(host_, &player(), faction);
        host_->addChild(view, ThelucView::kZ, ThelucView::kTag);
        host_->take();
        return view;
    }
    static const engine::Label* line(const ThelucView& view, int tag) {
        return dynamic_cast<const engine::Label*>(view.getChildByTag(tag));
    }
    // Reads the caption from the label with tag 10 inside the join button, which works for a
    // hidden button too.
    static std::string caption(const ThelucView& view) {
        const auto* label = dynamic_cast<const engine::Label*>(view.getJoinButton()->getChildByTag(10));
        return label ? label->getString() : "<none>";
    }
};

TEST_F(ThelucViewTest, TheButtonJoinsWithoutAFactionAndLeavesOnlyOnesOwn) {
    struct Case {
        int member;
        int faction;
        bool offered;
        const char* caption;  // "" for text 271
        std::vector<std::string> asked;
        int item;
    };
    // Members 0 and -3 both count as having no faction and may join. A member of 112 may leave
    // 112, but at 114 gets no offer.
    const Case cases[] = {
        {0, 113, true, "Gia nhập", {"dialog 2042 113 0 Gia nhập thế lực Bạch Vân Sơn?", "report 2042 0 0 0"}, 666},
        {-3, 111, true, "Gia nhập", {"dialog 2042 111 0 Gia nhập thế lực Thiên Long Bang?", "report 2042 0 0 0"}, 666},
        {112, 112, true, "", {"dialog 2042 112 0 Rời thế lực Hắc Phong Trại?", "report 2042 0 0 0"}, 930},
        {112, 114, false, "", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.member) + " opens " + std::to_string(c.faction));
        // Cleared for every case, because the last one expects 0 and would otherwise still see the
        // 930 of the case before it.
        host_->dialogItem = 0;
        ThelucView* view = open(c.faction, c.member);
        EXPECT_EQ(view->getJoinButton()->isVisible(), c.offered);
        EXPECT_EQ(view->getJoinButton()->isEnabled(), c.offered);
        // The button carries the leaving caption for anyone who has a faction, even where it is
        // hidden.
        EXPECT_EQ(caption(*view), *c.caption ? c.caption : text(271));
        // Called directly, so the last case shows that the callback itself asks nothing when no
        // offer stands, whatever the button looks like.
        view->menuTab2Callback();
        EXPECT_EQ(host_->take(), c.asked);
        EXPECT_EQ(host_->dialogItem, c.item);
        host_->removeChildByTag(ThelucView::kTag, true);
    }
}

TEST_F(ThelucViewTest, EachFactionShowsItsPictureNameColourPointsAndSkill) {
    struct Case {
        int faction;
        const char* picture;
        engine::Color3B colour;
        int skill;
    };
    // The skills do not follow the order of the factions: 111 has the highest number and 112 the
    // lowest, so a number cannot be derived from the faction by counting up.
    const Case cases[] = {{111, "mvtheluc1.png", {255, 255, 0}, 31800},
                          {112, "mvtheluc2.png", {0, 255, 0}, 31500},
                          {113, "mvtheluc3.png", {255, 0, 255}, 31600},
                          {114, "mvtheluc4.png", {0, 138, 255}, 31700}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.faction);
        // Faction 111 is opened with 0 points to show that zero is printed and the line is not
        // left out.
        ThelucView* view = open(c.faction, 0, c.faction == 111 ? 0 : 75);
        const auto* picture = dynamic_cast<const engine::Sprite*>(view->getChildByTag(ThelucView::kPictureTag));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getFrameName(), c.picture);
        ASSERT_NE(line(*view, ThelucView::kNameTag), nullptr);
        EXPECT_EQ(line(*view, ThelucView::kNameTag)->getString(),
                  text(361) + ": " + player().worldDefs.objectForKey(c.faction)->name.str());
        EXPECT_EQ(line(*view, ThelucView::kNameTag)->getColor(), c.colour);
        EXPECT_EQ(line(*view, ThelucView::kPointsTag)->getString(),
                  c.faction == 111 ? "Điểm cống hiến: 0" : "Điểm cống hiến: 75");
        EXPECT_EQ(line(*view, ThelucView::kRankTag)->getString(), "Chức vụ: Sơ nhập");
        ASSERT_EQ(view->getSkillCells().size(), 1u);
        // The cell's tag is the number of its skill.
        EXPECT_EQ(view->getSkillCells().front()->getTag(), c.skill);
        host_->removeChildByTag(ThelucView::kTag, true);
    }
}

TEST_F(ThelucViewTest, NoFactionOrBrokenCheckWordsLeaveTheFrameTitleAndBack) {
    struct Case {
        int faction;
        bool broken;
    };
    // 110 and 115 lie just outside the range 111 to 114, and 0 stands for no faction. The last
    // case uses a valid faction, so the broken word alone keeps its content away.
    for (const Case c : {Case{0, false}, Case{110, false}, Case{115, false}, Case{111, true}}) {
        SCOPED_TRACE(std::to_string(c.faction) + (c.broken ? " broken" : ""));
        character().tlid.set(0);
        resealCharacter();
        // The word is broken after resealing and the view is made here by hand, because open()
        // reseals the character and would undo the damage.
        if (c.broken) character().ck4.set(character().ck4.get() + 1);
        ThelucView* view = ThelucView::make(host_, &player(), c.faction);
        host_->addChild(view, ThelucView::kZ, ThelucView::kTag);
        host_->take();
        EXPECT_EQ(view->getChildByTag(ThelucView::kPictureTag), nullptr);
        EXPECT_EQ(view->getChildByTag(ThelucView::kNameTag), nullptr);
        EXPECT_EQ(view->getChildByTag(ThelucView::kSkillMenuTag), nullptr);
        EXPECT_FALSE(view->getJoinButton()->isVisible());
        EXPECT_NE(view->getChildByTag(ThelucView::kMenuTag), nullptr);
        // With the button hidden, calling its callback directly must leave no trace on the host.
        view->menuTab2Callback();
        EXPECT_TRUE(host_->take().empty());
        // Closing must still work without any content, or the player could not leave the bare
        // frame.
        view->menuCloseCallback();
        EXPECT_EQ(host_->take(), (std::vector<std::string>{"report 10000 0 0 0", "report 2042 0 0 0"}));
        host_->removeChildByTag(ThelucView::kTag, true);
    }
}

TEST_F(ThelucViewTest, TheSkillCellOpensTheFactionsSkillAtLevelZero) {
    for (const float scale : {1.0f, 0.8f}) {
        player().uiScale.set(scale);
        ThelucView* view = open(111);
        view->menuSkillCallback(view->getSkillCells().front());
        // The skill is asked for at the same position at both scales, with level 0 at the end.
        EXPECT_EQ(host_->take(), std::vector<std::string>{"skill 9999 31800 at 340.0 225.0 0"}) << scale;
        host_->removeChildByTag(ThelucView::kTag, true);
    }
    // Without its definition the skill still has a cell in the view, since front() is used below,
    // but pressing it must open nothing.
    player().skillDefs.removeObjectForKey(31800);
    ThelucView* view = open(111);
    view->menuSkillCallback(view->getSkillCells().front());
    EXPECT_TRUE(host_->take().empty());
}

}  // namespace
