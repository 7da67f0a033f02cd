// The image button and the two grid sprites.
#include "WidgetHost.h"
#include "core/BagBoxObject.h"
#include "core/BagItemObject.h"
#include "core/ControlObject.h"
#include "engine/Menu.h"
#include "support/TouchInput.h"

namespace {

// GoogleTest builds a new fixture for every test, so presses_ starts at 0 each time and counts the
// callbacks of that test's own button.
class ControlObjectTest : public widgettest::WidgetTest {
protected:
    /// A button set up as an item slot does it: 30 x 30, centred, in a menu of the host.
    game::ControlObject* makeButton(const std::string& pressedFrame, bool enable) {
        game::ControlObject* button = game::ControlObject::create();
        // The callback captures the fixture, so the button must not be pressed after the test that
        // made it has ended.
        button->setPro(12, "btadd.png", pressedFrame, nullptr, [this](engine::Ref*) { ++presses_; }, 300, 200);
        // Size and anchor are set after setPro, because after that call the button has the size of
        // its normal image and the anchor (0, 0). With the anchor in the middle, (300, 200) is the
        // centre of the 30 x 30 square and no longer its corner.
        button->setContentSize({30, 30});
        button->setAnchorPoint({0.5f, 0.5f});
        // setPro leaves the button disabled, so enabling it is a separate step that its owner has
        // to take.
        if (enable) button->setEnabled(true);
        host_->addChild(engine::Menu::create({button}));
        return button;
    }

    int presses_ = 0;
};

TEST_F(ControlObjectTest, StartsDisabledAtItsLowerLeftWithItsNormalImageSize) {
    game::ControlObject* button = game::ControlObject::create();
    button->setPro(12, "btsmall.png", "btsmall_dis.png", nullptr, nullptr, 300, 200);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(button->getContentSize(), engine::Size(116, 54));
    EXPECT_EQ(button->getTag(), 12);
    EXPECT_EQ(button->getPosition(), engine::Vec2(300, 200));
    EXPECT_EQ(button->value1.get(), 0u);
    EXPECT_FALSE(button->flag1.get());
}

TEST_F(ControlObjectTest, AButtonItsOwnerNeverEnablesNeverCallsBack) {
    game::ControlObject* button = makeButton("", false);
    testsupport::tap(centreOf(*button));
    // The same tap counts one press in the next test, where the button is enabled, so the 0 here
    // comes from the disabled state and not from a tap that missed.
    EXPECT_EQ(presses_, 0);
}

TEST_F(ControlObjectTest, WithoutAPressedImageItStillPressesAndIgnoresSetSelected) {
    game::ControlObject* button = makeButton("", true);
    EXPECT_EQ(button->getSelectedImage(), nullptr);
    // setSelected swaps the frame of a pressed image that exists; it does not create one, so the
    // getter still returns null afterwards.
    button->setSelected("btadd_dis.png");
    EXPECT_EQ(button->getSelectedImage(), nullptr);
    testsupport::tap(centreOf(*button));
    EXPECT_EQ(presses_, 1);
}

TEST_F(ControlObjectTest, FramesCanBeSwappedLater) {
    game::ControlObject* button = makeButton("btadd_dis.png", true);
    button->setNormal("btdown.png");
    button->setSelected("btdown_dis.png");
    EXPECT_TRUE(dynamic_cast<engine::Sprite*>(button->getNormalImage())->isFrameDisplayed("btdown.png"));
    EXPECT_TRUE(dynamic_cast<engine::Sprite*>(button->getSelectedImage())->isFrameDisplayed("btdown_dis.png"));

    button->setIcon("close.png");  // no icon yet: ignored
    EXPECT_EQ(button->getIconSprite(), nullptr);
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("btinfo.png");
    button->addChild(icon);
    // setIcon works on the sprite registered here. The call before this one left the getter at
    // null, while the same call after it changes the frame.
    button->setIconSprite(icon);
    button->setIcon("close.png");
    EXPECT_TRUE(icon->isFrameDisplayed("close.png"));
}

TEST_F(ControlObjectTest, GridSpritesShowTheirFrameCentredWhereTheyAreSet) {
    game::BagBoxObject* cell = game::BagBoxObject::create();
    cell->setPro("mvitembag1.png", 45, 60);
    game::BagItemObject* icon = game::BagItemObject::create();
    icon->setPro("btinfo.png", 45, 60);
    // The casts give both list entries one type, which the braced list needs for its element type
    // to be deduced.
    for (engine::Sprite* sprite : {static_cast<engine::Sprite*>(cell), static_cast<engine::Sprite*>(icon)}) {
        EXPECT_EQ(sprite->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
        EXPECT_EQ(sprite->getPosition(), engine::Vec2(45, 60));
    }
    EXPECT_TRUE(cell->isFrameDisplayed("mvitembag1.png"));
    EXPECT_EQ(cell->value.get(), 0u);
    EXPECT_EQ(icon->value.get(), 0);
}

}  // namespace
