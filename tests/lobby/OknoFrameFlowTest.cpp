/*
 * Checks the common frame of the lobby's windows: how it is laid out, which touches it takes and
 * how it closes. Windows are opened by lobby buttons, by the bridge or directly in code, and each
 * one opened becomes the current window while those below it stay on the root. Touch priority
 * decides who receives a tap, so several tests stack a notice on another window, the wait overlay
 * or the splash and tap at both levels. Closing takes a window off the root at once, makes the one
 * still open current, and gives the lobby its menus back when none is left.
 */
#include <string>
#include <vector>

#include "support/WindowTest.h"
#include "engine/Inspector.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/Scale9Sprite.h"
#include "lobby/MainMenuLayer.h"
#include "lobby/OknoManager.h"
#include "shell/HelloWorld.h"
#include "shell/LoaderLayer.h"
#include "shell/SM.h"
#include "shell/UserSettings.h"

namespace lobby_test {
namespace {

// The touch priority of the menu that holds `item`.
int menuPriority(const gx::Node* item) {
    // Gives 0 for a missing item or one outside a menu. No expected tier is 0, so a failed lookup
    // cannot pass for a right answer.
    const auto* menu = item ? dynamic_cast<const gx::Menu*>(item->getParent()) : nullptr;
    return menu ? menu->getTouchPriority() : 0;
}

// Allows a hundredth of a point, since scaled positions carry rounding.
void expectNear(gx::Vec2 actual, gx::Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

using OknoFrameFlowTest = WindowTest;

TEST_F(OknoFrameFlowTest, TheOptionsButtonOpensAModalWindowThatItsCloseButtonUndoes) {
    openLobby();
    tap(named(lobby(), "openSettings"));
    ASSERT_EQ(windowsOnRoot().size(), 1u);
    OknoManager* window = windowsOnRoot().front();
    EXPECT_EQ(current(), window);
    EXPECT_EQ(window->getName(), "Settings");
    EXPECT_EQ(window->getZOrder(), 50);
    // The dimmer has to be the window's first child, and it covers the whole view, so the lobby
    // beneath is darkened everywhere.
    const auto* dimmer = dynamic_cast<const gx::LayerColor*>(window->getChildren().front().get());
    ASSERT_NE(dimmer, nullptr);
    EXPECT_EQ(dimmer->getZOrder(), 1);
    // About half of the full 255.
    EXPECT_EQ(dimmer->getOpacity(), 128);
    EXPECT_EQ(dimmer->getContentSize(), (gx::Size{1024.0f, 768.0f}));
    // The frame of 710 x 610 at a scale of 1 in the middle of 1024 x 768.
    EXPECT_EQ(window->frameBox(), (gx::Rect{157.0f, 79.0f, 710.0f, 610.0f}));
    EXPECT_EQ(lobbyMenusOn(), 0);

    // Nothing under the window takes a touch: neither the lobby's button nor a tap beside the frame.
    tap(named(lobby(), "openSettings"));
    // The point (20, 20) lies left of the frame, which begins at x = 157. The window has to take
    // the touch there too, not just inside its frame.
    gx::Director::instance().getTouchDispatcher().queueTouch(gx::TouchPhase::Began, 3, gx::Vec2{20.0f, 20.0f});
    gx::Director::instance().getTouchDispatcher().queueTouch(gx::TouchPhase::Ended, 3, gx::Vec2{20.0f, 20.0f});
    frames(1);
    EXPECT_EQ(windowsOnRoot().size(), 1u);

    tap(named(window, "close"));
    EXPECT_EQ(plays("Menu_btn_close_okno.wav"), 1);
    EXPECT_TRUE(windowsOnRoot().empty());
    EXPECT_EQ(current(), nullptr);
    // Both lobby menus are live again.
    EXPECT_EQ(lobbyMenusOn(), 2);
    // The closed window no longer takes touches: the lobby's button opens the next one.
    tap(named(lobby(), "openSettings"));
    EXPECT_EQ(windowsOnRoot().size(), 1u);
}

TEST_F(OknoFrameFlowTest, TheSevenFrameStylesOnAWindowOf1280By720) {
    // Set before the lobby opens, so that everything built afterwards is laid out for this size.
    gx::Director::instance().setView(gx::Size{1280.0f, 720.0f});
    openLobby();
    const float w = 1280.0f;
    const float h = 720.0f;
    // The scale follows the height against a layout height of 768: 720 / 768 = 0.9375.
    const float s = 720.0f / 768.0f;
    // `frame` is the size before scaling. It is left empty for the styles whose size is not
    // compared below.
    struct Case {
        int style;
        bool closeButton;
        gx::Size frame;
    };
    const Case cases[] = {{0, true, {}},           {1, true, {710, 516}}, {2, true, {480, 620}},
                          {3, true, {710, 360}},   {4, true, {710, 610}}, {5, true, {}},
                          {6, false, {0.0f, 0.0f}}, {7, false, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        OknoManager* window = OknoManager::create();
        // All styles get the same numbers, so the differences checked below come from the style
        // alone.
        window->createOkno(0.5f, 0.7f, 0.5f, 0.3f, 50, nullptr, true, c.style);
        EXPECT_EQ(current(), window);
        EXPECT_EQ(window->getTouchPriority(), -2000);
        gx::Node* close = gx::Inspector::findByName(window, "close");
        EXPECT_EQ(close != nullptr, c.closeButton);
        // Styles 1 to 4 share one kind of stretchable frame and differ in size and curtains.
        if (c.style >= 1 && c.style <= 4) {
            const auto* frame = dynamic_cast<const gx::Scale9Sprite*>(window->frameNode);
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(frame->getContentSize(), c.frame);
            EXPECT_FLOAT_EQ(frame->getScale(), s);
            EXPECT_EQ(frame->getZOrder(), 50);
            int lampsRunning = 0;
            for (const gx::RefPtr<gx::Node>& child : frame->getChildren()) {
                // A lamp is recognised as a child at order 1 with exactly one action running,
                // which leaves the curtains out of the count.
                lampsRunning += child->getZOrder() == 1 && child->numberOfRunningActions() == 1 ? 1 : 0;
            }
            EXPECT_EQ(lampsRunning, 4);
            EXPECT_EQ(frame->getChildrenCount(), c.style == 2 ? 5u : 4u) << "curtains only in style 2";
            const gx::Rect box = window->frameBox();
            EXPECT_EQ(close->getAnchorPoint(), (gx::Vec2{1.0f, 1.0f}));
            // The button hangs by its own top right corner on that of the frame. In style 1 the
            // frame is 710 * 0.9375 = 665.625 wide, so its right edge is at 640 + 332.8125 =
            // 972.8125.
            expectNear(close->getPosition(), {box.getMaxX(), box.getMaxY()});
            // fb turns fractions of the frame into a position; one half each way is the centre of
            // the frame and here also of the view.
            expectNear(window->fb(0.5f, 0.5f), {w / 2.0f, h / 2.0f});
        } else if (c.style == 5) {
            ASSERT_NE(window->frameNode, nullptr);
            EXPECT_EQ(window->frameNode->getZOrder(), 50);
            // Here the menu around the button is placed, not the button: x = 640 + 0.595 * 720 =
            // 1068.4 and y = 0.94 * 720 = 676.8.
            expectNear(close->getParent()->getPosition(), {w / 2.0f + 0.595f * h, 0.94f * h});
            // Above the frame's 50, so the picture does not cover the button.
            EXPECT_EQ(close->getParent()->getZOrder(), 55);
        } else if (c.style == 6) {
            ASSERT_NE(window->frameNode, nullptr);
            EXPECT_EQ(window->frameNode->getContentSize(), c.frame);
            // This style doubles the usual scale: 2 * 0.9375 = 1.875.
            EXPECT_FLOAT_EQ(window->frameNode->getScale(), 2.0f * s);
        } else if (c.style == 0) {
            for (const gx::Sprite* piece : window->tiledFramePieces) EXPECT_NE(piece, nullptr);
            // Piece 1 is the top right corner. It ends at x = 640 + 0.5 * 720 = 1000 and y = 0.7 *
            // 720 = 504, where the close button sits as well.
            const gx::Rect topRight = window->tiledFramePieces[1]->boundingBox();
            expectNear({topRight.getMaxX(), topRight.getMaxY()}, {w / 2.0f + 0.5f * h, 0.7f * h});
            EXPECT_EQ(close->getAnchorPoint(), (gx::Vec2{0.9f, 0.9f}));
            expectNear(close->getPosition(), {w / 2.0f + 0.5f * h, 0.7f * h});
        } else {
            // Without a frame node the frame box falls back to the whole view, so positions worked
            // out from it still make sense.
            EXPECT_EQ(window->frameNode, nullptr);
            EXPECT_EQ(window->frameBox(), (gx::Rect{0.0f, 0.0f, w, h}));
        }
        // Closed before the next style is tried, so that each round has one window and the root
        // ends up empty.
        window->closeOkno();
    }
    EXPECT_TRUE(windowsOnRoot().empty());
}

TEST_F(OknoFrameFlowTest, TheZOrderPicksTheTouchTiers) {
    openLobby();
    struct Case {
        int z;
        int window;
        int close;
    };
    // Orders 46 to 51 get the lower tier, 61 and 62 the upper one. A smaller number is served
    // first, so in both tiers the close button comes before its own window, which would otherwise
    // take the tap.
    for (const Case& c : {Case{46, -2000, -2200}, Case{50, -2000, -2200}, Case{51, -2000, -2200},
                          Case{61, -9000, -10000}, Case{62, -9000, -10000}}) {
        SCOPED_TRACE(c.z);
        OknoManager* window = OknoManager::create();
        window->createOkno(c.z, nullptr, true, 3);
        EXPECT_EQ(window->getZOrder(), c.z);
        EXPECT_EQ(window->getTouchPriority(), c.window);
        EXPECT_EQ(menuPriority(named(window, "close")), c.close);
        window->closeOkno();
    }
}

TEST_F(OknoFrameFlowTest, ANoticeOverAWindowLeavesOnlyItsOwnButtonLive) {
    openLobby();
    tap(named(lobby(), "openSettings"));
    OknoManager* options = current();
    // Turning a switch in the options flushes the settings, so an unchanged count shows that the
    // taps below reached no switch.
    const int flushes = UserSettings::shared()->getFlushCount();

    struct Case {
        const char* notice;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"NoConnect", [] { OknoManager::create()->createNoConnect(); }},
        {"DangerVersion", [this] { bridge.openUpdateWindow("2.0"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notice);
        // Counted afresh in each round, because a notice closed in an earlier round may have
        // sounded too.
        const int closes = plays("Menu_btn_close_okno.wav");
        c.open();
        OknoManager* notice = current();
        // Stops here if no notice opened; the taps below would otherwise work on the options
        // window itself.
        ASSERT_NE(notice, options);
        EXPECT_EQ(notice->getName(), c.notice);
        tap(named(options, "settingSounds"));
        tap(named(options, "settingRate"));
        tap(named(options, "close"));
        tap(named(lobby(), "openSettings"));
        EXPECT_EQ(UserSettings::shared()->getFlushCount(), flushes) << "no switch turned";
        EXPECT_EQ(plays("Menu_btn_close_okno.wav"), closes);
        // The options window and the notice: nothing closed and no second options window opened.
        EXPECT_EQ(windowsOnRoot().size(), 2u);
        tap(named(notice, "ok"));
    }
    // The update notice stays after its button opened the store page; the no-connection notice closed.
    EXPECT_EQ(java.calls, (shell::test::Calls{"openURL(market://details?id=qelvarin.slots.brastovime)"}));
    // The options window is still below; just the update notice has joined it.
    ASSERT_EQ(windowsOnRoot().size(), 2u);
    EXPECT_EQ(windowsOnRoot().back()->getName(), "DangerVersion");
    EXPECT_EQ(current(), windowsOnRoot().back());
}

TEST_F(OknoFrameFlowTest, TheNoConnectionNoticeWorksAboveTheWaitOverlay) {
    openLobby();
    // The overlay goes up first, so the notice has to win over something already covering the
    // screen.
    SM::shared()->crLoadLayer(LoaderLayer::createWait());
    OknoManager::create()->createNoConnect();
    OknoManager* notice = current();
    tap(named(notice, "ok"));
    EXPECT_TRUE(windowsOnRoot().empty());
    // The tap closed the notice alone; the overlay stays until whoever put it up removes it.
    EXPECT_NE(SM::shared()->returnLoadLayer(), nullptr) << "the overlay took nothing";
}

TEST_F(OknoFrameFlowTest, TheUpdateButtonWorksAboveTheStartSplash) {
    // Online, the splash stays up until the Java side has pushed the configuration.
    launchUntilBackEnd(true);
    runUntil(3.0);
    // Makes sure the splash is really still up, without which the tap below would prove nothing.
    ASSERT_NE(SM::shared()->returnLoadLayer(), nullptr);
    bridge.openUpdateWindow("3.1");
    // The version is passed on as given and placed in the text.
    EXPECT_EQ(gx::Inspector::visibleTexts(current()), (std::vector<std::string>{"New update 3.1 is available!"}));
    tap(named(current(), "ok"));
    EXPECT_EQ(java.count("openURL(market://details?id=qelvarin.slots.brastovime)"), 1);
}

TEST_F(OknoFrameFlowTest, ClosingAWindowUnderAnotherLeavesTheOtherCurrent) {
    openLobby();
    tap(named(lobby(), "openSettings"));
    OknoManager* options = current();
    // Opened last, so it becomes current while the options window stays open beneath it.
    OknoManager::create()->createNoConnect();
    OknoManager* notice = current();
    frames(1);

    // Closed by code outside any touch: the window stays valid until the frame ends.
    options->closeOkno();
    EXPECT_TRUE(options->isClosing());
    // No frame may run between the two calls, because the pointer is good just until the frame
    // ends. The second call finds the window closing and does nothing, not even a second sound.
    options->closeOkno();
    EXPECT_EQ(plays("Menu_btn_close_okno.wav"), 1) << "a window closes once";
    EXPECT_EQ(current(), notice);
    // The closed window has already left the list of open ones, although its object still lives.
    EXPECT_EQ(windowsOnRoot(), (std::vector<OknoManager*>{notice}));
    tap(named(notice, "ok"));
    EXPECT_EQ(current(), nullptr);
    // The lobby's menus are on again once the last window has gone.
    EXPECT_EQ(lobbyMenusOn(), 2);
}

TEST_F(OknoFrameFlowTest, TwoFingersCloseAWindowOnce) {
    openLobby();
    tap(named(lobby(), "openSettings"));
    OknoManager* options = current();
    // Both fingers act together on two links, each of which would close the window. The first
    // opens its page and closes it; the second must then find nothing to act on, so there is one
    // sound and one page.
    tapTogether(named(options, "settingURLConfidentialyPolicy"), named(options, "settingURLTermsOfUse"));
    EXPECT_EQ(plays("Menu_btn_close_okno.wav"), 1);
    EXPECT_EQ(java.calls, (shell::test::Calls{"openURL(https://support.qelvarin.example/privacy_policy/)"}));
    EXPECT_TRUE(windowsOnRoot().empty());
}

}  // namespace
}  // namespace lobby_test
