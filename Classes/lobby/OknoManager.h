#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "rules/OptionsWindow.h"
#include "rules/PrizeWheel.h"
#include "rules/WindowKinds.h"

class ParseManagerPlus;

// A modal window. A caller makes a fresh one with create() and calls exactly one window method on it; the
// method opens the frame of its kind (createOkno): the window stands on the root layer at its kind's
// z-order, dims the scene, claims every touch that reaches it, draws its frame and close button and becomes
// the current window in SM; the method then adds its content. closeOkno undoes all of it.
//
// Windows stack: a window opened over the current one keeps it, and the one beneath takes no touch until
// the window over it closes; closing the current window makes the open window beneath it current again.
//
// Finding the nodes (for tests and the host): the window is named after its kind ("Settings", "NoConnect",
// ...); its close button item is named "close"; the button that answers the window (OK, Update, Continue,
// connect) is named "ok"; every other content button is named after the handler it calls ("settingSounds",
// "settingRate", ...) or, without a handler, after its caption ("collect", "sendCoins", "sendSpins").
class OknoManager : public gx::Layer {
public:
    using Handler = void (OknoManager::*)();

    // Null, with a log line, when the window cannot be made.
    static OknoManager* create();
    ~OknoManager() override;
    bool init() override;
    const char* typeName() const override { return "OknoManager"; }

    // The window claims every touch that reaches it.
    bool onTouchBegan(gx::Touch* touch) override;

    // The frame builder. The four measures are read by the tiled frame (style 0) only: the left and right
    // half-widths from the window's centre line and the top and bottom heights, in window heights. `z`
    // picks the touch tiers; without a handler the close button calls closeOkno.
    void createOkno(float rectLeft, float rectTop, float rectRight, float rectBottom, int z, Handler closeHandler,
                    bool withClose, int frameStyle);
    void createOkno(int z, Handler closeHandler, bool withClose, int frameStyle);
    // Every close path ends here: the sound, the window and its registration go, the game's input comes
    // back on and the current-window slot is cleared when it holds this window. Once only.
    void closeOkno();

    // Options window and notices.
    void createSettings();
    void settingSounds();
    void settingVoice();
    void settingMusic();
    void settingNotifications();
    void settingRate();
    void settingURLConditionsForReceivingRewards();
    void settingURLConfidentialyPolicy();
    void settingURLTermsOfUse();
    void createNoConnect();
    void closeOknoNoConnect();
    // The update notice never closes: its button opens the store page and the notice stays.
    void createDangerVersion(const std::string& version);
    void closeDangerVersion();

    // Social, game-centre and gift windows.
    void createComingSoon();
    void createConnectToFacebook();
    void createWelcomeToFacebook();
    void createDangerLogFacebook();
    void createDangerGameCentr();
    void createDangerGameCentrLeaderBord();
    void createBonusShare(gx::Sprite* sprite);
    void createPrinGift();
    // With `removeThis` the window goes (its slot with it); with both flags the gift window opens anew.
    void createGift(bool removeThis, bool openPrinGift);
    void createSendGiftSpisok(int listKind);
    // The flag has no effect; `friendId` is the friend the daily gift check asks about.
    void createOtpGift(bool flag, const std::string& friendId);
    void closeConnectToFacebook_1();
    void closeConnectToFacebook_2();
    void closeDangerGameCentr();
    void closeOknoCollectGift();
    void closeOknoDangerLogFacebook_true();
    // These three take the window away and leave the game's input as it is.
    void closeOknoDangerLogFacebook_false();
    void closeOknoDangerLogFacebook2_true();
    void closeOknoDangerLogFacebook2_false();
    void loginFaceBook_s();
    void logoutFaceBook_s();
    void open_support();
    void endLoadGift();
    void closeOknoLevelUpShare();
    void closeOknoWinScatterShare();
    void closeOknoWinBonusShare();

    // Machine-play windows, opened by the machine scene and its end-of-spin sequence; each button closes
    // its window first and then hands play back to the machine, so a window that the hand-back opens keeps
    // the current-window slot and the input as it left them.
    // Free spins won: `count` still to play; Start plays the first.
    void createScatterStart(int count);
    // A free-spin series is over: the machine's scatter (the window takes it; null shows none) and the
    // series' win.
    void createScatterWin(gx::Sprite* scatter, int64_t win);
    void createBonusGameStart();
    // A bonus game is over: its points, the total bet and whether the player reached its super game.
    void createBonusWin(int points, int64_t totalBet, bool completed);
    void createLevelUp(int level);
    // The machine at lobby position `position` (0-based) opened with the level-up.
    void createLevelOpenKorobka(int position);
    // The balance does not cover the stake: Play at a stake it covers, when there is one, or Buy coins.
    void createNeedGold();
    // The lobby button while free spins remain.
    void createExitScatter();
    void closeScatterStart();
    void closeOknoWinScatterShare2();
    void closeBonusGameStart();
    // The bonus result's hand-back, which the bonus share window also uses.
    void closeOknoWinBonus();
    // The level-up window's own close: the new-machine window follows when the level opened a machine,
    // else play goes on.
    void closeOknoLevelUp();
    void closeLevelOpenKorobka1();
    void closeLevelOpenKorobka2();
    void closeNeedGoldPlay();
    void closeCloseNeedGold();
    void closeNeedGold();
    void closeExitScatter();
    void closeExitScatter2();

