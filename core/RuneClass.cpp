/*
 * Draws a fill bar in layers: the sprite itself is the background, and a fill image sits in a
 * clipping node whose stencil decides how much of it shows. setPro builds the layers and pins the
 * stencil to the edge the bar grows from. setValue and setEmpty then only rescale the stencil
 * along one axis, and setValue moves the bar only once setMax has given a limit.
 */
#include "core/RuneClass.h"

#include "engine/ActionInterval.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"

namespace game {

RuneClass* RuneClass::create() { return engine::createAutoreleased<RuneClass>(); }

bool RuneClass::init() { return Sprite::init(); }

RuneClass::~RuneClass() {
    // The stencil is not added with addChild, so its own actions are stopped here before the
    // children go.
    if (stencil_) stencil_->stopAllActions();
    removeAllChildrenWithCleanup(true);
}

void RuneClass::setPro(int id, const std::string& background, const std::string& fill, const std::string& stencil,
                       int width, int height, int x, int y, int orientation) {
    id_.set(id);
    orientation_.set(static_cast<unsigned>(orientation));
    setSpriteFrame(background);
    setContentSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setPosition(static_cast<float>(x), static_cast<float>(y));

    fill_ = engine::Sprite::createWithSpriteFrameName(fill);
    clipper_ = engine::ClippingNode::create();
    stencil_ = engine::Sprite::createWithSpriteFrameName(stencil);

    // Half the stencil frame, truncated as integers, so a frame of the bar's own size
    // starts exactly at the bar's edge.
    const engine::Size frame = stencil_->getContentSize();
    const float halfWidth = static_cast<float>(static_cast<int>(frame.width) / 2);
    const float halfHeight = static_cast<float>(static_cast<int>(frame.height) / 2);
    switch (orientation_.get()) {
        case kUpward:
            stencil_->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
            stencil_->setPosition(0.0f, -halfHeight);
            break;
        case kRightward:
            // Scaling keeps the anchored left edge still. With bar and frame both 100 wide, the
            // clipper sits at 50 and this edge at -50, which is x = 0 of the bar.
            stencil_->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
            stencil_->setPosition(-halfWidth, 0.0f);
            break;
        case kLeftward:
            stencil_->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
            stencil_->setPosition(halfWidth, 0.0f);
            break;
        default:
            break;
    }

    clipper_->setStencil(stencil_.get());
    clipper_->setInverted(false);
    clipper_->setAlphaThreshold(0.0f);
    clipper_->addChild(fill_.get());
    clipper_->setPosition(static_cast<float>(width / 2), static_cast<float>(height / 2));
    addChild(clipper_.get(), 10);
}

void RuneClass::updateRune(const std::string& fillFrame) {
    if (fill_) fill_->setSpriteFrame(fillFrame);
}

void RuneClass::updateBgRune(const std::string& backgroundFrame) { setSpriteFrame(backgroundFrame); }

void RuneClass::setValue(int value) {
    value_.set(value);
    const int max = max_.get();
    // Without a limit there is no fraction, only a division by zero: the number is kept as given
    // and the bar stays put.
    if (max == 0) return;
    if (value < 0) value_.set(0);
    if (value > max) value_.set(max);
    if (!stencil_) return;
    // Uses the clamped value: with a max of 200, 50 gives 0.25, while 250 is cut to 200 and gives
    // 1.0.
    const float fraction = static_cast<float>(value_.get()) / static_cast<float>(max);
    const bool across = orientation_.get() != kUpward;
    const float scaleX = across ? fraction : 1.0f;
    const float scaleY = across ? 1.0f : fraction;
    // A bar at rest that already shows the value would only animate to where it is.
    if (stencil_->getNumberOfRunningActions() == 0 && stencil_->getScaleX() == scaleX &&
        stencil_->getScaleY() == scaleY)
        return;
    // An animation still heading for an older value would work against the new one.
    stencil_->stopAllActions();
    engine::ScaleTo* scale = engine::ScaleTo::create(kFillSeconds, scaleX, scaleY);
    engine::Sprite* stencil = stencil_.get();
    stencil->runAction(engine::Sequence::create(scale, engine::CallFunc::create([stencil] { stencil->stopAllActions(); })));
}

// Leaves value_ alone, so a later setValue with the same non-zero value still animates up from
// empty.
void RuneClass::setEmpty() {
    if (!stencil_) return;
    stencil_->stopAllActions();
    if (orientation_.get() != kUpward)
        stencil_->setScaleX(0.0f);
    else
        stencil_->setScaleY(0.0f);
}

}  // namespace game
