/*
 * Draws bag icons with BagItemIcon::getBagItemObject and inspects the nodes it builds: the icon's
 * picture, size and position, and its children, which can be a background frame, a ring and a
 * stack count. owned() prepares an item, draw() and drawDefinition() call the code under test with
 * the right flags, and ring() and background() pick a child by the start of its frame name. The
 * fixture's scene, layer and cell at (100, 200) are the reference for the positions. Added frames
 * go into a shared cache, which is emptied after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "FactoryWorld.h"
#include "core/BagBoxObject.h"
#include "core/BagItemObject.h"
#include "core/GameLayer.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "items/BagItemIcon.h"

using game::BagItemIcon;
using game::BagItemObject;
using namespace itemtest;

namespace {

class BagItemIconTest : public FactoryTest {
protected:
    void SetUp() override {
        FactoryTest::SetUp();
        scene_ = engine::Scene::create();
        director().runWithScene(scene_);
        layer_ = engine::createAutoreleased<game::GameLayer>();
        scene_->addChild(layer_);
        cell_ = game::BagBoxObject::create();
        cell_->setPosition(100.0f, 200.0f);
        layer_->addChild(cell_);
    }
    void TearDown() override {
        // The cache is shared by the whole process, so frames left here would be visible to the
        // next test.
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        FactoryTest::TearDown();
    }
    /// Frames prefix1.png .. prefix<count>.png in the cache, so that an animation shows them.
    static void addFrames(const std::string& prefix, int count) {
        for (int n = 1; n <= count; ++n) {
            // The frames share one picture area; the tests tell them apart by name alone.
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::create("rings.png", engine::Rect(0, 0, 30, 30)), prefix + std::to_string(n) + ".png");
        }
    }

    /// An owned item with its tier and count sealed as the factory does.
    game::ItemObject* owned(int definitionId, int tier, int count = 1, int mark = 1) {
        game::ItemObject* item = game::ItemObject::create();
        item->a.set(definitionId);
        // Tests expect to find this number again as the value of the finished icon.
        item->b.set(4242);
        item->s.set(4);
        item->g.set(20);
        item->m.set(-1);
        testsupport::writeItem(*item, player.character.get(), 50, tier);
        testsupport::writeItem(*item, player.character.get(), 51, count);
        item->m.set(mark);
        return item;
    }
    // Draws an owned item in the fixture's cell unless another cell is given. Passing an earlier
    // icon as reuse asks for that one to be updated instead of a new one.
    BagItemObject* draw(game::ItemObject* item, game::ItemObjectOpen* def, bool fixedFrame = false,
                        BagItemObject* reuse = nullptr, game::BagBoxObject* cell = nullptr) {
        BagItemObject* icon = BagItemIcon(player, *layer_).getBagItemObject(reuse, cell ? cell : cell_, item, def, false,
                                                                           fixedFrame, true, nullptr);
        // A reused icon already sits in the layer and must not be added twice.
        if (icon != nullptr && icon->getParent() == nullptr) layer_->addChild(icon);
        return icon;
    }
    // Draws from a definition alone, with no item. The icon is added without a check, so the
    // definition must be one that yields a new icon.
    BagItemObject* drawDefinition(game::ItemObjectOpen* def, bool fixedFrame = false) {
        BagItemObject* icon =
            BagItemIcon(player, *layer_).getBagItemObject(nullptr, cell_, nullptr, def, true, fixedFrame, false, nullptr);
        layer_->addChild(icon);
        return icon;
    }
    /// The child sprite whose frame name starts with `prefix`, or null.
    static engine::Sprite* childFrame(const engine::Node& icon, const std::string& prefix) {
        for (engine::Node* child : icon.getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            // Searching backwards from position 0 can match just at the start, which makes this a
            // "starts with" test. Children that are not sprites, such as the count label, are
            // passed over, and the first match wins.
            if (sprite != nullptr && sprite->getFrameName().rfind(prefix, 0) == 0) return sprite;
        }
        return nullptr;
    }
    // The prefix is common to the ring names of the different colours, so this finds a ring
    // whichever colour it has.
    static engine::Sprite* ring(const engine::Node& icon) { return childFrame(icon, "vongsang"); }
    static engine::Sprite* background(const engine::Node& icon) { return childFrame(icon, "mvitemback"); }

    engine::Scene* scene_ = nullptr;
    game::GameLayer* layer_ = nullptr;
    game::BagBoxObject* cell_ = nullptr;
};

TEST_F(BagItemIconTest, OwnedItemIconCoversItsCellsFromTheCellsTopLeft) {
    game::ItemObjectOpen* def = addItemDef(120, 2, 0, 1, 3);
    def->a.set(77);
    BagItemObject* icon = draw(owned(120, 1), def);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->value.get(), 4242);
    EXPECT_EQ(icon->getFrameName(), "itemicon77.png");
    // A cell takes 30 points and an icon is 2 smaller than its cells: 1 x 3 gives 28 by 3 * 30 - 2
    // = 88.
    EXPECT_EQ(icon->getContentSize(), (engine::Size{28.0f, 88.0f}));
    // The tops line up: a single cell's icon would be 28 high around 200, so this one, 60 higher,
    // has its centre 30 lower, at 170.
    EXPECT_EQ(icon->getPosition(), (engine::Vec2{100.0f, 170.0f}));
    engine::Sprite* back = background(*icon);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getFrameName(), "mvitemback1x3.png");
    EXPECT_EQ(back->getLocalZOrder(), -5);
    // Half of 28 by 88, the middle of the icon; the negative order above puts it behind the
    // picture.
    EXPECT_EQ(back->getPosition(), (engine::Vec2{14.0f, 44.0f}));
    EXPECT_EQ(ring(*icon), nullptr);
}

// Both stackable types tried here have the label even for a single item, but its text is then
// empty, so the lookup succeeds in each case.
TEST_F(BagItemIconTest, StackCountShowsFromTwo) {
    for (const int type : {200, 302}) {
        game::ItemObjectOpen* def = addItemDef(300, type);
        struct Case {
            int count;
            const char* text;
        };
        for (const Case c : {Case{1, ""}, Case{2, "2"}, Case{57, "57"}}) {
            SCOPED_TRACE(std::to_string(type) + " count " + std::to_string(c.count));
            BagItemObject* icon = draw(owned(300, 10, c.count), def);
            auto* label = dynamic_cast<engine::Label*>(icon->getChildByName("cou"));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getString(), c.text);
            EXPECT_FLOAT_EQ(label->getScaleX(), 0.5f);
            EXPECT_EQ(label->getLocalZOrder(), 5);
            // At half scale the label is 0.5 of its width across, so half of that is 0.25. Adding
            // 2 keeps the left edge of a centred label 2 points in, however many digits it has.
            EXPECT_FLOAT_EQ(label->getPosition().x, 0.25f * label->getContentSize().width + 2.0f);
            EXPECT_FLOAT_EQ(label->getPosition().y, 5.0f);
        }
    }
    // An item of type 2 has no count label, even with a count of 5.
    EXPECT_EQ(draw(owned(120, 1, 5), addItemDef(120, 2))->getChildByName("cou"), nullptr);
}

TEST_F(BagItemIconTest, RingColourFollowsTheTier) {
    game::ItemObjectOpen* def = addItemDef(120, 2);
    struct Case {
        int tier;
        const char* ring;  ///< none when null
    };
    // The tiers do not form one rising scale: 3 and 10 have their own rings, their neighbours 2, 4
    // and 11 have none, and from 15 on the two values tried share one ring.
    const Case cases[] = {{1, nullptr},  {2, nullptr},  {4, nullptr},  {11, nullptr}, {14, nullptr},
                          {3, "vongsangtim1_1_1.png"}, {10, "vongsang1_1_1.png"}, {15, "vongsangtrang1_1_1.png"},
                          {40, "vongsangtrang1_1_1.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tier);
        engine::Sprite* r = ring(*draw(owned(120, c.tier), def));
        if (c.ring == nullptr) {
            EXPECT_EQ(r, nullptr);
        } else {
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->getFrameName(), c.ring);
            EXPECT_EQ(r->getLocalZOrder(), 5);
        }
    }
}

// Tier 10 would give a ring, so the type alone decides here: 45 is the last that gets one.
TEST_F(BagItemIconTest, TypesAboveFortyFiveNeverGetARing) {
    EXPECT_EQ(ring(*draw(owned(600, 10), addItemDef(600, 46))), nullptr);
    EXPECT_NE(ring(*draw(owned(601, 10), addItemDef(601, 45))), nullptr);
}

TEST_F(BagItemIconTest, RingSizesStretchAndAnimate) {
    struct Case {
        int width;
        int height;
        bool fixedFrame;
        const char* prefix;
        float stretch;
        int frames;  ///< 0: the first frame stays
    };
    // Sizes without a ring of their own borrow a smaller one and stretch its height: 1 x 3 and 1 x
    // 4 take the 1 x 2 ring, 2 x 4 takes the 2 x 3 ring. With a fixed frame the 2 x 3 ring at
    // 1.335 is used whatever the item's size. The 3 x 3 ring does not animate.
    const Case cases[] = {
        {1, 1, false, "vongsang1_1_", 1.0f, 32},   {1, 2, false, "vongsang1_2_", 1.0f, 50},
        {2, 1, false, "vongsang2_1_", 1.0f, 50},   {2, 2, false, "vongsang2_2_", 1.0f, 68},
        {2, 3, false, "vongsang2_3_", 1.0f, 86},   {1, 3, false, "vongsang1_2_", 1.517f, 50},
        {1, 4, false, "vongsang1_2_", 2.0f, 50},   {2, 4, false, "vongsang2_3_", 1.335f, 86},
        {3, 3, false, "vongsang3_3_", 1.0f, 0},    {1, 3, true, "vongsang2_3_", 1.335f, 86},
        {1, 1, true, "vongsang2_3_", 1.335f, 86},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prefix) + (c.fixedFrame ? " fixed" : ""));
        // With a surplus of frames, the animation's length must come from the icon code and not
        // from the cache running out.
        addFrames(c.prefix, 100);  // more than any ring uses
        game::ItemObjectOpen* def = addItemDef(120, 2, 0, c.width, c.height);
        BagItemObject* icon = draw(owned(120, 10), def, c.fixedFrame);
        engine::Sprite* r = ring(*icon);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->getFrameName(), std::string(c.prefix) + "1.png");
        EXPECT_FLOAT_EQ(r->getScaleY(), c.stretch);
        EXPECT_FLOAT_EQ(r->getScaleX(), 1.0f);
        const int shownFrames = c.frames > 0 ? c.frames : 1;
        // A frame lasts 8 steps of 0.01 s. For 32 frames, 32 * 8 - 1 = 255 steps stop at 2.55 s,
        // just inside the last frame, which ends at 2.56 s. The five steps further down reach 2.60
        // s, inside frame 1 of the next round. A still ring is checked over 7 and then 12 steps.
        runFrames(shownFrames * 8 - 1, 0.01f);  // just before the last frame ends
        EXPECT_EQ(r->getFrameName(), std::string(c.prefix) + std::to_string(shownFrames) + ".png");
        runFrames(5, 0.01f);  // the animation starts over
        EXPECT_EQ(r->getFrameName(), std::string(c.prefix) + "1.png");
        icon->removeFromParent();
    }
}

// The item keeps its own 1 x 3 size, 28 by 88; just the frame behind it is the 2 x 4 one.
TEST_F(BagItemIconTest, FixedFrameDrawsASlotFrameWhateverTheSize) {
    game::ItemObjectOpen* def = addItemDef(120, 1, 0, 1, 3);
    BagItemObject* icon = draw(owned(120, 10), def, true);
    EXPECT_EQ(icon->getContentSize(), (engine::Size{28.0f, 88.0f}));
    EXPECT_EQ(background(*icon)->getFrameName(), "mvitemback2x4.png");
}

// The limit is inclusive: 31 is too high for a level 30 character and 30 is enough. The background
// changes, while the picture stays the same.
TEST_F(BagItemIconTest, UnusableItemsShowTheDisabledFrame) {
    game::ItemObjectOpen* def = addItemDef(120, 2);
    def->l.set(31);  // the character is level 30
    BagItemObject* icon = draw(owned(120, 1), def);
    EXPECT_EQ(background(*icon)->getFrameName(), "mvitemback1x1_dis.png");
    EXPECT_EQ(icon->getFrameName(), "itemicon120.png");
    def->l.set(30);
    EXPECT_EQ(background(*draw(owned(120, 1), def))->getFrameName(), "mvitemback1x1.png");
}

// The mark goes into the picture's name when two things hold: the definition is 632 and the mark
// is one of the four listed. So 632 with 130 gives itemicon632_130.png, but mark 72, or definition
// 633 with 130, gives the plain name.
TEST_F(BagItemIconTest, EquipmentBoxShowsItsSource) {
    game::ItemObjectOpen* def = addItemDef(632, 400);
    for (const int mark : {100, 130, 131, 132}) {
        EXPECT_EQ(draw(owned(632, 10, 1, mark), def)->getFrameName(), "itemicon632_" + std::to_string(mark) + ".png");
    }
    EXPECT_EQ(draw(owned(632, 10, 1, 72), def)->getFrameName(), "itemicon632.png");
    EXPECT_EQ(draw(owned(633, 10, 1, 130), addItemDef(633, 400))->getFrameName(), "itemicon633.png");
}

// The item is filled without writeItem, and the second to last flag is false where draw() passes
// true. The ring for tier 10 shows that the plain value was read.
TEST_F(BagItemIconTest, PlainCellsAreReadWhenTheGuardedReadIsOff) {
    game::ItemObjectOpen* def = addItemDef(120, 2);
    game::ItemObject* item = game::ItemObject::create();
    item->a.set(120);
    item->c.set(10);  // a ranked opponent's item holds plain values
    BagItemObject* icon =
        BagItemIcon(player, *layer_).getBagItemObject(nullptr, cell_, item, def, false, false, false, nullptr);
    ASSERT_NE(ring(*icon), nullptr);
    EXPECT_EQ(ring(*icon)->getFrameName(), "vongsang1_1_1.png");
}

TEST_F(BagItemIconTest, DefinitionIconsShowTheBareImageOrTheGoldRing) {
    game::ItemObjectOpen* plain = addItemDef(120, 2, 0, 2, 2);
    BagItemObject* bare = drawDefinition(plain);
    // With no item to take a value from, the icon carries the definition's number.
    EXPECT_EQ(bare->value.get(), 120);
    EXPECT_EQ(bare->getChildrenCount(), 0u);
    EXPECT_EQ(bare->getContentSize(), (engine::Size{58.0f, 58.0f}));

    game::ItemObjectOpen* set = addItemDef(710, 1, 7, 2, 4);
    BagItemObject* ringed = drawDefinition(set);
    // The ring is the one child: a definition icon has no background frame.
    ASSERT_EQ(ringed->getChildrenCount(), 1u);
    EXPECT_EQ(ring(*ringed)->getFrameName(), "vongsang2_3_1.png");
    EXPECT_FLOAT_EQ(ring(*ringed)->getScaleY(), 1.335f);
}

TEST_F(BagItemIconTest, ReusedIconMovesAndTradesItsDecorations) {
    game::ItemObjectOpen* def = addItemDef(300, 25, 0, 1, 2);
    BagItemObject* icon = draw(owned(300, 10), def);
    ASSERT_EQ(ring(*icon)->getFrameName(), "vongsang1_2_1.png");
    game::BagBoxObject* other = game::BagBoxObject::create();
    other->setPosition(130.0f, 200.0f);
    layer_->addChild(other);
    BagItemObject* again = draw(owned(300, 3), def, false, icon, other);
    EXPECT_EQ(again, icon);
    EXPECT_EQ(again->value.get(), 4242);
    // A 1 x 2 icon is 58 high, 30 more than a single one, so its centre lies 15 below the cell's
    // 200.
    EXPECT_EQ(again->getPosition(), (engine::Vec2{130.0f, 185.0f}));
    EXPECT_EQ(again->getChildrenCount(), 2u);  // one frame and one ring, the old ones gone
    EXPECT_EQ(ring(*again)->getFrameName(), "vongsangtim1_2_1.png");

    game::ItemObjectOpen* stack = addItemDef(301, 200);
    BagItemObject* counted = draw(owned(301, 10, 3), stack);
    draw(owned(301, 10, 4), stack, false, counted);
    ASSERT_EQ(counted->getChildrenCount(), 2u);  // frame and count, never a ring above type 45
    EXPECT_EQ(dynamic_cast<engine::Label*>(counted->getChildByName("cou"))->getString(), "4");
}

// With no icon passed in, the result is null in both calls: neither an item nor a definition, and
// then an item icon asked for with just a definition.
TEST_F(BagItemIconTest, NothingToDrawReturnsTheGivenIcon) {
    EXPECT_EQ(BagItemIcon(player, *layer_).getBagItemObject(nullptr, cell_, nullptr, nullptr, true, false, false, nullptr),
              nullptr);
    EXPECT_EQ(BagItemIcon(player, *layer_).getBagItemObject(nullptr, cell_, nullptr, addItemDef(1, 2), false, false, true,
                                                            nullptr),
              nullptr);
}

}  // namespace
