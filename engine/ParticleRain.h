#pragma once

#include "engine/ParticleSystem.h"

namespace engine {

/// Rain over the whole window: endless, falling from the top edge across its full width.
class ParticleRain : public ParticleSystem {
public:
    static constexpr unsigned kTotalParticles = 1000;
    static constexpr float kLife = 4.5f;

    static ParticleRain* create();
    bool init() override;
    std::string getDescription() const override { return "ParticleRain"; }

    ParticleRain() : ParticleSystem(kTotalParticles) {}
};

}  // namespace engine
