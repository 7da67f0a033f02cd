/*
 * Prepares a city with an empty bag and puts a popup of the given type on it, so that a test fills
 * the bag first and then calls show(). View has to offer kTag and be buildable through
 * PopupView::make. The random script is cleared in TearDown, so scripted draws do not reach the
 * next test.
 */
#pragma once

#include "engine/Random.h"
#include "items/ScoreStacks.h"
#include "screens/city/CityServicesFixture.h"
#include "screens/city/NpcServicesCity.h"
#include "support/ScoreStackCards.h"
#include "views/PopupView.h"

namespace summontest {

/// A lucky-draw popup of type View on the city's NPC services, with an empty bag that the
/// test fills with score stacks.
template <class View>
class LuckyDrawFixture : public citytest::CityServicesFixture {
protected:
    void SetUp() override {
        CityServicesFixture::SetUp();
        giveCharacter(30, 0);
        player().bag.clear();
        player().bagGrid.reset();
        city_ = citytest::NpcServicesCity::create(root(), &player());
        root()->addChild(city_, 1, 77);
    }
    void TearDown() override {
        engine::Random::clearScript();
        CityServicesFixture::TearDown();
    }
    game::ItemObject* stack(int amount, int kind) {
        return testsupport::makeScoreStack(giveItem(game::ScoreStacks::kDefinition), character(), kind, amount);
    }
    View* show() {
        // A second show() in the same test replaces the earlier popup, so pointers into the old
        // one must not be used afterwards.
        if (view_) view_->removeFromParentAndCleanup(true);
        view_ = game::PopupView::make<View>(city_, &player());
        city_->addChild(view_, 500, View::kTag);
        city_->calls.clear();
        return view_;
    }

    citytest::NpcServicesCity* city_ = nullptr;
    View* view_ = nullptr;
};

}  // namespace summontest
