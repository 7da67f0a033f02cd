#include "battle/ImpactEffects.h"

#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/SpriteFrameCache.h"

namespace game {

engine::Sprite* ImpactEffects::show(engine::Node& parent, int id, const EffectLook& look, engine::Vec2 at, int z) {
    Effect* effect = effects_.takeFree([id](const Effect& kept) { return stateFor(kept, id); });
    // The cache has not changed since the frame was looked up, nor its missing names been reported.
    if (effect) effect->sprite->setSpriteFrame(effect->firstFrame.get(), effect->firstFrameName);
    else effect = &make(id, look);
    engine::Sprite* sprite = effect->sprite.get();
    sprite->setPosition(at);
    parent.addChild(sprite, z);
    sprite->runAction(effect->play.get());
    return sprite;
}

KeptState ImpactEffects::stateFor(const Effect& effect, int id) {
    // Held by nothing but this list: it has played and left the map.
    const engine::Sprite& sprite = *effect.sprite;
    if (sprite.getReferenceCount() != 1 || effect.play->getReferenceCount() != 1) return KeptState::InUse;
    // Its frames still those the cache holds, and nothing changed that show() does not set
    // again (the caller may have turned it, say).
    const EffectLook& look = effect.look;
    const bool asMade = effect.frameGeneration == engine::SpriteFrameCache::getInstance()->getGeneration() &&
                        sprite.getRotation() == 0.0f && sprite.getScaleX() == look.scale &&
                        sprite.getScaleY() == look.scale && sprite.getAnchorPoint() == engine::Vec2(0.5f, look.anchorY) &&
                        sprite.isVisible() && sprite.getOpacity() == 255 &&
                        sprite.getColor() == engine::Color3B::white() && sprite.getChildrenCount() == 0 &&
                        !sprite.isFlippedX() && !sprite.isFlippedY() && sprite.getTag() == -1 &&
                        sprite.getName().empty();
    if (!asMade) return KeptState::Spent;
    return effect.id == id ? KeptState::Free : KeptState::Other;
}

ImpactEffects::Effect& ImpactEffects::make(int id, const EffectLook& look) {
    auto effect = std::make_unique<Effect>();
    const std::string prefix = "fireno" + std::to_string(look.picture) + "_";
    effect->id = id;
    effect->look = look;
    effect->firstFrameName = prefix + "1.png";
    effect->frameGeneration = engine::SpriteFrameCache::getInstance()->getGeneration();
    effect->sprite = engine::Sprite::createWithSpriteFrameName(effect->firstFrameName);
    effect->firstFrame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(effect->firstFrameName);
    effect->sprite->setTag(-1);
    if (look.scale != 1.0f) effect->sprite->setScale(look.scale);
    effect->sprite->setAnchorPoint(engine::Vec2(0.5f, look.anchorY));
    engine::Animation* frames =
        engine::Animation::createWithNumberedFrames(prefix, look.frames, effectFrameSeconds(look.frames));
    effect->play = engine::Sequence::create(engine::Animate::create(frames), engine::CallFuncN::create(finish_));
    return effects_.add(std::move(effect));
}

}  // namespace game
