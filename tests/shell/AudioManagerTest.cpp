/*
 * Runs AudioManager against the engine's recorded calls and compares the whole record, so an
 * extra, missing or reordered call fails. Each case lists settings, files, the steps to run, the
 * expected record and the music state at the end. One test goes through the table: it prepares
 * settings and files, creates and sets up a new manager, runs the steps, then clears up for the
 * next case. Folder names and effect ids differ between runs, so the fixture rewrites the record
 * before comparing.
 */
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "support/StartupTest.h"
#include "engine/AudioEngine.h"
#include "shell/AudioManager.h"
#include "shell/UserSettings.h"

namespace shell::test {
namespace {

using Lines = std::vector<std::string>;
using State = AudioManager::MusicState;

// One row of the table. The settings have to be in place before the manager is created, and a file
// listed in neither folder is one the manager must fail to find.
struct AudioCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> settings;
    Lines packageFiles;
    Lines writableFiles;
    std::function<void(AudioManager&)> steps;
    // The audio engine's record from initAudioManager on; "P/" and "W/" stand for the package and writable
    // folders, effect ids are left out.
    Lines expected;
    // What getMusicState() returns after the steps; resumeGame() goes by this remembered track.
    State musicState;
};

const std::vector<AudioCase>& audioCases() {
    static const std::vector<AudioCase> cases = {
        {"set-up preloads the common sounds found in either folder",
         {},
         {"wins_big_win.wav", "Lobby_melody.mp3"},
         {"btn_duble.wav"},
         [](AudioManager&) {},
         {"preloadEffect W/btn_duble.wav", "preloadEffect P/wins_big_win.wav",
          "preloadBackgroundMusic P/Lobby_melody.mp3"},
         State::None},
        {"an effect plays once at full volume",
         {},
         {"a.wav"},
         {},
         [](AudioManager& audio) { audio.playSound("a.wav"); },
         {"setEffectsVolume 1.00", "playEffect P/a.wav loop=0"},
         State::None},
        {"a file only in the writable folder plays from there",
         {},
         {},
         {"b.wav"},
         [](AudioManager& audio) { audio.playSound("b.wav", true, 2.0f, -1.0f, 0.1f); },
         {"playEffect W/b.wav loop=1"},
         State::None},
        {"with sounds off the volume is still restored and nothing plays",
         {{"sounds_settings", "0"}},
         {"a.wav"},
         {},
         [](AudioManager& audio) {
             // The first call leaves the volume line and the looping one leaves nothing. The
             // playEffect in the record comes from playVoice, which has a switch of its own and is
             // still on.
             audio.playSound("a.wav");
             audio.playSound("a.wav", true);
             audio.playVoice("a.wav");
         },
         {"setEffectsVolume 1.00", "playEffect P/a.wav loop=0"},
         State::None},
        {"with voices off only the voice is silent",
         {{"voice_settings", "0"}},
         {"v.wav"},
         {},
         [](AudioManager& audio) {
             // The voice leaves no trace. The sound plays without a volume line because playSound
             // was given its loop argument; the form with just a name is the one that sets the
             // volume.
             audio.playVoice("v.wav");
             audio.playSound("v.wav", false);
         },
         {"playEffect P/v.wav loop=0"},
         State::None},
        {"a file in neither folder is skipped by every operation",
         {},
         {},
         {},
         [](AudioManager& audio) {
             // The volume line comes from this call: it is set even though the file is not found.
             // The other four leave nothing in the record.
             audio.playSound("none.wav");
             audio.playVoice("none.wav");
             audio.playMusic("none.mp3");
             audio.preloadEffect("none.wav");
             audio.unloadEffect("none.wav");
         },
         {"setEffectsVolume 1.00"},
         State::None},
        {"with music off playMusic changes nothing, not even the remembered music",
         {{"music_settings", "0"}},
         {"Lobby_melody.mp3"},
         {},
         [](AudioManager& audio) { audio.playMusic("Lobby_melody.mp3"); },
         {"preloadBackgroundMusic P/Lobby_melody.mp3"},
         State::None},
        {"the special track plays in place of the lobby melody, which is remembered",
         {{"SETTING_PARANOYA_SOUND", "1"}},
         {"Lobby_melody.mp3", "PARANOYA_SOUND.mp3"},
         {},
         [](AudioManager& audio) { audio.playMusic("Lobby_melody.mp3"); },
         {"preloadBackgroundMusic P/PARANOYA_SOUND.mp3", "preloadBackgroundMusic P/PARANOYA_SOUND.mp3",
          "playBackgroundMusic P/PARANOYA_SOUND.mp3 loop=1"},
         State::Lobby},
        {"the first track registered for a machine is its first music",
         {},
         {"A.mp3", "B.mp3"},
         {},
         [](AudioManager& audio) {
             // The order of the preloadBack calls decides the state: the first track registered
             // becomes MachineMusic1 and the second MachineMusic2, whatever their names.
             audio.preloadBack("A.mp3");
             audio.preloadBack("B.mp3");
             audio.playMusic("A.mp3");
         },
         {"preloadBackgroundMusic P/A.mp3", "preloadBackgroundMusic P/B.mp3", "playBackgroundMusic P/A.mp3 loop=1"},
         State::MachineMusic1},
        {"the second track registered for a machine is its second music",
         {},
         {"A.mp3", "B.mp3"},
         {},
         [](AudioManager& audio) {
             audio.preloadBack("A.mp3");
             audio.preloadBack("B.mp3");
             audio.playMusic("B.mp3", false);
         },
         {"preloadBackgroundMusic P/A.mp3", "preloadBackgroundMusic P/B.mp3", "playBackgroundMusic P/B.mp3 loop=0"},
         State::MachineMusic2},
        {"after stopMusic a return from the background plays nothing",
         {},
         {"Lobby_melody.mp3"},
         {},
         [](AudioManager& audio) {
             audio.playMusic("Lobby_melody.mp3");
             // stopMusic also forgets the track. The state is None afterwards, so resumeGame has
             // nothing to start again.
             audio.stopMusic();
             audio.resumeGame();
         },
         {"preloadBackgroundMusic P/Lobby_melody.mp3", "playBackgroundMusic P/Lobby_melody.mp3 loop=1",
          "stopBackgroundMusic release=0", "stopBackgroundMusic release=0"},
         State::None},
        {"a return from the background brings the remembered machine track back",
         {},
         {"A.mp3", "B.mp3"},
         {},
         [](AudioManager& audio) {
             audio.preloadBack("A.mp3");
             audio.preloadBack("B.mp3");
             audio.playMusic("B.mp3", false);
             // Stopping the engine directly goes past the manager, which still remembers the
             // second machine track. resumeGame then starts it looping, although it was first
             // played without a loop.
             gx::AudioEngine::instance().stopBackgroundMusic(false);
             audio.resumeGame();
         },
         {"preloadBackgroundMusic P/A.mp3", "preloadBackgroundMusic P/B.mp3", "playBackgroundMusic P/B.mp3 loop=0",
          "stopBackgroundMusic release=0", "playBackgroundMusic P/B.mp3 loop=1", "isBackgroundMusicPlaying 1"},
         State::MachineMusic2},
        {"closing a machine unloads its sounds and forgets its tracks",
         {},
         {"m.wav", "A.mp3"},
         {},
         [](AudioManager& audio) {
             audio.preloadEffect("m.wav");
             audio.preloadBack("A.mp3");
             // Both the effect and the music track are unloaded through unloadEffect. The second
             // call below adds nothing to the record, which shows that the list was emptied by the
             // first.
             audio.unloadKorobkaEffect();
             EXPECT_EQ(audio.getMachineMusic1(), "");
             audio.unloadKorobkaEffect();
         },
         {"preloadEffect P/m.wav", "preloadBackgroundMusic P/A.mp3", "unloadEffect P/m.wav", "unloadEffect P/A.mp3"},
         State::None},
    };
    return cases;
}

class AudioManagerTest : public StartupTest {
protected:
    // Makes a record comparable between runs by dropping the ids and shortening the two folders to
    // "P/" and "W/".
    Lines normalised(const Lines& recorded) const {
        static const std::regex id(" id=[0-9]+");
        Lines lines;
        // Taken by value because the line is rewritten while the record itself stays const.
        for (std::string line : recorded) {
            line = std::regex_replace(line, id, "");
            replaceFolder(line, package.path(), "P/");
            replaceFolder(line, writableDir(), "W/");
            lines.push_back(line);
        }
        return lines;
    }
    static void replaceFolder(std::string& line, const std::string& folder, const char* mark) {
        // Replaces the first occurrence only, which is enough as a recorded call names one file.
        // The folder text must include its last slash, or "P/a.wav" would come out with two.
        const size_t at = line.find(folder);
        if (at != std::string::npos) line.replace(at, folder.size(), mark);
    }
};

TEST_F(AudioManagerTest, SwitchesLookupAndMusicState) {
    for (const AudioCase& c : audioCases()) {
        SCOPED_TRACE(c.name);
        // Fetched anew in each round, because purgeShared at the end of the round drops the shared
        // object.
        UserSettings* settings = UserSettings::shared();
        for (const auto& [key, value] : c.settings) settings->setStringForKey(key, value);
        for (const std::string& name : c.packageFiles) package.write(name, "sound");
        for (const std::string& name : c.writableFiles) writeFile(writableDir() + name, "sound");
        // Without this the calls of the previous case would stand at the front of the record.
        gx::AudioEngine::instance().clearRecorded();

        gx::RefPtr<AudioManager> audio = AudioManager::create();
        audio->initAudioManager();
        c.steps(*audio);
        EXPECT_EQ(normalised(gx::AudioEngine::instance().recorded()), c.expected);
        EXPECT_EQ(audio->getMusicState(), c.musicState);

        // A file left behind would be found by the next case and could add preload or play lines
        // to its record.
        for (const std::string& name : c.packageFiles) std::filesystem::remove(package / name);
        for (const std::string& name : c.writableFiles) std::filesystem::remove(writableDir() + name);
        UserSettings::purgeShared();
    }
}

}  // namespace
}  // namespace shell::test
