#include "views/world/NpcView.h"

#include <vector>

#include "core/NpcObjectOpen.h"
#include "engine/Label.h"
#include "screens/city/CityServicesFixture.h"
#include "screens/city/NpcServicesCity.h"

namespace {

class NpcViewTest : public citytest::CityServicesFixture {
protected:
    void SetUp() override {
        CityServicesFixture::SetUp();
        giveCharacter(150);
        city_ = citytest::NpcServicesCity::create(root(), &player());
        root()->addChild(city_, 1, 77);
    }
    game::NpcView* show(int npcId) {
        game::NpcView* view = game::NpcView::create();
        view->setDelegate(city_);
        view->setPlayer(&player());
        view->setMapid(7);
        view->openNpc(npcId);
        city_->addChild(view);
        return view;
    }
    static std::vector<int> rowIds(const game::NpcView& view) {
        std::vector<int> ids;
        for (const game::ControlObject* row : view.getRows()) ids.push_back(static_cast<int>(row->value1.get()));
        return ids;
    }

    citytest::NpcServicesCity* city_ = nullptr;
};

TEST_F(NpcViewTest, ShowsOneRowPerServiceThenTheCloseRow) {
    const game::NpcView* view = show(18);
    EXPECT_EQ(rowIds(*view), (std::vector<int>{73, 74, 76, 78, 85, 90, 120, -1}));
    EXPECT_EQ(view->getMapid(), 7);
    const auto* title = dynamic_cast<const engine::Label*>(view->getChildByTag(game::NpcView::kTitleTag));
    ASSERT_NE(title, nullptr);
    const game::NpcObjectOpen* npc = player().npcDefs.objectForKey(18);
    EXPECT_EQ(title->getString(), npc->name.str() + ": " + npc->dialog.str());
    for (const game::ControlObject* row : view->getRows()) EXPECT_TRUE(row->isEnabled());
}

TEST_F(NpcViewTest, AnUnknownOrTamperedNpcLeavesOnlyTheCloseRow) {
    EXPECT_EQ(rowIds(*show(9999)), std::vector<int>{-1});
    EXPECT_EQ(toast(), "");

    game::NpcObjectOpen* npc = player().npcDefs.objectForKey(18);
    npc->staticCheck.set(npc->staticCheck.get() + 1);
    const game::NpcView* view = show(18);
    EXPECT_EQ(rowIds(*view), std::vector<int>{-1});
    EXPECT_EQ(view->getChildByTag(game::NpcView::kTitleTag), nullptr);
    EXPECT_EQ(toast(), "ERROR NPC ID");
}

TEST_F(NpcViewTest, ARowHandsItsFunctionToTheOwner) {
    game::NpcView* view = show(1);
    city_->calls.clear();
    view->menuItemCallback(view->getRows()[2]);
    EXPECT_EQ(city_->calls, (std::vector<std::string>{"unlock", "shop 3"}));
    city_->calls.clear();
    view->menuItemCallback(view->getRows().back());
    EXPECT_EQ(city_->calls, std::vector<std::string>{"unlock"});
}

}  // namespace
