#include "engine/ParticleSystem.h"

#include <algorithm>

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
    particleAges_.clear();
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
    for (double& age : particleAges_) age += dt;
    std::erase_if(particleAges_, [this](double age) { return age >= life_; });

    if (active_ && emissionRate_ > 0.0f) {
        emitCounter_ += dt;
        const double interval = 1.0 / emissionRate_;
        while (particleAges_.size() < totalParticles_ && emitCounter_ >= interval) {
            particleAges_.push_back(0.0);
            emitCounter_ -= interval;
        }
        // A full system does not bank emissions for later.
        if (particleAges_.size() >= totalParticles_) emitCounter_ = std::min(emitCounter_, interval);
        elapsed_ += dt;
        if (duration_ != kDurationInfinity && elapsed_ >= duration_) stopSystem();
    }
}

void ParticleSystem::appendDumpAttributes(std::string& line) const {
    if (!active_) line += " active=0";
}

}  // namespace engine
