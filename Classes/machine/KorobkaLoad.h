#pragma once

#include <cstdint>
#include <string>

#include "engine/LabelBMFont.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/Value.h"

class BigWinManager;
class BtnLineManager;
class GameManager;
class LinesManager;
class PodshetWin;
class RandomSymbol;
class SlotsGame;

// The screen and controller of one open machine, added by the root layer at z-order 0 while the machine is
// open. The root layer creates it and has the machine's keys parsed; 0.5 s after the parse ParseManagerPlus
// has it build itself (initKorobka). So far the build makes the objects of the spin: the reel
// controller, the evaluator, the generator, the win count, the reels, the payline layer with its drawn lines
// and the celebration layer, each registered in SM and linked to the others, and the line markers; the
// screen's panels, labels and buttons join the same steps with the machine's own code. It starts the spins
// and takes play back from the windows.
class KorobkaLoad : public gx::Layer {
public:
    // The action of the scene that plays the machine's music again.
    static constexpr int kMusicTag = 12345;

    static KorobkaLoad* create(int machineNumber, int giftFreeSpins);
    ~KorobkaLoad() override;
    using gx::Layer::init;
    bool init(int number, int freeSpins);
    const char* typeName() const override { return "KorobkaLoad"; }

    // The build, in its order: reel controller, evaluator, generator and win count, linked; the gift
    // free spins; the reels and their frame update; the paylines and the machine's bets; the machine's input
    // off; then initElemKorobka.
    void initKorobka();
    // The second half of the build: the celebration layer, the generator opens on the machine, the line
    // markers; then the machine's input on.
    void initElemKorobka();

    // The machine's input on and off: so far the line markers' taps.
    void onTouchMenu();
    void offTouchMenu();
    // The machine's options button: the options window.
    void openOknoSettings();

    // Runs the reel controller's frame step once a frame; the elapsed time is ignored.
    void update(float dt) override;

    // A paid spin from the spin button: the machine's spin sound, then the stake, the outcome and the reels,
    // or the need-coins window when the balance does not cover the total bet.
    void StartGameInput();
    // The next auto spin (false) or free spin (true); a free spin takes no stake and ends auto spin.
    void StartGameAuto(bool freeSpin);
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
    // A free-spin series ended: the star curtain goes and the series' result window opens with the
    // machine's scatter and the series' win.
    void initOknoWinGoldScatter();
    // The bonus step with the number of bonus symbols (3, 4 or 5): the machine's input goes off for the
    // bonus and the bonus-start window opens.
    void openBonusGame(int symbols);
    // The bonus-start window's Start.
    void closeOknoBonusGameStart();
    // A bonus game is over with `points`: the result window opens, and points times the total bet waits to
    // join the spin's win.
    void initOknoWinBonusGame(int points, bool completed);
    // The result window closed: the bonus is over, its win joins the spin's win and the end-of-spin
    // sequence goes on.
    void closeOknoWinBonusGame();
    // The balance does not cover the stake: the spin is over and the need-coins window opens.
    void initOknoNeedGold();
    // The need-coins window's play-on. With `check`: whether some line bet and line count that the balance
    // covers remain (kept for Play). Without: the kept bet and lines are selected and a spin starts.
    bool isLastShans(bool check);
    // The lobby button: nothing while a spin runs or a bonus game; with free spins to play the
    // quit-with-free-spins window while the free-spin panel shows; else the machine is left for the lobby.
    void ExitLobby();
    // The quit-with-free-spins window's Lobby, after it dropped the free spins: the machine is left.
    void CloseOknoScatter();
    // The new-machine window's go-to-the-game button: the spin is over, auto spin ends, and the lobby
    // button's way out.
    void ExitNewBoxOpen();

    int machineNumber = 0;
    // Free spins given at creation; every caller passes 0.
    int giftFreeSpins = 0;
    // Points times total bet of the last bonus game, added to the spin's win when the bonus-win window closes.
    // Whole coins in 64 bits, so a large win is added exactly.
    int64_t pendingBonusWin = 0;
    // A gift free-spin series runs; set by the build only when gift free spins were given.
    bool giftSession = false;
    // This machine's entry of the package's "settings.plist", copied at the build's start (empty when the
    // package has none), and its "name": the prefix of the machine's frames, sounds and animations.
    gx::Value machineDictionary;
    std::string machineName;
    // A bonus game runs, from its start until its result window closes.
    bool bonusRunning = false;
    // The bonus symbols of the bonus under way.
    int bonusSymbols = 0;
    // The need-coins window's play-on stake: a 0-based index into the machine's bets and a line count.
    int lastChanceBet = 0;
    int lastChanceLines = 0;
    // The double-up button's glow and animation, and the free-spin panel with its caption and count; null
    // until the scene's build makes them.
    gx::Sprite* doubleGlow = nullptr;
    gx::Sprite* doubleAnim = nullptr;
    gx::Sprite* freeSpinPanel = nullptr;
    gx::LabelBMFont* freeSpinCaption = nullptr;
    gx::LabelBMFont* freeSpinCountLabel = nullptr;

    // The machine's objects, children of this scene, null until the build has made them.
    SlotsGame* slots = nullptr;
    GameManager* evaluator = nullptr;
    RandomSymbol* generator = nullptr;
    PodshetWin* winCounter = nullptr;
    LinesManager* paylines = nullptr;
    BigWinManager* bigWinLayer = nullptr;
    BtnLineManager* lineMarkers = nullptr;

private:
    void readMachineDictionary();
    void makeSpinObjects();
    void takeGiftFreeSpins();
    void makeReels();
    void makePaylines();
    // The stake is taken (or not) already: the outcome, then the reels.
    void playSpin();
    bool freeSpinPanelShows() const;
    // The machine closes: its animations, objects, SM slots, scene and tables go, its loading screen shows,
    // and the lobby's sheet and a new lobby follow at 0.5 s steps.
    void leaveMachine();
};
