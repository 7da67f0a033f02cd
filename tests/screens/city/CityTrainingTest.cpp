// The training popup as the city opens it and answers its question.
#include <string>

#include "core/OpenDialog.h"
#include "core/WorldObject.h"
#include "engine/Menu.h"
#include "screens/city/CityServicesFixture.h"
#include "views/world/TrainView.h"
#include "views/world/WorldView.h"

namespace {

using game::TrainView;

// Because SetUp() asserts that a city came up, a failure there keeps the test body from running,
// so city() can dereference shownCity() in the tests.
class CityTraining : public citytest::CityServicesFixture {
protected:
    void SetUp() override {
        CityServicesFixture::SetUp();
        giveCharacter(40);
        // A scale other than 1 gives the later getScaleY() check its force: a view that took over
        // the player's scale would show 0.8.
        player().uiScale.set(0.8f);
        ASSERT_NE(enterCity(), nullptr);
    }
    game::city& city() { return *shownCity(); }
    TrainView* training() { return dynamic_cast<TrainView*>(city().getChildByTag(TrainView::kTag)); }
    // The popup must be open, since this reads through training(), which is null otherwise. A menu
    // that is not found counts as disabled.
    bool mapMenuEnabled() {
        const auto* menu = dynamic_cast<const engine::Menu*>(training()->getChildByTag(TrainView::kMapMenuTag));
        return menu && menu->isEnabled();
    }
};

TEST_F(CityTraining, EachAttackButtonBuildsItsViewUnscaled) {
    struct Case {
        void (game::city::*button)(engine::Ref*);
        int tag;
        int mode;  // 0: the campaign map
    };
    const Case kCases[] = {{&game::city::menuAtk1Callback, game::WorldView::kTag, 0},
                           {&game::city::menuAtk2Callback, TrainView::kTag, TrainView::kDungeonEntry},
                           {&game::city::menuAtk3Callback, TrainView::kTag, TrainView::kLevelTraining}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.mode);
        (city().*c.button)(nullptr);
        const engine::Node* view = city().getChildByTag(c.tag);
        ASSERT_NE(view, nullptr);
        EXPECT_FLOAT_EQ(view->getScaleY(), 1.0f);
        // Mode 0 opens the WorldView, where training() would be null, so only the other two cases
        // read the popup.
        if (c.mode > 0) {
            EXPECT_EQ(training()->getMode(), c.mode);
            EXPECT_EQ(training()->getMapButtons().size(), c.mode == TrainView::kDungeonEntry ? 2u : 4u);
        } else {
            EXPECT_NE(view->getChildByTag(game::WorldView::kNodeMenuTag), nullptr);
        }
        // Two cases share TrainView::kTag. Without this close, the third could find the second
        // one's popup instead of its own.
        city().actionDelegate(c.tag, 0, 0, 0);
        EXPECT_EQ(city().getChildByTag(c.tag), nullptr);
    }
}

TEST_F(CityTraining, ADismissedQuestionLeavesThePopupUsableAndOkTravels) {
    city().menuAtk3Callback(nullptr);
    ASSERT_NE(training(), nullptr);
    training()->menuWorldCallback(training()->getMapButtons()[1]);
    ASSERT_NE(city().getChildByTag(game::OpenDialog::kTag), nullptr);
    EXPECT_FALSE(mapMenuEnabled());

    city().closeDelegate(-6666, TrainView::kTag, 0, 0);
    EXPECT_EQ(city().getChildByTag(game::OpenDialog::kTag), nullptr);
    EXPECT_TRUE(mapMenuEnabled());

    training()->menuWorldCallback(training()->getMapButtons()[1]);
    // Read before the OK, while the popup is known to exist, to compare with the map the character
    // ends on.
    const int chosen = training()->getChosenMap()->i.get();
    EXPECT_EQ(chosen, 24) << "no squad: only the band's lowest level";
    city().buttonDelegate(-6666, TrainView::kTag, 1, 0);
    EXPECT_EQ(player().battleTimer.get(), 1800);
    EXPECT_EQ(character().map.get(), chosen);
    runFrames(30);
    EXPECT_NE(root()->getChildByTag(3), nullptr) << "the battle screen";
}

// Unlike a level training button, a dungeon button asks nothing: the popup is gone when the
// callback returns and the building view stands in its place.
TEST_F(CityTraining, ADungeonButtonOpensItsBuilding) {
    city().menuAtk2Callback(nullptr);
    training()->menuWorldCallback(training()->getMapButtons()[0]);
    EXPECT_EQ(training(), nullptr);
    EXPECT_NE(city().getChildByTag(2043), nullptr);
}

}  // namespace
