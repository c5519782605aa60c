#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "bonus/BonusHost.h"
#include "engine/LabelBMFont.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/Value.h"

class BigWinManager;
class BonusGameLayer;
class BtnLineManager;
class DoubleManager;
class GameManager;
class LinesManager;
class PlayTableManager;
class PodshetWin;
class RandomSymbol;
class SlotsGame;
class SpinButtonManager;

// The screen and controller of one open machine, added by the root layer at z-order 0 while the machine is
// open. The root layer creates it and has the machine's keys parsed; 0.5 s after the parse ParseManagerPlus
// has it build itself (initKorobka): the objects of the spin, linked to each other and registered in SM, the
// panels, labels and buttons of the screen laid out around the pictures' sizes, the reels, the paylines and
// line markers, the celebration layer and the machine's bonus game. It then starts the spins, takes play back
// from the windows and the bonus game, and leaves for the lobby.
//
// The scene takes every touch first (priority -1500) without ever claiming one: a touch during the
// winning-line show cuts the show short. It stops taking touches when it leaves the running scene.
class KorobkaLoad : public gx::Layer, public BonusHost {
public:
    // The action of the scene that plays the machine's music again.
    static constexpr int kMusicTag = 12345;
    static constexpr int kTouchPriority = -1500;

    static KorobkaLoad* create(int machineNumber, int giftFreeSpins);
    ~KorobkaLoad() override;
    using gx::Layer::init;
    bool init(int number, int freeSpins);
    const char* typeName() const override { return "KorobkaLoad"; }

    // The build, in its order, ending in initElemKorobka. A machine that "settings.plist" does not describe
    // is not built: the opening goes back to the lobby.
    void initKorobka();
    // The second half of the build: the celebration layer, the generator opens on the machine, the line
    // markers, the pay table (hidden); then CloseOknoLoad and the machine's input on.
    void initElemKorobka();
    // The end of the build: the loading overlay closes, the texture cache is logged, the music starts.
    void CloseOknoLoad();

    // Runs the reel controller's frame step once a frame; the elapsed time is ignored.
    void update(float dt) override;
    // During the winning-line show: the show is cut short. The touch is never claimed.
    bool onTouchBegan(gx::Touch* touch) override;

    // The buttons; each does nothing while a spin runs. The line bet one up or down, wrapping round.
    void set_stavka_plus();
    void set_stavka_minus();
    // One line more or less, wrapping round.
    void set_line_kol_plus();
    void set_line_kol_minus();
    // Every line at the highest line bet, and a spin.
    void StartGameInputMaxLine();
    // The double-up game on the spin's win, for a spin that won.
    void StartGameDouble();
    // The pay table at its first page, with the machine's and the lobby's menus off; nothing while a spin runs.
    void openPlayTable();
    void openMagazin();
    // The options window.
    void openOknoSettings();
    // The lobby button: back to the lobby, or the quit window while free spins remain.
    void ExitLobby();

    // A paid spin from the spin button: the machine's spin sound, then the stake, the outcome and the reels,
    // or the need-coins window when the balance does not cover the total bet.
    void StartGameInput();
    // The next auto spin (false) or free spin (true); a free spin takes no stake and ends auto spin.
    void StartGameAuto(bool freeSpin);
    // A paid spin can start: there is a line bet to stake and the balance covers the total bet.
    bool canPaySpin() const;
    // The need-coins window's play-on. With `check`: whether a smaller stake that the balance covers exists
    // (a lower line bet at the active lines, else fewer lines at the lowest bet), kept for the Play button.
    // Without: the kept stake is selected and spun; nothing happens when no check found one.
    bool isLastShans(bool check);

