#include <string>

#include "support/WindowTest.h"
#include "engine/Director.h"
#include "engine/Inspector.h"
#include "engine/TouchDispatcher.h"
#include "engine/Sprite.h"
#include "lobby/MainMenuLayer.h"
#include "lobby/MenuMoveAndBtnManager.h"
#include "machine/KorobkaLoad.h"
#include "shell/HelloWorld.h"
#include "shell/LevelManager.h"
#include "shell/Loader.h"
#include "shell/SM.h"
#include "shell/ScreenMetrics.h"
#include "shell/UserSettings.h"

namespace lobby_test {
namespace {

using shell::test::Calls;
using shell::test::framesIn;

// The factory lobby: position 0 shows machine 4 (level 1), position 4 machine 1 (level 8); the machines from
// position 8 on (machine 9, level 16; machine 10, level 18) are downloaded.
constexpr int kDownloadedFirst = 8;

class CarouselFlowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        openLobby();
    }
    MenuMoveAndBtnManager* carousel() const { return lobby()->getCarousel(); }
    gx::Node* icon(int position) const { return named(carousel(), "icon" + std::to_string(position)); }
    std::string label(int position) const { return carousel()->labelAt(position)->getString(); }
    std::string arrowFrame(const char* name) const {
        return static_cast<gx::Sprite*>(named(carousel(), name))->getDisplayFrameName();
    }
    // The player's level as a save record would give it; the labels follow.
    void reachLevel(int level) {
        SM::shared()->returnLevelM()->setParseLevel(0, level);
        carousel()->setLabelBox();
    }
    // The right arrow until `page` shows, each move run to its end.
    void pageTo(int page) {
        while (carousel()->getPage() < page) {
            tap(named(carousel(), "arrowRight"));
            frames(framesIn(0.5));
        }
    }
    // The frames until the machine has built itself.
    void waitForMachine() {
        for (int frame = 0; frame < 3 * 60 && !(machine() && machine()->bigWinLayer); ++frame) frames(1);
        ASSERT_NE(machine(), nullptr);
    }
    KorobkaLoad* machine() const { return SM::shared()->returnKorobka(); }
};

TEST_F(CarouselFlowTest, TheArrowsPageAndTheNextLobbyOpensOnTheStoredPage) {
    EXPECT_EQ(carousel()->getPage(), 1);
    EXPECT_EQ(arrowFrame("arrowLeft"), "Arrow_disable.png");
    EXPECT_EQ(arrowFrame("arrowRight"), "Arrow.png");
    const float firstX = icon(0)->getPositionX();
    const float w = screenMetrics().w;

    tap(named(carousel(), "arrowLeft"));
    EXPECT_EQ(plays("Lobby_btn_levo_pravo.wav"), 0) << "page 1 has no page before it";
    tap(named(carousel(), "arrowRight"));
    EXPECT_EQ(plays("Lobby_btn_levo_pravo.wav"), 1);
    EXPECT_EQ(carousel()->getPage(), 2);
    frames(framesIn(0.45));
    EXPECT_EQ(UserSettings::shared()->getIntegerForKey("pos_x_scroll_menu"), 1) << "stored when the move ends";
    frames(framesIn(0.1));
    EXPECT_EQ(UserSettings::shared()->getIntegerForKey("pos_x_scroll_menu"), 2);
    EXPECT_NE(fileEntries()["pos_x_scroll_menu"], "2") << "in memory only";
    EXPECT_FLOAT_EQ(icon(0)->getPositionX(), firstX - w);
    EXPECT_EQ(arrowFrame("arrowLeft"), "Arrow.png");

    // Leaving a machine comes back to the page it was opened from.
    openMachine(4);
    backToLobby();
    EXPECT_EQ(carousel()->getPage(), 2);
    EXPECT_FLOAT_EQ(icon(3)->getPositionX(), 0.22f * w);
}

// A finger that lands on an icon and moves left by more than 20 points pages on; the icon does not open, even
// when the finger comes back onto it.
TEST_F(CarouselFlowTest, ASwipeFromAnIconPagesAndOpensNothing) {
    gx::TouchDispatcher& touches = gx::Director::instance().getTouchDispatcher();
    const gx::Vec2 at = gx::Inspector::worldCentre(icon(0));
    touches.queueTouch(gx::TouchPhase::Began, 1, at);
    touches.queueTouch(gx::TouchPhase::Moved, 1, gx::Vec2{at.x - 30.0f, at.y});
    touches.queueTouch(gx::TouchPhase::Ended, 1, at);
    frames(framesIn(0.6));
    EXPECT_EQ(carousel()->getPage(), 2);
    EXPECT_NE(SM::shared()->returnMenu(), nullptr) << "no machine opens";
    EXPECT_EQ(plays("Lobby_btn_levo_pravo.wav"), 0) << "swipes are silent";
    EXPECT_FLOAT_EQ(icon(0)->getScale(), screenMetrics().s) << "the pressed icon is back to its size";
}

