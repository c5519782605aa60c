#pragma once

#include <array>

#include "engine/Node.h"
#include "rules/SymbolCode.h"

class GameManager;
class SymbolSlots;

// The reel controller of the open machine. The spin's evaluation writes the landing codes of every cell, the
// free spins won in the current series and the reels that wait longer for scatters.
class SlotsGame : public gx::Node {
public:
    static SlotsGame* create();
    ~SlotsGame() override;
    const char* typeName() const override { return "SlotsGame"; }

    // A symbol for a spinning strip: 1 to 9, the wild or the scatter, each 1 in 11, drawn from the platform's
    // cosmetic stream. It decides nothing.
    int randomSymbol() const;

    // One step of the end-of-spin sequence: the first pending step runs, and whatever ends it calls this again.
    void stopGameEffect();

    // The decided code of each cell: targets[reel][row].
    std::array<std::array<int, kMaxRows>, kMaxReels> targets{};
    // The sprite that shows each cell after the reels have landed: landedSprites[reel][row]; null before the
    // first landing.
    std::array<std::array<SymbolSlots*, kMaxRows>, kMaxReels> landedSprites{};
    int reels = kMaxReels;
    int rows = kMaxRows;
    // A spin runs: from its start to the idle step of its end-of-spin sequence.
    bool busy = false;
    // The player cut the winning-line show short with a touch.
    bool lineShowSkipped = false;
    // The machine's evaluator, linked by the machine's build.
    GameManager* evaluator = nullptr;
    int seriesFreeSpins = 0;
    bool anticipateReel2 = false;
    bool anticipateReel3 = false;
    bool anticipateReel4 = false;
    bool anticipateReel5 = false;
};
