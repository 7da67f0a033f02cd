#include "engine/AudioEngine.h"

#include <algorithm>
#include <memory>

#include "engine/Log.h"
#include "engine/FileUtils.h"

namespace engine {
namespace {

std::unique_ptr<AudioEngine>& instance() {
    static std::unique_ptr<AudioEngine> engine;
    return engine;
}

float clampVolume(float volume) { return std::clamp(volume, 0.0f, 1.0f); }

}  // namespace

AudioEngine* AudioEngine::getInstance() {
    if (!instance()) instance() = std::make_unique<AudioEngine>();
    return instance().get();
}

void AudioEngine::reset() { instance().reset(); }

void AudioEngine::end() {
    if (instance()) instance()->shutDown();
}

void AudioEngine::shutDown() {
    logDebug("audio", "end");
    record(AudioCall::End);
    musicFile_.clear();
    musicPlaying_ = false;
    musicPaused_ = false;
}

AudioEvent& AudioEngine::record(AudioCall call, const std::string& file) {
    AudioEvent event;
    event.call = call;
    event.file = file;
    if (!file.empty() && !FileUtils::getInstance()->isFileExist(file)) {
        event.fileFound = false;
        logTagged("audio", "sound file not found: %s", file.c_str());
    }
    events_.push_back(std::move(event));
    return events_.back();
}

// --- background music

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    logDebug("audio", "preloadBackgroundMusic %s", file.c_str());
    record(AudioCall::PreloadBackgroundMusic, file);
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    logDebug("audio", "playBackgroundMusic %s loop=%d", file.c_str(), loop ? 1 : 0);
    record(AudioCall::PlayBackgroundMusic, file).loop = loop;
    musicFile_ = file;
    musicPlaying_ = true;
    musicPaused_ = false;
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    logDebug("audio", "stopBackgroundMusic");
    record(AudioCall::StopBackgroundMusic);
    musicPlaying_ = false;
    musicPaused_ = false;
    if (releaseData) musicFile_.clear();
}

void AudioEngine::pauseBackgroundMusic() {
    logDebug("audio", "pauseBackgroundMusic");
    record(AudioCall::PauseBackgroundMusic);
    if (musicPlaying_) musicPaused_ = true;
}

void AudioEngine::resumeBackgroundMusic() {
    logDebug("audio", "resumeBackgroundMusic");
    record(AudioCall::ResumeBackgroundMusic);
    musicPaused_ = false;
}

bool AudioEngine::isBackgroundMusicPlaying() const { return musicPlaying_ && !musicPaused_; }

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    logDebug("audio", "setBackgroundMusicVolume %.3f", musicVolume_);
    record(AudioCall::SetBackgroundMusicVolume).value = musicVolume_;
}

// --- sound effects

void AudioEngine::preloadEffect(const std::string& file) {
    logDebug("audio", "preloadEffect %s", file.c_str());
    record(AudioCall::PreloadEffect, file);
}

int AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    const int effectId = ++lastEffectId_;
    logDebug("audio", "playEffect %s loop=%d pitch=%.3f pan=%.3f gain=%.3f id=%d", file.c_str(), loop ? 1 : 0, pitch,
             pan, gain, effectId);
    AudioEvent& event = record(AudioCall::PlayEffect, file);
    event.loop = loop;
    event.value = gain;
    event.effectId = effectId;
    return effectId;
}

void AudioEngine::stopEffect(int effectId) {
    logDebug("audio", "stopEffect %d", effectId);
    record(AudioCall::StopEffect).effectId = effectId;
}

void AudioEngine::stopAllEffects() {
    logDebug("audio", "stopAllEffects");
    record(AudioCall::StopAllEffects);
}

void AudioEngine::unloadEffect(const std::string& file) {
    logDebug("audio", "unloadEffect %s", file.c_str());
    record(AudioCall::UnloadEffect, file);
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    logDebug("audio", "setEffectsVolume %.3f", effectsVolume_);
    record(AudioCall::SetEffectsVolume).value = effectsVolume_;
}

}  // namespace engine
