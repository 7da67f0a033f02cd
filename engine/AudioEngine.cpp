/*
 * Keeps the state of the music, the volumes and a list of requests, and passes requests on to an
 * output when one is attached. A request is logged, appended through record, applied to the
 * engine's own state where it changes any, and then forwarded. Calls that name a file go through
 * outputFor, which holds back missing files and resolves the path. Because the state is kept
 * without an output too, setOutput can bring a device attached later up to date. Effects leave no
 * state but the last id, so running ones are not replayed there.
 */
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

// Goes through instance() rather than getInstance, so ending audio that was never used does not
// create an engine.
void AudioEngine::end() {
    if (instance()) instance()->shutDown();
}

// Volumes, the attached output, the event list and the id counter survive, so the engine can be
// used again afterwards.
void AudioEngine::shutDown() {
    logDebug("audio", "end");
    record(AudioCall::End);
    if (output_) {
        output_->stopAllEffects();
        output_->stopMusic(true);
    }
    musicFile_.clear();
    musicPlaying_ = false;
    musicPaused_ = false;
}

// The returned reference leads into `events_` and is valid only until the next event is added or
// the list is cleared. Callers therefore fill in loop, value or effectId right away, before
// recording anything else.
AudioEvent& AudioEngine::record(AudioCall call, const std::string& file) {
    AudioEvent event;
    event.call = call;
    event.file = file;
    // Calls without a file skip the lookup and keep fileFound true. A missing file is still
    // recorded, only marked.
    if (!file.empty() && !FileUtils::getInstance()->isFileExist(file)) {
        event.fileFound = false;
        logTagged("audio", "sound file not found: %s", file.c_str());
    }
    events_.push_back(std::move(event));
    return events_.back();
}

// `path` is written only when an output is returned.
AudioOutput* AudioEngine::outputFor(const AudioEvent& event, std::string& path) const {
    if (!output_ || !event.fileFound) return nullptr;
    path = FileUtils::getInstance()->fullPathForFilename(event.file);
    return output_;
}

void AudioEngine::setOutput(AudioOutput* output) {
    output_ = output;
    if (!output_) return;
    // Volumes go first so that music started below is heard at the right level from its beginning.
    output_->setMusicVolume(musicVolume_);
    output_->setEffectsVolume(effectsVolume_);
    // playBackgroundMusic marks music as playing even when its file is missing, so existence is
    // tested again before anything reaches the device.
    if (!musicPlaying_ || !FileUtils::getInstance()->isFileExist(musicFile_)) return;
    output_->playMusic(FileUtils::getInstance()->fullPathForFilename(musicFile_), musicLooping_);
    // Paused music has to be started before it can be paused, so that a later resume finds a tune
    // to continue.
    if (musicPaused_) output_->pauseMusic();
}

// --- background music

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    logDebug("audio", "preloadBackgroundMusic %s", file.c_str());
    std::string path;
    if (AudioOutput* out = outputFor(record(AudioCall::PreloadBackgroundMusic, file), path)) out->preloadMusic(path);
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    logDebug("audio", "playBackgroundMusic %s loop=%d", file.c_str(), loop ? 1 : 0);
    AudioEvent& event = record(AudioCall::PlayBackgroundMusic, file);
    event.loop = loop;
    // The state changes whether or not the file exists or an output is attached, so
    // isBackgroundMusicPlaying answers the same headless.
    musicFile_ = file;
    musicLooping_ = loop;
    musicPlaying_ = true;
    musicPaused_ = false;
    std::string path;
    if (AudioOutput* out = outputFor(event, path)) out->playMusic(path, loop);
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    logDebug("audio", "stopBackgroundMusic");
    record(AudioCall::StopBackgroundMusic);
    musicPlaying_ = false;
    musicPaused_ = false;
    // Without releaseData the name stays, and getBackgroundMusicFile still reports the stopped
    // tune.
    if (releaseData) musicFile_.clear();
    if (output_) output_->stopMusic(releaseData);
}

void AudioEngine::pauseBackgroundMusic() {
    logDebug("audio", "pauseBackgroundMusic");
    record(AudioCall::PauseBackgroundMusic);
    // A pause with no music playing is recorded but sets no flag.
    if (musicPlaying_) musicPaused_ = true;
    if (output_) output_->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    logDebug("audio", "resumeBackgroundMusic");
    record(AudioCall::ResumeBackgroundMusic);
    // Leaves musicPlaying_ alone: a resume after a stop does not make isBackgroundMusicPlaying
    // true.
    musicPaused_ = false;
    if (output_) output_->resumeMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() const { return musicPlaying_ && !musicPaused_; }

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    logDebug("audio", "setBackgroundMusicVolume %.3f", musicVolume_);
    // The event holds the clamped volume, not the one asked for: a request of 1.7 is recorded as
    // 1.0.
    record(AudioCall::SetBackgroundMusicVolume).value = musicVolume_;
    if (output_) output_->setMusicVolume(musicVolume_);
}

// --- sound effects

void AudioEngine::preloadEffect(const std::string& file) {
    logDebug("audio", "preloadEffect %s", file.c_str());
    std::string path;
    if (AudioOutput* out = outputFor(record(AudioCall::PreloadEffect, file), path)) out->preloadEffect(path);
}

int AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    // Counted up before use, so the first id is 1. A missing file uses up an id too, and the
    // caller gets it back as usual.
    const int effectId = ++lastEffectId_;
    logDebug("audio", "playEffect %s loop=%d pitch=%.3f pan=%.3f gain=%.3f id=%d", file.c_str(), loop ? 1 : 0, pitch,
             pan, gain, effectId);
    AudioEvent& event = record(AudioCall::PlayEffect, file);
    event.loop = loop;
    event.value = gain;
    event.effectId = effectId;
    std::string path;
    if (AudioOutput* out = outputFor(event, path)) out->playEffect(effectId, path, loop, gain);
    return effectId;
}

void AudioEngine::stopEffect(int effectId) {
    logDebug("audio", "stopEffect %d", effectId);
    // The id is not checked against earlier ones; an unknown one is recorded and forwarded
    // unchanged.
    record(AudioCall::StopEffect).effectId = effectId;
    if (output_) output_->stopEffect(effectId);
}

void AudioEngine::stopAllEffects() {
    logDebug("audio", "stopAllEffects");
    record(AudioCall::StopAllEffects);
    if (output_) output_->stopAllEffects();
}

void AudioEngine::unloadEffect(const std::string& file) {
    logDebug("audio", "unloadEffect %s", file.c_str());
    std::string path;
    if (AudioOutput* out = outputFor(record(AudioCall::UnloadEffect, file), path)) out->unloadEffect(path);
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    logDebug("audio", "setEffectsVolume %.3f", effectsVolume_);
    record(AudioCall::SetEffectsVolume).value = effectsVolume_;
    if (output_) output_->setEffectsVolume(effectsVolume_);
}

}  // namespace engine
