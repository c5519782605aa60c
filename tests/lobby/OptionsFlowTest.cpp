/*
 * Works the options window by tapping its named buttons, then checks what the taps leave behind:
 * stored settings, recorded sounds, calls to the Java side and the windows still on the root. The
 * fixture opens the lobby before it looks for the settings button; two tests go into a machine
 * first and open the window from there. Sounds and flushes are mostly measured as differences from
 * a count taken before the tap, because opening the window already plays a click. Settings that
 * the window should show are stored before it opens.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "support/WindowTest.h"
#include "engine/Actions.h"
#include "engine/AudioEngine.h"
#include "engine/Inspector.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "lobby/MainMenuLayer.h"
#include "lobby/OknoManager.h"
#include "machine/KorobkaLoad.h"
#include "shell/AudioManager.h"
#include "shell/ParseManager.h"
#include "shell/SM.h"
#include "shell/UserSettings.h"

namespace lobby_test {
namespace {

using Sounds = std::vector<std::string>;

// Gives an empty name for a null node or one that is not a sprite, since the cast then yields
// null. A wrong node thus fails as a string mismatch instead of crashing the test.
std::string frameOf(const gx::Node* image) {
    const auto* sprite = dynamic_cast<const gx::Sprite*>(image);
    return sprite ? sprite->getDisplayFrameName() : std::string();
}

class OptionsFlowTest : public WindowTest {
protected:
    // The lobby with the options window opened from its button.
    OknoManager* openOptions() {
        openLobby();
        tap(named(lobby(), "openSettings"));
        return current();
    }
};

TEST_F(OptionsFlowTest, TheWindowShowsEachSwitchAsTheGameHasIt) {
    // Voice and notifications are stored as off while sounds and music are left untouched, so the
    // test covers stored values and defaults together. The writes must precede openOptions,
    // because the pictures are checked right after opening, with no switch tapped.
    UserSettings::shared()->setBoolForKey("voice_settings", false);
    UserSettings::shared()->setBoolForKey("notification_settings", false);
    UserSettings::shared()->flush();
    OknoManager* options = openOptions();
    EXPECT_EQ(plays("Menu_btn_settings.wav"), 1);
    // Vectors compare by order and length too, so an extra, missing or moved label fails as well
    // as a changed text.
    EXPECT_EQ(gx::Inspector::visibleTexts(options),
              (std::vector<std::string>{"Sounds", "Voice", "Music", "Allow notifications", "OPTIONS", "Rate the game",
                                        "Version 1.0.0"}));
    struct Case {
        const char* button;
        const char* normal;
    };
    for (const Case& c : {Case{"settingSounds", "settings_on_btn_normal.png"},
                          Case{"settingVoice", "settings_off_btn_normal.png"},
                          Case{"settingMusic", "settings_on_btn_normal.png"},
                          Case{"settingNotifications", "settings_off_btn_normal.png"}}) {
        SCOPED_TRACE(c.button);
        EXPECT_EQ(frameOf(static_cast<gx::MenuItemImage*>(named(options, c.button))->getNormalImage()), c.normal);
    }
}

TEST_F(OptionsFlowTest, EachSwitchIsStoredFlushedAndShownAtOnce) {
    OknoManager* options = openOptions();
    struct Case {
        const char* button;
        const char* key;
        // What turning it off and then on again plays and stops.
        Sounds off;
        Sounds on;
        // The pressed picture when off and when on.
        const char* pressedOff;
        const char* pressedOn;
    };
    const Case cases[] = {
        // The click plays under the switch as it was: turning sounds off clicks, then every effect stops;
        // turning them on again is silent.
        {"settingSounds", "sounds_settings", {"playEffect Menu_btn_settings.wav loop=0", "stopAllEffects"}, {},
         "settings_off_btn_active.png", "settings_on_btn_active.png"},
        {"settingVoice", "voice_settings", {"playEffect Menu_btn_settings.wav loop=0"},
         {"playEffect Menu_btn_settings.wav loop=0"}, "settings_off_btn_active.png", "settings_on_btn_active.png"},
        {"settingMusic", "music_settings", {"playEffect Menu_btn_settings.wav loop=0", "stopBackgroundMusic"},
         {"playEffect Menu_btn_settings.wav loop=0", "playBackgroundMusic Lobby_melody.mp3 loop=1"},
         "settings_off_btn_active.png", "settings_on_btn_active.png"},
        // Pressing the notification switch shows its normal picture.
        {"settingNotifications", "notification_settings", {"playEffect Menu_btn_settings.wav loop=0"},
         {"playEffect Menu_btn_settings.wav loop=0"}, "settings_off_btn_normal.png", "settings_on_btn_normal.png"},
    };
    // One window serves the four rows, and each row ends with its switch on again. The later rows
    // need that: with sounds left off, the click they expect would not be heard.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        auto* item = static_cast<gx::MenuItemImage*>(named(options, c.button));
        for (bool nowOn : {false, true}) {
            // Both counts are taken before the tap, so the checks measure this tap alone: one
            // flush, and exactly the listed sounds in their order.
            const int flushes = UserSettings::shared()->getFlushCount();
            const size_t sounds = soundsSoFar();
            tap(item);
            EXPECT_EQ(fileEntries()[c.key], nowOn ? "1" : "0");
            EXPECT_EQ(UserSettings::shared()->getFlushCount(), flushes + 1);
            EXPECT_EQ(soundsSince(sounds), nowOn ? c.on : c.off);
            EXPECT_EQ(frameOf(item->getNormalImage()), nowOn ? "settings_on_btn_normal.png" : "settings_off_btn_normal.png");
            EXPECT_EQ(frameOf(item->getSelectedImage()), nowOn ? c.pressedOn : c.pressedOff);
        }
    }
    EXPECT_EQ(current(), options) << "the window stays open";
}

TEST_F(OptionsFlowTest, ASwitchTurnedOffKeepsItsSoundsOffAfterTheWindowCloses) {
    OknoManager* options = openOptions();
    tap(named(options, "settingVoice"));
    tap(named(options, "close"));
    // Taken after the window has closed, so the clicks on the switch and the close button stay out
    // of the comparison.
    const size_t sounds = soundsSoFar();
    SM::shared()->returnAudio()->playVoice("okno_free_spin_voice.wav");
    EXPECT_EQ(soundsSince(sounds), Sounds{});
    EXPECT_FALSE(SM::shared()->returnAudio()->isVoiceOn());
}

TEST_F(OptionsFlowTest, RatingMarksTheGameRatedOnceAndOpensTheRatingPage) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The first round builds the lobby and the second reuses it. In the comma expression the
        // tap finishes before current() is read, so the window returned is the newly opened one.
        OknoManager* options = round == 0 ? openOptions() : (tap(named(lobby(), "openSettings")), current());
        const int flushes = UserSettings::shared()->getFlushCount();
        tap(named(options, "settingRate"));
        EXPECT_TRUE(windowsOnRoot().empty());
        EXPECT_EQ(fileEntries()["USER_Rate"], "1");
        // In the second round the mark is already stored, so the flush count stays put while the
        // rating page still opens.
        EXPECT_EQ(UserSettings::shared()->getFlushCount(), flushes + (round == 0 ? 1 : 0)) << "stored once";
        EXPECT_EQ(java.calls.back(), "openURL(market://details?id=qelvarin.slots.brastovime&reviews=1)");
    }
    EXPECT_EQ(lobbyMenusOn(), 2);
}

TEST_F(OptionsFlowTest, EachLinkClosesTheWindowAndOpensItsSupportPage) {
    openLobby();
    struct Case {
        const char* button;
        const char* page;
    };
    for (const Case& c : {Case{"settingURLConditionsForReceivingRewards", "/contacts/"},
                          Case{"settingURLConfidentialyPolicy", "/privacy_policy/"},
                          Case{"settingURLTermsOfUse", "/terms_of_use/"}}) {
        SCOPED_TRACE(c.button);
        java.calls.clear();
        tap(named(lobby(), "openSettings"));
        tap(named(current(), c.button));
        EXPECT_TRUE(windowsOnRoot().empty());
        EXPECT_EQ(java.calls, (shell::test::Calls{std::string("openURL(https://support.qelvarin.example") + c.page + ")"}));
    }
}

TEST_F(OptionsFlowTest, TheUpdateNoticeOverTheMachineNeverCloses) {
    openLobby();
    openMachine(1);
    SM::shared()->returnKorobka()->openOknoSettings();
    OknoManager* options = current();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->getName(), "Settings");

    bridge.openUpdateWindow("2.0");
    OknoManager* notice = current();
    EXPECT_EQ(notice->getZOrder(), 61);
    EXPECT_EQ(gx::Inspector::visibleTexts(notice), (std::vector<std::string>{"New update 2.0 is available!"}));
    // The second tap can count only if the notice survived the first, hence two store pages for
    // two taps. The options window's close button then gets no answer under the notice, and both
    // windows remain.
    for (int taps = 0; taps < 2; ++taps) tap(named(notice, "ok"));
    tap(named(options, "close"));
    EXPECT_EQ(java.count("openURL(market://details?id=qelvarin.slots.brastovime)"), 2);
    EXPECT_EQ(windowsOnRoot(), (std::vector<OknoManager*>{options, notice}));
    EXPECT_EQ(current(), notice);
}

TEST_F(OptionsFlowTest, TurningTheMusicOnInAMachineStopsEveryRunningMusicChain) {
    openLobby();
    openMachine(1);
    KorobkaLoad* machine = SM::shared()->returnKorobka();
    // Two waits for the next play of the machine's track, as two chains would leave.
    for (int chain = 0; chain < 2; ++chain) {
        gx::Action* wait = gx::DelayTime::create(14.0);
        // The waits carry the tag under which the machine's own music action is looked up below,
        // so whatever stops the music chain by tag has to deal with them too.
        wait->setTag(12345);
        machine->runAction(wait);
    }
    machine->openOknoSettings();
    OknoManager* options = current();
    tap(named(options, "settingMusic"));
    EXPECT_NE(machine->getActionByTag(12345), nullptr) << "turning the music off leaves the chain";
    // Forgets the sounds recorded so far, so the count below covers the switching on and not the
    // machine's earlier play.
    gx::AudioEngine::instance().clearRecorded();
    tap(named(options, "settingMusic"));
    ASSERT_NE(machine->getActionByTag(12345), nullptr) << "the machine's music starts again";
    // One stop takes away one action with the tag. Had an old wait survived beside the new one,
    // the next lookup would still find it.
    machine->stopActionByTag(12345);
    EXPECT_EQ(machine->getActionByTag(12345), nullptr) << "one chain: the two old ones went";
    const std::vector<std::string>& heard = gx::AudioEngine::instance().recorded();
    EXPECT_EQ(std::count_if(heard.begin(), heard.end(),
                            [](const std::string& line) {
                                // Searching backwards from position 0 can match only at the start,
                                // so this accepts lines that begin with the play call.
                                return line.rfind("playBackgroundMusic", 0) == 0 &&
                                       line.find("davar_irezov_melody.mp3 loop=0") != std::string::npos;
                            }),
              1);
    EXPECT_TRUE(SM::shared()->returnAudio()->isMusicOn());
    EXPECT_EQ(fileEntries()["music_settings"], "1");
}

}  // namespace
}  // namespace lobby_test
