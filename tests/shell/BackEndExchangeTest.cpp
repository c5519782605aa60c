/*
 * Plays through the talk between the game and its Java side, with a recorded Java object in place
 * of the real one. Offline, the game opens by itself at 2.9 seconds; online, it asks for the
 * settings and waits until they are pushed back. The tests compare the list of Java calls in order
 * and then look at the parsed configuration, the splash, the lobby's input and the saved file.
 * Later tests start from an opened game and cover the bonus timer, single requests, rating, login
 * and logout.
 */
#include <map>
#include <string>

#include "support/BridgeTest.h"
#include "engine/Menu.h"
#include "lobby/MainMenuLayer.h"
#include "shell/GoldManager.h"
#include "shell/LoaderLayer.h"
#include "shell/ParseManager.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"
#include "shell/StatusManager.h"
#include "shell/UserSettings.h"

namespace shell::test {
namespace {

// A small configuration that cannot be mistaken for the factory one: three machines, in the order
// 4, 1, 2, with the lists separated by number signs.
const std::map<std::string, std::string> kSmallLobby = {
    {"ALL_set_kol", "3"}, {"ALL_set_number", "4#1#2"}, {"ALL_set_level", "1#2#5"}};

class BackEndExchangeTest : public BridgeTest {
protected:
    // Input counts as on when the lobby exists and none of its direct child menus is disabled.
    // Menus nested deeper are not looked at.
    bool lobbyInputOn() const {
        MainMenuLayer* lobby = SM::shared()->returnMenu();
        if (!lobby) return false;
        for (const gx::RefPtr<gx::Node>& child : lobby->getChildren()) {
            if (auto* menu = dynamic_cast<gx::Menu*>(child.get()); menu && !menu->isEnabled()) return false;
        }
        return true;
    }
    const GameConfig& parsed() const { return SM::shared()->returnPrPlus()->global; }
};

TEST_F(BackEndExchangeTest, OfflineTheGameOpensAt2Point9SecondsFromTheStoredConfiguration) {
    launch();
    // One frame of a sixtieth of a second before the start, to show that the calls belong to the
    // 2.9 second mark and not to an earlier step.
    runUntil(2.9 - 1.0 / 60.0);
    EXPECT_TRUE(java.calls.empty()) << "nothing calls Java before the back-end start";

    runUntil(2.9);
    // The last two calls come from asking for the bonus time, which checks the connection again
    // and, offline, sets a local notification instead.
    EXPECT_EQ(java.calls,
              (Calls{"getInternetConnect", "inizializeVK", "loadInApp", "getInternetConnect", "pushLocal(0)"}));
    EXPECT_EQ(parsed().lobbyCount, 30) << "the factory lobby";
    EXPECT_EQ(SM::shared()->returnGoldM()->get_gold(), 1000) << "the first run's record";
    EXPECT_EQ(SM::shared()->returnLoadLayer(), nullptr) << "the splash has closed";
    EXPECT_TRUE(lobbyInputOn());
}

TEST_F(BackEndExchangeTest, OfflineWithNotificationsOffNoLocalNotificationIsAskedFor) {
    launch();
    // Has to be changed before 2.9 seconds, when the game opens and reads it. The second
    // connection check still happens; just pushLocal is missing.
    UserSettings::shared()->setBoolForKey("notification_settings", false);
    runUntil(2.9);
    EXPECT_EQ(java.calls, (Calls{"getInternetConnect", "inizializeVK", "loadInApp", "getInternetConnect"}));
}

TEST_F(BackEndExchangeTest, OnlineNothingOpensUntilTheJavaSideHasPushedTheConfiguration) {
    launchUntilBackEnd(true);
    EXPECT_EQ(java.calls, (Calls{"getInternetConnect", "isSettings"}));
    // About 27 seconds of waiting after the request. The call count stays at 2, so the request is
    // not repeated either.
    runUntil(30.0);
    EXPECT_EQ(java.calls.size(), 2u) << "there is no time-out";
    EXPECT_EQ(parsed().lobbyCount, 0) << "nothing parsed yet";
    EXPECT_NE(SM::shared()->returnLoadLayer(), nullptr) << "the splash stays";
    EXPECT_FALSE(lobbyInputOn());

    answerSettings(kSmallLobby);
    // since(2) skips the two calls checked above, so this list holds what the pushed answer set
    // off.
    EXPECT_EQ(java.since(2), (Calls{"inizializeVK", "loadInApp", "getInternetConnect", "zaprosBonusTimeFirst"}));
    EXPECT_EQ(parsed().lobbyCount, 3);
    EXPECT_EQ(parsed().lobbyNumbers, (std::vector<int>{4, 1, 2}));
    EXPECT_EQ(SM::shared()->returnLoadLayer(), nullptr);
    EXPECT_TRUE(lobbyInputOn());
}

// When the answer comes inside the request, the game opens while the isSettings call is still
// running. Both orders have to give the same calls and the same lobby.
TEST_F(BackEndExchangeTest, TheJavaSideMayAnswerInsideTheRequestOrOnALaterFrame) {
    for (const bool insideTheRequest : {true, false}) {
        SCOPED_TRACE(insideTheRequest ? "inside the request" : "a frame later");
        relaunch();
        java.calls.clear();
        java.network = true;
        bool asked = false;
        java.onCall = [&](const std::string& call) {
            if (call != "isSettings") return;
            asked = true;
            if (insideTheRequest) answerSettings(kSmallLobby);
        };
        runUntil(2.9);
        // Without this check a request that was not made would surface only as a confusing
        // difference in the call list.
        ASSERT_TRUE(asked);
        if (!insideTheRequest) {
            frames(1);
            answerSettings(kSmallLobby);
        }
        EXPECT_EQ(java.calls, (Calls{"getInternetConnect", "isSettings", "inizializeVK", "loadInApp",
                                     "getInternetConnect", "zaprosBonusTimeFirst"}));
        EXPECT_EQ(parsed().lobbyCount, 3);
        EXPECT_EQ(SM::shared()->returnLoadLayer(), nullptr);
        // The callback holds a reference to asked, which ends with this round, so it must be gone
        // before the next launch makes calls.
        java.onCall = nullptr;
    }
}

TEST_F(BackEndExchangeTest, TheGameOpensOncePerRunAndLaterPushesWaitForTheNextLaunch) {
    launchUntilBackEnd(true);
    answerSettings(kSmallLobby);
    const size_t callsAtOpen = java.calls.size();
    const int64_t balance = SM::shared()->returnGoldM()->get_gold();

    // Both changes are traps: a second parse would turn the lobby count into 2, and reading the
    // record again could undo the 5 added coins.
    UserSettings::shared()->setStringForKey("ALL_set_kol", "2");
    SM::shared()->returnGoldM()->Gold_plus(5);
    bridge.openGameParseId();
    EXPECT_EQ(java.calls.size(), callsAtOpen) << "a second open asks Java for nothing";
    EXPECT_EQ(parsed().lobbyCount, 3) << "the configuration is not parsed again";
    EXPECT_EQ(SM::shared()->returnGoldM()->get_gold(), balance + 5) << "the record is not read again";
    EXPECT_EQ(countLog("Start begin settings"), 1);
}

TEST_F(BackEndExchangeTest, AnOpenAfterTheOfflineStartIsIgnored) {
    openOffline();
    bridge.openGameParseId();
    EXPECT_TRUE(java.calls.empty());
    EXPECT_EQ(countLog("НЕ УПАЛ"), 1);
}

// Online, an empty id asks for the first bonus time and a stored id for the last one. Offline the
// id makes no difference and a local notification is set.
TEST_F(BackEndExchangeTest, TheBonusTimerIsAskedForByWhetherThePlayerHasAnId) {
    struct Case {
        bool online;
        const char* userId;
        Calls calls;
    };
    const Case cases[] = {
        {true, "", {"getInternetConnect", "zaprosBonusTimeFirst"}},
        {true, "42", {"getInternetConnect", "zaprosBonusTimeLast"}},
        {false, "42", {"getInternetConnect", "pushLocal(0)"}},
    };
    openOffline();
    ParseManager* parse = SM::shared()->returnParse();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.online ? "online" : "offline") + " id \"" + c.userId + "\"");
        java.calls.clear();
        java.network = c.online;
        UserSettings::shared()->setStringForKey("USER_ID", c.userId);
        parse->zaprosBonusTime(false);
        EXPECT_EQ(java.calls, c.calls);
    }
}

