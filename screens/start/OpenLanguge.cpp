/*
 * Shows an animated settings popup and turns taps on its buttons into player flag changes, audio
 * calls and reports to the owner. init() prepares an invisible mask with an empty form.
 * setPlayer() fills the form and starts the opening, so both delegates belong in place before it.
 * The toggles write to the player record directly and then ask the owner to save. Closing plays
 * the opening backwards and ends in closefinish(), where the owner hears CancelNap().
 */
#include "screens/start/OpenLanguge.h"

#include "core/GameplayDelegate.h"
#include "core/NaptheDelegate.h"
#include "core/PlayerClass.h"
#include "engine/ActionInterval.h"
#include "engine/AudioEngine.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/Log.h"
#include "core/PopupWidgets.h"

namespace game {
namespace {

constexpr float kTextScale = 0.6f;
constexpr int kTitleText = 97;
constexpr int kMusicText = 98;
constexpr int kEffectsText = 99;
// Heights of the form on the mask: it waits at -240, swings up to 300, which is 60 past its
// resting place, and settles at 240. Closing takes the same path back.
constexpr float kShownY = 240.0f;
constexpr float kOvershootY = 300.0f;
constexpr float kHiddenY = -240.0f;

}  // namespace

OpenLanguge* OpenLanguge::create() { return engine::createAutoreleased<OpenLanguge>(); }

bool OpenLanguge::init() {
    if (!Sprite::init()) return false;
    setSpriteFrame("bgmask.png");
    setPosition(400.0f, 240.0f);
    // Opacity 0 here and scale 0 on the form keep the popup unseen until setPlayer() runs the
    // opening.
    setOpacity(0);
    form_ = engine::Sprite::createWithSpriteFrameName("formmirek3.png");
    form_->setTag(kFormTag);
    form_->setPosition(400.0f, kHiddenY);
    form_->setScale(0.0f);
    addChild(form_.get(), 5);
    return true;
}

// form_ is still null when Sprite::init() failed, hence the test. The button callbacks hold a raw
// `this`, so the buttons are taken off the form before this object goes.
OpenLanguge::~OpenLanguge() {
    if (form_) form_->removeAllChildrenWithCleanup(true);
    removeAllChildrenWithCleanup(true);
}

const std::string& OpenLanguge::text(int id) const {
    // Static because the function returns a reference, which has to outlive the call.
    static const std::string kNone;
    return services_ ? services_->getText(id) : kNone;
}

const char* OpenLanguge::toggleFrame(bool on) { return on ? "checkbox_on.png" : "checkbox_off.png"; }

// The label texts are fetched once, here, so services_ must be set beforehand or the labels come
// out blank. delegate_ is tested at each report instead and may be set later.
void OpenLanguge::setPlayer(PlayerClass* player, int handOverOption) {
    player_ = player;
    // Without a player no button is created, which is why the toggle callbacks can use player_
    // without testing it.
    if (!player_) {
        engine::logTagged("settings", "no player record; the popup stays empty");
        return;
    }
    form_->addChild(PopupWidgets::leftLabel(text(kTitleText), kTextScale, 11.0f, 172.0f), 10);

    // Both toggles are kept in members because their callbacks swap the frame later; the close and
    // hand-over buttons never change and stay local.
    musicToggle_ = PopupWidgets::button(toggleFrame(player_->s.get()), {23.0f, 125.0f},
                                             [this](engine::Ref*) { menuMusicCallback(); });
    form_->addChild(PopupWidgets::leftLabel(text(kMusicText), kTextScale, 45.0f, 125.0f), 5, kMusicLabelTag);
    effectsToggle_ = PopupWidgets::button(toggleFrame(player_->se.get()), {23.0f, 100.0f},
                                               [this](engine::Ref*) { menuEffectsCallback(); });
    form_->addChild(PopupWidgets::leftLabel(text(kEffectsText), kTextScale, 45.0f, 100.0f), 5, kEffectsLabelTag);
    engine::MenuItemSprite* close =
        PopupWidgets::button("close.png", {254.0f, 172.0f}, [this](engine::Ref*) { menuCloseCallback(); });

    std::vector<engine::MenuItem*> items;
    if (handOverOption == 1) {
        engine::MenuItemSprite* handOver = PopupWidgets::button(
            "btsmall.png", {133.0f, 28.0f}, [this](engine::Ref*) { menuHandOverCallback(); });
        PopupWidgets::addCaption(handOver, "Mở t.k", kTextScale);
        items.push_back(handOver);
    }
    items.push_back(musicToggle_.get());
    items.push_back(effectsToggle_.get());
    items.push_back(close);
    menu_ = engine::Menu::createWithArray(items);
    menu_->setPosition(0.0f, 0.0f);
    form_->addChild(menu_.get(), 150, kMenuTag);

    const float x = form_->getPositionX();
    runAction(engine::FadeTo::create(0.35f, 255));
    // Scale and move run side by side with the same timing, 0.3 s out and 0.1 s back, so the form
    // is largest (1.3) just as it reaches its highest point.
    form_->runAction(engine::Sequence::create(engine::ScaleTo::create(0.3f, 1.3f), engine::ScaleTo::create(0.1f, 1.0f)));
    form_->runAction(engine::Sequence::create(engine::MoveTo::create(0.3f, engine::Vec2(x, kOvershootY)),
                                              engine::MoveTo::create(0.1f, engine::Vec2(x, kShownY))));
}

void OpenLanguge::menuMusicCallback() {
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    // The stored flag is the state before the tap. Switching off leaves the volume at 0, so
    // switching on has to restore it before the track starts.
    if (player_->s.get()) {
        player_->s.set(false);
        audio->setBackgroundMusicVolume(0.0f);
        audio->stopBackgroundMusic();
    } else {
        player_->s.set(true);
        audio->setBackgroundMusicVolume(kMusicVolume);
        audio->playBackgroundMusic(kMusicFile, true);
    }
    PopupWidgets::setFrame(musicToggle_.get(), toggleFrame(player_->s.get()));
    if (delegate_) delegate_->OkNap(kSaveConfigCode, 0, 0);
}

void OpenLanguge::menuEffectsCallback() {
    // The flag is flipped first, and the frame and the volume both follow the new value. Effects
    // have no running track to stop or restart, so volume 0 is the whole off state.
    player_->se.set(!player_->se.get());
    PopupWidgets::setFrame(effectsToggle_.get(), toggleFrame(player_->se.get()));
    engine::AudioEngine::getInstance()->setEffectsVolume(player_->se.get() ? kEffectsVolume : 0.0f);
    if (delegate_) delegate_->OkNap(kSaveConfigCode, 0, 0);
}

void OpenLanguge::menuHandOverCallback() {
    // The popup neither closes nor changes here; what follows is up to the owner.
    if (delegate_) delegate_->OkNap(kHandOverCode, kHandOverValue, 0);
}

void OpenLanguge::menuCloseCallback() {
    // Disabled first, so that a second tap during the animation cannot start another close and
    // report CancelNap() twice.
    menu_->setEnabled(false);
    // A close during the opening takes over from where the opening got to.
    stopAllActions();
    form_->stopAllActions();
    const float x = form_->getPositionX();
    runAction(engine::FadeTo::create(0.35f, 0));
    form_->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.3f), engine::ScaleTo::create(0.3f, 0.0f)));
    // The callback hangs on the move, which lasts 0.1 + 0.3 = 0.4 s. The mask's fade takes 0.35 s,
    // so it is over before the owner is told.
    form_->runAction(engine::Sequence::create(engine::MoveTo::create(0.1f, engine::Vec2(x, kOvershootY)),
                                              engine::MoveTo::create(0.3f, engine::Vec2(x, kHiddenY)),
                                              engine::CallFunc::create([this] { closefinish(); })));
}

void OpenLanguge::closefinish() {
    form_->stopAllActions();
    // Last statement on purpose: the owner may drop the popup in this call, so no member should be
    // touched after it.
    if (delegate_) delegate_->CancelNap();
}

}  // namespace game
