// The sect viewer on a recording host: where each skill of a hero type stands, which
// element and type it chooses, its tree lines and figure, and what a tap asks of the host.
#include "views/world/MonphaiView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/HeroObjectOpen.h"
#include "core/SkillObjectOpen.h"
#include "engine/DrawNode.h"
#include "engine/Label.h"
#include "views/world/MonphaiTable.h"
#include "views/world/WorldViewFixture.h"

namespace {

using game::MonphaiView;

// Opens the viewer on the recording host and reads its state back through its icons, buttons and
// title. Skills added by define() go into the player's own definitions, so tests add them before
// calling open().
class MonphaiViewTest : public worldtest::WorldViewFixture {
protected:
    /// A type-1 skill of the test's own (or of hero type `owner`).
    void define(int id, int level, int kind, int code = 0, int owner = 1) {
        game::SkillObjectOpen* skill = game::SkillObjectOpen::create();
        skill->i.set(id);
        skill->h.set(owner);
        skill->l.set(level);
        skill->t.set(kind);
        skill->w.set(code);
        skill->name.set("Thử " + std::to_string(id));
        player().skillDefs.setObject(id, skill);
    }
    // Does not empty the recorder, so tests that compare host calls first call take() themselves.
    MonphaiView* open(int heroType) {
        MonphaiView* view = MonphaiView::make(host_, &player(), heroType);
        host_->addChild(view, MonphaiView::kZ, MonphaiView::kTag);
        return view;
    }
    // Maps each icon's tag, which is the skill id, to its position. Two icons with the same id
    // would collapse into one entry.
    static std::map<int, std::pair<float, float>> places(const MonphaiView& view) {
        std::map<int, std::pair<float, float>> found;
        for (const game::ControlObject* icon : view.getSkillIcons())
            found[icon->getTag()] = {icon->getPositionX(), icon->getPositionY()};
        return found;
    }
    // The chosen button is the disabled one. Returns its tag, 0 when none is disabled, and -1 when
    // more than one is, so comparing with a tag also proves the choice is unique.
    static int chosenTag(const engine::RefVector<game::ControlObject>& buttons) {
        int chosen = 0;
        for (const game::ControlObject* button : buttons)
            if (!button->isEnabled()) chosen = chosen == 0 ? button->getTag() : -1;
        return chosen;
    }
    static std::string title(const MonphaiView& view) {
        const auto* label = dynamic_cast<const engine::Label*>(view.getChildByTag(MonphaiView::kTitleTag));
        return label ? label->getString() : "<none>";
    }
    void defineTable() {
        define(10010, 1, 1, 0);     // the fourth column by its code, but fixed at 280
        define(10001, 10, 0, 7);    // row 10 places by code; fixed at 163
        define(19001, 20, 20);      // three level-20 skills outside the weapon kinds
        define(19002, 20, 0);
        define(19003, 20, 50);
        define(19004, 50, 3, 0);    // kind 3, the type's fourth code
        define(19005, 60, 1, 4);    // the second code, after the sample's level-60 support skill
        define(19006, 70, 0);       // rows 70 and 80 repeat the x placed before
        define(19007, 80, 0);
        define(19008, 15, 1, 0);    // no row for level 15
        define(19009, 20, 20, 0, 2);
    }
};

TEST_F(MonphaiViewTest, PlacesEachSkillByItsRowItsCodeAndTheCountersBeforeIt) {
    defineTable();
    struct Place {
        int id;
        float x;
        float y;
    };
    // Level sets y in rows 34 px apart: level 1 at 395, level 10 at 361, level 20 at 327, down to
    // level 80 at 123. The three level-20 skills step 40 px to the right, 280, 320, 360. The
    // code-4 skill at level 60 lands at x 183, and the next two rows keep that x.
    constexpr Place kExpected[] = {{10010, 280, 395}, {10001, 163, 361}, {19001, 280, 327}, {19002, 320, 327},
                                   {19003, 360, 327}, {19004, 103, 225}, {11012, 280, 191}, {19005, 183, 191},
                                   {19006, 183, 157}, {19007, 183, 123}};
    const auto shown = places(*open(1));
    for (const Place& place : kExpected) {
        SCOPED_TRACE(place.id);
        ASSERT_EQ(shown.count(place.id), 1u);
        EXPECT_EQ(shown.at(place.id), std::make_pair(place.x, place.y));
    }
    EXPECT_EQ(shown.count(19008), 0u) << "a level without a row";
    EXPECT_EQ(shown.count(19009), 0u) << "another type's skill";
    EXPECT_EQ(shown.count(12010), 1u) << "owner 0 belongs to every type";

    // Opening type 2 swaps the owned skills: 19009 with owner 2 appears and 19001 with owner 1
    // goes, while 12010 with owner 0 stays.
    const auto second = places(*open(2));
    EXPECT_EQ(second.count(12010), 1u);
    EXPECT_EQ(second.count(19009), 1u);
    EXPECT_EQ(second.count(19001), 0u);
}

TEST_F(MonphaiViewTest, ChoosesTheOpenedTypeOnceThenTheFirstTypeOfAnElement) {
    MonphaiView* view = open(1);
    EXPECT_EQ(chosenTag(view->getElementTabs()), 1);
    EXPECT_EQ(chosenTag(view->getTypeButtons()), 1);
    std::vector<int> types;
    for (const game::ControlObject* button : view->getTypeButtons()) types.push_back(button->getTag());
    // Field b of a hero type holds its element, so each button offered under the first tab must
    // belong to element 1.
    for (const int type : types) EXPECT_EQ(player().heroDefs.objectForKey(type)->b.get(), 1) << type;
    EXPECT_EQ(title(*view), "Kiếm Khách");
    // Two columns, 70 px a line.
    ASSERT_GE(view->getTypeButtons().size(), 3u);
    // Index 1 stands in the right column, 125 px from the left one. Index 2 wraps to the left
    // column one line lower, 360 - 70 = 290.
    EXPECT_EQ(view->getTypeButtons()[1]->getPosition(), engine::Vec2(725.0f, 360.0f));
    EXPECT_EQ(view->getTypeButtons()[2]->getPosition(), engine::Vec2(600.0f, 290.0f));

    view->menuNguhanhCallback(view->getElementTabs()[1]);
    EXPECT_EQ(chosenTag(view->getElementTabs()), 2);
    EXPECT_EQ(chosenTag(view->getTypeButtons()), 2);
    EXPECT_EQ(title(*view), "Đao Khách");

    // Type 6 is element 1's second button; once used, coming back chooses the first.
    MonphaiView* sixth = open(6);
    EXPECT_EQ(chosenTag(sixth->getTypeButtons()), 6);
    sixth->menuNguhanhCallback(sixth->getElementTabs()[1]);
    sixth->menuNguhanhCallback(sixth->getElementTabs()[0]);
    EXPECT_EQ(chosenTag(sixth->getTypeButtons()), 1);
    sixth->menuTabCallback(sixth->getTypeButtons()[1]);
    EXPECT_EQ(chosenTag(sixth->getTypeButtons()), 6);
    EXPECT_EQ(title(*sixth), "Huyết Ma");

    // A type without a definition chooses no element, so there is no type menu and the title is
    // empty.
    MonphaiView* unknown = open(99);
    EXPECT_EQ(chosenTag(unknown->getElementTabs()), 0);
    EXPECT_EQ(unknown->getChildByTag(MonphaiView::kTypeMenuTag), nullptr);
    EXPECT_EQ(title(*unknown), "");
}

TEST_F(MonphaiViewTest, AnElementWithoutTypesShowsAnEmptyTable) {
    // Moves the types of element 5 to element 4, which leaves the fifth tab with nothing to show.
    for (const auto& [id, type] : player().heroDefs)
        if (type->b.get() == 5) type->b.set(4);
    MonphaiView* view = open(1);
    // Shows that the skill menu exists first, so its absence after the tab change means it was
    // removed.
    ASSERT_NE(view->getChildByTag(MonphaiView::kSkillMenuTag), nullptr);
    view->menuNguhanhCallback(view->getElementTabs()[4]);
    EXPECT_TRUE(view->getTypeButtons().empty());
    EXPECT_TRUE(view->getSkillIcons().empty());
    EXPECT_EQ(view->getChildByTag(MonphaiView::kSkillMenuTag), nullptr);
    EXPECT_EQ(view->getChildByTag(MonphaiView::kLinesTag), nullptr);
}

TEST_F(MonphaiViewTest, TreeLinesAndTheMirroredFigure) {
    player().uiScale.set(0.8f);
    MonphaiView* view = open(1);
    const auto* lines = dynamic_cast<const engine::DrawNode*>(view->getChildByTag(MonphaiView::kLinesTag));
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->getPrimitiveCount(), 7u);
    const auto segments = game::MonphaiTable::treeLines(1);
    // The last segment runs along y 191, the row of the level-60 skills, between x 280 and 320.
    EXPECT_EQ(segments.back().from, engine::Vec2(280.0f, 191.0f));
    EXPECT_EQ(segments.back().to, engine::Vec2(320.0f, 191.0f));
    EXPECT_TRUE(game::MonphaiTable::treeLines(0).empty());
    EXPECT_TRUE(game::MonphaiTable::treeLines(36).empty());

