/*
 * Loads what the game needs at start-up, one step at a time, while a bar shows the progress.
 * setPlayer builds the picture and runs step 0, which reads the player's data through iniPlayer.
 * After each step advanceBar raises step_ and starts a bar animation whose end calls stepLoading
 * again, so the chain drives itself until the last step fades the picture and updatefinish opens
 * the title menu. If step 0 fails, no further animation is queued and the screen stays on the
 * failure text.
 */
#include "screens/start/loading.h"

#include "core/CharacterFile.h"
#include "core/ConfigStore.h"
#include "core/InterfaceJNI.h"
#include "core/GameplayDelegate.h"
#include "core/LoadClass.h"
#include "core/PlayerClass.h"
#include "core/RuneClass.h"
#include "core/SaveJournal.h"
#include "engine/ActionInterval.h"
#include "engine/ArmatureDataManager.h"
#include "engine/AudioEngine.h"
#include "engine/Clock.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/SkeletonData.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "screens/start/LoadingAssets.h"

namespace game {
namespace {

namespace assets = loadingassets;

constexpr const char* kGroupDone = "---------------------222---------------------";
constexpr float kVolumeOn = 0.7f;

template <typename List>
void addFrameLists(const List& plists) {
    for (const char* plist : plists) engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist);
}

}  // namespace

loading* loading::create() { return engine::createAutoreleased<loading>(); }

bool loading::init() {
    if (!GameLayer::init()) return false;
    step_.set(0);
    // Made here and not in setPlayer, which adds its pictures to the container straight away.
    container_ = engine::Node::create();
    container_->setPosition(0.0f, 0.0f);
    addChild(container_.get(), 100, kContainerTag);
    return true;
}

loading::~loading() {
    removeAllChildrenWithCleanup(true);
    engine::log("remove loading");
}

void loading::setPlayer(PlayerClass* player) {
    setPlayerRecord(player);
    addFrameLists(assets::kFirstFrameLists);
    container_->addChild(getSprite(30, "door.png", 400.0f, 240.0f), 5);
    container_->addChild(getSprite(30, "logoload1_bg.png", 400.0f, 80.0f), 10);

    bar_ = RuneClass::create();
    bar_->setPro(0, "logoload1.png", "logoload2.png", "logoload2.png", 448, 28, 400, 80, RuneClass::kRightward);
    // The bar is a child of the screen, not of the container, so it neither fades with the
    // pictures nor goes when updatefinish empties the container.
    addChild(bar_.get(), 1500);
    bar_->setMax(100);
    bar_->setEmpty();

    container_->addChild(getSprite(30, "logogame.png", 400.0f, 310.0f), 100);
    engine::log("%s", "--------begin cache-----------");
    step_.set(0);
    stepLoading(nullptr);
}

void loading::stepLoading(engine::Node*) {
    const int step = step_.get();
    // Ends whatever still runs on the bar before a new animation is queued, so that one chain at
    // most drives the steps.
    bar_->getStencil()->stopAllActions();
    engine::log("--------step cache----------- %d", step);
    // Only step 0 can stop the loading. Returning without advanceBar breaks the chain, and step_
    // stays at 0.
    if (step == 0 && !iniPlayer()) {
        showFailure();
        return;
    }
    runStepWork(step);
    if (step < kLastStep) {
        advanceBar();
        return;
    }
    // Reached at step 11 only. The hand-over waits for the 0.5 second fade to end.
    container_->runAction(engine::Sequence::create(engine::FadeTo::create(kFadeSeconds, 0),
                                                   engine::CallFunc::create([this] { updatefinish(nullptr); })));
}

void loading::advanceBar() {
    // Raised before the animation starts, so the callback finds the next step in the cell. The
    // first call sets 1 and scales the bar to 1/11, about 0.09; the eleventh sets 11 and fills it
    // at 11/11.
    step_.set(step_.get() + 1);
    const float fraction = static_cast<float>(step_.get()) / static_cast<float>(kLastStep);
    bar_->getStencil()->runAction(engine::Sequence::create(engine::ScaleTo::create(kStepSeconds, fraction, 1.0f),
                                                           engine::CallFunc::create([this] { stepLoading(nullptr); })));
}

// An empty text counts as a missing one and is replaced by the built-in words.
void loading::showFailure() {
    const std::string& text = getDelegate()->getText(kFailureText);
    engine::Label* label = engine::Label::createWithBMFont("fnt_char.fnt", text.empty() ? kFailureFallback : text);
    label->setColor(engine::Color3B{255, 0, 0});
    label->setScale(0.6f);
    label->setPosition(400.0f, 150.0f);
    addChild(label, 100);
}