    // The machine's input on and off: its ten menus, the spin button and the line markers. A window that closes
    // switches it on through HelloWorld::onTouchGame, which leaves it off while a bonus game runs.
    void onTouchMenu();
    void offTouchMenu();
    // The machine's melody once, and again every 14 s.
    void BoxMusic();
    // BoxMusic after `delay` seconds, in place of any run of it still scheduled.
    void scheduleBoxMusic(float delay);
    // The double-up button's glow and animation, shown or hidden; the button itself stays tappable.
    void setEnableAnimBtnDouble(bool enable);
    // The free-spin panel slides in and fades in, or slides out and fades out.
    void setPosScatterPanel(bool show);
    // The free-spin panel's count.
    void setFreeSpintLabel(int count);

    // The level-up step: the level-up window opens; its close calls closeOknoLevelUp.
    void initOknoLevelUp();
    // The level-up window closed: the end-of-spin sequence goes on.
    void closeOknoLevelUp();
    // The new-machine window's button: the spin is over, auto spin ends and the lobby button acts.
    void ExitNewBoxOpen();
    // A free-spin series ended: the star curtain goes and the series' result window opens with the machine's
    // scatter and the series' win.
    void initOknoWinGoldScatter();
    // The series' result window closed: the series' free-spin count is cleared and the end-of-spin sequence
    // goes on.
    void closeOknoWinGoldScatter();
    // The quit window's Lobby: the free spins still to play are dropped, so leaving does not ask again, and
    // the machine is left.
    void CloseOknoScatter();
    // The balance does not cover the stake: the spin is over and the need-coins window opens.
    void initOknoNeedGold();

    // The bonus step with the number of bonus symbols (3, 4 or 5): the machine's input goes off for the bonus,
    // the bonus-start window opens and the bonus game is handed the symbols.
    void openBonusGame(int symbols);
    // The bonus-start window's Start: the bonus game takes picks. A machine without a bonus game skips the
    // bonus here: its input comes back on and the end-of-spin sequence goes on.
    void closeOknoBonusGameStart();
    // The bonus game's points total: points times the total bet is credited and saved at once, once per
    // bonus game; the save answers through otvetParseBonusGame.
    void parseSaveMoneyBonusGame(int64_t points) override;
    void otvetParseBonusGame();
    // The bonus game has ended: its result window opens and points times the total bet, exactly, waits to be
    // added to the spin's win.
    void initOknoWinBonusGame(int points, bool completed) override;
    // The result window's button: the bonus win joins the spin's win and the end-of-spin sequence goes on.
    void closeOknoWinBonusGame();

    int machineNumber = 0;
    // Free spins given at creation; every caller passes 0.
    int giftFreeSpins = 0;
    // Points times total bet of the last bonus game, added to the spin's win when the bonus-win window closes.
    // Whole coins in 64 bits, so a large win is added exactly.
    int64_t pendingBonusWin = 0;
    // A gift free-spin series runs; set by the build only when gift free spins were given.
    bool giftSession = false;
    // A bonus game runs, from its start until its result window closes.
    bool bonusRunning = false;
    // The bonus symbols of the bonus under way.
    int bonusSymbols = 0;
    // The play-on that the need-coins window's check found: the line bet's index (0 the lowest) and lines.
    int lastChanceBet = 0;
    int lastChanceLines = 0;

    // This machine's entry of the package's "settings.plist", copied at the build's start, and what the
    // build reads from it: its "name" (the prefix of the machine's frames, sounds and animations), its title
    // and its bonus game's title and texts, which the windows show.
    gx::Value machineDictionary;
    std::string machineName;
    std::string machineTitle;
    std::string bonusTitle;
    std::string bonusDescription;
    std::string bonusFinishText1;
    std::string bonusFinishText2;

