#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/Node.h"

namespace engine {

/// A particle emitter reduced to what the game observes: it emits at a rate while active,
/// each particle lives a fixed time, and a finite system stops emitting when its duration
/// is over. Nothing is drawn, and no random numbers are drawn either, so effects never
/// shift the game's random sequence.
class ParticleSystem : public Node {
public:
    static constexpr float kDurationInfinity = -1.0f;

    static ParticleSystem* create(unsigned totalParticles);
    bool init() override;

    // --- emission
    float getDuration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }
    /// Particles per second.
    float getEmissionRate() const { return emissionRate_; }
    void setEmissionRate(float rate) { emissionRate_ = rate < 0 ? 0 : rate; }
    unsigned getTotalParticles() const { return totalParticles_; }
    void setTotalParticles(unsigned total) { totalParticles_ = total; }
    /// Seconds each particle lives.
    float getLife() const { return life_; }
    void setLife(float seconds) { life_ = seconds < 0 ? 0 : seconds; }
    /// Half-extent of the area around the node's position where particles appear.
    const Vec2& getPosVar() const { return posVar_; }
    void setPosVar(const Vec2& variance) { posVar_ = variance; }
    const Vec2& getGravity() const { return gravity_; }
    void setGravity(const Vec2& gravity) { gravity_ = gravity; }

    // --- running
    /// Starts again from nothing: no particles, emitting, elapsed time 0.
    void resetSystem();
    /// Stops emitting; living particles run out their life.
    void stopSystem();
    bool isActive() const { return active_; }
    std::size_t getParticleCount() const { return particleAges_.size(); }
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // --- scene dump
    std::string getDescription() const override { return "ParticleSystem"; }
    void appendDumpAttributes(std::string& line) const override;

    explicit ParticleSystem(unsigned totalParticles) : totalParticles_(totalParticles) {}

private:
    unsigned totalParticles_ = 0;
    float duration_ = kDurationInfinity;
    float emissionRate_ = 0.0f;
    float life_ = 1.0f;
    Vec2 posVar_;
    Vec2 gravity_;

    bool active_ = true;
    double elapsed_ = 0.0;
    double emitCounter_ = 0.0;
    std::vector<double> particleAges_;
};

}  // namespace engine