    const engine::Node* figure = view->getChildByTag(MonphaiView::kFigureTag);
    ASSERT_NE(figure, nullptr);
    const float scale = std::fabs(player().heroDefs.objectForKey(1)->s.get());
    // The stored scale may be negative, so its size is taken and the mirroring comes from the
    // minus sign here. With a stored scale of 0.5 or -0.5 and a UI scale of 0.8, x is -0.6 and y
    // is 0.48; the UI scale affects y alone.
    EXPECT_FLOAT_EQ(figure->getScaleX(), -1.2f * scale);
    EXPECT_FLOAT_EQ(figure->getScaleY(), 1.2f * scale * 0.8f);
    EXPECT_FLOAT_EQ(view->getScaleY(), 0.8f);
}

TEST_F(MonphaiViewTest, ASkillTapAsksForItsDefinitionAtTheIconsPlaceAndBackClosesTwice) {
    defineTable();
    // The reported place is the icon's position inside the view, so it stays 103, 225 at both UI
    // scales.
    for (const float scale : {1.0f, 0.8f}) {
        SCOPED_TRACE(scale);
        player().uiScale.set(scale);
        MonphaiView* view = open(1);
        host_->take();
        for (game::ControlObject* icon : view->getSkillIcons())
            if (icon->getTag() == 19004) view->menuSkillCallback(icon);
        EXPECT_EQ(host_->take(), std::vector<std::string>{"skill 9999 19004 at 103.0 225.0 0"});
        // Removes the view by tag before the next pass opens another with the same tag.
        host_->removeChildByTag(MonphaiView::kTag, true);
    }
    MonphaiView* view = open(1);
    // The definition is removed after the view has been opened, so it is already gone when the tap
    // looks it up.
    player().skillDefs.removeObjectForKey(19004);
    host_->take();
    for (game::ControlObject* icon : view->getSkillIcons())
        if (icon->getTag() == 19004) view->menuSkillCallback(icon);
    EXPECT_TRUE(host_->take().empty()) << "a skill without a definition";
    view->menuCloseCallback();
    // Closing sends two reports, and the comparison fixes their order: 10000 first, then 2021.
    EXPECT_EQ(host_->take(), (std::vector<std::string>{"report 10000 0 0 0", "report 2021 0 0 0"}));
}

}  // namespace
