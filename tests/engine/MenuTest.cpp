/*
 * Drives menus through simulated touches and checks which button fires, which image it shows and
 * which touches reach the layer behind. Buttons and probe layers write into one shared journal, so
 * a comparison with it checks both who reacted and in what order. Tap points are chosen just
 * inside or outside an item's edges, which makes the expected hit areas part of each test.
 */
#include <string>
#include <vector>

#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/MenuItemLabel.h"
#include "engine/MenuItemSprite.h"
#include "engine/SceneDump.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "support/ProbeLayer.h"
#include "support/TouchInput.h"
#include "support/VisualsTest.h"

namespace {

using engine::Menu;
using engine::MenuItem;
using engine::MenuItemSprite;
using engine::Node;
using engine::Size;
using engine::TouchMode;
using engine::Vec2;
using testsupport::ProbeLayer;
using Journal = std::vector<std::string>;

// A bare node stands in for a picture, since the menu items need just a size and visibility from
// it. The name lets a test tell which image is showing.
Node* image(const std::string& name, Size size = Size(50, 50)) {
    Node* node = Node::create();
    node->setName(name);
    node->setContentSize(size);
    return node;
}

class MenuTest : public testsupport::VisualsTest {
protected:
    /// A 50 x 50 button centred at `at` that notes "<name> fired" with its sender checked.
    MenuItemSprite* button(const std::string& name, Vec2 at) {
        MenuItemSprite* item = MenuItemSprite::create(image(name + ".normal"), image(name + ".selected"),
                                                      image(name + ".disabled"), nullptr);
        // The lambda keeps a raw pointer to the item that stores it. A counted reference here
        // would make the item own itself, and it would not be freed while the callback was set.
        item->setCallback([this, name, item](engine::Ref* sender) {
            journal_.push_back(name + (sender == item ? " fired" : " fired by a stranger"));
        });
        item->setPosition(at);
        return item;
    }
    // An empty list is fine: some tests add their items afterwards to give each a z or a callback
    // of its own.
    Menu* menuOn(Node* parent, std::initializer_list<MenuItem*> items, int z = 0) {
        Menu* menu = Menu::create(items);
        parent->addChild(menu, z);
        return menu;
    }

