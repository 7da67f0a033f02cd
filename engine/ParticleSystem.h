#pragma once

#include <cstdint>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Node.h"

namespace engine {

/// A particle emitter reduced to what the game observes and the player sees: it emits at a
/// rate while active, each particle lives a fixed time, and a finite system stops emitting
/// when its duration is over. A particle starts somewhere in the area around the emitter
/// and flies off at the system's speed and angle, bent by gravity. Where it starts comes
/// from the system's own number sequence, never from the game's random draws, so effects
/// never shift the game's random sequence.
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
    /// Points per second, along the angle (degrees, counter-clockwise from +x; -90 is down).
    float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    float getAngle() const { return angle_; }
    void setAngle(float degrees) { angle_ = degrees; }

    // --- looks
    /// Side of each particle's square, in points.
    float getStartSize() const { return startSize_; }
    void setStartSize(float size) { startSize_ = size < 0 ? 0 : size; }
    const Color4B& getStartColor() const { return startColor_; }
    void setStartColor(const Color4B& color) { startColor_ = color; }
    /// Where each living particle is now, in the node's space (the emitter at its origin).
    std::vector<Vec2> getParticlePositions() const;

    // --- running
    /// Starts again from nothing: no particles, emitting, elapsed time 0.
    void resetSystem();
    /// Stops emitting; living particles run out their life.
    void stopSystem();
    bool isActive() const { return active_; }
    std::size_t getParticleCount() const { return particles_.size(); }
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // --- scene dump
    std::string getDescription() const override { return "ParticleSystem"; }
    void appendDumpAttributes(std::string& line) const override;

    explicit ParticleSystem(unsigned totalParticles) : totalParticles_(totalParticles) {}

private:
    struct Particle {
        double age = 0.0;
        Vec2 start;  ///< offset from the emitter at birth
    };
    /// The next number of the system's own sequence, in [-1, 1).
    float nextSpread();

    unsigned totalParticles_ = 0;
    float duration_ = kDurationInfinity;
    float emissionRate_ = 0.0f;
    float life_ = 1.0f;
    Vec2 posVar_;
    Vec2 gravity_;
    float speed_ = 0.0f;
    float angle_ = 0.0f;
    float startSize_ = 4.0f;
    Color4B startColor_;

    bool active_ = true;
    double elapsed_ = 0.0;
    double emitCounter_ = 0.0;
    std::vector<Particle> particles_;
    std::uint32_t spreadState_ = 0;
};

}  // namespace engine
