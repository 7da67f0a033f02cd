/*
 * Checks a side panel of buttons by sending real taps to it and reading the calls its city
 * recorded. show() attaches the panel to city_ and clears the recorded calls, then tapNode() taps
 * a button's centre in world coordinates. The panel's contents depend on the player's
 * trusted-client flag and on whether the character passes its checks, so both are set before
 * show(). One test also covers the close button's lock and its single report.
 */
#include "views/world/ButtonView.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/Menu.h"
#include "screens/city/CityServicesFixture.h"
#include "screens/city/NpcServicesCity.h"
#include "support/TouchInput.h"

namespace {

class ButtonViewTest : public citytest::CityServicesFixture {
protected:
    void SetUp() override {
        CityServicesFixture::SetUp();
        giveCharacter(30);
        city_ = citytest::NpcServicesCity::create(root(), &player());
        root()->addChild(city_, 1, 77);
    }
    // The calls are cleared after the panel is attached, so anything reported while opening does
    // not count against a test.
    game::ButtonView* show() {
        game::ButtonView* view = game::PopupView::make<game::ButtonView>(city_, &player());
        city_->addChild(view, 1202, 2034);
        city_->calls.clear();
        return view;
    }
    // Taps the middle of the node: a 60 by 60 button is hit at (30, 30) in its own space,
    // converted to world coordinates so that parent offsets are included.
    static void tapNode(const engine::Node& node) {
        const engine::Size& size = node.getContentSize();
        testsupport::tap(node.convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    // The close button is the first child of the menu tagged 222. Null means the menu is absent or
    // empty.
    static engine::Node* closeButton(game::ButtonView& view) {
        engine::Node* menu = view.getChildByTag(222);
        return menu && !menu->getChildren().empty() ? menu->getChildren().front() : nullptr;
    }

    citytest::NpcServicesCity* city_ = nullptr;
};

TEST_F(ButtonViewTest, ButtonsStandOnTheGridAndEachTapReportsItsCode) {
    struct Placed {
        int code;
        float x;
        float y;
    };
    struct Case {
        bool trusted;
        std::vector<Placed> buttons;
    };
    // These icons come first in getButtons() in both cases. Their negative codes also mark them as
    // the ones that are 50 wide instead of 60.
    const std::vector<Placed> icons{{-3, 160, 50}, {-2, 210, 50}, {-1, 260, 50}};
    const Case cases[] = {
        {true, {{1, 60, 390}, {2, 150, 390}, {3, 240, 390}, {4, 60, 280}, {7, 150, 280}, {8, 240, 280}, {9, 60, 170}}},
        // Without the trusted-client flag there is no gold-set button and 7, 8, 9 move up.
        {false, {{1, 60, 390}, {2, 150, 390}, {3, 240, 390}, {7, 60, 280}, {8, 150, 280}, {9, 240, 280}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trusted ? "trusted" : "flag cleared");
        player().trustedClient.set(c.trusted);
        game::ButtonView* view = show();
        EXPECT_EQ(view->getFrameName(), "bgmask.png");
        EXPECT_EQ(view->getContentSize().width, 300.0f);
        EXPECT_EQ(view->getContentSize().height, 480.0f);
        EXPECT_EQ(view->getPosition(), engine::Vec2(650.0f, 240.0f));
        std::vector<Placed> expected = icons;
        expected.insert(expected.end(), c.buttons.begin(), c.buttons.end());
        // Must be an ASSERT, because the loop below indexes the panel's buttons by the expected
        // count: ten with the flag, nine without.
        ASSERT_EQ(view->getButtons().size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            game::ControlObject* button = view->getButtons().at(i);
            SCOPED_TRACE(expected[i].code);
            EXPECT_EQ(static_cast<int>(button->value1.get()), expected[i].code);
            EXPECT_EQ(button->getPosition(), engine::Vec2(expected[i].x, expected[i].y));
            EXPECT_EQ(button->getContentSize().width, expected[i].code < 0 ? 50.0f : 60.0f);
            // Cleared before each tap, so the comparison proves one tap gives exactly one report.
            city_->calls.clear();
            tapNode(*button);
            EXPECT_EQ(city_->calls, std::vector<std::string>{"report 2034 " + std::to_string(expected[i].code) + " 0"});
        }
        view->removeFromParentAndCleanup(true);
    }
}

TEST_F(ButtonViewTest, ACharacterFailingAnyCheckGetsOnlyTheCloseButton) {
    struct Tamper {
        const char* what;
        std::function<void(game::CharObject&)> apply;
    };
    const Tamper cases[] = {
        {"currency cross-sum", [](game::CharObject& c) { c.lmr.set(c.lmr.get() + 1); }},
        {"level cell", [](game::CharObject& c) { c.lv.set(c.lv.get() + 1); }},
        {"check word", [](game::CharObject& c) { c.ck4.set(c.ck4.get() + 1); }},
    };
    for (const Tamper& t : cases) {
        SCOPED_TRACE(t.what);
        // A fresh character for each case keeps the change made by the previous one from carrying
        // over.
        giveCharacter(30);
        t.apply(character());
        // Resealing brings the check word back in line with the changed value, so the first two
        // cases are caught by their own check. Resealing the third would undo the very change it
        // tests.
        if (std::string(t.what) != "check word") resealCharacter();  // only the one value is off
        game::ButtonView* view = show();
        EXPECT_TRUE(view->getButtons().empty());
        EXPECT_EQ(view->getChildByTag(111), nullptr);
        engine::Node* close = closeButton(*view);
        ASSERT_NE(close, nullptr);
        tapNode(*close);
        EXPECT_EQ(city_->calls, std::vector<std::string>{"report 2034 0 0"}) << "closing works as usual";
        view->removeFromParentAndCleanup(true);
    }
}

TEST_F(ButtonViewTest, TheCloseButtonReportsOnceAndTheWaitLockSwitchesIt) {
    game::ButtonView* view = show();
    engine::Node* close = closeButton(*view);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getPosition(), engine::Vec2(-7.0f, 410.0f));
    // The locked tap has to come first: after an accepted tap the button reports nothing more, and
    // silence would no longer show that the lock works.
    view->setEnable(false);
    tapNode(*close);
    EXPECT_TRUE(city_->calls.empty());
    view->setEnable(true);
    tapNode(*close);
    tapNode(*close);
    EXPECT_EQ(city_->calls, std::vector<std::string>{"report 2034 0 0"}) << "a second tap cannot report again";
}

}  // namespace
