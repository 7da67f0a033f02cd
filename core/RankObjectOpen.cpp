/*
 * Creates the autoreleased sprite for one ranking entry, then gives it a frame and a position
 * measured from its lower-left corner.
 */
#include "core/RankObjectOpen.h"

#include "engine/SpriteFrameCache.h"

namespace game {

RankObjectOpen* RankObjectOpen::create() { return engine::createAutoreleased<RankObjectOpen>(); }

bool RankObjectOpen::init() { return engine::Sprite::init(); }

void RankObjectOpen::setPro(const std::string& frameName, float x, float y) {
    setSpriteFrame(frameName);
    setAnchorPoint({0.0f, 0.0f});
    setPosition({x, y});
}

}  // namespace game
