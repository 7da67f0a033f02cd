/*
 * Gives screens their shared drawing helpers: sprites from cached frames, frame animations, and
 * skeletal figures picked by kind and id. For a figure, getAnimation() asks skeletonFor(), which
 * has chooseFigure() turn kind and id into a list and a position and then reads the player's
 * skeleton lists. Item and figure lookups give null until setPlayerRecord() has supplied a player.
 */
#include "core/GameLayer.h"

#include <array>

#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Sprite.h"

namespace game {
namespace {

constexpr std::size_t kHeroList = 0;
constexpr std::size_t kMonsterList = 1;
constexpr std::size_t kNpcList = 3;
constexpr std::size_t kFallbackList = kNpcList;

/// One row of the figure choice: ids from `firstId` on (for kinds other than 0) pick
/// `list`, counted from `firstId`. Searched top down.
struct FigureRow {
    int firstId;
    std::size_t list;
};
// Rows must run from the highest firstId down because the first match wins: with 100 on top, id
// 305 would pick the monster list.
constexpr std::array<FigureRow, 3> kFigureRows{{
    {300, kHeroList},
    {200, kNpcList},
    {100, kMonsterList},
}};
constexpr int kNpcKind = 2;

struct FigureChoice {
    std::size_t list = kHeroList;
    int index = 0;  ///< 1-based
};

// Kind 0 takes the id as a hero position unchanged, even from 100 up. For other kinds the id comes
// first: 305 is hero 5, 203 npc 3 and 104 monster 4. Only below 100 does the kind decide, so kind
// 2 with id 7 is npc 7 and kind 1 with id 7 is monster 7.
FigureChoice chooseFigure(int kind, int id) {
    if (kind == 0) return {kHeroList, id};
    for (const FigureRow& row : kFigureRows)
        if (id >= row.firstId) return {row.list, id - row.firstId};
    return {kind == kNpcKind ? kNpcList : kMonsterList, id};
}

}  // namespace

bool GameLayer::init() {
    if (!Layer::init()) return false;
    // Read once here; afterwards only setScreenSize() changes the stored size.
    screenSize_ = engine::Director::getInstance()->getWinSize();
    return true;
}

engine::Sprite* GameLayer::getSprite(int tag, const std::string& frameName, float x, float y) const {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frameName);
    sprite->setTag(tag);
    sprite->setPosition(x, y);
    return sprite;
}

void GameLayer::playerRun(const std::string& prefix, int count, engine::Sprite* sprite, bool loop,
                          std::function<void(engine::Node*)> callback, float delay) const {
    if (!sprite) {
        engine::logTagged("game", "playerRun %s: no sprite", prefix.c_str());
        return;
    }
    engine::Animation* animation = engine::Animation::createWithNumberedFrames(prefix, count, delay);
    // Stops every action on the sprite, not just an earlier frame animation, so a running move or
    // fade ends too.
    sprite->stopAllActions();
    engine::Animate* animate = engine::Animate::create(animation);
    // A looping run never finishes, so the callback is not used for it.
    if (loop) {
        sprite->runAction(engine::RepeatForever::create(animate));
        return;
    }
    // The lambda keeps its own copy of the callback, as the parameter is gone by the time the
    // sequence ends.
    sprite->runAction(engine::Sequence::create(animate, engine::CallFuncN::create([callback](engine::Node* node) {
        if (callback) callback(node);
    })));
}

void GameLayer::movefinish(engine::Node* node) const {
    if (node) node->stopAllActions();
}

void GameLayer::movefinish2(engine::Node* node) const {
    if (!node) return;
    node->stopAllActions();
    node->removeAllChildrenWithCleanup(true);
    // Detaching comes last because the parent may hold the only reference, and the node must not
    // be touched once that is released.
    node->removeFromParentAndCleanup(true);
}

ItemObjectOpen* GameLayer::getItemOpenById(int id) const {
    return player_ ? player_->itemDefs.objectForKey(id) : nullptr;
}

const engine::SkeletonData* GameLayer::skeletonFor(int kind, int id) const {
    if (!player_) return nullptr;
    const FigureChoice choice = chooseFigure(kind, id);
    if (choice.list == kNpcList) engine::log("npc img1 = %d", choice.index);
    if (choice.list == kMonsterList) engine::log("idmk=%d", choice.index);
    // Kind 1 with id 200, for example, gives npc position 0. It has to stop here, as the
    // subtraction in the last return would wrap to a huge index.
    if (choice.index == 0) {
        engine::logTagged("game", "figure kind %d id %d: no figure has position 0", kind, id);
        return nullptr;
    }
    const PlayerClass::SkeletonList& list = player_->skeletons[choice.list];
    // A negative index compares as a huge unsigned one and takes the fallback too.
    if (static_cast<std::size_t>(static_cast<unsigned>(choice.index)) > list.size()) {
        // A position past the end shows the first npc figure instead: with 12 entries, position 13
        // lands here. This also covers a list that is empty.
        const PlayerClass::SkeletonList& fallback = player_->skeletons[kFallbackList];
        if (fallback.empty()) {
            engine::logTagged("game", "figure kind %d id %d: no fallback figure loaded", kind, id);
            return nullptr;
        }
        return fallback.front();
    }
    return list[static_cast<std::size_t>(choice.index) - 1];
}

engine::SkeletonAnimation* GameLayer::getAnimation(int kind, int id, float x, float y) const {
    const engine::SkeletonData* data = skeletonFor(kind, id);
    if (!data) return nullptr;
    engine::SkeletonAnimation* figure = engine::SkeletonAnimation::createWithData(data);
    figure->setPosition(x, y);
    figure->setAnimation(0, "standby", true);
    figure->setCompleteListener([figure](int trackIndex, int) {
        // Completions on other tracks are ignored; otherwise each finished round of the standby
        // loop on track 0 would start it afresh.
        if (trackIndex != kOneShotTrack) return;
        // Drops every track, not just the one-shot's, so standby has to be set again right after.
        figure->clearTracks();
        figure->setAnimation(0, "standby", true);
    });
    return figure;
}

void GameLayer::onMovementEvent(engine::Armature* armature, engine::MovementEventType type, const std::string&) {
    if (armature && type == engine::MovementEventType::Complete) armature->play("loading", 0, 1);
}

void GameLayer::setMenuChildEnabled(int tag, bool enabled) {
    // The cast gives null both for a missing child and for a node that is no menu, so either case
    // changes nothing.
    if (auto* menu = dynamic_cast<engine::Menu*>(getChildByTag(tag))) menu->setEnabled(enabled);
}

void GameLayer::changeMount(HeroObject*, engine::SkeletonAnimation*, int, bool, bool) {}

void GameLayer::changeWeporn(HeroObject*, int, engine::SkeletonAnimation*, int, int, bool) {}

}  // namespace game
