/*
 * Turns file names into paths and passes them to the audio engine, provided that the switch for
 * that kind of sound is on. Two sets of sounds are kept apart by commonMode: those preloaded
 * during setup stay, while later ones are listed as the open machine's until unloadKorobkaEffect
 * drops them. The first two music tracks of a machine also fill two slots, and playMusic compares
 * names with these slots to set musicState. After a return from the background, resumeGame goes
 * from that state back to a track. initAudioManager has to run first, as it sets the folders and
 * the switches.
 */
#include "shell/AudioManager.h"

#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "shell/SM.h"
#include "shell/UserSettings.h"

namespace {

// The package's sound folder is where this file is found.
constexpr const char* kSoundFolderProbe = "wins_big_win.wav";
constexpr const char* kLobbyMelody = "Lobby_melody.mp3";
constexpr const char* kParanoyaTrack = "PARANOYA_SOUND.mp3";

constexpr const char* kCommonEffects[] = {
    "btn_duble.wav",
    "double_card_touch.wav",
    "double_open.wav",
    "Slots_spin.wav",
    "Slots_spin_2.wav",
    "Slots_baraban_2.wav",
    "Slots_baraban.wav",
    "Lobby_btn_collect_bonus.wav",
    "Slots_line_win1.wav",
    "Slots_line_win2.wav",
    "Slots_line_win3.wav",
    "Slots_line_win4.wav",
    "Slots_line_win_2.wav",
    "Lobby_btn_gift.wav",
    "Lobby_btn_icon.wav",
    "Lobby_btn_levo_pravo.wav",
    "Lobby_btn_status_okno.wav",
    "Lobby_btn_status.wav",
    "Menu_btn_buy.wav",
    "Menu_btn_close_okno.wav",
    "Menu_btn_lobby.wav",
    "okno_bonus_game.wav",
    "okno_free_spin.wav",
    "okno_level_complited.wav",
    "okno_you_completed_bonus_game.wav",
    "wins_5_of_a_kind.wav",
    "wins_big_win.wav",
    "wins_brilian_win.wav",
    "wins_gold_bonus.wav",
    "wins_mega_win.wav",
    "wins_schetchik_viigriha1.wav",
    "Menu_btn_Mega_bonus.wav",
    "Mega_bonus_koleso.wav",
    "Mega_bonus_vipadenie_chisla.wav",
    "pay_table_open.wav",
    "pay_table_btn_back_game.wav",
};

gx::AudioEngine& audio() { return gx::AudioEngine::instance(); }

// The folder part of `path`: the path less the probe file's name.
std::string folderOf(const std::string& path, const std::string& fileName) {
    // Without this check the unsigned subtraction below would wrap around for a path shorter than
    // the name, such as the empty one.
    if (path.size() < fileName.size()) return {};
    // The closing separator stays: "res/sounds/wins_big_win.wav" has 27 characters, less 16 for
    // the name, which leaves "res/sounds/".
    return path.substr(0, path.size() - fileName.size());
}

}  // namespace

AudioManager* AudioManager::create() { return make<AudioManager>(); }

AudioManager::~AudioManager() { SM::forget(this); }

void AudioManager::initAudioManager() {
    gx::FileUtils& files = gx::FileUtils::instance();
    packageDir = folderOf(files.fullPathForFilename(kSoundFolderProbe), kSoundFolderProbe);
    writableDir = files.getWritablePath();
    UserSettings* settings = UserSettings::shared();
    soundsOn = settings->getBoolForKey("sounds_settings");
    voiceOn = settings->getBoolForKey("voice_settings");
    musicOn = settings->getBoolForKey("music_settings");
    machineSounds.clear();
    // Set around the preload so that the common sounds stay off the machine's list. Without it the
    // lobby melody and the special track would fill both machine music slots.
    commonMode = true;
    preloadAllEffects();
    commonMode = false;
}

// Relies on the caller to set commonMode; called without it, these sounds would be listed as the
// machine's and dropped with them.
void AudioManager::preloadAllEffects() {
    for (const char* effect : kCommonEffects) preloadEffect(effect);
    preloadBack(kLobbyMelody);
    preloadBack(kParanoyaTrack);
}

// Folder and name are joined as they are, so both folders must end in a separator. The package
// wins when both hold the name.
std::string AudioManager::lookup(const std::string& name) const {
    const gx::FileUtils& files = gx::FileUtils::instance();
    const std::string inPackage = packageDir + name;
    if (files.isFileExist(inPackage)) return inPackage;
    const std::string inWritable = writableDir + name;
    if (files.isFileExist(inWritable)) return inWritable;
    return {};
}

