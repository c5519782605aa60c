/*
 * Opens the social, gift and warning windows one at a time and checks what they show, whether the
 * lobby's menus keep their input, and what reaches the Java side when they close. The fixture's
 * show() makes a fresh window, lets a callback turn it into the wanted kind and runs one frame.
 * Closing through a window's own button gives the lobby its input back, while some other ways of
 * taking a window off leave it switched off. Shares go past two gates, the network and then the
 * social login, before anything is posted.
 */
#include <functional>
#include <string>
#include <vector>

#include "support/WindowTest.h"
#include "engine/Inspector.h"
#include "lobby/MainMenuLayer.h"
#include "lobby/OknoManager.h"
#include "machine/KorobkaLoad.h"
#include "machine/SlotsGame.h"
#include "shell/LevelManager.h"
#include "shell/LoaderLayer.h"
#include "shell/ParseManager.h"
#include "shell/SM.h"

namespace lobby_test {
namespace {

using shell::test::Calls;

class SocialWindowsFlowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        openLobby();
    }
    // A fresh window with `open` called on it.
    OknoManager* show(const std::function<void(OknoManager&)>& open) {
        OknoManager* window = OknoManager::create();
        open(*window);
        frames(1);
        return window;
    }
    bool hasText(OknoManager* window, const std::string& text) const {
        // An empty text asks for the opposite of a match: the window must show no text at all.
        // Otherwise a part of one shown text is enough, which lets the table list short excerpts.
        if (text.empty()) return gx::Inspector::visibleTexts(window).empty();
        for (const std::string& shown : gx::Inspector::visibleTexts(window)) {
            if (shown.find(text) != std::string::npos) return true;
        }
        return false;
    }
};

