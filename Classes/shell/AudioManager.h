#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"

// Sound effects, voice lines and background music by file name, for the whole game; a child of the root
// layer for the whole run. Each kind obeys its switch ("sounds_settings", "voice_settings",
// "music_settings"), read once when the node is set up. A file is looked up in the package's sound folder,
// then in the writable directory (where downloaded machines keep theirs); a file found in neither is skipped.
// While "SETTING_PARANOYA_SOUND" is true one special track plays in place of every music track.
class AudioManager : public gx::Node {
public:
    // The music to bring back after a return from the background.
    enum class MusicState { None = 0, MachineMusic2 = 1, MachineMusic1 = 2, Lobby = 3 };

    static AudioManager* create();
    ~AudioManager() override;
    const char* typeName() const override { return "AudioManager"; }

    // Reads the directories and the switches, then preloads the sounds common to the whole game.
    void initAudioManager();
    void preloadAllEffects();
    // Outside the preload of the common sounds, the name joins the open machine's list, whose sounds
    // unloadKorobkaEffect drops again; the common sounds stay loaded for the whole run.
    void preloadEffect(const std::string& name);
    // Music preload. Outside the common preload the first two tracks become the machine's first and second.
    void preloadBack(const std::string& name);

    // playSound on the resident audio manager, when the game has one yet (it is made 2.9 s into the launch).
    static void play(const std::string& name, bool loop = false);
    // Restores the effects volume to full, then plays the effect once when sounds are on.
    void playSound(const std::string& name);
    void playSound(const std::string& name, bool loop);
    // Pitch, pan and gain have no effect.
    void playSound(const std::string& name, bool loop, float pitch, float pan, float gain);
    void playVoice(const std::string& name);
    // Loops. With the music switch off nothing happens, the remembered music included.
    void playMusic(const std::string& name);
    void playMusic(const std::string& name, bool loop);
    void stopMusic();
    void stopEffect();
    void unloadEffect(const std::string& name);
    // The open machine's sounds and tracks are dropped.
    void unloadKorobkaEffect();
    // The app is back from the background: the remembered music plays again.
    void resumeGame();

    // The three switches as the options window turns them; the keys are the window's to store.
    bool isSoundOn() const { return soundsOn; }
    void setSound(bool on) { soundsOn = on; }
    bool isVoiceOn() const { return voiceOn; }
    void setVoice(bool on) { voiceOn = on; }
    bool isMusicOn() const { return musicOn; }
    void setMusic(bool on) { musicOn = on; }

    MusicState getMusicState() const { return musicState; }
    const std::string& getMachineMusic1() const { return machineMusic1; }
    const std::string& getMachineMusic2() const { return machineMusic2; }

private:
    // The file's path in the package's sound folder, else in the writable directory; empty when in neither.
    std::string lookup(const std::string& name) const;
    // The special track in place of `name` while "SETTING_PARANOYA_SOUND" is true.
    static std::string musicFile(const std::string& name);
    void rememberMusic(const std::string& name);
    // The track that `musicState` names; empty for none.
    std::string rememberedTrack() const;

    std::string packageDir;
    std::string writableDir;
    std::vector<std::string> machineSounds;
    std::string machineMusic2;
    std::string machineMusic1;
    MusicState musicState = MusicState::None;
    // The sounds common to the whole game are being preloaded.
    bool commonMode = false;
    bool soundsOn = false;
    bool voiceOn = false;
    bool musicOn = false;
};
