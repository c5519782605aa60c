#pragma once

#include <cstdint>
#include <string>

#include "engine/Layer.h"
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
// controller, the evaluator, the generator, the win count, the payline layer with its drawn lines and the
// celebration layer, each registered in SM and linked to the others, and the line markers; the screen's
// panels, labels and buttons join the same steps with the machine's own code.
class KorobkaLoad : public gx::Layer {
public:
    static KorobkaLoad* create(int machineNumber, int giftFreeSpins);
    ~KorobkaLoad() override;
    using gx::Layer::init;
    bool init(int number, int freeSpins);
    const char* typeName() const override { return "KorobkaLoad"; }

    // The build, in its order: reel controller, evaluator, generator and win count, linked; the gift
    // free spins; the paylines and the machine's bets; the machine's input off; then initElemKorobka.
    void initKorobka();
    // The second half of the build: the celebration layer, the generator opens on the machine, the line
    // markers; then the machine's input on.
    void initElemKorobka();

    // The machine's input on and off: so far the line markers' taps.
    void onTouchMenu();
    void offTouchMenu();
    // The machine's options button: the options window.
    void openOknoSettings();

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
    void makePaylines();
};