TEST_F(BackEndExchangeTest, TheRequestsOfOtherPartsReachTheirJavaMethods) {
    openOffline();
    ParseManager* parse = SM::shared()->returnParse();
    parse->collectBonus();
    parse->downloadAtlas(7, 3);
    // The space, the ampersand and the Cyrillic letter must reach Java unchanged, with no escaping
    // on the way.
    parse->openURL_f("https://example.org/terms_of_use/ & Ж");
    parse->openBanner();
    parse->loginFacebook();
    EXPECT_EQ(java.calls, (Calls{"collectBonus", "downloadAtlas(7, 3)",
                                 "openURL(https://example.org/terms_of_use/ & Ж)", "openBanner", "loginVK"}));
}

TEST_F(BackEndExchangeTest, RatingIsStoredAndFlushedOnlyTheFirstTime) {
    openOffline();
    ParseManager* parse = SM::shared()->returnParse();
    parse->setRate();
    EXPECT_EQ(fileEntries()["USER_Rate"], "1");
    // Changes the value in memory only. If the second setRate wrote, memory would go back to 1; if
    // it flushed, the file would change to 0. Neither happens.
    UserSettings::shared()->setStringForKey("USER_Rate", "0");
    parse->setRate();
    EXPECT_EQ(fileEntries()["USER_Rate"], "1");
    EXPECT_EQ(UserSettings::shared()->getStringForKey("USER_Rate"), "0") << "the second call writes nothing";
}

