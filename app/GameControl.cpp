/*
 * Runs the layer under which all screens, toasts and effects hang. Setup fits the design space to
 * the window, creates the player record and then the request layer that refers to it, and finally
 * opens model 0. From then on screens are swapped by model number, which is also the tag they are
 * looked up by, and they receive the root and the record as plain pointers. Teardown therefore
 * runs in a fixed order: screens, save, skeleton data, request layer, record.
 */
#include "app/GameControl.h"

#include "app/ScreenFactory.h"
#include "core/ArchiObjectOpen.h"
#include "core/CharObject.h"
#include "core/CharacterSaves.h"
#include "core/Checksums.h"
#include "core/ExperienceCurve.h"
#include "core/PlayerClass.h"
#include "app/ScreenFactory.h"
#include "engine/ActionInterval.h"
#include "engine/AudioEngine.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "online/WireText.h"
#include "screens/city/city.h"
#include "screens/start/menu.h"
#include "screens/start/mychar.h"
#include "views/activities/DialogSuccess.h"

namespace game {
namespace {

constexpr float kMinUiScale = 0.7f;
constexpr float kMaxUiScale = 1.0f;
constexpr int kOverlayZ = 1000;
constexpr int kAchievementToastZ = 500;
constexpr engine::Color3B kToastColour{255, 186, 0};

/// Models whose screens have a wait lock.
constexpr int kMenuModel = 1;
constexpr int kCityModel = 2;
constexpr int kCharacterSelectModel = 10;

}  // namespace

std::string to_stringgct2(int value) { return to_string2(value); }

GameControl* GameControl::create() { return engine::createAutoreleased<GameControl>(); }

bool GameControl::init() {
    if (!GameLayer::init()) return false;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // The axes scale independently, so the design is stretched rather than letterboxed: a 1600 x
    // 960 window gives 2.0 and 2.0, a 1280 x 960 window gives 1.6 and 2.0.
    scaleX_.set(window.width / kDesignWidth);
    scaleY_.set(window.height / kDesignHeight);
    setScaleX(scaleX_.get());
    setScaleY(scaleY_.get());

    playerRecord_ = std::make_unique<PlayerClass>();
    setPlayerRecord(playerRecord_.get());
    // The request layer takes references to the host and the record, so both must exist before it
    // is built.
    requestHost_ = std::make_unique<GameControlRequestRoot>(*this);
    requests_ = std::make_unique<RequestCenter>(*requestHost_, *playerRecord_);
    setGameplayDelegate(this);
    // This is scaleX / scaleY held between 0.7 and 1.0. With 1.6 and 2.0 it is 0.8 and stays so;
    // with 2.5 and 2.0 it would be 1.25 and is cut to 1.0.
    float uiScale = 1.0f / (scaleY_.get() / scaleX_.get());
    if (uiScale > kMaxUiScale)
        uiScale = kMaxUiScale;
    else if (uiScale < kMinUiScale)
        uiScale = kMinUiScale;
    playerRecord_->uiScale.set(uiScale);

    // Comes last because the first screen is handed the record and this root as it is built.
    addModel(0, 0);
    return true;
}

GameControl::~GameControl() {
    // Screens go first, while the record they were given a pointer to is still alive and before
    // the skeleton data that nodes may be playing is deleted.
    removeAllChildrenWithCleanup(true);
    engine::log("save a1");
    // The record is null when init stopped early, and then there is nothing to save. Clearing the
    // flag after the save makes a later updateSave do nothing.
    if (playerRecord_ && playerRecord_->inPlay.get()) {
        saveEverything();
        playerRecord_->inPlay.set(false);
    }
    engine::log("save a2");
    disposeSkeletons();
    engine::log("2a");
    setPlayerRecord(nullptr);
    requests_.reset();  // it reads the player record
    playerRecord_.reset();
    engine::log("2b");
    engine::log("3");
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::AudioEngine::end();
}

// Every list, not only the hero figures: the loading screen's data is the root's to free.
void GameControl::disposeSkeletons() {
    if (!playerRecord_) return;
    for (PlayerClass::SkeletonList& list : playerRecord_->skeletons) {
        for (engine::SkeletonData* data : list) delete data;
        // The lists hold plain pointers, so emptying them keeps deleted data from being found or
        // deleted again.
        list.clear();
    }
}

// Undoes the shift that scaling about the window centre causes. At scale 2 the window is 1600 wide
// with its centre at 800: design x 0 becomes 0 + 800 - 400 = 400, which the scaling shows at 800 +
// (400 - 800) * 2 = 0, the left edge. Design x 400 becomes 800 and stays in the centre.
engine::Vec2 GameControl::designToRoot(engine::Vec2 design) const {
    return {design.x + 400.0f * scaleX_.get() - 400.0f, design.y + 240.0f * scaleY_.get() - 240.0f};
}

CharObject* GameControl::currentCharacter() const {
    return playerRecord_ ? playerRecord_->character.get() : nullptr;
}

// --- screens

void GameControl::addModel(int model, int argument) {
    // Set before the screen is built, so if building it opens another model, the inner number is
    // the one that remains.
    model_.set(model);
    // A screen may ask for another one while it is built (the battle entering a city map):
    // a removal of its own model then means it is never added.
    const int outerModel = modelInBuild_;
    // The outer build's state is kept in locals so that nested calls unwind properly. Say model 5,
    // while being built, removes itself and then adds model 2: the inner call puts aside 5 and
    // true, adds its own screen, and puts both back, so the outer call still sees its removal and
    // adds nothing.
    const bool outerRemoved = removedInBuild_;
    modelInBuild_ = model;
    removedInBuild_ = false;
    GameLayer* screen = createScreen(model, {this, this, playerRecord_.get(), argument});
    const bool removed = removedInBuild_;
    modelInBuild_ = outerModel;
    removedInBuild_ = outerRemoved;
    if (!screen || removed) return;
    addChild(screen, 0);
    screen->setPosition(designToRoot(engine::Vec2(0.0f, 0.0f)));
}

void GameControl::removeModel(int model, bool, bool) {
    // A screen under construction is not a child yet, so the lookup below cannot find it; the flag
    // tells addModel to drop it instead.
    if (model == modelInBuild_) removedInBuild_ = true;
    if (engine::Node* screen = getChildByTag(model)) removeChild(screen, true);
}

void GameControl::sendModel(int) {}

void GameControl::displayLucchien(int, int) {}

void GameControl::setEnable(bool enabled) {
    const int model = model_.get();
    // The child may be absent or of another type. The casts below then give null and the call has
    // no effect, as it has for models without a wait lock.
    engine::Node* screen = getChildByTag(model);
    if (model == kMenuModel) {
        if (auto* titleMenu = dynamic_cast<menu*>(screen)) titleMenu->setEnablePopup(enabled);
    } else if (model == kCityModel) {
        if (auto* cityScreen = dynamic_cast<city*>(screen)) cityScreen->setEnablePopup(enabled);
    } else if (model == kCharacterSelectModel) {
        if (auto* select = dynamic_cast<mychar*>(screen)) select->setEnable(enabled);
    }
}

// --- toasts and the door

void GameControl::openMessage(const std::string& text) {
    // Only one toast stands at a time. Removing the old one with cleanup also ends its delay, so
    // the old timer cannot cut the new toast short.
    removeChildByTag(kToastTag, true);
    engine::Sprite* toast = engine::Sprite::createWithSpriteFrameName("bgmessage.png");
    toast->setTag(kToastTag);
    toast->setPosition(designToRoot(engine::Vec2(400.0f, 434.0f)));
    addChild(toast, kOverlayZ);

    engine::Label* label = engine::Label::createWithBMFont("fnt_char.fnt", text);
    label->setScale(0.6f);
    label->setColor(kToastColour);
    label->setPosition(300.0f, 15.0f);
    // The label carries the same tag as its parent sprite; closeMessage relies on this to reach
    // the text.
    toast->addChild(label, 100, kToastTag);

    toast->runAction(engine::Sequence::create(engine::DelayTime::create(kToastSeconds),
                                              engine::CallFuncN::create([this](engine::Node* node) { movefinish2(node); })));
}

void GameControl::closeMessage(const std::string& text) {
    engine::Node* toast = getChildByTag(kToastTag);
    const auto* label = toast ? dynamic_cast<engine::Label*>(toast->getChildByTag(kToastTag)) : nullptr;
    // Only a toast still showing this text is closed, so a caller cannot take down a newer message
    // that has replaced its own.
    if (label && label->getString() == text) removeChild(toast, true);
}

void GameControl::openDoor() {
    const PlayerClass::SkeletonList& effects = playerRecord_->skeletons[4];
    if (effects.empty()) {
        engine::logTagged("game", "door animation not loaded");
        return;
    }
    // The node plays data that stays in the record's list and is deleted in disposeSkeletons, so
    // the door must be gone by then.
    engine::SkeletonAnimation* door = engine::SkeletonAnimation::createWithData(effects.front());
    door->setPosition(designToRoot(engine::Vec2(400.0f, 240.0f)));
    addChild(door, kOverlayZ);
    // The door is taken out by an action instead of being removed directly inside its own
    // completion callback.
    door->setCompleteListener([door](int, int) { door->runAction(engine::RemoveSelf::create(true)); });
    door->setAnimation(2, "animation", false);
}

// --- small services

int GameControl::getExp(int level, int check) { return game::getExp(level, check); }

const std::string& GameControl::getText(int id) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string kNoText;
    const std::vector<std::string>& texts = playerRecord_->texts;
    // The negative test has to come before the cast to an unsigned type. With 10 texts, ids 0 to 9
    // pass, while -1 and 10 are logged and give the empty text.
    if (id < 0 || static_cast<std::size_t>(id) >= texts.size()) {
        engine::logTagged("game", "text %d is outside the text table (%zu texts)", id, texts.size());
        return kNoText;
    }
    return texts[static_cast<std::size_t>(id)];
}

