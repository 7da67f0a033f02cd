/*
 * Exercises the OpenName popup, which renames the character: the first rename is free and later
 * ones cost 200 premium. The flag ina on the character decides which of the two applies, and a
 * successful rename sets it. Tests put the character in a known state, open the popup, press OK
 * through rename(), and then compare the name, the balance, the controls and the recorded calls.
 * Fields changed directly need resealCharacter() afterwards, or the check words no longer match
 * and the rename is refused.
 */
#include "views/world/OpenName.h"

#include <string>
#include <vector>

#include "engine/EditBox.h"
#include "engine/JavaBridge.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "host/ActivityStandIn.h"
#include "views/world/WorldViewFixture.h"

namespace {

using game::OpenName;

class OpenNameTest : public worldtest::WorldViewFixture {
protected:
    void SetUp() override {
        WorldViewFixture::SetUp();
        // The bridge is given a pointer to a member of this fixture, so TearDown has to reset it
        // to null before the fixture is destroyed.
        engine::JavaBridge::setHost(&activity_);
        character().name.set("Tieu Dao Tu");
        resealCharacter();
    }
    void TearDown() override {
        engine::JavaBridge::setHost(nullptr);
        WorldViewFixture::TearDown();
    }

    OpenName* open() {
        OpenName* view = game::PopupView::make<OpenName>(host_, &player());
        host_->addChild(view, OpenName::kZ, OpenName::kTag);
        // Drops whatever opening the popup recorded, so that later comparisons can list the exact
        // calls of the action under test.
        host_->take();
        return view;
    }
    /// Types `name` into the box of a fresh popup and presses OK.
    OpenName* rename(const std::string& name) {
        OpenName* view = open();
        view->getNameBox()->setText(name);
        view->menuNap1Callback();
        return view;
    }
    void setPremium(int premium) { setStat(12, premium); }
    // Both the menu and the box must be enabled, since a popup with only one of them working can't
    // be used to try again.
    static bool usable(const OpenName& view) { return view.getMenu()->isEnabled() && view.getNameBox()->isEnabled(); }
    static bool hasPriceLine(const OpenName& view) {
        // The price shows up as ": 200" inside one of the form's texts, so the search looks for
        // that part and doesn't depend on the words around it.
        for (const std::string& shown : texts(*view.getChildByTag(OpenName::kFormTag)))
            if (shown.find(": 200") != std::string::npos) return true;
        return false;
    }
    std::string refusedToast() const { return text(83) + " 200" + text(74); }

