/*
 * Emits particles over time and works out where they are. Each update ages the particles, drops
 * the expired ones and then emits new ones from accumulated time. Only an age and a birth offset
 * are stored per particle, so a change of speed, angle or gravity also moves particles already in
 * flight.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

ParticleSystem* ParticleSystem::create(unsigned totalParticles) {
    return createAutoreleased<ParticleSystem>(totalParticles);
}

bool ParticleSystem::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0.0;
    emitCounter_ = 0.0;
    particles_.clear();
    // Rewinding the sequence makes each run after a reset draw the same spread numbers.
    spreadState_ = 0;
}

void ParticleSystem::stopSystem() {
    active_ = false;
    emitCounter_ = 0.0;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystem::update(float dt) {
    // Ageing and removal come before emission, so expired particles free their places and new ones
    // start at age 0.
    for (Particle& particle : particles_) particle.age += dt;
    std::erase_if(particles_, [this](const Particle& particle) { return particle.age >= life_; });

    if (active_ && emissionRate_ > 0.0f) {
        emitCounter_ += dt;
        const double interval = 1.0 / emissionRate_;
        // At 10 per second a step of 0.25 emits two particles and carries about 0.05 seconds over
        // to the next update.
        while (particles_.size() < totalParticles_ && emitCounter_ >= interval) {
            const float x = nextSpread();
            const float y = nextSpread();
            particles_.push_back({0.0, Vec2(posVar_.x * x, posVar_.y * y)});
            emitCounter_ -= interval;
        }
        // A full system does not bank emissions for later.
        if (particles_.size() >= totalParticles_) emitCounter_ = std::min(emitCounter_, interval);
        // Time counts towards the duration only while the system is active and its rate is above
        // zero.
        elapsed_ += dt;
        if (duration_ != kDurationInfinity && elapsed_ >= duration_) stopSystem();
    }
}

float ParticleSystem::nextSpread() {
    // A 32-bit mix of a counter (splitmix-style): even spread, no shared state.
    std::uint32_t z = (spreadState_ += 0x9e3779b9u);
    z = (z ^ (z >> 16)) * 0x85ebca6bu;
    z = (z ^ (z >> 13)) * 0xc2b2ae35u;
    z ^= z >> 16;
    // The top 24 bits fit a float exactly: 0 maps to -1, 2^23 to 0, and 2^24-1 to just under 1.
    return static_cast<float>(z >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

std::vector<Vec2> ParticleSystem::getParticlePositions() const {
    const double radians = angle_ * std::numbers::pi / 180.0;
    const double vx = speed_ * std::cos(radians);
    const double vy = speed_ * std::sin(radians);
    std::vector<Vec2> positions;
    positions.reserve(particles_.size());
    for (const Particle& particle : particles_) {
        const double t = particle.age;
        positions.emplace_back(static_cast<float>(particle.start.x + vx * t + 0.5 * gravity_.x * t * t),
                               static_cast<float>(particle.start.y + vy * t + 0.5 * gravity_.y * t * t));
    }
    return positions;
}

void ParticleSystem::appendDumpAttributes(std::string& line) const {
    if (!active_) line += " active=0";
}

}  // namespace engine
