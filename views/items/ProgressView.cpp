/*
 * Fills a bar while a host counts ticks, then hands the remembered kind and value to the delegate.
 * The animation is only visual: the action ends when endProgress is called, not when the bar is
 * full. openProgress can be called again and restarts both the tick count and the fill.
 */
#include "views/items/ProgressView.h"

#include "core/ActionDelegate.h"
#include "core/PopupWidgets.h"
#include "core/RuneClass.h"
#include "engine/ActionInterval.h"
#include "engine/Label.h"

namespace game {
namespace {

constexpr int kTextCaption = 257;
constexpr int kBarZ = 10;
constexpr int kBarMax = 100;
constexpr float kCaptionScale = 0.6f;
constexpr engine::Size kContentSize{120.0f, 12.0f};
constexpr engine::Vec2 kCentre{400.0f, 150.0f};

}  // namespace

ProgressView* ProgressView::create() { return engine::createAutoreleased<ProgressView>(); }

bool ProgressView::init() { return Sprite::init(); }

ProgressView::~ProgressView() {
    unscheduleAllCallbacks();
    if (bar_ && bar_->getStencil()) bar_->getStencil()->stopAllActions();
}

void ProgressView::openProgress(int kind, int value) {
    setContentSize(kContentSize);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setPosition(kCentre);
    // The bar and caption are built on the first call and reused later, so the caption appears
    // only if the delegate was set before that call.
    if (!bar_) {
        bar_ = RuneClass::create();
        bar_->setPro(0, "mvrunect.png", "mvrune_dis.png", "mvruneexp.png", 104, 8, 60, 6, RuneClass::kRightward);
        bar_->setMax(kBarMax);
        addChild(bar_.get(), kBarZ);
        if (delegate_)
            addChild(PopupWidgets::label(delegate_->getText(kTextCaption), kCaptionScale, {60.0f, 42.0f}), kBarZ);
    }
    bar_->setEmpty();
    kind_.set(kind);
    value_.set(value);
    ticks_.set(kTicks);
    if (engine::Sprite* fill = bar_->getStencil()) {
        // Drops a fill still running from an earlier call, so two scale actions never drive the
        // same sprite.
        fill->stopAllActions();
        fill->runAction(engine::ScaleTo::create(kFillSeconds, 1.0f, 1.0f));
    }
}

void ProgressView::endProgress() {
    if (bar_ && bar_->getStencil()) bar_->getStencil()->stopAllActions();
    // The host removes the bar while it acts on it.
    const engine::RefPtr<ProgressView> self(this);
    if (delegate_) delegate_->finishProgressOpen(kind_.get(), value_.get(), 0);
}

}  // namespace game
