/*
 * Assembles an item's icon as one BagItemObject with child nodes for its decorations.
 * getBagItemObject has two paths: a preview drawn from the definition alone gets an image and at
 * most a gold ring, while an owned item also gets a background frame, a count label for some types
 * and a ring chosen by its tier. The icon's size comes first, because placement and the children's
 * positions are worked out from it.
 */
#include "items/BagItemIcon.h"

#include <array>
#include <cstdio>
#include <string>

#include "core/BagBoxObject.h"
#include "core/BagItemObject.h"
#include "core/FieldCodes.h"
#include "core/GameLayer.h"
#include "core/GuardedAccess.h"
#include "core/HeroObject.h"
#include "core/HeroObjectOpen.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/WearerCheck.h"
#include "engine/Label.h"
#include "engine/Log.h"

namespace game {
namespace {

constexpr int kEquipmentBox = 632;
constexpr std::array<int, 4> kBoxMarks{100, 130, 131, 132};
constexpr int kLastRingedType = 45;
constexpr int kGoldTier = 10;
constexpr int kPurpleTier = 3;
constexpr int kFirstWhiteTier = 15;
constexpr int kBackgroundZ = -5;
constexpr int kDecorationZ = 5;
constexpr float kCountScale = 0.5f;
constexpr const char* kCountName = "cou";
constexpr const char* kGoldRing = "vongsang%d_%d_";
constexpr const char* kPurpleRing = "vongsangtim%d_%d_";
constexpr const char* kWhiteRing = "vongsangtrang%d_%d_";

struct Size2 {
    int w;
    int h;
};

/// The ring that covers an item of width c and height h.
Size2 ringSize(int c, int h, bool fixedFrame) {
    if (fixedFrame) return {2, 3};
    if (c == 1 && (h == 3 || h == 4)) return {1, 2};
    if (c == 2 && h == 4) return {2, 3};
    return {c, h};
}

/// Frames of the ring animation; 0 keeps the first frame still.
int ringFrames(Size2 ring) {
    if (ring.w == 1 && ring.h == 1) return 32;
    if ((ring.w == 1 && ring.h == 2) || (ring.w == 2 && ring.h == 1)) return 50;
    if (ring.w == 2 && ring.h == 2) return 68;
    if (ring.w == 2 && ring.h == 3) return 86;
    return 0;
}

/// Vertical stretch that lets the 1 x 2 and 2 x 3 rings cover taller items; 0 none.
float ringStretch(int c, int h, bool fixedFrame) {
    // The ratio is roughly the item's height over the ring's: a 2 x 3 ring on a 2 x 4 item needs
    // about 4/3, a 1 x 2 ring on a 1 x 4 item exactly 2. Keep these cases in step with ringSize,
    // which picks the smaller ring.
    if (fixedFrame || (c == 2 && h == 4)) return 1.335f;
    if (c == 1 && h == 4) return 2.0f;
    if (c == 1 && h == 3) return 1.517f;
    return 0.0f;
}

// Holds 63 characters and cuts off longer text, so a long image name would lose its end. The
// arguments must match the pattern's conversions in type and number.
template <typename... Args>
std::string formatted(const char* pattern, Args... args) {
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), pattern, args...);
    return buffer.data();
}

// Tiers outside 3, 10 and 15 upwards have no ring and give null, which the caller must test before
// using it as a pattern.
const char* ringForTier(int tier) {
    if (tier == kGoldTier) return kGoldRing;
    if (tier == kPurpleTier) return kPurpleRing;
    if (tier >= kFirstWhiteTier) return kWhiteRing;
    return nullptr;
}

/// Places the icon so that its top-left corner lies one unit inside the cell's.
void placeOnCell(BagItemObject& icon, const BagBoxObject* cell) {
    const engine::Vec2 centre = cell != nullptr ? cell->getPosition() : engine::Vec2();
    const engine::Size size = icon.getContentSize();
    // A cell is 30 units wide, so its edge lies 15 from the centre, and 14 leaves the one unit. A
    // 2 x 3 item measures 58 x 88, which puts its centre 15 right of and 30 below the cell's
    // centre.
    icon.setPosition(centre.x - 14.0f + size.width / 2.0f, centre.y + 14.0f - size.height / 2.0f);
}

bool isBoxMark(int mark) {
    for (const int candidate : kBoxMarks) {
        if (candidate == mark) return true;
    }
    return false;
}

}  // namespace

