/*
 * Runs a scale sequence and a move sequence side by side on the form while the backdrop fades.
 * Both directions pass through the same overshoot point, and x is read from the form, so the
 * motion is purely vertical. Closing first stops whatever an opening left running, otherwise two
 * sets of actions would drive the same properties.
 */
#include "core/PopupMotion.h"

#include "engine/ActionInterval.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/Node.h"

namespace game {
namespace {

constexpr float kLongStep = 0.3f;
constexpr float kShortStep = 0.1f;
constexpr float kOvershootScale = 1.3f;

}  // namespace

void PopupMotion::open(engine::Node& backdrop, engine::Node& form) {
    const float x = form.getPositionX();
    backdrop.runAction(engine::FadeTo::create(kFadeSeconds, 255));
    form.runAction(engine::Sequence::create(engine::ScaleTo::create(kLongStep, kOvershootScale),
                                            engine::ScaleTo::create(kShortStep, 1.0f)));
    // The step lengths match the scale sequence, so size and height peak together at 0.3 s.
    form.runAction(engine::Sequence::create(engine::MoveTo::create(kLongStep, engine::Vec2(x, kOvershootY)),
                                            engine::MoveTo::create(kShortStep, engine::Vec2(x, kShownY))));
}

void PopupMotion::close(engine::Node& backdrop, engine::Node& form, std::function<void()> done) {
    backdrop.stopAllActions();
    form.stopAllActions();
    const float x = form.getPositionX();
    backdrop.runAction(engine::FadeTo::create(kFadeSeconds, 0));
    form.runAction(engine::Sequence::create(engine::ScaleTo::create(kShortStep, kOvershootScale),
                                            engine::ScaleTo::create(kLongStep, 0.0f)));
    // The callback ends the sequence, so it runs after 0.1 + 0.3 = 0.4 s, past the 0.35 s fade.
    form.runAction(engine::Sequence::create(engine::MoveTo::create(kShortStep, engine::Vec2(x, kOvershootY)),
                                            engine::MoveTo::create(kLongStep, engine::Vec2(x, kHiddenY)),
                                            engine::CallFunc::create(std::move(done))));
}

}  // namespace game
