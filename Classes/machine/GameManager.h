#pragma once

#include <vector>

#include "engine/LabelBMFont.h"
#include "engine/Node.h"
#include "rules/GridEvaluation.h"
#include "rules/MachineGroup.h"
#include "rules/SymbolCode.h"
#include "shell/ScreenLabel.h"

class PodshetWin;
class RandomSymbol;

// The result grid of the open machine and its evaluation. A spin's start fills the grid from the outcome
// generator, hands every cell to the reel controller, reads every active line both ways, counts the special
// symbols, awards free spins, and has the win count turn it into coins, all before a reel moves. It also keeps
// the active line count and the free spins still to play.
class GameManager : public gx::Node {
public:
    static GameManager* create();
    ~GameManager() override;
    const char* typeName() const override { return "GameManager"; }

    // The open machine's shape, lines and free-spin counts from ParseManagerPlus; every line active and no
    // free spin left.
    void initGM(int machineNumber);
    // Fills the grid, one draw of the generator per cell, row by row from the bottom, then evaluates it.
    void startGame();
    // Evaluates the grid as it stands and ends with the win count.
    void proverkaLine();
    // Changes the active lines: an absolute count, kAllLines, or a step of +1 or -1 that wraps round. Whatever
    // the paylines show stops; the line markers, the lines label and the bet follow the new count, and the
    // active paylines are drawn (with kAllLines they stay hidden).
    void set_line_kol(int value, bool absolute);
    // The machine scene hands its lines label over when it is built.
    void setLinesLabel(gx::LabelBMFont* label) { linesLabel_.bind(label); }

    const GridEvaluation& evaluation() const { return evaluation_; }
    // Scatter and bonus cells of the last grid for the winning-line show, by the cells' own [row][reel], whatever
    // the machine's line table.
    const std::array<std::array<bool, kMaxReels>, kMaxRows>& specialMarks() const { return evaluation_.marks(); }

    int reels = 0;
    int rows = 0;
    int lineCount = 0;
    std::vector<LineRows> lineTable;
    std::vector<int> scatterFreeSpins;
    int activeLines = 0;
    SymbolGrid grid{};
    int scatterCount = 0;
    int bonusCount = 0;
    int gemCount = 0;
    bool freeSpinsWon = false;
    bool bonusWon = false;
    // A free-spin series runs (set and cleared by the end-of-spin sequence).
    bool freeSpinSession = false;
    int freeSpinsLeft = 0;
    RandomSymbol* generator = nullptr;
    PodshetWin* winCounter = nullptr;

private:
    void awardFreeSpins();
    void passOnResults();
    void reportActiveLines() const;

    MachineGroup group_;
    int wildMinRun_ = 0;
    GridEvaluation evaluation_;
    ScreenLabel linesLabel_;
};
