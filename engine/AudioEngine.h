#pragma once

#include <functional>
#include <string>
#include <vector>

namespace gx {

// The engine's sound interface. There is no sound device: every call is recorded as one short text line
// ("playEffect win.wav loop=0 id=3") that tests read and the platform prints. Music state is kept, so
// isBackgroundMusicPlaying() answers as a device would right after the call.
class AudioEngine {
public:
    // Receives each recorded line as it happens. Called on the thread that made the audio call; it must not
    // call back into the audio engine.
    using Listener = std::function<void(const std::string& line)>;

    static AudioEngine& instance();

    void preloadEffect(const std::string& name);
    // Returns the id of the playing effect (never 0), or 0 when nothing could be played.
    unsigned playEffect(const std::string& name, bool loop = false);
    void stopEffect(unsigned id);
    void stopAllEffects();
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void pauseAllEffects();
    void resumeAllEffects();
    void unloadEffect(const std::string& name);
    // Volumes run from 0 to 1; values outside are clamped.
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }

    void preloadBackgroundMusic(const std::string& name);
    void playBackgroundMusic(const std::string& name, bool loop = false);
    // Stopped music can be rewound and played again unless `releaseData` forgets it.
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // Plays the current music again from its start.
    void rewindBackgroundMusic();
    bool isBackgroundMusicPlaying();
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return musicVolume_; }

    // Shuts the sound system down: the music and the volumes are forgotten; the next call starts afresh.
    // Effect ids keep counting, so an id from before never names a later effect.
    void end();

    const std::vector<std::string>& recorded() const { return recorded_; }
    void clearRecorded() { recorded_.clear(); }
    // Replaces the listener; an empty function removes it. Returns the previous one.
    Listener setListener(Listener listener);

    // Forgets everything, the record included, as after a restart of the process. The listener stays.
    void reset();

private:
    enum class MusicState { Stopped, Playing, Paused };

    AudioEngine() = default;
    void record(const std::string& line);
    void forgetSounds();

    std::vector<std::string> recorded_;
    Listener listener_;
    unsigned nextEffectId_ = 1;
    float effectsVolume_ = 1.0f;
    float musicVolume_ = 1.0f;
    std::string music_;
    MusicState musicState_ = MusicState::Stopped;
};

}  // namespace gx
