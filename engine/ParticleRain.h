#pragma once

#include "engine/ParticleSystem.h"

namespace engine {

/// Rain over the whole window: endless, falling from the top edge across its full width.
class ParticleRain : public ParticleSystem {
public:
    static constexpr unsigned kTotalParticles = 1000;
    static constexpr float kLife = 4.5f;
    /// Falls a little over a 480-point window in its life, drifting with the wind.
    static constexpr float kSpeed = 130.0f;
    static constexpr float kSize = 4.0f;
    static constexpr Color4B kColor{179, 204, 255, 200};

    static ParticleRain* create();
    bool init() override;
    std::string getDescription() const override { return "ParticleRain"; }

    ParticleRain() : ParticleSystem(kTotalParticles) {}
};

}  // namespace engine