engine::Vec2 GameControl::getPointScale(engine::Vec2 point) {
    // Divides out the scale only and does not apply designToRoot's centre shift: at scale 2, (800,
    // 480) becomes (400, 240).
    return {point.x / scaleX_.get(), point.y / scaleY_.get()};
}

void GameControl::openSound(const std::string& file) {
    if (playerRecord_->se.get()) engine::AudioEngine::getInstance()->playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void GameControl::updateFacebook(int code) { engine::log("vl facebook = %d", code); }

void GameControl::updateFacebookLogin(int, const std::string&, const std::string&) {}

// --- achievements

int GameControl::checkArchi(int id, bool toast, bool save) {
    // Returns the id only when this call opens the achievement. An empty table, an unknown id, one
    // already done or a check that does not match gives 0, with nothing changed, saved or shown.
    engine::RefMap<ArchiObjectOpen>& achievements = playerRecord_->archiDefs;
    if (achievements.empty()) return 0;
    ArchiObjectOpen* found = nullptr;
    for (const auto& [key, achievement] : achievements) {
        // Matches on the stored number, whereas openArchi looks the same id up as the map key.
        if (achievement->i.get() == id) {
            found = achievement;
            break;
        }
    }
    if (!found || found->done.get()) return 0;
    if (game::getStaticCk(kStaticArchi, nullptr, found, nullptr, nullptr, nullptr, nullptr) != found->staticCheck.get())
        return 0;
    // The static check covers the flag: set it first, then store the check made with it.
    found->done.set(true);
    found->staticCheck.set(game::getStaticCk(kStaticArchi, nullptr, found, nullptr, nullptr, nullptr, nullptr));
    if (save) saveArchiOpen();
    if (toast) openArchi(id);
    return id;
}

void GameControl::openArchi(int id) {
    // 0 is also what checkArchi returns for nothing opened, so its result can be passed straight
    // in.
    if (id == 0) return;
    ArchiObjectOpen* achievement = playerRecord_->archiDefs.objectForKey(id);
    if (!achievement) return;
    // Done after the lookup, so an unknown id leaves the toast already on screen alone.
    removeChildByTag(kAchievementToastTag, true);
    DialogSuccess* toast = DialogSuccess::create();
    if (!toast) return;
    toast->setDelegate(this);
    toast->setPlayer(playerRecord_.get());
    toast->setDialog(achievement);
    addChild(toast, kAchievementToastZ, kAchievementToastTag);
    toast->setPosition(designToRoot(engine::Vec2(0.0f, 0.0f)));
}

// --- saving on request and on exit

void GameControl::updateSave() {
    if (!playerRecord_ || !playerRecord_->inPlay.get()) return;
    saveEverything();
}

void GameControl::saveEverything() {
    CharObject* character = currentCharacter();
    // The root is passed so the writing goes through its service interface, and the counter step
    // is passed as a callback for saveAllThrough to run. The character may be null, hence the test
    // inside the callback.
    CharacterSaves::saveAllThrough(*this, character, [character] {
        if (character) CharacterSaves::advanceSaveCounter(*character);
    });
}

}  // namespace game