TEST_F(SocialWindowsFlowTest, EachWindowShowsItsTextAndClosesThroughItsButton) {
    struct Case {
        const char* name;
        std::function<void(OknoManager&)> open;
        int z;
        bool inputOff;
        const char* text;
        // The button that closes it, and what reaches the Java side.
        const char* closer;
        Calls java;
    };
    const Case cases[] = {
        {"ComingSoon", [](OknoManager& w) { w.createComingSoon(); }, 50, false, "", "close", {}},
        {"ConnectToFacebook", [](OknoManager& w) { w.createConnectToFacebook(); }, 50, true, "Get 300 VIP points", "ok",
         {"loginVK"}},
        {"ConnectToFacebook", [](OknoManager& w) { w.createConnectToFacebook(); }, 50, true, "Get 500 bonus coins",
         "close", {}},
        {"WelcomeToFacebook", [](OknoManager& w) { w.createWelcomeToFacebook(); }, 50, true,
         "May lady luck smile on you!", "ok", {}},
        {"DangerLogFacebook", [](OknoManager& w) { w.createDangerLogFacebook(); }, 51, true, "already\nused", "close",
         {}},
        {"DangerGameCentr", [](OknoManager& w) { w.createDangerGameCentr(); }, 61, true, "will not be a saved", "close",
         {}},
        {"DangerGameCentrLeaderBord", [](OknoManager& w) { w.createDangerGameCentrLeaderBord(); }, 61, true,
         "Please log in to this GAME CENTER", "close", {}},
        {"BonusShare", [](OknoManager& w) { w.createBonusShare(gx::Sprite::createWithSpriteFrameName("mega_win.png")); },
         50, false, "You completed the bonus game", "ok", {}},
        {"PrinGift", [](OknoManager& w) { w.createPrinGift(); }, 46, false, "Seng gifts", "close", {}},
        {"SendGiftSpisok", [](OknoManager& w) { w.createSendGiftSpisok(0); }, 46, false, "Select friends", "close", {}},
        // Nothing fills the list of today's gifts, and every friend counts as served.
        {"OtpGift", [](OknoManager& w) { w.createOtpGift(false, "friend-1"); }, 46, false,
         "You sent gifts to all your friends!", "close", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each row, so the exact comparison at the end covers opening and closing this
        // one window.
        java.calls.clear();
        OknoManager* window = show(c.open);
        EXPECT_EQ(window->getName(), c.name);
        EXPECT_EQ(current(), window);
        EXPECT_EQ(window->getZOrder(), c.z);
        // Some windows switch both lobby menus off while they are up and others leave them on.
        // After the close the count must be 2 for both kinds.
        EXPECT_EQ(lobbyMenusOn(), c.inputOff ? 0 : 2);
        EXPECT_TRUE(hasText(window, c.text));
        tap(named(window, c.closer));
        EXPECT_TRUE(windowsOnRoot().empty());
        EXPECT_EQ(current(), nullptr);
        EXPECT_EQ(lobbyMenusOn(), 2);
        EXPECT_EQ(java.calls, c.java);
    }
}

TEST_F(SocialWindowsFlowTest, ButtonsWithoutAHandlerDoNothing) {
    // This window stays on the root while the second opens over it. The final check expects both,
    // which shows that none of the three buttons closed a window.
    OknoManager* gift = show([](OknoManager& w) { w.createOtpGift(true, "friend-1"); });
    for (const char* button : {"sendCoins", "sendSpins"}) tap(named(gift, button));
    OknoManager* collect = show([](OknoManager& w) { w.createPrinGift(); });
    tap(named(collect, "collect"));
    EXPECT_EQ(windowsOnRoot(), (std::vector<OknoManager*>{gift, collect}));
    EXPECT_EQ(current(), collect);
}

TEST_F(SocialWindowsFlowTest, ShareButtonsPostOnlyWithTheNetworkAndTheSocialLogin) {
    // The level stored here is the 12 that appears in the posted text.
    SM::shared()->returnLevelM()->setParseLevel(0, 12);
    ParseManager* parse = SM::shared()->returnParse();
    struct Case {
        bool network;
        bool loggedIn;
        // The window stays (under the no-connection notice, which is then current); the Java calls after the
        // network test.
        bool stays;
        Calls java;
        const char* notice;
    };
    const Case cases[] = {
        {false, true, true, {}, "NoConnect"},
        {true, false, true, {"loginVK"}, nullptr},
        {true, true, false, {"PostVK(Я только что достиг уровня 12!)"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "network " << c.network << " logged in " << c.loggedIn);
        java.network = c.network;
        parse->socialLoggedIn = c.loggedIn;
        OknoManager* window = show([](OknoManager& w) { w.createConnectToFacebook(); });
        java.calls.clear();
        window->closeOknoLevelUpShare();
        // The network question comes first in every case. Without a network nothing follows it;
        // with a network but no login the login is started and no text is posted; with both, the
        // text goes out and the window closes.
        Calls expected{"getInternetConnect"};
        expected.insert(expected.end(), c.java.begin(), c.java.end());
        EXPECT_EQ(java.calls, expected);
        EXPECT_EQ(window->getParent() != nullptr, c.stays);
        // With the network down the notice is current. While the login is pending it is the share
        // window itself, and after a post there is none, which compares as an empty name.
        EXPECT_EQ(current() ? current()->getName() : "", c.stays ? (c.notice ? c.notice : window->getName()) : "");
        // Removes what the case left open, so the next one starts with an empty root.
        for (OknoManager* open : windowsOnRoot()) open->closeOkno();
    }
}

TEST_F(SocialWindowsFlowTest, TheOtherSharesPostTheirOwnTexts) {
    java.network = true;
    SM::shared()->returnParse()->socialLoggedIn = true;
    // The null picture is enough here, since the test looks at the posted text and not at the
    // window.
    show([](OknoManager& w) { w.createBonusShare(nullptr); })->closeOknoWinBonusShare();
    show([](OknoManager& w) { w.createBonusShare(nullptr); })->closeOknoWinScatterShare();
    EXPECT_EQ(java.count("PostVK(Я выиграл в бонус игре!)"), 1);
    EXPECT_EQ(java.count("PostVK(Я выиграл 0 бесплатных вращений!)"), 1) << "no machine, no free spins";
}

// A share from inside a machine goes on with the end-of-spin sequence: here its idle step, which brings the
// machine's music back 1.5 s later.
TEST_F(SocialWindowsFlowTest, AShareInAMachineGoesOnWithTheEndOfSpin) {
    openMachine(1);
    KorobkaLoad* machine = SM::shared()->returnKorobka();
    ASSERT_NE(machine, nullptr);
    // The machine may already have a music action under this tag. Stopping it first means that one
    // found after the share was put there by the share.
    machine->stopActionByTag(KorobkaLoad::kMusicTag);
    java.calls.clear();
    SM::shared()->returnParse()->shareFB("Я выиграл в бонус игре!", "");
    EXPECT_EQ(java.count("PostVK(Я выиграл в бонус игре!)"), 1);
    EXPECT_NE(machine->getActionByTag(KorobkaLoad::kMusicTag), nullptr) << "the sequence's idle step ran";
    EXPECT_FALSE(SM::shared()->returnSlots()->busy);
}

TEST_F(SocialWindowsFlowTest, LoginAndLogoutGoThroughTheJavaSide) {
    show([](OknoManager& w) { w.createWelcomeToFacebook(); })->loginFaceBook_s();
    // Puts up a wait overlay by hand, so that there is something for the logout to take down.
    SM::shared()->crLoadLayer(LoaderLayer::createWait());
    show([](OknoManager& w) { w.createWelcomeToFacebook(); })->logoutFaceBook_s();
    EXPECT_EQ(java.calls, (Calls{"loginVK", "logoutVK"}));
    EXPECT_EQ(SM::shared()->returnLoadLayer(), nullptr) << "the logout closes the wait overlay";
    EXPECT_TRUE(windowsOnRoot().empty());
}

TEST_F(SocialWindowsFlowTest, WindowsTakenAwayWithoutTheCloseLeaveNoCurrentWindowBehind) {
    // Three close methods are run in turn through member pointers, each on a warning window of its
    // own.
    for (auto take : {&OknoManager::closeOknoDangerLogFacebook_false, &OknoManager::closeOknoDangerLogFacebook2_true,
                      &OknoManager::closeOknoDangerLogFacebook2_false}) {
        OknoManager* window = show([](OknoManager& w) { w.createDangerLogFacebook(); });
        (window->*take)();
        EXPECT_TRUE(windowsOnRoot().empty());
        EXPECT_EQ(current(), nullptr);
        // The warning window switches the lobby's menus off when it opens, and these three methods
        // do not switch them on again. A caller that uses them has to restore the input itself.
        EXPECT_EQ(lobbyMenusOn(), 0) << "the input stays as the window left it";
    }
}

TEST_F(SocialWindowsFlowTest, TheGiftCallTakesItsWindowAwayAndOpensTheGiftWindow) {
    OknoManager* first = show([](OknoManager& w) { w.createComingSoon(); });
    // The first flag decides whether anything happens. With it set, the calling window goes and
    // the gift window takes its place, so one window remains instead of two.
    first->createGift(false, true);
    EXPECT_EQ(current(), first) << "without the first flag nothing happens";
    first->createGift(true, true);
    ASSERT_EQ(windowsOnRoot().size(), 1u);
    EXPECT_EQ(current()->getName(), "PrinGift");
}

}  // namespace
}  // namespace lobby_test
