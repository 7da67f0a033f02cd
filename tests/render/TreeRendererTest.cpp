/*
 * Builds small node trees in the fixture's scene, draws them offscreen and compares sampled pixels
 * or counts of lit ones with colours and rectangles worked out by hand. A frame whose picture is
 * not on disk comes out as a flat box in a colour computed from a name, which lets layout checks
 * do without image files; checks of cropping, tinting and stretching write their own small PNGs.
 * Points are window coordinates with y upward, while picture rows count from the top. Loops empty
 * the scene before the next case, and a changed tree has to be drawn again before pixels are read.
 * The sprite frame cache and the frame-name switch are shared beyond a single test.
 */
#include "render/TreeRenderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "engine/Menu.h"
#include "engine/MenuItemLabel.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScrollView.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TMXTiledMap.h"
#include "render/ImagePainter.h"
#include "render/PlaceholderColor.h"
#include "support/RenderFixture.h"

namespace {

using engine::Color3B;
using engine::Color4B;
using engine::Rect;
using engine::Vec2;

class TreeRendererTest : public rendertest::RenderFixture {
protected:
    /// A frame whose image file does not exist: the sprite is drawn as a stand-in box.
    engine::Sprite* boxSprite(const std::string& frameName, float width, float height) {
        // The frame goes into the shared cache first because the sprite is then created by name.
        // Its rect alone gives the sprite its size, as there is no picture to measure, and the
        // name is what the tests pass to placeholderColor() for the expected colour.
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create("nowhere/" + frameName, Rect(0, 0, width, height)), frameName);
        return engine::Sprite::createWithSpriteFrameName(frameName);
    }
    /// Expects the box's colour just inside each edge of `windowRect` and black just outside.
    void expectBoxAt(const Rect& windowRect, Color3B fill) const {
        // Corners inside catch a box that is too small, shifted or turned; edge middles outside
        // catch one that is too large. For 150, 70, 100 x 60 the samples run from (153, 73) to
        // (247, 127) inside, with (147, 100), (253, 100), (200, 67) and (200, 133) outside. The
        // margin of 3 keeps clear of the edges themselves and needs a box more than 6 points wide
        // and high.
        const Color4B inside = opaque(fill);
        const float m = 3.0f;
        const Vec2 insidePoints[] = {{windowRect.getMinX() + m, windowRect.getMinY() + m},
                                     {windowRect.getMaxX() - m, windowRect.getMinY() + m},
                                     {windowRect.getMaxX() - m, windowRect.getMaxY() - m},
                                     {windowRect.getMinX() + m, windowRect.getMaxY() - m}};
        for (const Vec2& p : insidePoints) {
            SCOPED_TRACE("inside at " + std::to_string(p.x) + "," + std::to_string(p.y));
            EXPECT_EQ(at(p.x, p.y), inside);
        }
        const Vec2 outsidePoints[] = {{windowRect.getMinX() - m, windowRect.getMidY()},
                                      {windowRect.getMaxX() + m, windowRect.getMidY()},
                                      {windowRect.getMidX(), windowRect.getMinY() - m},
                                      {windowRect.getMidX(), windowRect.getMaxY() + m}};
        for (const Vec2& p : outsidePoints) {
            SCOPED_TRACE("outside at " + std::to_string(p.x) + "," + std::to_string(p.y));
            EXPECT_TRUE(isBlack(at(p.x, p.y)));
        }
    }
};

