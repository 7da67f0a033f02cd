/*
 * Plays hit numbers from a stock of labels with ready-built actions. show() looks in numbers_ for
 * a set that stateFor() calls free, and make() adds a new one when there is none. Either way the
 * end points, position, scale and opacity are set before the actions start, so a reused set begins
 * like a new one.
 */
#include "battle/FloatingNumbers.h"

#include <cstdint>

namespace game {
namespace {

constexpr float kRiseSeconds = 0.15f;
constexpr float kHoldSeconds = 0.5f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kRise = 50.0f;
constexpr float kSettle = 25.0f;
constexpr std::uint8_t kFaint = 50;
constexpr float kStartScale = 0.1f;
constexpr float kSwollen = 1.2f;

}  // namespace

KeptState FloatingNumbers::Number::stateFor(const std::string& font) const {
    // Held by nothing but this list: off the map, its actions stopped and let go.
    const engine::Label& shown = *label;
    // A count of one is this set's own reference. The parts rise and settle belong to move, so
    // they are not tested.
    if (shown.getReferenceCount() != 1 || move->getReferenceCount() != 1 || fade->getReferenceCount() != 1 ||
        swell->getReferenceCount() != 1)
        return KeptState::InUse;
    // One that anything changed beyond what show() sets again is never shown again.
    const bool asMade = shown.isVisible() && shown.getRotation() == 0.0f &&
                        shown.getColor() == engine::Color3B::white() && shown.getChildrenCount() == 0 &&
                        shown.getTag() == engine::Node::kInvalidTag && shown.getName().empty();
    if (!asMade) return KeptState::Spent;
    // An intact label in another font cannot serve, because show() replaces its text but not its
    // font.
    return shown.getBMFontFilePath() == font ? KeptState::Free : KeptState::Other;
}

engine::Label* FloatingNumbers::show(engine::Node& parent, const std::string& font, const std::string& text,
                                     engine::Vec2 at, int z) {
    Number* number = numbers_.takeFree([&font](const Number& kept) { return kept.stateFor(font); });
    if (number) number->label->setString(text);
    else number = &make(font, text);
    engine::Label* label = number->label.get();
    // Retargets the existing sequence: from y = 100 the label rises to 150 and settles at 125.
    number->rise->setEnd({at.x, at.y + kRise});
    number->settle->setEnd({at.x, at.y + kSettle});
    label->setPosition(at);
    label->setScale(kStartScale);
    label->setOpacity(kFaint);
    parent.addChild(label, z);
    label->runAction(number->move.get());
    label->runAction(number->fade.get());
    label->runAction(number->swell.get());
    return label;
}

FloatingNumbers::Number& FloatingNumbers::make(const std::string& font, const std::string& text) {
    auto number = std::make_unique<Number>();
    number->label = engine::Label::createWithBMFont(font, text);
    // The empty end points are filled in by show() before the action runs.
    number->rise = engine::MoveTo::create(kRiseSeconds, {});
    number->settle = engine::MoveTo::create(kSettleSeconds, {});
    number->move = engine::Sequence::create(number->rise.get(), engine::DelayTime::create(kHoldSeconds),
                                            number->settle.get());
    number->fade = engine::Sequence::create(engine::FadeTo::create(kRiseSeconds, 255),
                                            engine::DelayTime::create(kHoldSeconds),
                                            engine::FadeTo::create(kSettleSeconds, kFaint));
    // Just this sequence ends in finish_, so the callback comes once per run, after the final
    // scale.
    number->swell = engine::Sequence::create(engine::ScaleTo::create(kRiseSeconds, kSwollen),
                                             engine::DelayTime::create(kHoldSeconds),
                                             engine::ScaleTo::create(kSettleSeconds, 1.0f),
                                             engine::CallFuncN::create(finish_));
    return numbers_.add(std::move(number));
}

}  // namespace game