    host::ActivityStandIn activity_;
};

TEST_F(OpenNameTest, ANewNameFollowsTheRuleOfANewCharactersName) {
    struct Case {
        const char* what;
        std::string name;
        bool taken;
    };
    // A name needs 5 to 20 bytes, counted in bytes and not letters: seven letters of three bytes
    // make 21 and are refused. The last two names are six bytes long, so only their content can
    // refuse them. The literal is split after \xff because the hex escape would otherwise take in
    // the "de" that follows.
    const Case kCases[] = {
        {"4 bytes", "Abcd", false},
        {"5 bytes", "Abcde", true},
        {"20 bytes", std::string(20, 'x'), true},
        {"21 bytes", std::string(21, 'x'), false},
        {"seven letters of three bytes", "ẤẤẤẤẤẤẤ", false},
        {"invalid UTF-8", "Abc\xff" "de", false},
        {"a control character", "Abc\tde", false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // An accepted name sets the flag, which would make the next case a paid rename. Clearing
        // it keeps each case free, so only the name rule is tested.
        character().ina.set(false);
        resealCharacter();
        OpenName* view = rename(c.name);
        if (c.taken) {
            EXPECT_EQ(character().name.str(), c.name);
            EXPECT_TRUE(character().ina.get());
            EXPECT_TRUE(checkWordsHold());
            EXPECT_EQ(host_->take(), std::vector<std::string>{"report 100 1 0 0"});
            // Puts the old name back for the refusal checks of later cases; the reseal at the top
            // of the loop then covers it.
            character().name.set("Tieu Dao Tu");
        } else {
            EXPECT_EQ(character().name.str(), "Tieu Dao Tu");
            EXPECT_EQ(view->getPrompt()->getString(), OpenName::kBadName);
            // A refusal also empties the box, so the player types a new name from scratch.
            EXPECT_EQ(view->getNameBox()->getText(), "");
            EXPECT_TRUE(usable(*view));
            EXPECT_TRUE(host_->take().empty());
        }
        view->removeFromParent();
    }
}

TEST_F(OpenNameTest, TheFirstRenameIsFreeAndEachLaterOneTakesTwoHundredPremium) {
    setPremium(200);
    OpenName* first = open();
    EXPECT_EQ(first->getNameBox()->getText(), "Tieu Dao Tu") << "the box starts with the current name";
    EXPECT_FALSE(hasPriceLine(*first));
    first->getNameBox()->setText("Tieu Dao");
    first->menuNap1Callback();
    // The free rename leaves all 200 premium in place, although the balance would have covered the
    // price.
    EXPECT_EQ(stat(32), 200);
    EXPECT_EQ(host_->take(), std::vector<std::string>{"report 100 1 0 0"});
    first->removeFromParent();

    // One short of the price, so the second rename is refused for its cost alone.
    setPremium(199);
    OpenName* short1 = rename("Tieu Dao Nhi");
    EXPECT_TRUE(hasPriceLine(*short1));
    EXPECT_EQ(toast(), refusedToast());
    EXPECT_EQ(character().name.str(), "Tieu Dao");
    EXPECT_EQ(stat(32), 199);
    EXPECT_TRUE(usable(*short1)) << "the popup can still be closed or tried again";
    // Clears the refusal's recorded toast so that the final comparison sees only the paid rename.
    host_->take();
    short1->removeFromParent();

    setPremium(200);
    rename("Tieu Dao Nhi");
    EXPECT_EQ(character().name.str(), "Tieu Dao Nhi");
    EXPECT_EQ(stat(32), 0);
    EXPECT_TRUE(checkWordsHold());
    // The payment is reported before the rename itself. The free rename above gave only the second
    // of these reports.
    EXPECT_EQ(host_->take(), (std::vector<std::string>{"report 1 1 0 0", "report 100 1 0 0"}));
}

TEST_F(OpenNameTest, ARefusedPaymentChangesNothingAndLeavesThePopupUsable) {
    // The flag makes this a paid rename, and 500 premium is more than enough, so the refusal can
    // only come from the currency guard.
    character().ina.set(true);
    setPremium(500);
    // The currency guard's own check fails while the record's words still hold.
    character().checkValue.set(character().checkValue.get() + 1);
    // Resealing has to follow the change to checkValue, so that the check words cover the new
    // value and don't cause a refusal of their own.
    resealCharacter();
    OpenName* view = rename("Tieu Dao Nhi");
    EXPECT_EQ(toast(), refusedToast());
    EXPECT_EQ(character().name.str(), "Tieu Dao Tu");
    EXPECT_EQ(stat(32), 500);
    EXPECT_TRUE(usable(*view));
    EXPECT_EQ(host_->take(), std::vector<std::string>{"toast " + refusedToast()});
}

TEST_F(OpenNameTest, TamperedCheckWordsOnAFreeRenameLeaveTheControlsShut) {
    character().ina.set(false);
    // No reseal follows, so the check words stop matching. Unlike a refused payment, this gives no
    // toast and no report, and the controls stay disabled.
    character().ck.set(character().ck.get() + 1);
    OpenName* view = rename("Tieu Dao Nhi");
    EXPECT_EQ(character().name.str(), "Tieu Dao Tu");
    EXPECT_FALSE(character().ina.get());
    EXPECT_FALSE(view->getMenu()->isEnabled());
    EXPECT_FALSE(view->getNameBox()->isEnabled());
    EXPECT_FALSE(view->getOkButton()->isEnabled());
    EXPECT_TRUE(host_->take().empty());
}

TEST_F(OpenNameTest, TappingTheBoxEmptiesItSoOkAloneAsksForAName) {
    OpenName* view = open();
    // The box opens with the current name in it, and starting to edit clears it. Pressing OK
    // without typing is therefore an empty name, which the length rule refuses.
    view->getNameBox()->beginEditing();
    EXPECT_EQ(view->getNameBox()->getText(), "");
    view->menuNap1Callback();
    EXPECT_EQ(view->getPrompt()->getString(), OpenName::kBadName);
    EXPECT_EQ(character().name.str(), "Tieu Dao Tu");
}

TEST_F(OpenNameTest, ABannerIsAskedOnlyWithBannerAdsAndRemovedWheneverThePopupGoes) {
    for (const bool banner : {false, true}) {
        SCOPED_TRACE(banner);
        player().bannerAds.set(banner);
        // The capture has to exist before the popup opens, because addAds() is logged during
        // opening. A new one per pass keeps the two cases apart.
        const engine::LogCapture log;
        OpenName* view = open();
        EXPECT_EQ(log.contains("activity: addAds()"), banner);
        view->removeFromParent();
        runFrames(1);
        // The removal is expected in both passes, even when no banner was requested.
        EXPECT_TRUE(log.contains("activity: removeAds()"));
    }
}

TEST_F(OpenNameTest, CloseReportsOnlyOnceItsMotionHasRun) {
    OpenName* view = open();
    runFrames(30);
    view->menuCloseCallback();
    EXPECT_FALSE(usable(*view));
    // Six frames after the press the controls are already disabled but nothing has been reported;
    // the report arrives within the next thirty.
    runFrames(6);
    EXPECT_TRUE(host_->take().empty());
    runFrames(30);
    // The second figure is 0 for a plain close, where a completed rename reports 1.
    EXPECT_EQ(host_->take(), std::vector<std::string>{"report 100 0 0 0"});
}

}  // namespace
