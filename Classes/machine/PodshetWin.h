#pragma once

#include <cstdint>
#include <vector>

#include "engine/LabelBMFont.h"
#include "engine/Node.h"
#include "rules/MachineGroup.h"
#include "rules/PayTable.h"
#include "shell/ScreenLabel.h"

// The win count of the open machine: turns the evaluator's line readings into the coin win of a spin
// (the paying reading of each line, the wild doubling, the boost, the scatter pay, the free-spin tripling),
// flags big and mega wins, adds the spin's experience and credits the coins, all before a reel moves. It
// keeps the last spin's win, which the bonus game and the double-up game change later, and the machine's
// win label that shows it.
class PodshetWin : public gx::Node {
public:
    static PodshetWin* create();
    ~PodshetWin() override;
    const char* typeName() const override { return "PodshetWin"; }

    // The open machine's pay table, shortest runs and scatter pays from ParseManagerPlus.
    void initPodshet(int machineNumber);
    // The machine scene hands its win label over when it is built.
    void setWinLabel(gx::LabelBMFont* label) { winLabel_.bind(label); }
    // Counts the spin the evaluator has just read, over its first `activeLines` lines.
    void proverka(int activeLines);
    double get_win() const { return static_cast<double>(win); }
    // The last reel has landed: a win shows on the label and the balance counts up. True when the spin won
    // coins, free spins or a bonus game.
    bool writeWin();
    // The bonus game's win is added to (or replaces) the spin's win.
    void plus_Win_game(int64_t amount, bool add);
    // The double-up game took the win.
    void win_set_NULL();

    int64_t win = 0;
    // The win of the current free-spin series (raised by the reel controller).
    int64_t seriesWin = 0;
    PayTable payTable;
    std::vector<int> scatterCoins;
    // What each active line paid in the last count.
    std::vector<LinePay> linePays;

private:
    void recordWinLengths(int lineCount);

    MachineGroup group_;
    ScreenLabel winLabel_;
};
