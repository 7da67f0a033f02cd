#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/FireLooks.h"
#include "battle/ShownInTurn.h"
#include "engine/Actions.h"
#include "engine/Geometry.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"

namespace game {

/// One-shot frame animations: a sprite that plays frames "fireno<picture>_1.png" ..
/// once, then finishes. Hits make them all the time, so an effect whose sprite and
/// animation nothing else holds any more (it has played and left the map), still as it
/// was made, is played again for the same effect id instead of a new one: the same
/// sprite in the same state running the same steps, so nothing shown differs.
class ImpactEffects {
public:
    /// Runs when an effect has played, with its sprite; it takes the sprite off the map.
    using Finish = std::function<void(engine::Node*)>;

    explicit ImpactEffects(Finish finish) : finish_(std::move(finish)) {}

    /// The sprite of effect `id` drawn as `look` says at `at` on `parent` at z `z`, playing.
    engine::Sprite* show(engine::Node& parent, int id, const EffectLook& look, engine::Vec2 at, int z);
    /// Effects made so far, playing or waiting to play again.
    std::size_t made() const { return effects_.size(); }

private:
    struct Effect {
        int id = 0;
        EffectLook look;  ///< what it was made to show
        std::string firstFrameName;
        engine::RefPtr<engine::SpriteFrame> firstFrame;  ///< null when the cache has none by that name
        std::uint64_t frameGeneration = 0;  ///< the sprite-frame cache's, when its frames were looked up
        engine::RefPtr<engine::Sprite> sprite;
        engine::RefPtr<engine::Sequence> play;
    };
    static KeptState stateFor(const Effect& effect, int id);
    Effect& make(int id, const EffectLook& look);

    Finish finish_;
    ShownInTurn<Effect> effects_;
};

}  // namespace game