std::string AudioManager::musicFile(const std::string& name) {
    // The setting is read at every call, so a change takes effect with the next track that is
    // preloaded or played.
    return UserSettings::shared()->getBoolForKey("SETTING_PARANOYA_SOUND") ? kParanoyaTrack : name;
}

void AudioManager::preloadEffect(const std::string& name) {
    // Listed before the lookup, so a name without a file is listed too; unloadEffect looks it up
    // again and skips it.
    if (!commonMode) machineSounds.push_back(name);
    const std::string path = lookup(name);
    if (!path.empty()) audio().preloadEffect(path);
}

void AudioManager::preloadBack(const std::string& name) {
    // The slots, the list and the preload all use the replaced name, not the one passed in.
    const std::string file = musicFile(name);
    if (!commonMode) {
        // The slots fill in order of arrival: a third track finds both taken and only joins the
        // list.
        if (machineMusic1.empty()) {
            machineMusic1 = file;
        } else if (machineMusic2.empty()) {
            machineMusic2 = file;
        }
        machineSounds.push_back(file);
    }
    const std::string path = lookup(file);
    if (!path.empty()) audio().preloadBackgroundMusic(path);
}

void AudioManager::play(const std::string& name, bool loop) {
    if (AudioManager* audio = SM::shared()->returnAudio()) audio->playSound(name, loop);
}

void AudioManager::playSound(const std::string& name) {
    // Set even when sounds are off, and it stays in force for later effects; the overload with
    // `loop` leaves the volume alone.
    audio().setEffectsVolume(1.0f);
    playSound(name, false);
}

void AudioManager::playSound(const std::string& name, bool loop) {
    if (!soundsOn) return;
    const std::string path = lookup(name);
    if (!path.empty()) audio().playEffect(path, loop);
}

void AudioManager::playSound(const std::string& name, bool loop, float /*pitch*/, float /*pan*/, float /*gain*/) {
    playSound(name, loop);
}

void AudioManager::playVoice(const std::string& name) {
    if (!voiceOn) return;
    const std::string path = lookup(name);
    // Voices play as engine effects, so stopEffect silences them as well.
    if (!path.empty()) audio().playEffect(path, false);
}

void AudioManager::playMusic(const std::string& name) { playMusic(name, true); }

void AudioManager::playMusic(const std::string& name, bool loop) {
    if (!musicOn) return;
    // Remembered under the name asked for, before the lookup, so a track whose file is not found
    // is remembered too.
    rememberMusic(name);
    const std::string path = lookup(musicFile(name));
    if (!path.empty()) audio().playBackgroundMusic(path, loop);
}

void AudioManager::rememberMusic(const std::string& name) {
    // The machine's slots are tried before the lobby melody; a name that matches none of the three
    // leaves the state as it was.
    if (name == machineMusic1) {
        musicState = MusicState::MachineMusic1;
    } else if (name == machineMusic2) {
        musicState = MusicState::MachineMusic2;
    } else if (name == kLobbyMelody) {
        musicState = MusicState::Lobby;
    }
}

void AudioManager::stopMusic() {
    // Forgetting the track keeps resumeGame from starting music that was stopped on purpose.
    musicState = MusicState::None;
    audio().stopBackgroundMusic(false);
}

void AudioManager::stopEffect() { audio().stopAllEffects(); }

void AudioManager::unloadEffect(const std::string& name) {
    const std::string path = lookup(name);
    if (!path.empty()) audio().unloadEffect(path);
}

void AudioManager::unloadKorobkaEffect() {
    // Both slots must be empty again, or the next machine's tracks would not become its first and
    // second.
    machineMusic1.clear();
    machineMusic2.clear();
    // The list also holds the music files that preloadBack added, so they pass through
    // unloadEffect too.
    for (const std::string& name : machineSounds) unloadEffect(name);
    machineSounds.clear();
}

std::string AudioManager::rememberedTrack() const {
    switch (musicState) {
        case MusicState::MachineMusic2: return machineMusic2;
        case MusicState::MachineMusic1: return machineMusic1;
        case MusicState::Lobby: return kLobbyMelody;
        case MusicState::None: break;
    }
    return {};
}

void AudioManager::resumeGame() {
    if (musicState == MusicState::None) {
        audio().stopBackgroundMusic(false);
        return;
    }
    const std::string track = rememberedTrack();
    // A machine track dropped with the machine's files has nothing to bring back.
    if (track.empty()) return;
    // Plays in a loop, even if the track was first started without one.
    playMusic(track);
    // When the engine reports no music after the first try, the track is preloaded and tried once
    // more; there is no third try.
    if (audio().isBackgroundMusicPlaying()) return;
    preloadBack(track);
    playMusic(track);
}
