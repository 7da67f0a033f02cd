// The delivery board as the shown city opens it and drags into it: a matching item from
// the bag panel into the box, delivered, and the bonus taken.
#include <algorithm>
#include <string>
#include <vector>

#include "core/ItemObject.h"
#include "core/OpenDialog.h"
#include "core/SaveFileNames.h"
#include "core/SaveTestSupport.h"
#include "screens/city/CityServicesFixture.h"
#include "support/TouchInput.h"
#include "views/CardBagView.h"
#include "views/activities/DatauView.h"

namespace {

using game::DatauView;

// Plays one delivery from start to finish, once for each popup scale. The fixture enters the city
// with the scale already set, so views opened later use it. The test then drags an item from the
// bag panel to the board, confirms the dialog and takes the bonus. The board is looked up by tag
// at each step, because it closes along the way.
class CityDelivery : public citytest::CityServicesFixture, public ::testing::WithParamInterface<float> {
protected:
    void SetUp() override {
        CityServicesFixture::SetUp();
        giveCharacter(10);
        player().uiScale.set(GetParam());
        enterCity();
    }
    game::city& city() const { return *shownCity(); }
    DatauView* board() const { return dynamic_cast<DatauView*>(city().getChildByTag(DatauView::kTag)); }
    // Its second line, 43 with value 6, is what meets the test's mission of 43 with 5.
    game::ItemObject* ring() {
        game::ItemObject* made =
            testsupport::makeItem(character(), {.definition = 3, .serial = 901, .lines = {{40, 2}, {43, 6}}});
        player().bag.pushBack(made);
        made->f.set(root()->getBox(player().itemDefs.objectForKey(3)));
        root()->updateBox(made, true);
        return made;
    }
    static engine::Vec2 centreOf(const engine::Node& node) {
        const engine::Size& size = node.getContentSize();
        // Half the content size is a point in the node's own space. The conversion applies the
        // scales above it, so the touch lands on target at 0.8 as well as at 1.0.
        return node.convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
};

TEST_P(CityDelivery, AMatchingItemDraggedIntoTheBoxIsDeliveredForHonourAndABonus) {
    character().dtt.set(43);
    character().dtv.set(5);
    resealCharacter();
    game::ItemObject* item = ring();
    city().openNpc(0, 0, 60);
    ASSERT_NE(board(), nullptr);
    ASSERT_NE(board()->bagPanel(), nullptr);
    game::BagItemObject* icon = nullptr;
    for (game::BagItemObject* each : board()->bagPanel()->itemViews())
        if (each->value.get() == item->b.get()) icon = each;
    ASSERT_NE(icon, nullptr);

    const engine::Vec2 from = centreOf(*icon);
    const engine::Vec2 to = centreOf(*board()->getBoxCells()[7]);
    testsupport::touchDown(from);
    testsupport::touchMove(from + engine::Vec2(0.0f, 8.0f));
    testsupport::touchMove(to);
    testsupport::touchUp(to);
    runFrames(1);
    EXPECT_EQ(item->e.get(), DatauView::kBoxState);
    EXPECT_TRUE(board()->getDeliverButton()->isEnabled());

    const int honour = stat(34);
    board()->menuOpenCallback();
    ASSERT_NE(city().getChildByTag(game::OpenDialog::kTag), nullptr);
    // Delivery waits for this answer; pressing the button only opens the dialog.
    city().buttonDelegate(-6666, DatauView::kTag, DatauView::kDeliverAnswer, 0);
    runFrames(1);
    EXPECT_EQ(countInBag(3), 0);
    // The honour gained varies from 1 to 3, so the test checks the range.
    EXPECT_GE(stat(34) - honour, 1);
    EXPECT_LE(stat(34) - honour, 3);
    ASSERT_NE(board(), nullptr);
    EXPECT_TRUE(board()->isBonusPanel());

    // Recording starts after the delivery, so the character file found below was written by taking
    // the bonus.
    std::vector<std::string>& written = recordWrites();
    const long long before = silver();
    board()->menuOpen1Callback();
    runFrames(1);
    EXPECT_GT(silver(), before);
    EXPECT_NE(std::find(written.begin(), written.end(), game::SaveFileNames::characterFile()), written.end());
    EXPECT_EQ(board(), nullptr);
    EXPECT_EQ(character().dtt.get(), 0);

    // Taking the bonus cleared the mission, so opening the board again has to draw another.
    city().openDatau();
    ASSERT_NE(board(), nullptr);
    EXPECT_FALSE(board()->isBonusPanel());
    EXPECT_NE(character().dtt.get(), 0) << "a new mission was drawn";
}

INSTANTIATE_TEST_SUITE_P(PopupScales, CityDelivery, ::testing::Values(1.0f, 0.8f));

}  // namespace