    // Probe layers get the address of this journal and button callbacks push into it through the
    // fixture, so it must outlive every touch a test sends.
    Journal journal_;
};

// The button spans x 50 to 100 and y 5 to 55 in the scene. The tap at (99, 6) lies one unit inside
// its lower-right corner, so an offset of more than a unit in the menu towards the upper left or
// lower right would show.
TEST_F(MenuTest, MenuSitsAtTheOriginSoItemsUseTheParentsCoordinates) {
    Menu* menu = menuOn(scene(), {button("ok", Vec2(75, 30))});
    EXPECT_EQ(menu->getPosition(), Vec2());
    EXPECT_EQ(menu->getContentSize(), Size(800, 480));
    testsupport::tap(Vec2(75 + 24, 30 - 24));
    EXPECT_EQ(journal_, Journal{"ok fired"});
}

// The menu lies in front at z 10, so the screen hears the tap only if the disabled menu lets it
// through. Once enabled again the menu takes the same tap, and the journal holds no screen
// entries.
TEST_F(MenuTest, DisabledMenuNeitherFiresNorSwallows) {
    scene()->addChild(ProbeLayer::create("screen", &journal_));
    Menu* menu = menuOn(scene(), {button("ok", Vec2(100, 100))}, 10);

    menu->setEnabled(false);
    testsupport::tap(Vec2(100, 100));
    EXPECT_EQ(journal_, (Journal{"screen touches began 0", "screen touches ended 0"}));
    EXPECT_NE(engine::dumpTree(menu).find("Menu tag=-1 z=10 pos=(0,0) scale=(1,1) enabled=0"), std::string::npos);

    journal_.clear();
    menu->setEnabled(true);
    testsupport::tap(Vec2(100, 100));
    EXPECT_EQ(journal_, Journal{"ok fired"});
}

// The button's right edge is at x = 125, so a tap at 126 misses it by one unit. The menu itself is
// as large as the screen, yet it must claim a touch for its items' areas and not for its own.
TEST_F(MenuTest, TouchBesideEveryItemPassesToTheScreen) {
    scene()->addChild(ProbeLayer::create("screen", &journal_));
    menuOn(scene(), {button("ok", Vec2(100, 100))}, 10);
    testsupport::tap(Vec2(126, 100));
    EXPECT_EQ(journal_, (Journal{"screen touches began 0", "screen touches ended 0"}));
}

// The city button spans x 375 to 425 and the popup's 385 to 435, so 405 is on both and 380 on the
// first alone. What decides is the z of the branches under the scene, 500 against 5; the popup
// menu's own 150 counts just inside its popup.
TEST_F(MenuTest, PopupMenuInFrontTakesTheTouchFromTheMenuBehind) {
    menuOn(scene(), {button("city", Vec2(400, 240))}, 5);
    Node* popup = Node::create();
    scene()->addChild(popup, 500);
    menuOn(popup, {button("popup", Vec2(410, 240))}, 150);

    testsupport::tap(Vec2(405, 240));  // on both
    EXPECT_EQ(journal_, Journal{"popup fired"});
    journal_.clear();
    testsupport::tap(Vec2(380, 240));  // on the city's button only
    EXPECT_EQ(journal_, Journal{"city fired"});
}

// The buttons overlap from x 85 to 125. The higher one is added first, so the test fails if the
// order of adding, rather than z, decides who gets the touch.
TEST_F(MenuTest, FrontMostItemOfOneMenuWins) {
    MenuItemSprite* low = button("low", Vec2(100, 100));
    MenuItemSprite* high = button("high", Vec2(110, 100));
    Menu* menu = menuOn(scene(), {});
    menu->addChild(high, 2);
    menu->addChild(low, 1);
    testsupport::tap(Vec2(105, 100));
    EXPECT_EQ(journal_, Journal{"high fired"});
}

// The callback clears itself, empties the menu and detaches the popup while the menu is still
// handling the touch. The menu therefore has to hold on to the item and to the running callback
// until the call returns, because the tree's references go away in the middle of it.
TEST_F(MenuTest, ButtonThatRemovesItsOwnMenuIsSafe) {
    Node* popup = Node::create();
    scene()->addChild(popup);
    Menu* menu = menuOn(popup, {});
    MenuItemSprite* close = button("close", Vec2(100, 100));
    close->setCallback([&](engine::Ref* sender) {
        journal_.push_back("closing");
        auto* item = static_cast<MenuItem*>(sender);
        item->setCallback(nullptr);  // the running callback replaced
        menu->removeAllChildren();
        popup->removeFromParent();
        // Reading the sender after its removal is the point of the test: with its last reference
        // gone, this would touch freed memory.
        journal_.push_back(item->isEnabled() ? "sender alive" : "sender disabled");
    });
    menu->addChild(close);
    runFrames(1);  // popup, menu and item now live by the tree alone

    testsupport::tap(Vec2(100, 100));
    runFrames(1);
    EXPECT_EQ(journal_, (Journal{"closing", "sender alive"}));
    EXPECT_TRUE(scene()->getChildren().empty());
}

// Each row spoils the item or its menu either before the press or between press and release. The
// second group matters because the menu has by then chosen its item, so it must check again, or
// drop the choice, before it fires.
TEST_F(MenuTest, HiddenOrDisabledItemNeverFires) {
    struct Case {
        const char* name;
        bool beforePress;
        void (*spoil)(Menu& menu, MenuItemSprite& item);
    };
    const Case cases[] = {
        {"item hidden", true, [](Menu&, MenuItemSprite& item) { item.setVisible(false); }},
        {"item disabled", true, [](Menu&, MenuItemSprite& item) { item.setEnabled(false); }},
        {"item hidden while pressed", false, [](Menu&, MenuItemSprite& item) { item.setVisible(false); }},
        {"item disabled while pressed", false, [](Menu&, MenuItemSprite& item) { item.setEnabled(false); }},
        {"menu hidden while pressed", false, [](Menu& menu, MenuItemSprite&) { menu.setVisible(false); }},
        {"menu disabled while pressed", false, [](Menu& menu, MenuItemSprite&) { menu.setEnabled(false); }},
        {"item taken out while pressed", false, [](Menu& menu, MenuItemSprite& item) { menu.removeChild(&item); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the scene first keeps the previous row's menu, which has a button at the same
        // spot, from answering this row's touch.
        scene()->removeAllChildren();
        journal_.clear();
        MenuItemSprite* item = button("ok", Vec2(100, 100));
        // The row that takes the item out of the menu drops the tree's reference to it. This
        // handle keeps the item valid for the isSelected() check at the end.
        const engine::RefPtr<MenuItemSprite> kept(item);
        Menu* menu = menuOn(scene(), {item});
        if (c.beforePress) c.spoil(*menu, *item);
        testsupport::touchDown(Vec2(100, 100));
        if (!c.beforePress) c.spoil(*menu, *item);
        testsupport::touchUp(Vec2(100, 100));
        EXPECT_TRUE(journal_.empty());
        // Not firing isn't enough: an item spoiled in mid-press must also lose its selected state,
        // or it would come back looking pressed.
        EXPECT_FALSE(item->isSelected());
    }
}

// The item spans 75 to 125 on both axes, so x = 200 is off it while (110, 110) and (120, 120) are
// on it. Leaving the item does not end the press: sliding back selects it again, and the place
// where the finger lifts decides whether it fires.
TEST_F(MenuTest, PressedItemShowsItsSelectedImageWhileTheFingerIsOnIt) {
    MenuItemSprite* item = button("ok", Vec2(100, 100));
    menuOn(scene(), {item});
    // Names of all visible children are joined, so two images showing at once would read as
    // "ok.normalok.selected" and fail, as would none at all.
    const auto shown = [item] {
        std::string names;
        for (const Node* child : item->getChildren())
            if (child->isVisible()) names += child->getName();
        return names;
    };
    EXPECT_EQ(shown(), "ok.normal");

    testsupport::touchDown(Vec2(100, 100));
    EXPECT_EQ(shown(), "ok.selected");
    EXPECT_NE(engine::dumpTree(item).find(" selected=1"), std::string::npos);
    testsupport::touchMove(Vec2(200, 100));
    EXPECT_EQ(shown(), "ok.normal");
    testsupport::touchMove(Vec2(110, 110));
    EXPECT_EQ(shown(), "ok.selected");
    testsupport::touchMove(Vec2(200, 100));
    testsupport::touchUp(Vec2(200, 100));
    EXPECT_TRUE(journal_.empty()) << "lifted off the item";

    testsupport::drag(Vec2(100, 100), Vec2(120, 120));
    EXPECT_EQ(journal_, Journal{"ok fired"});
    EXPECT_EQ(shown(), "ok.normal");

    item->setEnabled(false);
    EXPECT_EQ(shown(), "ok.disabled");
    EXPECT_NE(engine::dumpTree(item).find(" enabled=0"), std::string::npos);
}

// With a null selected image and no disabled one, the item must not hide its normal image on a
// press or when disabled, since nothing would be left to see. The single "fired" shows that a
// press still works without a selected image.
TEST_F(MenuTest, ItemWithoutSelectedOrDisabledImageKeepsShowingItsNormalOne) {
    Node* normal = image("normal");
    MenuItemSprite* item = MenuItemSprite::create(normal, nullptr, [this](engine::Ref*) { journal_.push_back("fired"); });
    item->setPosition(100, 100);
    menuOn(scene(), {item});
    testsupport::touchDown(Vec2(100, 100));
    EXPECT_TRUE(normal->isVisible());
    testsupport::touchUp(Vec2(100, 100));
    item->setEnabled(false);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_EQ(journal_, Journal{"fired"});
}

// A menu follows one touch at a time, from press to release. The release counts for the item that
// was pressed, not for whichever item lies under the finger at the end.
TEST_F(MenuTest, ItemPressedByOneFingerFiresOnlyForThatFingerOnThatItem) {
    scene()->addChild(ProbeLayer::create("screen", &journal_));
    menuOn(scene(), {button("a", Vec2(100, 100)), button("b", Vec2(300, 100))}, 10);

    // Pressed on a, lifted on b: neither fires.
    testsupport::drag(Vec2(100, 100), Vec2(300, 100));
    // The screen's probe is silent too: the menu has swallowed the touch at the press and keeps
    // it, even though nothing fires.
    EXPECT_TRUE(journal_.empty());

    // A second finger while the first holds a: the menu leaves it to the screen.
    testsupport::touchDown(Vec2(100, 100), 0);
    testsupport::tap(Vec2(300, 100), 1);
    testsupport::touchUp(Vec2(100, 100), 0);
    // Finger 1 lands on b, yet b stays quiet because the menu is busy with finger 0. That finger's
    // press is undisturbed, so a fires last, when it lifts.
    EXPECT_EQ(journal_, (Journal{"screen touches began 1", "screen touches ended 1", "a fired"}));
}

// The cancel comes at a point on the item, where a normal release would fire it. It must still
// undo the selection, as no release follows.
TEST_F(MenuTest, CancelledTouchFiresNothing) {
    MenuItemSprite* item = button("ok", Vec2(100, 100));
    menuOn(scene(), {item});
    testsupport::touchDown(Vec2(100, 100));
    testsupport::touchCancel(Vec2(100, 100));
    EXPECT_TRUE(journal_.empty());
    EXPECT_FALSE(item->isSelected());
}

// Scaling widens the hit area to 50 to 150 on both axes. The tap at 145 would miss the unscaled
// button, which ends at 125, and the one at 155 misses the scaled one, so exactly one firing is
// expected.
TEST_F(MenuTest, ScaledItemIsHitOnItsDrawnArea) {
    MenuItemSprite* item = button("ok", Vec2(100, 100));
    item->setScale(2.0f);  // 100 x 100 on screen, centred at (100, 100)
    menuOn(scene(), {item});
    testsupport::tap(Vec2(145, 145));
    testsupport::tap(Vec2(155, 100));
    EXPECT_EQ(journal_, Journal{"ok fired"});
}

TEST_F(MenuTest, ImageItemFromFrameNamesShowsItsFrames) {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(std::string(GAME_SOURCE_DIR) +
                                                                     "/tests/fixtures/input/buttons.plist");
    auto* item = engine::MenuItemImage::createWithFrameNames("button.png", "", "button_dis.png",
                                                             [this](engine::Ref*) { journal_.push_back("fired"); });
    item->setPosition(75, 30);
    Menu* menu = menuOn(scene(), {item});
    EXPECT_EQ(item->getContentSize(), Size(120, 55));
    EXPECT_EQ(item->getSelectedImage(), nullptr);
    // An item of 120 x 55 centred at (75, 30) spans x 15 to 135 and y 2.5 to 57.5, so this tap is
    // near its lower-left corner. It would miss if the item had kept a smaller size than its
    // frame.
    testsupport::tap(Vec2(20, 10));
    EXPECT_EQ(journal_, Journal{"fired"});

    item->setEnabled(false);
    const std::string dump = engine::dumpTree(menu);
    // The dump indents by two spaces a level: the item is one level below the menu and its sprites
    // two. The normal sprite stays in the tree with visible=0 while the disabled one shows, so the
    // images are switched and not replaced.
    EXPECT_NE(dump.find("  MenuItemImage tag=-1 z=0 pos=(75,30) scale=(1,1) enabled=0\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("visible=0 frame=\"button.png\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("    Sprite tag=-1 z=0 pos=(0,0) scale=(1,1) frame=\"button_dis.png\""), std::string::npos)
        << dump;
}

// The item takes its size from the label as scaled: 100 x 40 at 0.6 gives 60 x 24. Around (201,
// 87) that reaches 30 units sideways and 12 up, so an offset of (29, 11) hits and 31 misses. The
// badge, though a child, must not change that size.
TEST_F(MenuTest, LabelItemIsHitOnItsScaledLabelAndCarriesBadgesAsChildren) {
    Node* label = image("link", Size(100, 40));
    label->setScale(0.6f);
    auto* item = engine::MenuItemLabel::create(label, [this](engine::Ref*) { journal_.push_back("link fired"); });
    item->setPosition(201, 87);
    item->addChild(image("badge", Size(10, 10)), 20);
    menuOn(scene(), {item});
    EXPECT_FLOAT_EQ(item->getContentSize().width, 60.0f);
    EXPECT_FLOAT_EQ(item->getContentSize().height, 24.0f);

    testsupport::tap(Vec2(201 + 29, 87 + 11));
    testsupport::tap(Vec2(201 + 31, 87));
    EXPECT_EQ(journal_, Journal{"link fired"});
}

}  // namespace