    // The screen, null until the build makes it.
    gx::Sprite* spinNormalSprite = nullptr;
    gx::Sprite* expBar = nullptr;
    gx::Sprite* doubleGlow = nullptr;
    gx::Sprite* doubleAnim = nullptr;
    gx::Sprite* freeSpinPanel = nullptr;
    gx::LabelBMFont* freeSpinCaption = nullptr;
    gx::LabelBMFont* freeSpinCountLabel = nullptr;
    gx::LabelBMFont* linesLabel = nullptr;
    gx::LabelBMFont* totalBetLabel = nullptr;
    gx::LabelBMFont* winLabel = nullptr;
    gx::LabelBMFont* lineBetLabel = nullptr;
    gx::LabelBMFont* balanceLabel = nullptr;
    gx::LabelBMFont* levelLabel = nullptr;
    gx::LabelBMFont* expPercentLabel = nullptr;
    // One menu per button, each holding its item.
    gx::Menu* maxLinesMenu = nullptr;
    gx::Menu* doubleMenu = nullptr;
    gx::Menu* shopMenu = nullptr;
    gx::Menu* payTableMenu = nullptr;
    gx::Menu* settingsMenu = nullptr;
    gx::Menu* lobbyMenu = nullptr;
    gx::Menu* linesMinusMenu = nullptr;
    gx::Menu* linesPlusMenu = nullptr;
    gx::Menu* betMinusMenu = nullptr;
    gx::Menu* betPlusMenu = nullptr;
    gx::MenuItemSprite* maxLinesItem = nullptr;
    gx::MenuItemSprite* doubleItem = nullptr;
    gx::MenuItemSprite* shopItem = nullptr;
    gx::MenuItemSprite* payTableItem = nullptr;
    gx::MenuItemSprite* settingsItem = nullptr;
    gx::MenuItemSprite* lobbyItem = nullptr;
    gx::MenuItemSprite* linesMinusItem = nullptr;
    gx::MenuItemSprite* linesPlusItem = nullptr;
    gx::MenuItemSprite* betMinusItem = nullptr;
    gx::MenuItemSprite* betPlusItem = nullptr;

    // The machine's objects, children of this scene, null until the build has made them.
    SlotsGame* slots = nullptr;
    GameManager* evaluator = nullptr;
    RandomSymbol* generator = nullptr;
    PodshetWin* winCounter = nullptr;
    LinesManager* paylines = nullptr;
    BigWinManager* bigWinLayer = nullptr;
    PlayTableManager* playTable = nullptr;
    DoubleManager* doubleLayer = nullptr;
    BtnLineManager* lineMarkers = nullptr;
    SpinButtonManager* spinButton = nullptr;
    // The layer of the machine's bonus game that this scene made, hidden until a bonus starts; null for a
    // machine without one.
    BonusGameLayer* bonusLayer = nullptr;

private:
    // The three panels of the top bar.
    struct TopBar {
        gx::Sprite* experience = nullptr;
        gx::Sprite* level = nullptr;
        gx::Sprite* money = nullptr;
    };

    bool readMachineDictionary();
    const gx::Value& requiredEntry(const char* key) const;
    void makeSpinObjects();
    void addDoubleLayer();
    void takeGiftFreeSpins();
    void readTexts();
    TopBar addTopBar();
    void addFreeSpinPanel();
    void addFillers(const TopBar& bar);
    void addBottomPanel();
    void addExpBar(const TopBar& bar);
    gx::Sprite* addBackground();
    void addCovers(const gx::Sprite* background);
    void addShopButton(const TopBar& bar);
    void addBetLabels();
    void addFreeSpinLabels();
    void addProgressLabels(const TopBar& bar);
    void addSpinButton();
    void addDoubleButton();
    void addMaxLinesButton();
    void addTopButtons();
    void addSmallButtons();
    void addBottomCaptions();
    void makeReels();
    void makePaylines();
    void addBonusLayer();
    std::array<gx::Menu*, 10> menus() const;

    // A paid spin may take its stake: there is a line bet (logged when not) and the balance covers it;
    // otherwise the spin is over, with the need-coins window when the balance is short.
    bool takeStake();
    // The stake is taken (or not) already: the outcome, then the reels.
    void playSpin();
    // Back to the lobby: the machine's animations, bonus game, actions, SM slots and nodes go, then its
    // configuration and sheets, and a new lobby comes.
    void leaveMachine();

    // The bonus game's win has been credited; a second credit of the same bonus game is refused.
    bool bonusWinSaved_ = false;
    // The need-coins window's check found a play-on that its Play button has not used yet.
    bool lastChanceFound_ = false;
};
