/*
 * Follows the application from its first launch to the open lobby, into a machine and back, on a
 * clock the tests move frame by frame. launch() starts the application, runUntil() moves on to a
 * given second, and relaunch() starts again from what the settings file holds. The tests depend on
 * two facts: a first run fills the file in three flushes, and the resident services appear at 2.9
 * s, so anything that needs them must run at least that far. What was stored is read from the
 * file, what is only in memory from UserSettings, and calls to Java from the recording listener.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/RecordingJavaListener.h"
#include "support/StartupTest.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/PropertyList.h"
#include "support/TouchProbe.h"
#include "lobby/MainMenuLayer.h"
#include "machine/KorobkaLoad.h"
#include "shell/GoldManager.h"
#include "shell/HelloWorld.h"
#include "shell/LevelManager.h"
#include "shell/LoaderLayer.h"
#include "shell/NativeCallListener.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"
#include "shell/UserSettings.h"

namespace shell::test {
namespace {

using Lines = std::vector<std::string>;

class LaunchTest : public StartupTest {
protected:
    // The listener is registered before any launch, so calls made during the start are recorded as
    // well.
    void SetUp() override {
        StartupTest::SetUp();
        NativeCallListener::getListener()->setJavaListener(&java);
    }
    // Offline, a bonus-timer request ends in a local notification for 0 s.
    int bonusTimerRequests() const { return java.count("pushLocal(0)"); }

    int flushes() const { return UserSettings::shared()->getFlushCount(); }
    // Stores a value in the settings file as an earlier run would have left it.
    void storeInFile(const std::string& key, const std::string& value) {
        // Setting a value changes only memory; without the flush, the next relaunch() would not
        // see it.
        UserSettings::shared()->setStringForKey(key, value);
        UserSettings::shared()->flush();
    }

    RecordingJavaListener java;
};

// The second launch finds its keys in the file, so it flushes nothing and leaves the edited player
// record alone.
TEST_F(LaunchTest, AFreshWritableFolderGetsTheDefaultsAndASecondLaunchReadsThem) {
    launch();
    EXPECT_EQ(countLog("Settings file not found"), 1);
    EXPECT_EQ(flushes(), 3);  // application switches and global configuration, machines, player values
    std::map<std::string, std::string> file = fileEntries();
    EXPECT_EQ(file["USER_DATA"], "1000,1,0,0.0.0.0.0.0.0.0");
    EXPECT_EQ(file["k30_kol_vo_line"], "25");
    EXPECT_EQ(file["appodeal"], "0");

    storeInFile("USER_DATA", "5000,3,40,0.0.0.0.0.0.0.0");
    relaunch();
    EXPECT_EQ(countLog("Settings file not found"), 0);
    // The store is read when SM is first used and again by the root layer.
    EXPECT_EQ(countLog("Settings file found"), 2);
    EXPECT_EQ(flushes(), 0);
    EXPECT_EQ(UserSettings::shared()->getStringForKey("USER_DATA"), "5000,3,40,0.0.0.0.0.0.0.0");
}

// The line a flush logs as it starts writing the file.
constexpr const char* kFlushLineEnd = " путь падает";

// A first run in a child process ends (as by a kill) at the start of its flush number `flushes` + 1, so
// the file holds what its first `flushes` flushes wrote.
void firstRunEndingAfterFlushes(int flushes) {
    // The child has its own copy of memory, so the log sink it installs and the store it creates
    // do not touch the test process. The two share only the settings file on disk.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int seen = 0;
        gx::setLogSink([&seen, flushes](const std::string& line) {
            // The line is logged before the file is written, so a kill here leaves the previous
            // flush's file. With `flushes` 1, the second such line makes `seen` 2 and ends the
            // child.
            if (line.ends_with(kFlushLineEnd) && ++seen > flushes) raise(SIGKILL);
        });
        // Creating the store is enough to make the first-run flushes.
        UserSettings::shared();
        // Reached only if there were fewer flushes than expected. _exit() leaves without running
        // the parent's exit handlers in the child, and the signal check below then fails.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
}

// A full first run leaves 546 keys: 22 after the first flush, 532 after the second and the rest
// after the third. Whatever the file lacks is added on the next load, and the values it already
// has are kept. The key counts must follow when a default key is added.
TEST_F(LaunchTest, AFirstRunCutShortIsCompletedByTheNextLaunch) {
    struct Case {
        int flushes;
        size_t keysOnDisk;
    };
    for (const Case& c : {Case{1, 22}, Case{2, 532}}) {
        SCOPED_TRACE(c.flushes);
        ShellTest::relaunch();
        // The child must find no file, or it would not make a first run.
        std::filesystem::remove(settingsPath());
        firstRunEndingAfterFlushes(c.flushes);
        std::map<std::string, std::string> cutShort = fileEntries();
        ASSERT_EQ(cutShort.size(), c.keysOnDisk);
        // A key already in the file keeps its value.
        cutShort["music_settings"] = "0";
        // The edit goes through the property list writer and not through UserSettings, whose first
        // use would already add the missing keys and spoil the test.
        gx::ValueMap edited;
        for (const auto& [key, value] : cutShort) edited[key] = gx::Value::string(value);
        ASSERT_TRUE(gx::PropertyList::write(edited, settingsPath()));

        relaunch();
        // Past 2.9 s, so the gold and level managers read below exist.
        runUntil(3.0);

        EXPECT_EQ(countLog("Settings file not found"), 0);
        const std::map<std::string, std::string> file = fileEntries();
        EXPECT_EQ(file.size(), 546u);
        EXPECT_EQ(file.at("music_settings"), "0");
        EXPECT_EQ(file.at("k3_setting_array_scatter"), "7,0,0");
        EXPECT_EQ(file.at("USER_SETTING_7"), "23");
        EXPECT_EQ(SM::shared()->returnGoldM()->get_gold(), 1000);
        EXPECT_EQ(SM::shared()->returnLevelM()->getLevel(), 1);
        // 546 - 22 = 524 keys for the first case, 546 - 532 = 14 for the second.
        const int missing = static_cast<int>(546 - c.keysOnDisk);
        int completionLines = 0;
        for (const std::string& line : logLines) {
            completionLines += line.starts_with("Settings file incomplete: " + std::to_string(missing) +
                                                " first-run keys were missing") ? 1 : 0;
        }
        EXPECT_EQ(completionLines, 1) << "logged once, by the first load; the root layer's reload finds them all";
    }
}

// Counting a launch changes memory only. A run that ends without a flush is therefore not counted:
// the second launch starts from the stored 0 and reaches 1 again.
TEST_F(LaunchTest, TheLaunchCountGrowsInMemoryAndReachesTheFileWithTheNextFlush) {
    launch();
    EXPECT_EQ(UserSettings::shared()->getIntegerForKey("count_start_game"), 1);
    EXPECT_EQ(fileEntries()["count_start_game"], "0");

    relaunch();  // the 1 never reached the file
    EXPECT_EQ(UserSettings::shared()->getIntegerForKey("count_start_game"), 1);
    UserSettings::shared()->flush();
    EXPECT_EQ(fileEntries()["count_start_game"], "1");

    relaunch();
    EXPECT_EQ(UserSettings::shared()->getIntegerForKey("count_start_game"), 2);
}

// The count stops at the largest int instead of overflowing: 2147483646 grows by one, 2147483647
// stays, and 99999999999 is clamped as it is read. Negative values are counted up as usual, so -5
// becomes -4.
TEST_F(LaunchTest, TheLaunchCountStaysAtTheTopOfTheIntRange) {
    struct Case {
        const char* stored;
        int counted;
    };
    launch();
    for (const Case& c : {Case{"2147483646", 2147483647}, Case{"2147483647", 2147483647},
                          Case{"99999999999", 2147483647}, Case{"-5", -4}}) {
        SCOPED_TRACE(c.stored);
        storeInFile("count_start_game", c.stored);
        relaunch();
        EXPECT_EQ(UserSettings::shared()->getIntegerForKey("count_start_game"), c.counted);
    }
}

// A stored 0 means that no page was saved and becomes 1. Other values are kept as they are, 12
// included.
TEST_F(LaunchTest, TheLobbyPageStartsAtOneWhenNoneWasStored) {
    struct Case {
        const char* stored;
        int page;
    };
    for (const Case& c : {Case{"0", 1}, Case{"5", 5}, Case{"12", 12}}) {
        SCOPED_TRACE(c.stored);
        launch();
        storeInFile("pos_x_scroll_menu", c.stored);
        relaunch();
        EXPECT_EQ(SM::shared()->returnHello()->lobbyPage, c.page);
        EXPECT_EQ(UserSettings::shared()->getIntegerForKey("pos_x_scroll_menu"), c.page);
        // The corrected page is not flushed.
        EXPECT_EQ(fileEntries()["pos_x_scroll_menu"], c.stored);
        relaunch();
    }
}

// Also fixes the order in which the services become children of the root layer. A change in the
// order of creation shows up here.
TEST_F(LaunchTest, TheResidentServicesAppearAt2Point9SecondsInTheirOrder) {
    launch();
    EXPECT_EQ(rootChildren(), (Lines{"Loader", "LoaderLayer"}));
    // One frame before the services are due, to show that they do not come early.
    runUntil(2.9 - 1.0 / 60.0);
    EXPECT_EQ(SM::shared()->returnStatus(), nullptr);
    EXPECT_EQ(SM::shared()->returnParse(), nullptr);
    EXPECT_EQ(countLog("LOAD ALL"), 1);  // the common graphics came at 0.2 s

    runUntil(2.9);
    SM* sm = SM::shared();
    EXPECT_NE(sm->returnStatus(), nullptr);
    EXPECT_NE(sm->returnAudio(), nullptr);
    EXPECT_NE(sm->returnGoldM(), nullptr);
    EXPECT_NE(sm->returnLevelM(), nullptr);
    EXPECT_NE(sm->returnPrPlus(), nullptr);
    EXPECT_NE(sm->returnMenu(), nullptr);
    EXPECT_NE(sm->returnParse(), nullptr);
    // Offline the start runs to its end in the same frame: the splash has closed.
    EXPECT_EQ(rootChildren(), (Lines{"StatusManager", "Loader", "AudioManager", "GoldManager", "LevelManager",
                                     "ParseManagerPlus", "MainMenuLayer", "ParseManager"}));
    EXPECT_EQ(sm->returnLoadLayer(), nullptr);
}

// The probe registers at priority -9999 and still gets nothing while the splash is up. The same
// probe receives the next touch once the lobby is open, which shows that the splash, and not the
// probe's own set-up, held the first one back.
TEST_F(LaunchTest, TheSplashTakesEveryTouchUntilTheLobbyOpens) {
    Lines calls;
    gx::test::TouchProbe* below = gx::test::TouchProbe::create("below", true, calls);
    gx::TouchDispatcher& touches = gx::Director::instance().getTouchDispatcher();
    touches.addTargetedDelegate(below, -9999, true);
    launch();
    runUntil(1.0);
    touches.dispatch(gx::TouchPhase::Began, 1, gx::Vec2{512.0f, 384.0f});
    touches.dispatch(gx::TouchPhase::Ended, 1, gx::Vec2{512.0f, 384.0f});
    EXPECT_TRUE(calls.empty());

    runUntil(2.9);
    // A new touch number, so this is a fresh touch and not the rest of the one the splash took.
    touches.dispatch(gx::TouchPhase::Began, 2, gx::Vec2{512.0f, 384.0f});
    EXPECT_EQ(calls, (Lines{"below:began"}));
    // The dispatcher outlives this test, so the probe is removed before the local list it writes
    // to is gone.
    touches.removeDelegate(below);
}

// The lobby's menus are found by type among its children, and the count of 2 guards the loops:
// with no menu found, the checks inside them would pass without testing anything.
TEST_F(LaunchTest, AfterTheBackEndAnswerTheLobbyInputIsOnAndTheRootLayerSwitchesIt) {
    launch();
    runUntil(2.9);
    MainMenuLayer* lobby = SM::shared()->returnMenu();
    ASSERT_NE(lobby, nullptr);
    int menus = 0;
    for (const gx::RefPtr<gx::Node>& child : lobby->getChildren()) {
        if (auto* menu = dynamic_cast<gx::Menu*>(child.get())) {
            ++menus;
            EXPECT_TRUE(menu->isEnabled());
        }
    }
    EXPECT_EQ(menus, 2);  // options and shop
    SM::shared()->returnHello()->offTouchGame();
    for (const gx::RefPtr<gx::Node>& child : lobby->getChildren()) {
        if (auto* menu = dynamic_cast<gx::Menu*>(child.get())) {
            EXPECT_FALSE(menu->isEnabled());
        }
    }
}

// The limit is strict: exactly 10 s away asks for nothing, 11 s asks once.
TEST_F(LaunchTest, AReturnFromTheBackgroundAfterMoreThanTenSecondsAsksForTheBonusTimer) {
    struct Case {
        std::time_t away;
        int requests;
    };
    for (const Case& c : {Case{10, 0}, Case{11, 1}, Case{3600, 1}}) {
        SCOPED_TRACE(c.away);
        relaunch();
        runUntil(3.0);
        // The start makes bonus-timer requests of its own, so only the difference is compared.
        const int before = bonusTimerRequests();
        // Only the distance between leaving and returning counts; the starting value itself does
        // not matter.
        scripted.now = 1700000000;
        app.applicationDidEnterBackground();
        EXPECT_FALSE(gx::Director::instance().isAnimating());
        scripted.now += c.away;
        app.applicationWillEnterForeground();
        EXPECT_TRUE(gx::Director::instance().isAnimating());
        EXPECT_EQ(bonusTimerRequests() - before, c.requests);
    }
}

// At 1.0 s the services do not exist, so the return after 60 s asks for no bonus timer even though
// it is over the ten-second limit.
TEST_F(LaunchTest, PauseAndResumeBeforeTheServicesExistOnlyTouchTheAudioEngine) {
    launch();
    runUntil(1.0);
    const size_t audioBefore = gx::AudioEngine::instance().recorded().size();
    const int requestsBefore = bonusTimerRequests();
    app.applicationDidEnterBackground();
    frames(60);  // no frame passes while the animation is stopped
    // The 60 frames asked for above would be one more second, but the count must still be that of
    // 1.0 s.
    EXPECT_EQ(gx::Director::instance().getFrameCount(), static_cast<uint64_t>(framesIn(1.0)));
    scripted.now += 60;
    app.applicationWillEnterForeground();
    EXPECT_EQ(audioSince(audioBefore), (Lines{"stopBackgroundMusic release=0", "pauseAllEffects", "resumeAllEffects"}));
    EXPECT_EQ(bonusTimerRequests(), requestsBefore);

    // The launch must go on from where it was paused and still create its services.
    runUntil(2.9);
    EXPECT_NE(SM::shared()->returnAudio(), nullptr);
}

TEST_F(LaunchTest, TheRoadsEndInAMachineSceneAndInANewLobby) {
    package.write("settings.plist",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>4</key><dict>"
                  "<key>FilesInDevice</key><string>1</string><key>Files</key><array><string>m4.wav</string>"
                  "</array></dict></dict></plist>\n");
    package.write("m4.wav", "sound");
    launch();
    runUntil(3.0);
    SM* sm = SM::shared();
    HelloWorld* root = sm->returnHello();

    // The lobby's own steps on the way to a machine, then the root layer's last one.
    MainMenuLayer* firstLobby = sm->returnMenu();
    // The lobby is closed through SM and removed before the machine scene takes its place.
    // korobkaNumber has to be set before openKorobka(), which builds the scene for that machine.
    sm->Open_game();
    firstLobby->removeFromParent();
    sm->korobkaNumber = 4;
    const size_t audioBefore = gx::AudioEngine::instance().recorded().size();
    root->openKorobka();
    KorobkaLoad* korobka = sm->returnKorobka();
    ASSERT_NE(korobka, nullptr);
    EXPECT_EQ(korobka->machineNumber, 4);
    EXPECT_EQ(korobka->getParent(), root);
    EXPECT_EQ(korobka->getZOrder(), 0);
    EXPECT_EQ(sm->returnPrPlus()->machine.lineCount, 25);  // machine 4's keys, parsed at once
    // The one sound that settings.plist lists for machine 4 is preloaded from the package as the
    // scene opens.
    EXPECT_EQ(audioSince(audioBefore), (Lines{"preloadEffect " + (package / "m4.wav")}));

    // And back: the machine goes, its loading screen shows, and the new lobby closes it.
    sm->Exit_lobby();
    korobka->removeFromParent();
    // The loading screen is handed to SM before openMenu(), because the new lobby is what closes
    // it; afterwards returnLoadLayer() is null again.
    sm->crLoadLayer(LoaderLayer::createGl());
    root->openMenu();
    MainMenuLayer* lobby = sm->returnMenu();
    ASSERT_NE(lobby, nullptr);
    EXPECT_NE(lobby, firstLobby);
    EXPECT_EQ(lobby->getParent(), root);
    EXPECT_EQ(sm->returnLoadLayer(), nullptr);
    // One line from the splash at the start and one from the loading screen on the way back.
    EXPECT_EQ(countLog("CLOSE LOAD LAYER +++"), 2);
    frames(1);
    // The new lobby is added last, so it now comes after ParseManager, where the first one came
    // before it. The machine scene and the loading screen are gone from the list.
    EXPECT_EQ(rootChildren(), (Lines{"StatusManager", "Loader", "AudioManager", "GoldManager", "LevelManager",
                                     "ParseManagerPlus", "ParseManager", "MainMenuLayer"}));
}

}  // namespace
}  // namespace shell::test
