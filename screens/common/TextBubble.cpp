/*
 * Builds the bubble at a tenth of its size and runs a sequence of 0.9 seconds that ends by
 * removing it, so a caller must not use the returned pointer after that without retaining it.
 */
#include "screens/common/TextBubble.h"

#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace game {

engine::Sprite* addTextBubble(engine::Node* figure, const std::string& text, float x, float y, int z) {
    engine::Sprite* bubble = engine::Sprite::createWithSpriteFrameName("herotextpop.png");
    bubble->setPosition(x, y);
    // An anchor on the bottom edge keeps that point in place while the bubble scales.
    bubble->setAnchorPoint(engine::Vec2(0.3f, 0.0f));
    engine::Label* label = engine::Label::createWithBMFont("fnt_char.fnt", text);
    label->setColor(engine::Color3B{255, 0, 0});
    label->setScale(0.6f);
    label->setPosition(78.0f, 30.0f);
    bubble->addChild(label);
    bubble->setScale(0.1f);
    figure->addChild(bubble, z);
    bubble->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.0f), engine::DelayTime::create(0.5f),
                                               engine::ScaleTo::create(0.2f, 0.1f), engine::RemoveSelf::create()));
    return bubble;
}

}  // namespace game