BagItemObject* BagItemIcon::getBagItemObject(BagItemObject* icon, BagBoxObject* cell, ItemObject* item,
                                             ItemObjectOpen* definition, bool fromDefinition, bool fixedFrame,
                                             bool guardedRead, HeroObject* hero) const {
    // An owned item needs both its record and its definition; a preview needs the definition only.
    // On refusal the caller gets back the icon it passed in, untouched, which may be null.
    if (definition == nullptr || (!fromDefinition && item == nullptr)) {
        engine::logTagged("bag", "getBagItemObject: nothing to draw");
        return icon;
    }
    const int c = definition->c.get();
    const int h = definition->h.get();
    // The preview path ignores any icon passed in and makes a new one. Its ring depends on the
    // definition's `g` alone and is gold whatever the tier.
    if (fromDefinition) {
        BagItemObject* fresh = newIcon(*definition, definition->i.get(), formatted("itemicon%d.png", definition->a.get()));
        placeOnCell(*fresh, cell);
        if (definition->g.get() >= 1) addRing(*fresh, *definition, fixedFrame, kGoldRing);
        return fresh;
    }

    if (icon != nullptr) {
        // A reused icon keeps its image and value; its old frame, count and ring go.
        icon->removeAllChildrenWithCleanup(true);
    } else {
        // An equipment box shows where it came from.
        const bool boxOfMark = definition->i.get() == kEquipmentBox && isBoxMark(item->m.get());
        // The box's picture name carries the mark as a second number, so a picture is needed for
        // each mark in kBoxMarks; other marks use the plain name.
        const std::string image = boxOfMark ? formatted("itemicon%d_%d.png", definition->a.get(), item->m.get())
                                            : formatted("itemicon%d.png", definition->a.get());
        icon = newIcon(*definition, item->b.get(), image);
    }
    placeOnCell(*icon, cell);
    const engine::Size size = icon->getContentSize();

    // Without a hero the type stays null too, and checkValid receives both as null.
    const HeroObjectOpen* heroType = hero != nullptr ? player_.heroDefs.objectForKey(hero->a.get()) : nullptr;
    const bool usable = checkValid(definition, item, hero, player_.character.get(), heroType);
    // The fixed background is 2 x 4 while the fixed ring is 2 x 3; the 1.335 stretch in addRing
    // makes up the difference.
    const Size2 frame = fixedFrame ? Size2{2, 4} : Size2{c, h};
    const char* background = usable ? "mvitemback%dx%d.png" : "mvitemback%dx%d_dis.png";
    engine::Sprite* back = layer_.getSprite(engine::Node::kInvalidTag, formatted(background, frame.w, frame.h),
                                            size.width / 2.0f, size.height / 2.0f);
    icon->addChild(back, kBackgroundZ);

    const int type = definition->t.get();
    if (type == 200 || type == 302) {
        const int count = readCell(*item, ItemCode::Level, guardedRead);
        // The label is added even for a count below 2, with empty text, so a child named
        // kCountName exists on each icon of these two types.
        engine::Label* label = engine::Label::createWithBMFont("fnt_number.fnt", count >= 2 ? formatted("%d", count) : "");
        label->setScale(kCountScale);
        label->setPosition(0.25f * label->getContentSize().width + 2.0f, 5.0f);
        label->setName(kCountName);
        icon->addChild(label, kDecorationZ);
    }

    // Types 200 and 302 lie above this limit, so an icon with a count label never gets a ring.
    if (type > kLastRingedType) return icon;
    if (const char* ring = ringForTier(readCell(*item, ItemCode::Tier, guardedRead))) addRing(*icon, *definition, fixedFrame, ring);
    return icon;
}

BagItemObject* BagItemIcon::newIcon(const ItemObjectOpen& definition, int value, const std::string& image) const {
    BagItemObject* icon = BagItemObject::create();
    icon->value.set(value);
    icon->setSpriteFrame(image);
    // Two units less than the covered cells, one for each side: a 1 x 1 item measures 28 x 28.
    // This size, not the picture's, is what placeOnCell and the decorations go by.
    icon->setContentSize({static_cast<float>(kCellSize * definition.c.get() - 2),
                          static_cast<float>(kCellSize * definition.h.get() - 2)});
    return icon;
}

void BagItemIcon::addRing(BagItemObject& icon, const ItemObjectOpen& definition, bool fixedFrame, const char* prefix) const {
    const int c = definition.c.get();
    const int h = definition.h.get();
    const Size2 ring = ringSize(c, h, fixedFrame);
    // The prefix ends in an underscore and the frame number follows it: a 1 x 3 item uses the 1 x
    // 2 ring, so gold starts at "vongsang1_2_1.png", runs 50 frames and is stretched by 1.517.
    const std::string framePrefix = formatted(prefix, ring.w, ring.h);
    const engine::Size size = icon.getContentSize();
    engine::Sprite* sprite = layer_.getSprite(engine::Node::kInvalidTag, framePrefix + "1.png", size.width / 2.0f,
                                              size.height / 2.0f);
    icon.addChild(sprite, kDecorationZ);
    if (const int frames = ringFrames(ring); frames > 0) {
        layer_.playerRun(framePrefix, frames, sprite, true, nullptr, kRingFrameDelay);
    }
    if (const float stretch = ringStretch(c, h, fixedFrame); stretch > 0.0f) sprite->setScaleY(stretch);
}

int BagItemIcon::readCell(ItemObject& item, int code, bool guarded) const {
    // The direct read knows two cells only: Tier gives `c`, and any other code gives `z`. A new
    // code needs its own case here.
    if (!guarded) return code == ItemCode::Tier ? item.c.get() : item.z.get();
    const int scaledCode = code * kItemScale;
    // The check word is computed from the same code, scaled code and item id that go with the
    // call, so a change to one argument must be made in both places.
    return gxxxxxxxxxxxxt(code, scaledCode, &item, player_.character.get(), itemReadCheck(code, scaledCode, item.a.get()));
}

}  // namespace game
