#pragma once

#include <string>

namespace engine {

/// Where the audio engine's requests become sound: a device the host opens (the window
/// plays through one). Files arrive as full paths of files that exist; volumes are already
/// clamped to [0, 1]. Main thread only, like the audio engine itself.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // --- background music: one tune at a time
    virtual void preloadMusic(const std::string& path) = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic(bool releaseData) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;

    // --- sound effects, known by the audio engine's ids
    virtual void preloadEffect(const std::string& path) = 0;
    virtual void playEffect(int effectId, const std::string& path, bool loop, float gain) = 0;
    virtual void stopEffect(int effectId) = 0;
    virtual void stopAllEffects() = 0;
    virtual void unloadEffect(const std::string& path) = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

}  // namespace engine
