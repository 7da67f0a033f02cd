/*
 * Builds a toast from a fading mask and a message bar, then lets the bar's action sequence drive
 * it to its end. setDialog creates the nodes and starts the actions; the last action calls finish,
 * which takes the whole toast apart. The bar is a member because finish still needs it after
 * setDialog has returned.
 */
#include "views/activities/DialogSuccess.h"

#include "core/ArchiObjectOpen.h"
#include "engine/ActionInterval.h"
#include "engine/Armature.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/Label.h"
#include "engine/Log.h"

namespace game {

DialogSuccess* DialogSuccess::create() { return engine::createAutoreleased<DialogSuccess>(); }

bool DialogSuccess::init() { return Sprite::init(); }

DialogSuccess::~DialogSuccess() { removeAllChildrenWithCleanup(true); }

void DialogSuccess::setDialog(ArchiObjectOpen* achievement) {
    if (!achievement) {
        engine::logTagged("game", "achievement toast without an achievement");
        return;
    }
    engine::Sprite* mask = engine::Sprite::createWithSpriteFrameName("bgmask.png");
    mask->setPosition(400.0f, 240.0f);
    mask->setOpacity(0);
    addChild(mask, 0, kMaskTag);

    bar_ = engine::Sprite::createWithSpriteFrameName("bgmessage.png");
    bar_->setPosition(400.0f, -200.0f);
    addChild(bar_.get(), 5, kBarTag);
    // The halo is optional: without an armature the bar, badge and name still appear. Order 5
    // keeps it behind the badge at 15.
    if (engine::Armature* halo = engine::Armature::create(kHaloArmature)) {
        halo->setPosition(55.0f, 15.0f);
        halo->setScale(0.35f);
        halo->playWithIndex(0);
        bar_->addChild(halo, 5);
    }
    engine::Sprite* badge = engine::Sprite::createWithSpriteFrameName("mvbuttondesicon8.png");
    badge->setPosition(55.0f, 15.0f);
    bar_->addChild(badge, 15);
    engine::Label* name = engine::Label::createWithBMFont("fnt_char.fnt", achievement->name.str());
    name->setScale(0.6f);
    // With a centred anchor, x needs half the scaled width, 0.6 / 2 = 0.3 of the content width.
    // The left edge then stays at 120 for any name: a width of 200 gives x = 180, minus 60.
    name->setPosition(name->getContentSize().width * 0.3f + 120.0f, 15.0f);
    bar_->addChild(name);

    mask->runAction(engine::Sequence::create(engine::FadeTo::create(0.2f, 255),
                                             engine::CallFuncN::create([](engine::Node* node) { node->stopAllActions(); })));
    bar_->runAction(engine::Sequence::create(engine::MoveTo::create(kSlideSeconds, engine::Vec2(400.0f, 400.0f)),
                                             engine::DelayTime::create(kShownSeconds),
                                             engine::CallFunc::create([this] { finish(); })));
}

void DialogSuccess::finish() {
    bar_->stopAllActions();
    bar_->removeAllChildrenWithCleanup(true);
    removeAllChildrenWithCleanup(true);
    // Must stay last: leaving the parent can release the final reference, after which no member
    // may be touched.
    removeFromParentAndCleanup(true);
}

}  // namespace game
