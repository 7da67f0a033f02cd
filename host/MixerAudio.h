#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/AudioOutput.h"

namespace host {

/// The window's sound: plays the audio engine's music and effects through SDL_mixer. The
/// loaders read a file by its content, not its name, so a sound may be stored in any form
/// SDL_mixer knows under the name the game asks for. Effects play at the effects volume
/// times their gain; at volume 0 they are not started at all, so a switched-off sound is
/// never heard, not even as a click. Main thread only.
class MixerAudio final : public engine::AudioOutput {
public:
    /// Null, with SDL's reason in `error`, when no audio device can be opened.
    static std::unique_ptr<MixerAudio> open(std::string& error);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // --- engine::AudioOutput
    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;
    void preloadEffect(const std::string& path) override;
    void playEffect(int effectId, const std::string& path, bool loop, float gain) override;
    void stopEffect(int effectId) override;
    void stopAllEffects() override;
    void unloadEffect(const std::string& path) override;
    void setEffectsVolume(float volume) override;

    // --- what was heard
    /// Effects started on a channel since the device opened.
    int getEffectsStarted() const { return effectsStarted_; }
    bool isMusicPlaying() const;
    /// The audio driver SDL picked ("pulseaudio", "dummy", ...).
    const std::string& getDriverName() const { return driver_; }

private:
    explicit MixerAudio(std::string driver);
    /// The decoded sound of the file, loaded on first use; null (logged once) when unreadable.
    Mix_Chunk* chunkFor(const std::string& path);
    /// The music of the file, which becomes the loaded tune; null (logged once) when unreadable.
    Mix_Music* musicFor(const std::string& path);
    void releaseMusic();

    std::string driver_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::vector<std::string> unreadable_;
    Mix_Music* music_ = nullptr;
    std::string musicPath_;
    float effectsVolume_ = 1.0f;
    /// The audio engine's effect id that each channel last started.
    std::vector<int> channelEffect_;
    int effectsStarted_ = 0;
};

}  // namespace host
