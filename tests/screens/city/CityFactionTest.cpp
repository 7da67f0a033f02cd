// The faction popup in the shown city: opened from the envoy's row, its question left
// standing when the popup goes, and the answer refused without the token.
#include <gtest/gtest.h>

#include <string>

#include "core/OpenDialog.h"
#include "core/PlayerClass.h"
#include "engine/Label.h"
#include "screens/city/CityServicesFixture.h"
#include "views/world/ThelucView.h"

namespace {

// Enters a shown city with popups at scale 0.8 and no faction token handed out.
class CityFaction : public citytest::CityServicesFixture {
protected:
    void SetUp() override {
        CityServicesFixture::SetUp();
        giveCharacter(60);
        player().uiScale.set(0.8f);
        enterCity();
    }
    game::city& city() const { return *shownCity(); }
    // Gives a marker text when the dialog or its label is absent, so a failed comparison prints
    // something readable instead of following a null pointer.
    std::string dialogText() const {
        auto* dialog = dynamic_cast<game::OpenDialog*>(city().getChildByTag(game::OpenDialog::kTag));
        auto* label = dialog ? dynamic_cast<engine::Label*>(dialog->getPanel()->getChildByTag(game::OpenDialog::kMessageTag))
                             : nullptr;
        return label ? label->getString() : "<no dialog>";
    }
};

TEST_F(CityFaction, JoiningAsksWhileThePopupIsGoneAndNeedsTheToken) {
    city().openTheluc(113);
    auto* view = dynamic_cast<game::ThelucView*>(city().getChildByTag(game::tags::kThelucView));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getLocalZOrder(), 500);
    EXPECT_FLOAT_EQ(view->getScaleY(), 0.8f);
    EXPECT_EQ(view->getFaction(), 113);

    view->menuTab2Callback();
    runFrames(1);
    // Looked up by tag again, since view may have been destroyed when the popup was removed.
    EXPECT_EQ(city().getChildByTag(game::tags::kThelucView), nullptr);
    EXPECT_EQ(dialogText(), "Gia nhập thế lực Bạch Vân Sơn?");

    // The question outlives its popup, so the answer goes straight to the city. Without the token
    // it ends in text 70 and the faction stays 0.
    city().buttonDelegate(game::tags::kThelucView, 113, 0, 0);
    EXPECT_EQ(character().tlid.get(), 0);
    EXPECT_EQ(toast(), text(70));
}

}  // namespace
