/*
 * Plays one tune at a time and overlapping effects through SDL_mixer. Effect sounds are loaded
 * once and cached by path, while asking for another tune frees the one before. A path that fails
 * to load goes into a list that music and effects share, and is not tried again. Each channel
 * remembers the effect id it last started, which is how a stop by id finds its channels. An object
 * exists only once the device is open, so the destructor can undo the whole setup.
 */
#include "host/MixerAudio.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace host {
namespace {

constexpr const char* kTag = "audio";
constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkSamples = 1024;
/// Battles overlap attacks, deaths and pick-ups; more at once than this cut the oldest short.
constexpr int kMixingChannels = 16;

// Rounds to SDL_mixer's scale of 0 to 128: 0.5 gives 64. A volume below about 0.004 rounds to 0,
// which playEffect takes as silence.
int mixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSamples) != 0) {
        error = Mix_GetError();
        // No object exists yet, so no destructor would shut the subsystem down on this path.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kMixingChannels);
    const char* driver = SDL_GetCurrentAudioDriver();
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<MixerAudio> audio(new MixerAudio(driver ? driver : ""));
    engine::logTagged(kTag, "sound device open (%s)", audio->driver_.c_str());
    return audio;
}

// One slot for each mixing channel, so the number Mix_PlayChannel returns indexes channelEffect_
// directly.
MixerAudio::MixerAudio(std::string driver)
    : driver_(std::move(driver)), channelEffect_(static_cast<std::size_t>(kMixingChannels), 0) {}

// The order matters: channels stop and the sound data is freed while the device is still open, and
// the audio subsystem goes last.
MixerAudio::~MixerAudio() {
    Mix_HaltChannel(-1);
    releaseMusic();
    for (const auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::chunkFor(const std::string& path) {
    if (const auto found = chunks_.find(path); found != chunks_.end()) return found->second;
    if (std::find(unreadable_.begin(), unreadable_.end(), path) != unreadable_.end()) return nullptr;
    // By content: the RWops loader looks at the file's first bytes, never at its name.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
    if (!chunk) {
        engine::logTagged(kTag, "sound %s cannot be played: %s", path.c_str(), Mix_GetError());
        unreadable_.push_back(path);
        return nullptr;
    }
    chunks_.emplace(path, chunk);
    return chunk;
}

Mix_Music* MixerAudio::musicFor(const std::string& path) {
    if (music_ && musicPath_ == path) return music_;
    // The current tune stops here even if the new path then proves unreadable. preloadMusic has
    // the same effect, since it also comes through this method.
    releaseMusic();
    if (std::find(unreadable_.begin(), unreadable_.end(), path) != unreadable_.end()) return nullptr;
    music_ = Mix_LoadMUS_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
    if (!music_) {
        engine::logTagged(kTag, "music %s cannot be played: %s", path.c_str(), Mix_GetError());
        unreadable_.push_back(path);
        return nullptr;
    }
    musicPath_ = path;
    return music_;
}

void MixerAudio::releaseMusic() {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
    musicPath_.clear();
}

// --- music

void MixerAudio::preloadMusic(const std::string& path) { musicFor(path); }

void MixerAudio::playMusic(const std::string& path, bool loop) {
    Mix_Music* music = musicFor(path);
    if (!music) return;
    // Music counts plays, so 1 means once; Mix_PlayChannel in playEffect counts repeats, so there
    // 0 means once. In both, -1 loops without end.
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
        engine::logTagged(kTag, "music %s did not start: %s", path.c_str(), Mix_GetError());
        return;
    }
    engine::logDebug(kTag, "playing music %s", path.c_str());
}

void MixerAudio::stopMusic(bool releaseData) {
    Mix_HaltMusic();
    if (releaseData) releaseMusic();
}

void MixerAudio::pauseMusic() { Mix_PauseMusic(); }

void MixerAudio::resumeMusic() { Mix_ResumeMusic(); }

void MixerAudio::setMusicVolume(float volume) { Mix_VolumeMusic(mixerVolume(volume)); }

// SDL_mixer still reports paused music as playing, so the pause has to be asked for separately.
bool MixerAudio::isMusicPlaying() const { return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0; }

// --- effects

void MixerAudio::preloadEffect(const std::string& path) { chunkFor(path); }

void MixerAudio::playEffect(int effectId, const std::string& path, bool loop, float gain) {
    // Worked out before the file is looked up, so a silent effect costs no loading. Effects volume
    // 0.5 with gain 0.5 gives 0.25, or 32 of 128.
    const int volume = mixerVolume(effectsVolume_ * gain);
    if (volume == 0) {
        engine::logDebug(kTag, "effect %s silent at volume 0", path.c_str());
        return;
    }
    Mix_Chunk* chunk = chunkFor(path);
    if (!chunk) return;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        engine::logDebug(kTag, "effect %s dropped: %s", path.c_str(), Mix_GetError());
        return;
    }
    // The volume belongs to the channel and outlasts the sound, so it is set at each start;
    // otherwise the effect would inherit the previous one's gain.
    Mix_Volume(channel, volume);
    channelEffect_[static_cast<std::size_t>(channel)] = effectId;
    ++effectsStarted_;
    engine::logDebug(kTag, "playing effect %s on channel %d", path.c_str(), channel);
}

void MixerAudio::stopEffect(int effectId) {
    // Goes through all the channels, because the same id may have been started on several.
    for (std::size_t channel = 0; channel < channelEffect_.size(); ++channel) {
        if (channelEffect_[channel] != effectId) continue;
        channelEffect_[channel] = 0;
        Mix_HaltChannel(static_cast<int>(channel));
    }
}

void MixerAudio::stopAllEffects() {
    Mix_HaltChannel(-1);
    std::fill(channelEffect_.begin(), channelEffect_.end(), 0);
}

void MixerAudio::unloadEffect(const std::string& path) {
    const auto found = chunks_.find(path);
    if (found == chunks_.end()) return;
    Mix_FreeChunk(found->second);  // halts the channels still playing it first
    chunks_.erase(found);
}

void MixerAudio::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    Mix_Volume(-1, mixerVolume(effectsVolume_));
}

}  // namespace host
