/*
 * Sets up the base emitter once, in init; emission, ageing and movement are inherited.
 */
#include "engine/ParticleRain.h"

#include "engine/Director.h"

namespace engine {

ParticleRain* ParticleRain::create() { return createAutoreleased<ParticleRain>(); }

bool ParticleRain::init() {
    if (!ParticleSystem::init()) return false;
    const Size& window = Director::getInstance()->getWinSize();
    setDuration(kDurationInfinity);
    setLife(kLife);
    // 1000 particles over 4.5 seconds give about 222 per second, so the count levels off near the
    // limit.
    setEmissionRate(static_cast<float>(kTotalParticles) / kLife);
    setGravity(Vec2(10.0f, -10.0f));
    setSpeed(kSpeed);
    setAngle(-90.0f);
    setStartSize(kSize);
    setStartColor(kColor);
    setPosition(Vec2(window.width / 2, window.height));
    setPosVar(Vec2(window.width / 2, 0.0f));
    return true;
}

}  // namespace engine
