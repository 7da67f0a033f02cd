#pragma once

#include <functional>
#include <string>

#include "engine/Armature.h"
#include "engine/Layer.h"

namespace engine {
class SkeletonAnimation;
class SkeletonData;
class Sprite;
}  // namespace engine

namespace game {

class GameplayDelegate;
class HeroObject;
class ItemObjectOpen;
class PlayerClass;

/// Base of the root and of every screen: the window size, the player record and the
/// root's services (neither owned), plus helpers for sprites, frame animations and
/// skeletal figures.
class GameLayer : public engine::Layer {
public:
    /// Track on which callers play one-shot animations; its end brings "standby" back.
    static constexpr int kOneShotTrack = 2;

    bool init() override;
    virtual engine::Size getScreenSize() const { return screenSize_; }
    virtual void setScreenSize(engine::Size size) { screenSize_ = size; }

    PlayerClass* getPlayer() const { return player_; }
    GameplayDelegate* getDelegate() const { return delegate_; }

    // --- sprites and frame animations
    /// A new sprite of the cached frame, not added anywhere.
    engine::Sprite* getSprite(int tag, const std::string& frameName, float x, float y) const;
    /// Plays "<prefix>1.png" .. "<prefix><count>.png", `delay` s each; once (then the
    /// callback with the sprite) or forever.
    void playerRun(const std::string& prefix, int count, engine::Sprite* sprite, bool loop,
                   std::function<void(engine::Node*)> callback, float delay) const;
    /// Stops the node's actions.
    void movefinish(engine::Node* node) const;
    /// Stops the node's actions and removes its children and the node itself, with clean-up.
    void movefinish2(engine::Node* node) const;

    // --- records and figures
    ItemObjectOpen* getItemOpenById(int id) const;
    /// A figure looping "standby", by kind and id (see the lists in the source); null, with a
    /// log line, when there is nothing to show.
    engine::SkeletonAnimation* getAnimation(int kind, int id, float x, float y) const;
    /// A completed movement makes the armature loop "loading".
    void onMovementEvent(engine::Armature* armature, engine::MovementEventType type, const std::string& movement);
    /// Do nothing here; the figures keep their look.
    virtual void changeMount(HeroObject* hero, engine::SkeletonAnimation* figure, int value, bool riding, bool flag);
    virtual void changeWeporn(HeroObject* hero, int value, engine::SkeletonAnimation* figure, int a, int b,
                              bool flag);

    std::string getDescription() const override { return "GameLayer"; }

    GameLayer() = default;

protected:
    void setPlayerRecord(PlayerClass* player) { player_ = player; }
    void setGameplayDelegate(GameplayDelegate* delegate) { delegate_ = delegate; }
    /// Switches the button menu under `tag` (a screen's wait lock); no such menu, no change.
    void setMenuChildEnabled(int tag, bool enabled);

private:
    const engine::SkeletonData* skeletonFor(int kind, int id) const;

    engine::Size screenSize_;
    PlayerClass* player_ = nullptr;
    GameplayDelegate* delegate_ = nullptr;
};

}  // namespace game
