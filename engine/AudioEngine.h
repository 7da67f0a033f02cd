#pragma once

#include <string>
#include <vector>

#include "engine/AudioOutput.h"

namespace engine {

/// What the game asked of the audio engine, in order.
enum class AudioCall {
    PreloadBackgroundMusic,
    PreloadEffect,
    PlayBackgroundMusic,
    StopBackgroundMusic,
    PauseBackgroundMusic,
    ResumeBackgroundMusic,
    SetBackgroundMusicVolume,
    PlayEffect,
    StopEffect,
    StopAllEffects,
    SetEffectsVolume,
    UnloadEffect,
    End,
};

struct AudioEvent {
    AudioCall call = AudioCall::End;
    std::string file;     ///< as the game named it; "" for calls without a file
    bool loop = false;
    float value = 0.0f;   ///< the volume of the volume calls, the gain of playEffect
    int effectId = 0;     ///< the id handed out by or passed to the effect calls
    bool fileFound = true;  ///< false when a named file is missing from the assets
};

/// Music and sound effects. Every request is recorded (and logged at debug level) so tests
/// and scripts can see what the player would hear; headless that is all that happens. A
/// host with a sound device attaches it as the output, and then the requests are also
/// played there. Main thread only.
class AudioEngine {
public:
    static AudioEngine* getInstance();
    /// Drops the instance: state, volumes and the event record start fresh. For tests.
    static void reset();
    /// Shuts the audio down: stops the music and every effect.
    static void end();

    // --- background music
    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    /// True while music is playing and not paused.
    bool isBackgroundMusicPlaying() const;
    const std::string& getBackgroundMusicFile() const { return musicFile_; }
    /// Clamped to [0, 1].
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return musicVolume_; }

    // --- sound effects
    void preloadEffect(const std::string& file);
    /// Returns the new effect's id (1, 2, ...).
    int playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                   float gain = 1.0f);
    void stopEffect(int effectId);
    void stopAllEffects();
    void unloadEffect(const std::string& file);
    /// Clamped to [0, 1].
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }

    // --- output
    /// Plays every later request on `output` too, which the engine does not own; null
    /// detaches it. A new output first hears the volumes and the music now playing.
    void setOutput(AudioOutput* output);
    AudioOutput* getOutput() const { return output_; }

    // --- record
    const std::vector<AudioEvent>& getEvents() const { return events_; }
    void clearEvents() { events_.clear(); }

    AudioEngine() = default;

private:
    AudioEvent& record(AudioCall call, const std::string& file = {});
    /// The output and the file's full path when the call is for a device and the file exists.
    AudioOutput* outputFor(const AudioEvent& event, std::string& path) const;
    void shutDown();

    std::vector<AudioEvent> events_;
    AudioOutput* output_ = nullptr;
    std::string musicFile_;
    bool musicLooping_ = false;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    int lastEffectId_ = 0;
};

}  // namespace engine