TEST_F(CarouselFlowTest, ATapOnAnOpenIconStartsItsMachineAndTheLobbyGoes) {
    tap(icon(0));
    EXPECT_EQ(plays("Lobby_btn_icon.wav"), 1);
    EXPECT_EQ(SM::shared()->returnMenu(), nullptr);
    EXPECT_EQ(SM::shared()->returnFrListM(), nullptr);
    EXPECT_EQ(SM::shared()->korobkaNumber, 4);
    // The bottom panel stored the jackpot and the time as it went, without a flush.
    EXPECT_GT(UserSettings::shared()->getIntegerForKey("jackpot_sum"), 0);
    EXPECT_EQ(fileEntries().count("jackpot_sum"), 0u);
    waitForMachine();
    EXPECT_EQ(machine()->machineNumber, 4);
}

TEST_F(CarouselFlowTest, ALockedIconOnlySounds) {
    pageTo(2);
    tap(icon(4));
    EXPECT_EQ(plays("Lobby_btn_icon.wav"), 1);
    EXPECT_EQ(label(4), "NEED LEVEL 8");
    EXPECT_EQ(java.calls, Calls{});
    EXPECT_NE(SM::shared()->returnMenu(), nullptr);
    // With the lobby's input off (a window over it), a tap does nothing at all.
    lobby()->offTouchMenu();
    tap(icon(3));
    EXPECT_EQ(plays("Lobby_btn_icon.wav"), 1);
}

TEST_F(CarouselFlowTest, AnAbsentMachineIsDownloadedByATapAndOpensByTheNext) {
    reachLevel(16);
    pageTo(3);
    EXPECT_EQ(label(kDownloadedFirst), "TAP TO START");
    tap(icon(kDownloadedFirst));
    EXPECT_EQ(java.calls, Calls{"downloadAtlas(9, 8)"});
    EXPECT_EQ(label(kDownloadedFirst), "DOWNLOAD");
    // A second tap while it waits asks nothing again.
    tap(icon(kDownloadedFirst));
    EXPECT_EQ(java.count("downloadAtlas(9, 8)"), 1);

    bridge.downloadAtlasEnded(9, kDownloadedFirst);
    EXPECT_EQ(label(kDownloadedFirst), "GET STARTED");
    EXPECT_TRUE(UserSettings::shared()->getBoolForKey("Vozu_divo"));
    tap(icon(kDownloadedFirst));
    EXPECT_EQ(SM::shared()->korobkaNumber, 9);
}

TEST_F(CarouselFlowTest, AfterADownloadErrorEveryAbsentOpenMachineReadsTapToStart) {
    reachLevel(18);
    pageTo(3);
    tap(icon(kDownloadedFirst));
    pageTo(4);
    tap(icon(kDownloadedFirst + 1));
    EXPECT_EQ(label(kDownloadedFirst), "DOWNLOAD");
    EXPECT_EQ(label(kDownloadedFirst + 1), "DOWNLOAD");

    bridge.downloadAtlasError(kDownloadedFirst);
    EXPECT_EQ(label(kDownloadedFirst), "TAP TO START") << "the failed one waits no more either";
    EXPECT_EQ(label(kDownloadedFirst + 1), "TAP TO START");
    EXPECT_EQ(label(10), "NEED LEVEL 20");
    EXPECT_EQ(label(0), "GET STARTED");
    EXPECT_TRUE(SM::shared()->returnLoader()->getDownloadQueue().empty());
    // The lobby stays usable: the next tap asks again.
    java.calls.clear();
    tap(icon(kDownloadedFirst + 1));
    EXPECT_EQ(java.calls, Calls{"downloadAtlas(10, 9)"});
}

TEST_F(CarouselFlowTest, AStoredPageOutsideTheTenOpensOnTheNearest) {
    openMachine(4);
    root()->lobbyPage = 11;
    backToLobby();
    EXPECT_EQ(carousel()->getPage(), 10);
    EXPECT_EQ(arrowFrame("arrowRight"), "Arrow_disable.png");
    EXPECT_NEAR(icon(27)->getPositionX(), 0.22f * screenMetrics().w, 0.01f);
}

TEST_F(CarouselFlowTest, PositionsPastTenPagesGetNoIcon) {
    UserSettings* settings = UserSettings::shared();
    settings->setIntegerForKey("ALL_set_kol", 33);
    settings->setStringForKey("ALL_set_number", settings->getStringForKey("ALL_set_number") + "#1#2#3");
    settings->flush();
    relaunch();
    runUntil(3.0);
    EXPECT_NE(carousel()->labelAt(29), nullptr);
    EXPECT_EQ(carousel()->labelAt(30), nullptr);
    EXPECT_EQ(gx::Inspector::findByName(carousel(), "icon30"), nullptr);
}

// A raised trigger serves its promos one a frame; until they are served the icons open nothing.
TEST_F(CarouselFlowTest, WhilePromosWaitATapOpensNothing) {
    lobby()->settings_reklama({5, 6, 7}, {3, 3, 2});
    lobby()->openTypeReklama(3);
    tap(icon(0));
    EXPECT_EQ(plays("Lobby_btn_icon.wav"), 1);
    EXPECT_NE(SM::shared()->returnMenu(), nullptr) << "the promo comes first";
    frames(2);
    EXPECT_FALSE(lobby()->isPromoPending()) << "both promos of the trigger are served";
    tap(icon(0));
    EXPECT_EQ(SM::shared()->korobkaNumber, 4);
}

}  // namespace
}  // namespace lobby_test