// Step 0 falls to the default case, since its work is done by iniPlayer before this call. Step 8
// loads nothing and only moves the bar on.
void loading::runStepWork(int step) {
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    switch (step) {
        case 1:
            addFrameLists(assets::kFrameListsA);
            break;
        case 2:
            addFrameLists(assets::kFrameListsB);
            break;
        case 3:
            addFrameLists(assets::kMapFrameLists);
            break;
        case 4:
            // updatefinish later plays this same track.
            audio->preloadBackgroundMusic(assets::kMusic);
            for (const char* effect : assets::kEffects) audio->preloadEffect(effect);
            break;
        case 5:
            iniAni(1);
            break;
        case 6:
            iniAni(2);
            break;
        case 7:
            addAniCaches(assets::kGroup3);
            engine::log("%s", kGroupDone);
            break;
        case 8:
            engine::log("%s", kGroupDone);
            break;
        case 9:
            iniAni(5);
            break;
        case 10:
            iniAni(6);
            break;
        case kLastStep:
            engine::log("--------end cache-----------");
            break;
        default:
            break;
    }
}

// A failed level gate does not end the method early: the id, the settings and the static data are
// still dealt with, and the two results are joined at the end. recover has to stay ahead of both
// reads, because it may change which save they find.
bool loading::iniPlayer() {
    PlayerClass* player = getPlayer();
    const std::int64_t startSeconds = engine::Clock::deviceSeconds();
    // Before any save is read: an interrupted save-all is finished or dropped whole.
    SaveJournal::recover();
    ConfigStore::readSettings(*player, startSeconds);
    const bool levelGate = CharacterFile::load(*player);
    // A zero id means none has been given yet. It is filled from the device clock in seconds
    // before saveConfig is handed the player, and an id that is already set is kept.
    if (player->gid.get() == 0) player->gid.set(static_cast<std::uint32_t>(startSeconds));
    getDelegate()->saveConfig(player);
    const bool staticData = LoadClass().setPlayer(getDelegate(), player);
    return staticData && levelGate;
}

// Takes groups 1, 2, 5 and 6; another number only writes the log line. Group 3 is loaded by
// runStepWork directly.
void loading::iniAni(int group) {
    switch (group) {
        case 1:
            addAniCaches(assets::kGroup1);
            break;
        case 2:
            addAniCaches(assets::kGroup2);
            break;
        case 5:
            addAniCaches(assets::kGroup5);
            break;
        case 6:
            // These entries go to the engine's shared armature manager, not to the player's
            // skeleton lists.
            for (const assets::ArmatureEntry& entry : assets::kGroup6)
                engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(entry.image, entry.plist, entry.config);
            break;
        default:
            break;
    }
    engine::log("%s", kGroupDone);
}

void loading::addAniCaches(std::span<const loadingassets::SkeletonEntry> entries) {
    // An entry's path has no ending: "a/b" loads "a/b.atlas" and "a/b.json". Table order matters,
    // because the title menu picks its figure by position in a list.
    for (const assets::SkeletonEntry& entry : entries)
        addAniCache(std::string(entry.path) + ".atlas", std::string(entry.path) + ".json", static_cast<int>(entry.list));
}

void loading::addAniCache(const std::string& atlasFile, const std::string& jsonFile, int list) {
    std::unique_ptr<engine::SkeletonData> data = engine::SkeletonData::createWithFiles(jsonFile, atlasFile);
    if (!data) return;  // the engine has named the missing file
    // The negative test comes first, since a negative number cast to size_t would turn into a huge
    // one. On this return the unique_ptr frees the data.
    if (list < 0 || static_cast<std::size_t>(list) >= PlayerClass::kSkeletonLists) return;
    // release() passes ownership to the player's list, so the skeleton stays alive after this
    // screen is gone.
    getPlayer()->skeletons[static_cast<std::size_t>(list)].push_back(data.release());
}

void loading::updatefinish(engine::Node*) {
    bar_->getStencil()->stopAllActions();
    container_->stopAllActions();
    container_->removeAllChildrenWithCleanup(true);
    removeChild(container_.get(), true);

    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    const PlayerClass* player = getPlayer();
    // With the flag off the track is never started, and the volume is set to zero as well.
    if (player->s.get()) {
        audio->playBackgroundMusic(assets::kMusic, true);
        audio->setBackgroundMusicVolume(kVolumeOn);
    } else {
        audio->setBackgroundMusicVolume(0.0f);
    }
    audio->setEffectsVolume(player->se.get() ? kVolumeOn : 0.0f);
    InterfaceJNI::addInterstitialAd();
    getDelegate()->addModel(1, 0);
    // Last, because it removes this screen; the title menu has already been added.
    getDelegate()->removeModel(0, false, true);
}

}  // namespace game
