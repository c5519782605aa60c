/*
 * Models a sound system without playing anything: calls update a little state and append a line of
 * text to a record. Names and volumes are checked first; a call with an empty name is logged and
 * leaves neither a line nor a state change. All lines pass through record(), which also hands them
 * to the listener. The music is a name plus a stopped, playing or paused state, which the music
 * calls move between.
 */
#include "engine/AudioEngine.h"

#include <cmath>
#include <cstdio>

#include "engine/Log.h"

namespace gx {
namespace {

std::string withId(const char* call, unsigned id) { return std::string(call) + " id=" + std::to_string(id); }

std::string withVolume(const char* call, float volume) {
    char text[64];
    std::snprintf(text, sizeof text, "%s %.2f", call, static_cast<double>(volume));
    return text;
}

std::string withLoop(const char* call, const std::string& name, bool loop) {
    return std::string(call) + " " + name + " loop=" + (loop ? "1" : "0");
}

bool acceptName(const char* call, const std::string& name) {
    if (!name.empty()) return true;
    log("%s: no file name given", call);
    return false;
}

// A usable volume: clamped into 0..1, or the current one in place of a NaN.
float acceptVolume(const char* call, float volume, float current) {
    // NaN is tested first because both range comparisons below are false for it, and it would be
    // returned as a usable volume.
    if (std::isnan(volume)) {
        log("%s: volume is not a number; keeping %.2f", call, static_cast<double>(current));
        return current;
    }
    if (volume < 0.0f || volume > 1.0f) {
        const float clamped = volume < 0.0f ? 0.0f : 1.0f;
        log("%s: volume %.2f outside 0..1; using %.2f", call, static_cast<double>(volume),
            static_cast<double>(clamped));
        return clamped;
    }
    return volume;
}

}  // namespace

AudioEngine& AudioEngine::instance() {
    static AudioEngine engine;
    return engine;
}

void AudioEngine::record(const std::string& line) {
    // The line is stored before the listener runs, so a listener that reads the record finds it
    // there.
    recorded_.push_back(line);
    if (listener_) listener_(line);
}

void AudioEngine::preloadEffect(const std::string& name) {
    if (acceptName("preloadEffect", name)) record("preloadEffect " + name);
}

unsigned AudioEngine::playEffect(const std::string& name, bool loop) {
    if (!acceptName("playEffect", name)) return 0;
    // The id is taken only after the name is accepted, so a refused call uses up no number.
    const unsigned id = nextEffectId_++;
    record(withLoop("playEffect", name, loop) + " id=" + std::to_string(id));
    return id;
}

// The id is recorded as given; no list of playing effects is kept to check it against.
void AudioEngine::stopEffect(unsigned id) { record(withId("stopEffect", id)); }

void AudioEngine::stopAllEffects() { record("stopAllEffects"); }

void AudioEngine::pauseEffect(unsigned id) { record(withId("pauseEffect", id)); }

void AudioEngine::resumeEffect(unsigned id) { record(withId("resumeEffect", id)); }

void AudioEngine::pauseAllEffects() { record("pauseAllEffects"); }

void AudioEngine::resumeAllEffects() { record("resumeAllEffects"); }

void AudioEngine::unloadEffect(const std::string& name) {
    if (acceptName("unloadEffect", name)) record("unloadEffect " + name);
}

void AudioEngine::setEffectsVolume(float volume) {
    // The accepted volume is stored and recorded, not the requested one: a request for 1.5 is
    // recorded as 1.00, and NaN repeats the current volume.
    effectsVolume_ = acceptVolume("setEffectsVolume", volume, effectsVolume_);
    record(withVolume("setEffectsVolume", effectsVolume_));
}

void AudioEngine::preloadBackgroundMusic(const std::string& name) {
    if (acceptName("preloadBackgroundMusic", name)) record("preloadBackgroundMusic " + name);
}

void AudioEngine::playBackgroundMusic(const std::string& name, bool loop) {
    if (!acceptName("playBackgroundMusic", name)) return;
    music_ = name;
    musicState_ = MusicState::Playing;
    record(withLoop("playBackgroundMusic", name, loop));
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    musicState_ = MusicState::Stopped;
    // Without a release the name stays, and that is what rewindBackgroundMusic() needs to start
    // the music again.
    if (releaseData) music_.clear();
    record(std::string("stopBackgroundMusic release=") + (releaseData ? "1" : "0"));
}

void AudioEngine::pauseBackgroundMusic() {
    // Only playing music becomes paused. Stopped music stays stopped, so a later resume does not
    // start it; the call is recorded either way.
    if (musicState_ == MusicState::Playing) musicState_ = MusicState::Paused;
    record("pauseBackgroundMusic");
}

void AudioEngine::resumeBackgroundMusic() {
    if (musicState_ == MusicState::Paused) musicState_ = MusicState::Playing;
    record("resumeBackgroundMusic");
}

void AudioEngine::rewindBackgroundMusic() {
    // A kept name is enough, so this also starts music that was stopped or paused. With no name
    // the state stays as it is.
    if (!music_.empty()) musicState_ = MusicState::Playing;
    record("rewindBackgroundMusic");
}

bool AudioEngine::isBackgroundMusicPlaying() {
    const bool playing = musicState_ == MusicState::Playing;
    // The query adds a line of its own, so asking about the music also changes the record.
    record(std::string("isBackgroundMusicPlaying ") + (playing ? "1" : "0"));
    return playing;
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = acceptVolume("setBackgroundMusicVolume", volume, musicVolume_);
    record(withVolume("setBackgroundMusicVolume", musicVolume_));
}

void AudioEngine::end() {
    // The record and the effect counter are left alone here, and the "end" line is added after the
    // state is cleared.
    forgetSounds();
    record("end");
}

void AudioEngine::forgetSounds() {
    effectsVolume_ = 1.0f;
    musicVolume_ = 1.0f;
    music_.clear();
    musicState_ = MusicState::Stopped;
}

AudioEngine::Listener AudioEngine::setListener(Listener listener) {
    // The old listener is moved out before the new one takes its place, so a caller can install
    // one for a while and then hand the previous one back.
    Listener previous = std::move(listener_);
    listener_ = std::move(listener);
    return previous;
}

void AudioEngine::reset() {
    forgetSounds();
    // The record is emptied without telling the listener, and the next effect gets id 1 again, so
    // ids from before a reset can recur.
    recorded_.clear();
    nextEffectId_ = 1;
}

}  // namespace gx
