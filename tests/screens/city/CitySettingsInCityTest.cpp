// The settings popup in the shown city: when the config file is written.
#include <cstdio>
#include <string>

#include "engine/FileUtils.h"
#include "screens/city/CityServicesFixture.h"
#include "views/world/AutoView.h"

namespace {

// Counts renames onto the config file while the settings popup is used in a shown city. The
// fixture puts a character in the city, and a hook then raises a counter by one for each such
// rename and still carries it out. The tests compare the counter before and after presses and
// closes.
class CitySettings : public citytest::CityServicesFixture {
protected:
    void SetUp() override {
        CityServicesFixture::SetUp();
        giveCharacter();
        enterCity();
        // Installed after the city is entered, so saves made on the way in are not counted.
        engine::FileUtils::setRenameHookForTests([this](const std::string& from, const std::string& to) {
            if (to.ends_with("\\wyqe170423cf3.xml")) ++configWrites_;
            return std::rename(from.c_str(), to.c_str()) == 0;
        });
    }
    game::AutoView* openSettings() {
        shownCity()->menuSkillAutoCallback(nullptr);
        return dynamic_cast<game::AutoView*>(shownCity()->getChildByTag(game::AutoView::kTag));
    }

    int configWrites_ = 0;
};

TEST_F(CitySettings, EachSoundPressWritesTheConfigAndADirtyPopupWritesItOnceWhenItGoes) {
    game::AutoView* view = openSettings();
    ASSERT_NE(view, nullptr);
    view->menuSoundCallback();
    view->menuSoundCallback();
    EXPECT_EQ(configWrites_, 2);

    // Two unsaved changes and one close add a single write: 2 becomes 3.
    view->menuItem5Callback();
    view->menuAddBom2Callback();
    EXPECT_EQ(configWrites_, 2) << "the other settings wait for the popup to go";
    shownCity()->closeViews();
    runFrames(1);
    EXPECT_EQ(shownCity()->getChildByTag(game::AutoView::kTag), nullptr);
    EXPECT_EQ(configWrites_, 3);

    // Closed without a change: nothing to write.
    openSettings()->menuCloseCallback();
    runFrames(1);
    EXPECT_EQ(configWrites_, 3);
}

}  // namespace