    // The prize wheel (its own file). Opened with `canSpin` when the time bonus is due: then its free spin
    // plays once; the paid spins play whenever their purchase completes.
    void createCollectMegaBonus(bool canSpin);
    // The free spin: the time bonus of the player's VIP status times the prize, credited and saved at once.
    void startRotateKoleso();
    // The paid spins, their coins credited already, turned to the segment drawn for them.
    void startRotateKoleso_Silver(int segment);
    void startRotateKoleso_Gold(int segment);
    void startRotateKoleso_Diamond(int segment);
    // The paid spins' buttons: the purchase of "silverwheel", "goldwheel" or "platinumwheel".
    void zapros_MegaBonus_Silver();
    void zapros_MegaBonus_Gold();
    void zapros_MegaBonus_Diamond();
    // The wheel stopped: the result shows for 5.1 s, during which the wheel stays locked.
    void endRotateKoleso();
    void endRotateKoleso2();
    // Ignored while a spin or its result is under way.
    void closeOknoMegaBonus();
    // A store button (a paid spin, a coin package): the no-connection notice without the network, only the
    // product list's request while it is not loaded, nothing while `busy`, else `buy`.
    static void pressStoreButton(bool busy, const std::function<void(ParseManagerPlus&)>& buy);

    // The switch item of the options window, null outside it.
    gx::MenuItemImage* switchItem(OptionSwitch which) const;
    // The frame box: the frame node's bounding box in window coordinates (the whole screen without one).
    gx::Rect frameBox() const;
    // The point (fx, fy) of the frame box.
    gx::Vec2 fb(float fx, float fy) const;
    bool isClosing() const { return closing; }
    // The windows are numbered in the order they are made, so a window tells apart from a later one of the
    // same kind and texts.
    uint64_t number() const { return number_; }
    // The next number of a window made, for the layers that show as windows beside this class.
    static uint64_t nextWindowNumber() { return ++windowsMade_; }

    // Pieces of the tiled frame (style 0): the corners top-left, top-right, bottom-left, bottom-right, the
    // left and right edges, the top and bottom edges, the background.
    std::array<gx::Sprite*, 9> tiledFramePieces{};
    // The frame node of styles 1 to 6.
    gx::Node* frameNode = nullptr;
    gx::MenuItemImage* switchSounds = nullptr;
    gx::MenuItemImage* switchVoice = nullptr;
    gx::MenuItemImage* switchMusic = nullptr;
    gx::MenuItemImage* switchNotifications = nullptr;
    // 0 for every window; the prize wheel marks itself kPrizeWheelKind.
    int oknoKind = 0;

    // The prize wheel's parts and state.
    gx::Sprite* wheelInner = nullptr;
    gx::Sprite* wheelRing = nullptr;
    // Coins of the spin under way, as the result shows them.
    int64_t winKoleso = 0;
    gx::Menu* spinMenu = nullptr;
    gx::MenuItemImage* spinButton = nullptr;
    gx::Menu* silverMenu = nullptr;
    gx::MenuItemImage* silverButton = nullptr;
    gx::Menu* goldMenu = nullptr;
    gx::MenuItemImage* goldButton = nullptr;
    gx::Menu* platinumMenu = nullptr;
    gx::MenuItemImage* platinumButton = nullptr;
    // From a spin's start until 5.1 s after the wheel stops.
    bool isRotateKoleso = false;
    // The wheel was opened with the time bonus due and its free spin has not played.
    bool freeSpinAvailable = false;

private:
    static inline uint64_t windowsMade_ = 0;
    const uint64_t number_ = nextWindowNumber();

    // The frame of `kind`, then the input off when the kind switches it.
    void openKind(WindowKind kind);
    static Handler handlerOf(CloseHandler close);
    // A button's call-back: `handler` on this window, unless the window is closing.
    gx::MenuCallback guarded(Handler handler);
    // The lobby's and the machine's input on again, as every close leaves it.
    static void switchGameInputOn();

    // The hand-offs to the open machine that the other families' windows make; with the machine-play
    // windows, the one part of the window manager that knows the machine. Each does nothing without one.
    // Turning the music on inside a machine: its own track starts again, in one chain.
    static void restartMachineMusic();
    // The machine's end-of-spin sequence goes on.
    static void continueEndOfSpin();
    // The free spins of the machine's last series, 0 without a machine.
    static int seriesFreeSpins();
    // The machine's star curtain over this window.
    void addStarsMenu();

    // A switch showing its state, at its place in the frame box.
    gx::MenuItemImage* addSwitch(OptionSwitch which);
    bool switchIsOn(OptionSwitch which) const;
    void flipOptionSwitch(OptionSwitch which);
    void storeSwitch(OptionSwitch which, bool on) const;
    void openSupportPage(SupportPage page);
    // Takes the window away without the close's sound and input: its registration, its children and
    // itself; the slot is cleared when it holds this window.
    void removeWindow();
    // The share buttons: with the network and the social login, the post goes out after the window
    // closes; without the login the player is asked to log in; without the network the no-connection
    // notice opens.
    void shareAndClose(const std::string& text, const std::string& title);

    // The window stack: the window beneath takes no touch while this one is over it, and becomes current
    // again when this one closes.
    void holdInputBeneath();
    void restoreWindowBeneath();
    void holdInput();
    void releaseInput();

    // The prize wheel's steps.
    void addFreeSpinButton(gx::Vec2 ring, bool canSpin);
    void addPaidSpinButtons(gx::Vec2 ring);
    gx::MenuItemImage* addPaidSpinButton(const char* frame, gx::Vec2 at, Handler handler, const char* name,
                                         gx::Menu*& menu);
    void askForPaidSpin(WheelSpinKind kind);
    void startPaidSpin(WheelSpinKind kind, int segment);
    void turnRingTo(float angle);
    void turnWheelTo(int segment);

    // Set by the first close: the window's buttons act once.
    bool closing = false;
    // The window that was current when this one opened.
    gx::RefPtr<OknoManager> beneath;
    // This window's menus whose touch a window over it switched off.
    std::vector<gx::RefPtr<gx::Menu>> heldMenus;
};