TEST_F(TreeRendererTest, DrawsAMissingImageAsABoxInTheFrameNamesColourWhereTheTransformPutsIt) {
    struct Case {
        const char* name;
        Vec2 parentPosition;
        float parentScale;
        Vec2 position;
        Vec2 anchor;
        float scaleX;
        float scaleY;
        float rotation;
        // Worked out from the other fields: "scaled" gives 100 * 2 by 60 * 0.5 = 200 x 30 around
        // (400, 240), so it starts at (300, 225). In the moved parent the corner is 100 + 2 * 50 =
        // 200 and 50 + 2 * 30 = 110, and the size doubles to 200 x 120.
        Rect expected;  // window points
    };
    // The frame is 100 x 60.
    const Case cases[] = {
        {"centred anchor", {0, 0}, 1, {200, 100}, {0.5f, 0.5f}, 1, 1, 0, {150, 70, 100, 60}},
        {"lower-left anchor", {0, 0}, 1, {200, 100}, {0, 0}, 1, 1, 0, {200, 100, 100, 60}},
        {"scaled", {0, 0}, 1, {400, 240}, {0.5f, 0.5f}, 2, 0.5f, 0, {300, 225, 200, 30}},
        {"turned a quarter clockwise", {0, 0}, 1, {400, 240}, {0.5f, 0.5f}, 1, 1, 90, {370, 190, 60, 100}},
        {"inside a moved and scaled parent", {100, 50}, 2, {50, 30}, {0, 0}, 1, 1, 0, {200, 110, 200, 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene()->removeAllChildren();
        engine::Node* parent = engine::Node::create();
        parent->setPosition(c.parentPosition);
        parent->setScale(c.parentScale);
        engine::Sprite* sprite = boxSprite("btn_start.png", 100, 60);
        sprite->setAnchorPoint(c.anchor);
        sprite->setPosition(c.position);
        sprite->setScale(c.scaleX, c.scaleY);
        sprite->setRotation(c.rotation);
        parent->addChild(sprite);
        scene()->addChild(parent);
        draw();
        expectBoxAt(c.expected, render::placeholderColor("btn_start.png"));
    }
}

/// Boxes carry their frame's name only while the host asks for it.
class FrameNamesShown {
public:
    // Sets a static switch that outlives the test, so the destructor turns it off again, also when
    // a failed ASSERT leaves the test early. It goes back to false, not to the earlier value, so
    // objects of this class are not meant to be nested.
    explicit FrameNamesShown(bool shown) { render::ImagePainter::showFrameNames(shown); }
    ~FrameNamesShown() { render::ImagePainter::showFrameNames(false); }
};

TEST_F(TreeRendererTest, OutlinesTheBoxAndWritesTheFrameNameInsideWhenAskedTo) {
    engine::Sprite* sprite = boxSprite("ui/icon_gold.png", 160, 40);
    sprite->setPosition(400, 240);  // covers x 320..480, y 220..260
    scene()->addChild(sprite);
    // Needs a name to stay alive until the end of the test; a temporary would switch the names off
    // again before draw().
    const FrameNamesShown shown(true);
    draw();
    const Color3B fill = render::placeholderColor("ui/icon_gold.png");
    EXPECT_EQ(at(320.5f, 240), opaque(render::placeholderOutline(fill)));
    EXPECT_EQ(at(479.5f, 240), opaque(render::placeholderOutline(fill)));
    EXPECT_EQ(at(400, 259.5f), opaque(render::placeholderOutline(fill)));
    // The caption, without its folder, runs along the top in the outline's colour, leaving
    // the middle free for a button's own label.
    int captionPixels = 0;
    // Starts two points in from the edges to leave out the outline. What is not fill must be
    // caption, so it has to lie above y 244, in the top 16 points, and no channel may be brighter
    // than the fill, since soft letter edges mix fill and outline.
    for (float x = 322; x < 478; ++x) {
        for (float y = 222; y < 258; ++y) {
            const Color4B c = at(x, y);
            if (c == opaque(fill)) continue;
            ++captionPixels;
            EXPECT_GT(y, 244) << x << "," << y;
            EXPECT_TRUE(c.r <= fill.r && c.g <= fill.g && c.b <= fill.b) << x << "," << y;
        }
    }
    EXPECT_GT(captionPixels, 40);
    EXPECT_EQ(countLit(Rect(320, 220, 160, 40)).outside, 0);
}

TEST_F(TreeRendererTest, LeavesTheBoxWithoutItsNameByDefault) {
    engine::Sprite* sprite = boxSprite("ui/icon_gold.png", 160, 40);
    sprite->setPosition(400, 240);
    scene()->addChild(sprite);
    draw();
    const Color4B fill = opaque(render::placeholderColor("ui/icon_gold.png"));
    // ASSERT stops at the first wrong point; EXPECT could report up to 156 * 36 = 5616 of them.
    for (float x = 322; x < 478; ++x)
        for (float y = 222; y < 258; ++y) ASSERT_EQ(at(x, y), fill) << x << "," << y;
}

TEST_F(TreeRendererTest, DrawsASkeletonAsItsPagePictureStandingOnItsOriginOrAsABoxWithout) {
    const Color4B green{0, 200, 0, 255};
    const std::string json = writeScratch("hero.json", R"({"width": 40, "height": 60, "animations": {"standby": {"duration": 1}}})");
    writePng("hero.png", 40, 60, [&](int, int) { return green; });
    // Each atlas names a page after itself; the second one's picture is not there.
    std::vector<std::unique_ptr<engine::SkeletonData>> data;
    // `data` owns the skeleton data past draw(), because the figures are given only raw pointers.
    for (const char* name : {"hero", "ghost"}) {
        const std::string atlas = writeScratch(std::string(name) + ".atlas", std::string(name) + ".png\nsize: 40,60\n");
        data.push_back(engine::SkeletonData::createWithFiles(json, atlas));
        ASSERT_NE(data.back(), nullptr);
        engine::SkeletonAnimation* figure = engine::SkeletonAnimation::createWithData(data.back().get());
        figure->setAnimation(0, "standby", true);
        // The size is already 1 for the first figure, since its data was pushed above, so the hero
        // stands at x 400 and the ghost at 600.
        figure->setPosition(data.size() == 1 ? 400 : 600, 100);  // 40 x 60 standing on y 100
        scene()->addChild(figure);
    }
    draw();
    // The hero covers x 380..420 and y 100..160. This sample and the next lie three points inside
    // two opposite corners, the two after them three points below and above the figure.
    EXPECT_EQ(at(383, 103), green);
    EXPECT_EQ(at(417, 157), green);
    EXPECT_TRUE(isBlack(at(400, 97)));
    EXPECT_TRUE(isBlack(at(400, 163)));
    // Without its page picture the colour comes from the running animation's name, not from the
    // atlas or the page.
    EXPECT_EQ(at(600, 130), opaque(render::placeholderColor("standby")));
}

TEST_F(TreeRendererTest, DrawsFramesFromTheirImageWhenTheFileExists) {
    const Color4B red{255, 0, 0, 255};
    const Color4B blue{0, 0, 255, 255};
    // 20 x 20: the top half red, the bottom half blue.
    const std::string halves = writePng("halves.png", 20, 20, [&](int, int y) { return y < 10 ? red : blue; });
    struct Case {
        const char* name;
        Rect rect;
        // Turning clockwise carries a picture's left side to the top, so undoing it puts the red
        // top half on the left.
        bool rotated;
        // Applies to the upright picture, after the turn is undone: mirroring the stored rows,
        // each of a single colour, would change nothing, and the last case would look like the one
        // before it.
        bool flipX;
        Color4B left;
        Color4B right;
    };
    const Case cases[] = {
        {"top half", {0, 0, 20, 10}, false, false, red, red},
        {"bottom half", {0, 10, 20, 10}, false, false, blue, blue},
        // Stored turned clockwise, the image's left column is the region's top row.
        {"rotated, whole", {0, 0, 20, 20}, true, false, red, blue},
        {"rotated and flipped", {0, 0, 20, 20}, true, true, blue, red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene()->removeAllChildren();
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create(halves, c.rect, c.rotated, Vec2(), c.rect.size), "part");
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("part");
        sprite->setAnchorPoint(Vec2());
        sprite->setPosition(100, 100);
        sprite->setScale(4);
        sprite->setFlippedX(c.flipX);
        scene()->addChild(sprite);
        draw();
        // Scale 4 makes the frame 80 wide, x 100..180, and 40 or 80 high. Samples lie four points,
        // one source pixel, below the top: y 136 for the half frames, 176 for the whole picture. x
        // 184 is already past the right edge.
        const float top = 100 + 4 * c.rect.size.height;
        EXPECT_EQ(at(104, top - 4), c.left);
        EXPECT_EQ(at(176, top - 4), c.right);
        EXPECT_TRUE(isBlack(at(184, top - 4)));
    }
}

TEST_F(TreeRendererTest, TurnsAPictureClockwiseByItsRotationQuarterTurnsToo) {
    const Color4B red{255, 0, 0, 255};
    const Color4B blue{0, 0, 255, 255};
    // 20 x 20: the top half red, the bottom half blue; shown 80 x 80 around (200, 200).
    const std::string halves = writePng("halves.png", 20, 20, [&](int, int y) { return y < 10 ? red : blue; });
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::create(halves, Rect(0, 0, 20, 20), false, Vec2(), engine::Size(20, 20)), "halves");
    // Where the picture's top faces, with y upward: a quarter turn makes an axis-aligned box
    // whose corners no longer match the picture's.
    const struct {
        float rotation;
        // The direction is (sin, cos) of the clockwise angle, so 63 degrees gives (0.891, 0.454).
        Vec2 top;
    } cases[] = {{0, {0, 1}}, {90, {1, 0}}, {180, {0, -1}}, {270, {-1, 0}}, {63, {0.891f, 0.454f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rotation);
        scene()->removeAllChildren();
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("halves");
        sprite->setPosition(200, 200);
        sprite->setScale(4);
        sprite->setRotation(c.rotation);
        scene()->addChild(sprite);
        draw();
        // Both samples are 25 points from the centre, within the half side of 40 at any angle and
        // far from the line where the colours meet. At 90 degrees red is read at (225, 200) and
        // blue at (175, 200).
        EXPECT_EQ(at(200 + 25 * c.top.x, 200 + 25 * c.top.y), red);
        EXPECT_EQ(at(200 - 25 * c.top.x, 200 - 25 * c.top.y), blue);
    }
}

TEST_F(TreeRendererTest, TintsAndFadesImagesByTheNodesColourAndOpacity) {
    const std::string white = writePng("white.png", 8, 8, [](int, int) { return Color4B{255, 255, 255, 255}; });
    engine::Sprite* sprite = engine::Sprite::create(white);
    sprite->setPosition(400, 240);
    sprite->setScale(10);
    sprite->setColor({255, 128, 0});
    scene()->addChild(sprite);
    draw();
    const Color4B tinted = at(400, 240);
    EXPECT_EQ(tinted.r, 255);
    EXPECT_NEAR(tinted.g, 128, 1);
    EXPECT_EQ(tinted.b, 0);
    sprite->setOpacity(128);
    // The second picture has to start from black again: red at half strength over the old full red
    // would still read 255.
    draw();
    EXPECT_NEAR(at(400, 240).r, 128, 2);  // over the black background
}

TEST_F(TreeRendererTest, EachNewRendererDrawsAPictureAsItIsNowOnDisk) {
    // Decoded pictures are shared across renderers; a rewritten file must not show its old
    // pixels to a renderer made after the change, and going back to old bytes is fine too.
    const Color4B red{255, 0, 0, 255};
    const Color4B blue{0, 0, 255, 255};
    std::string path;
    for (const Color4B& fill : {red, blue, red}) {
        SCOPED_TRACE(std::to_string(fill.r) + "," + std::to_string(fill.b));
        path = writePng("changing.png", 8, 8, [&](int, int) { return fill; });
        scene()->removeAllChildren();
        engine::Sprite* sprite = engine::Sprite::create(path);
        sprite->setPosition(400, 240);
        scene()->addChild(sprite);
        // Made anew in each pass, after the file is written, since the rule is about new
        // renderers; the fixture's own canvas is not used.
        render::OffscreenCanvas fresh(kWidth, kHeight);
        fresh.render(scene());
        // pixelAt() counts rows from the top, so the window height has to be turned round. The 8 x
        // 8 picture covers x 396..404 and y 236..244 in window points, so the sample lies in it.
        EXPECT_EQ(fresh.pixelAt(400, kHeight - 240), fill);
    }
}

TEST_F(TreeRendererTest, DrawsNothingForInvisibleOrFullyTransparentNodes) {
    // Each entry fills a root at (400, 240) with its own way of showing nothing; the whole canvas
    // must then stay black.
    const std::function<void(engine::Node&)> setUps[] = {
        [this](engine::Node& root) {
            engine::Sprite* sprite = boxSprite("a.png", 100, 100);
            sprite->setOpacity(0);
            root.addChild(sprite);
        },
        [this](engine::Node& root) {
            engine::Sprite* sprite = boxSprite("a.png", 100, 100);
            sprite->setVisible(false);
            root.addChild(sprite);
        },
        [this](engine::Node& root) {
            engine::Node* hidden = engine::Node::create();
            hidden->setVisible(false);
            hidden->addChild(boxSprite("a.png", 100, 100));
            root.addChild(hidden);
        },
        [this](engine::Node& root) {
            engine::Node* faded = engine::Node::create();
            // The sprite's own opacity is left alone, so the parent's 0 has to reach it through
            // the cascade.
            faded->setCascadeOpacityEnabled(true);
            faded->addChild(boxSprite("a.png", 100, 100));
            faded->setOpacity(0);
            root.addChild(faded);
        },
        [](engine::Node& root) {
            engine::Label* label = engine::Label::createWithSystemFont("Bắt đầu", "Arial", 30);
            label->setOpacity(0);
            root.addChild(label);
        },
        [](engine::Node& root) {
            // A list row made without a frame is only a holder for its labels.
            engine::Sprite* row = engine::Sprite::create();
            row->setContentSize({300, 40});
            root.addChild(row);
        },
    };
    int index = 0;
    for (const auto& setUp : setUps) {
        SCOPED_TRACE(index++);
        scene()->removeAllChildren();
        engine::Node* root = engine::Node::create();
        root->setPosition(400, 240);
        scene()->addChild(root);
        setUp(*root);
        draw();
        EXPECT_TRUE(allBlack());
    }
}

TEST_F(TreeRendererTest, DrawsNegativeZChildrenUnderTheirParentAndTheRestOver) {
    engine::Sprite* parent = boxSprite("parent.png", 100, 100);  // x 350..450
    parent->setPosition(400, 240);
    engine::Sprite* under = boxSprite("under.png", 100, 100);
    // Child positions count from the parent's lower left corner at (350, 190), so this centre is
    // at window (350, 240).
    under->setPosition(0, 50);  // window x 300..400
    engine::Sprite* over = boxSprite("over.png", 100, 100);
    over->setPosition(100, 50);  // window x 400..500
    // Added before `under`, so the z values and not the order of adding must decide.
    parent->addChild(over, 1);
    parent->addChild(under, -1);
    scene()->addChild(parent);
    draw();
    // Sampled below the captions, which run along the top of each box.
    EXPECT_EQ(at(320, 210), opaque(render::placeholderColor("under.png")));
    // This point lies in both `parent` and `under`, and the next one in both `parent` and `over`,
    // so the colour tells which was drawn last.
    EXPECT_EQ(at(370, 210), opaque(render::placeholderColor("parent.png")));  // parent over `under`
    EXPECT_EQ(at(430, 210), opaque(render::placeholderColor("over.png")));    // `over` over the parent
}

TEST_F(TreeRendererTest, ShowsChildrenOfAClipOnlyInsideItsStencilBox) {
    struct Case {
        const char* name;
        std::function<engine::Node*(engine::Node* content)> wrap;  // returns the node to add to the scene
        bool inverted;
    };
    const Case cases[] = {
        {"clipping node",
         [](engine::Node* content) {
             // The stencil is a bare node with nothing to draw; its 100 x 80 box alone sets the
             // opening.
             engine::Node* stencil = engine::Node::create();
             stencil->setContentSize({100, 80});
             stencil->setPosition(350, 200);
             engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
             clip->addChild(content);
             return clip;
         },
         false},
        {"inverted clipping node",
         [](engine::Node* content) {
             engine::Node* stencil = engine::Node::create();
             stencil->setContentSize({100, 80});
             stencil->setPosition(350, 200);
             engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
             clip->setInverted(true);
             clip->addChild(content);
             return clip;
         },
         true},
        {"scroll view",
         [](engine::Node* content) {
             engine::ScrollView* view = engine::ScrollView::create({100, 80});
             view->setPosition(350, 200);
             view->getContainer()->addChild(content);
             // The container counts from the view's corner, so (400, 240) becomes (50, 40) and the
             // content stays at the same window place. The position must therefore be set before
             // wrap() is called.
             content->setPosition(content->getPosition() - Vec2(350, 200));
             return static_cast<engine::Node*>(view);
         },
         false},
    };
    const Rect stencil(350, 200, 100, 80);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene()->removeAllChildren();
        engine::Sprite* big = boxSprite("big.png", 400, 300);
        big->setPosition(400, 240);
        scene()->addChild(c.wrap(big));
        draw();
        const Color4B fill = opaque(render::placeholderColor("big.png"));
        const rendertest::RenderFixture::LitCount lit = countLit(stencil);
        if (c.inverted) {
            EXPECT_EQ(lit.inside, 0);
            EXPECT_EQ(at(300, 240), fill);
        } else {
            // `big` covers x 200..600 and y 90..390 and so fills the opening, which makes the
            // count exact: one lit pixel for each of the 8000 points.
            EXPECT_EQ(lit.inside, 100 * 80);
            EXPECT_EQ(lit.outside, 0);
            EXPECT_EQ(at(400, 240), fill);
        }
    }
}

TEST_F(TreeRendererTest, GreysADisabledTextButtonButShowsAnImageButtonAsItsImagesSay) {
    const Color3B fill = render::placeholderColor("btn.png");
    // The integer division drops the remainder and the comparison is exact: a channel of 200
    // becomes 25200 / 255 = 98. The casts are needed because braces do not allow narrowing from
    // int.
    const Color4B grey{static_cast<std::uint8_t>(fill.r * 126 / 255), static_cast<std::uint8_t>(fill.g * 126 / 255),
                       static_cast<std::uint8_t>(fill.b * 126 / 255), 255};
    engine::MenuItemSprite* item = engine::MenuItemSprite::create(boxSprite("btn.png", 100, 50), nullptr, nullptr);
    item->setPosition(400, 240);
    engine::MenuItemLabel* text = engine::MenuItemLabel::create(boxSprite("btn.png", 100, 50), nullptr);
    text->setPosition(400, 100);
    scene()->addChild(engine::Menu::create({item, text}));
    draw();
    EXPECT_EQ(at(360, 230), opaque(fill));
    EXPECT_EQ(at(360, 90), opaque(fill));
    item->setEnabled(false);
    text->setEnabled(false);
    draw();
    EXPECT_EQ(at(360, 230), opaque(fill));  // no disabled image: the normal one, unchanged
    EXPECT_EQ(at(360, 90), grey);
    // The item is still disabled, so the new picture has to show at the next draw without another
    // setEnabled().
    item->setDisabledImage(boxSprite("btn_off.png", 100, 50));
    draw();
    EXPECT_EQ(at(360, 230), opaque(render::placeholderColor("btn_off.png")));
}

TEST_F(TreeRendererTest, StretchesANinePatchKeepingItsCorners) {
    const Color4B red{255, 0, 0, 255};
    const Color4B green{0, 255, 0, 255};
    const Color4B blue{0, 0, 255, 255};
    // 30 x 30: 10-pixel red corners, green edges, a blue centre.
    const std::string patch = writePng("patch.png", 30, 30, [&](int x, int y) {
        const bool edgeX = x < 10 || x >= 20;
        const bool edgeY = y < 10 || y >= 20;
        return edgeX && edgeY ? red : (edgeX || edgeY ? green : blue);
    });
    engine::Scale9Sprite* nine = engine::Scale9Sprite::create(patch);
    nine->setContentSize({200, 100});
    nine->setAnchorPoint(Vec2());
    nine->setPosition(100, 100);  // x 100..300, y 100..200
    scene()->addChild(nine);
    draw();
    EXPECT_EQ(at(105, 105), red);
    EXPECT_EQ(at(295, 195), red);
    EXPECT_EQ(at(105, 150), green);  // left edge band, stretched vertically
    EXPECT_EQ(at(200, 195), green);  // top edge band
    EXPECT_EQ(at(200, 150), blue);
    // Stretching the picture as a whole would start its right third at x 233 and show green here.
    EXPECT_EQ(at(289, 150), blue);   // the centre reaches to 10 pixels from the right
    EXPECT_EQ(countLit(Rect(100, 100, 200, 100)).outside, 0);
}

TEST_F(TreeRendererTest, StretchesASpriteOverTheContentSizeItIsGiven) {
    const std::string red = writePng("red.png", 20, 20, [](int, int) { return Color4B{255, 0, 0, 255}; });
    struct Case {
        const char* name;
        Rect frameRect;  ///< of the 20 x 20 picture
        Vec2 offset;     ///< of the trimmed part from the centre of its 20 x 20 original
        // In the trimmed case, stretching 20 x 20 to 200 x 100 means factors 10 and 5. The part's
        // centre is (10 - 5, 10 + 5) = (5, 15) in the original, so it covers x 0..10 and y 10..20,
        // which become 0..100 and 50..100 from the corner at (100, 100).
        Rect drawn;      ///< window points, for a 200 x 100 content size at (100, 100)
    };
    const Case cases[] = {
        {"whole frame", {0, 0, 20, 20}, {}, {100, 100, 200, 100}},
        // the part kept is the original's upper left quarter, so it stretches to the box's
        {"trimmed frame", {0, 0, 10, 10}, {-5, 5}, {100, 150, 100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene()->removeAllChildren();
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create(red, c.frameRect, false, c.offset, {20, 20}), "panel");
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("panel");
        sprite->setContentSize({200, 100});
        sprite->setAnchorPoint(Vec2());
        sprite->setPosition(100, 100);
        scene()->addChild(sprite);
        draw();
        const LitCount lit = countLit(c.drawn);
        // Equal to the area, so no gap is allowed: 20000 for the whole frame and 5000 for the
        // trimmed one.
        EXPECT_EQ(lit.inside, static_cast<int>(c.drawn.size.width * c.drawn.size.height));
        EXPECT_EQ(lit.outside, 0);
    }
    // A frame shown again brings back its own size.
    engine::Sprite* sprite = engine::Sprite::create(red);
    sprite->setContentSize({200, 100});
    // Must follow setContentSize(): showing the picture again drops the stretched size, which
    // returns the box to 20 x 20.
    sprite->setTexture(red);
    sprite->setAnchorPoint(Vec2());
    sprite->setPosition(100, 100);
    scene()->removeAllChildren();
    scene()->addChild(sprite);
    draw();
    EXPECT_EQ(countLit(Rect(100, 100, 20, 20)).outside, 0);
}

TEST_F(TreeRendererTest, DrawsTheShapesADrawNodeRecorded) {
    engine::DrawNode* shapes = engine::DrawNode::create();
    shapes->setPosition(100, 100);
    shapes->drawSolidRect({0, 0}, {50, 30}, engine::Color4F(1, 0, 0, 1));
    shapes->setLineWidth(3);
    shapes->drawLine({100, 10}, {300, 10}, engine::Color4F(0, 1, 0, 1));
    shapes->drawDot({400, 50}, 10, engine::Color4F(0, 0, 1, 1));
    scene()->addChild(shapes);
    draw();
    // The extra parentheses are needed because the macro would split the braces at their commas.
    EXPECT_EQ(at(125, 115), (Color4B{255, 0, 0, 255}));
    EXPECT_TRUE(isBlack(at(155, 115)));
    EXPECT_EQ(at(300, 110), (Color4B{0, 255, 0, 255}));
    // Four points above the line's middle at y 110, beyond a width of 3.
    EXPECT_TRUE(isBlack(at(300, 114)));
    EXPECT_EQ(at(500, 150), (Color4B{0, 0, 255, 255}));
    EXPECT_TRUE(isBlack(at(500, 163)));
}

TEST_F(TreeRendererTest, DrawsTileLayersRowZeroAtTheTopFromTheTilesetOrInFlatColours) {
    const Color4B red{255, 0, 0, 255};
    const Color4B blue{0, 0, 255, 255};
    // Two 8 x 8 tiles side by side: id 1 red, id 2 blue.
    writePng("tiles.png", 16, 8, [&](int x, int) { return x < 8 ? red : blue; });
    // Empty on disk: the map is parsed from the string below, and this path gives the relative
    // image name a folder to start from.
    const std::string mapFile = writeScratch("map.tmx", "");
    struct Case {
        const char* name;
        const char* image;
        Color4B one;
        Color4B two;
    };
    const Color3B flatOne = render::placeholderColor("tile 1");
    const Color3B flatTwo = render::placeholderColor("tile 2");
    const Case cases[] = {
        {"tileset image", "tiles.png", red, blue},
        {"missing image", "gone.png", opaque(flatOne), opaque(flatTwo)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene()->removeAllChildren();
        // Rows from the top: "1,2" then "2,0".
        const std::string text = std::string("<map orientation=\"orthogonal\" width=\"2\" height=\"2\" "
                                             "tilewidth=\"8\" tileheight=\"8\"><tileset firstgid=\"1\" "
                                             "tilewidth=\"8\" tileheight=\"8\"><image source=\"") +
                                 c.image + "\"/></tileset><layer name=\"Ground\"><data encoding=\"csv\">1,2,2,0"
                                           "</data></layer></map>";
        engine::TMXTiledMap* map = engine::TMXTiledMap::createWithXML(text, mapFile);
        ASSERT_NE(map, nullptr);
        map->setPosition(100, 100);
        map->setScale(10);  // cells of 80 x 80: x 100..260, y 100..260
        scene()->addChild(map);
        draw();
        // Rows go down while window y goes up, so the first row lies at y 180..260. Rows laid from
        // the bottom would show tile 2 here.
        EXPECT_EQ(at(140, 220), c.one);  // top left
        EXPECT_EQ(at(220, 220), c.two);  // top right
        EXPECT_EQ(at(140, 140), c.two);  // bottom left
        EXPECT_TRUE(isBlack(at(220, 140)));  // empty cell
        EXPECT_EQ(countLit(Rect(100, 100, 160, 160)).outside, 0);
    }
}

}  // namespace
