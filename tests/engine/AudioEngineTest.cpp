/*
 * Drives the audio engine through its public calls and checks the text line it records for them,
 * together with the music state, the volumes and the log. The engine is a single shared instance,
 * so ids, volume and recorded lines carry over until a reset; the table test resets before each
 * case for that reason. Asking whether music is playing is itself recorded, which makes the order
 * of the checks matter. A listener can receive the same lines as they are recorded.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "support/EngineTest.h"
#include "engine/AudioEngine.h"

namespace gx::test {
namespace {

using Lines = std::vector<std::string>;

class AudioEngineTest : public EngineTest {
protected:
    // A listener may capture a local of the test body, which is gone by now. Clearing it before
    // the base tear-down means that no line recorded there can reach it, even when a test ended
    // early.
    void TearDown() override {
        audio.setListener(nullptr);
        EngineTest::TearDown();
    }
    AudioEngine& audio = AudioEngine::instance();
};

TEST_F(AudioEngineTest, RecordsEachCallAndTracksTheMusic) {
    // One script of calls, the exact lines it must record, and whether music counts as playing
    // afterwards.
    struct Case {
        const char* what;
        std::function<void(AudioEngine&)> calls;
        Lines expected;
        bool musicPlaying;
    };
    const Case cases[] = {
        {"effects get ids from 1",
         [](AudioEngine& a) {
             a.preloadEffect("Ravarezo_win.wav");
             // Preloading takes no id, so this first play gets id 1 and the next one id 2; the
             // calls below address the sounds by these numbers.
             a.playEffect("Ravarezo_win.wav", false);
             a.playEffect("reel_stop.wav", true);
             a.pauseEffect(2);
             a.resumeEffect(2);
             a.stopEffect(1);
             a.pauseAllEffects();
             a.resumeAllEffects();
             a.stopAllEffects();
             a.unloadEffect("Ravarezo_win.wav");
         },
         {"preloadEffect Ravarezo_win.wav", "playEffect Ravarezo_win.wav loop=0 id=1",
          "playEffect reel_stop.wav loop=1 id=2", "pauseEffect id=2", "resumeEffect id=2", "stopEffect id=1",
          "pauseAllEffects", "resumeAllEffects", "stopAllEffects", "unloadEffect Ravarezo_win.wav"},
         false},
        {"music plays at once",
         [](AudioEngine& a) {
             a.preloadBackgroundMusic("lobby.mp3");
             a.playBackgroundMusic("lobby.mp3", true);
         },
         {"preloadBackgroundMusic lobby.mp3", "playBackgroundMusic lobby.mp3 loop=1"}, true},
        {"pause stops it, resume brings it back",
         [](AudioEngine& a) {
             a.playBackgroundMusic("lobby.mp3", true);
             // Paused music can be resumed, unlike the stopped music of the next case.
             a.pauseBackgroundMusic();
             a.resumeBackgroundMusic();
         },
         {"playBackgroundMusic lobby.mp3 loop=1", "pauseBackgroundMusic", "resumeBackgroundMusic"}, true},
        {"resume does not restart stopped music",
         [](AudioEngine& a) {
             a.playBackgroundMusic("lobby.mp3", true);
             // Stopping without release ends playback but keeps the track known. A resume is still
             // recorded, yet the music stays silent.
             a.stopBackgroundMusic(false);
             a.resumeBackgroundMusic();
         },
         {"playBackgroundMusic lobby.mp3 loop=1", "stopBackgroundMusic release=0", "resumeBackgroundMusic"},
         false},
        {"stopped music can be rewound",
         [](AudioEngine& a) {
             // Without a second argument the music does not loop, hence loop=0 in the expected
             // line.
             a.playBackgroundMusic("machine.mp3");
             a.stopBackgroundMusic(false);
             // The track was stopped but not released, so the rewind starts it again.
             a.rewindBackgroundMusic();
         },
         {"playBackgroundMusic machine.mp3 loop=0", "stopBackgroundMusic release=0", "rewindBackgroundMusic"}, true},
        {"released music cannot",
         [](AudioEngine& a) {
             a.playBackgroundMusic("machine.mp3");
             // Release is what separates this from the case above: the rewind is recorded but has
             // no track to start.
             a.stopBackgroundMusic(true);
             a.rewindBackgroundMusic();
         },
         {"playBackgroundMusic machine.mp3 loop=0", "stopBackgroundMusic release=1", "rewindBackgroundMusic"},
         false},
        {"end forgets the music",
         [](AudioEngine& a) {
             a.playBackgroundMusic("lobby.mp3", true);
             a.end();
             a.rewindBackgroundMusic();
         },
         {"playBackgroundMusic lobby.mp3 loop=1", "end", "rewindBackgroundMusic"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Restarts the ids at 1 and drops the lines and music of the previous case.
        audio.reset();
        c.calls(audio);
        // Has to come before the playing query, which adds a line of its own and would make the
        // lists differ.
        EXPECT_EQ(audio.recorded(), c.expected);
        EXPECT_EQ(audio.isBackgroundMusicPlaying(), c.musicPlaying);
        // The query is recorded with its answer as 1 or 0.
        EXPECT_EQ(audio.recorded().back(), c.musicPlaying ? "isBackgroundMusicPlaying 1" : "isBackgroundMusicPlaying 0");
    }
    // A resume or rewind with nothing to act on is not reported as an error.
    EXPECT_TRUE(logLines.empty());
}

TEST_F(AudioEngineTest, BadArgumentsLogAndPlayNothing) {
    // 0 stands for no sound; it cannot clash with a real effect, as ids start at 1.
    EXPECT_EQ(audio.playEffect("", false), 0u);
    audio.playBackgroundMusic("", true);
    // A volume beyond the range is pulled to the nearest end: 1.5 becomes 1.00 and, below, -0.25
    // becomes 0.00.
    audio.setEffectsVolume(1.5f);
    audio.setBackgroundMusicVolume(-0.25f);
    audio.setBackgroundMusicVolume(0.5f);
    // NaN has no nearest end, so the current volume stays, here the 1.00 left by the clamped call.
    audio.setEffectsVolume(std::nanf(""));

    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.getEffectsVolume(), 1.0f);
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 0.5f);
    // The two refused plays leave no line, while volume calls are recorded with the value in
    // effect, not the one passed. The volume getters add nothing.
    EXPECT_EQ(audio.recorded(), (Lines{"setEffectsVolume 1.00", "setBackgroundMusicVolume 0.00",
                                       "setBackgroundMusicVolume 0.50", "setEffectsVolume 1.00",
                                       "isBackgroundMusicPlaying 0"}));
    EXPECT_EQ(logLines, (Lines{"playEffect: no file name given", "playBackgroundMusic: no file name given",
                               "setEffectsVolume: volume 1.50 outside 0..1; using 1.00",
                               "setBackgroundMusicVolume: volume -0.25 outside 0..1; using 0.00",
                               "setEffectsVolume: volume is not a number; keeping 1.00"}));
}

TEST_F(AudioEngineTest, ListenerSeesEveryLineAndResetStartsAfresh) {
    Lines heard;
    audio.setListener([&heard](const std::string& line) { heard.push_back(line); });
    audio.setEffectsVolume(0.25f);
    audio.playEffect("coin.wav", false);
    // Empties the record but not the id counter, so the next play gets id 2. The listener has
    // already heard the earlier lines.
    audio.clearRecorded();
    audio.playEffect("coin.wav", false);
    EXPECT_EQ(heard, (Lines{"setEffectsVolume 0.25", "playEffect coin.wav loop=0 id=1",
                            "playEffect coin.wav loop=0 id=2"}));
    EXPECT_EQ(audio.recorded(), (Lines{"playEffect coin.wav loop=0 id=2"}));

    // Resetting the director resets audio too: record, volume and ids start over, but the listener
    // stays attached.
    Director::instance().reset();
    EXPECT_TRUE(audio.recorded().empty());
    EXPECT_EQ(audio.getEffectsVolume(), 1.0f);
    EXPECT_EQ(audio.playEffect("coin.wav", false), 1u);
    // Three lines from before the reset plus the play after it; the reset itself sends none.
    EXPECT_EQ(heard.size(), 4u);

    audio.setListener(nullptr);
    // Recorded as usual, but with the listener gone the count of heard lines stays at 4.
    audio.stopAllEffects();
    EXPECT_EQ(heard.size(), 4u);
}

}  // namespace
}  // namespace gx::test