TEST_F(BackEndExchangeTest, TheSocialLoginRewardIsPaidOnceAndSaved) {
    openOffline();
    GoldManager* gold = SM::shared()->returnGoldM();
    StatusManager* status = SM::shared()->returnStatus();
    bridge.autorizeVKcomplete();
    EXPECT_TRUE(SM::shared()->returnParse()->socialLoggedIn);
    // The first run's 1000 coins plus a reward of 500. The saved record below starts with the same
    // balance, so the reward is on disk and not just in memory.
    EXPECT_EQ(gold->get_gold(), 1500);
    EXPECT_EQ(status->get_status(), 300);
    std::map<std::string, std::string> file = fileEntries();
    EXPECT_EQ(file["USER_DATA"], "1500,1,0,0.0.0.0.0.0.0.0");
    EXPECT_EQ(file["USER_Status"], "300");
    EXPECT_EQ(file["USER_FB_connect"], "0");

    // A repeated login report must not pay again, so both totals stay where they were.
    bridge.autorizeVKcomplete();
    EXPECT_EQ(gold->get_gold(), 1500);
    EXPECT_EQ(status->get_status(), 300);
}

TEST_F(BackEndExchangeTest, ALogoutClosesTheLoadingOverlay) {
    openOffline();
    ParseManager* parse = SM::shared()->returnParse();
    // Login state and overlay are set up by hand, so the logout has both to clear without a login
    // running first.
    parse->socialLoggedIn = true;
    LoaderLayer::createWait();
    parse->disconFacebook();
    EXPECT_EQ(java.calls, (Calls{"logoutVK"}));
    EXPECT_FALSE(parse->socialLoggedIn);
    EXPECT_EQ(SM::shared()->returnLoadLayer(), nullptr);
}

}  // namespace
}  // namespace shell::test
