#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Node.h"
#include "engine/Platform.h"
#include "rules/OutcomeContest.h"

// The outcome generator of the open machine: one call decides one cell of the result grid, cells in order
// row by row from the bottom, with the weighted contest of OutcomeContest. The weight table of each spin
// comes from the global schedule, whose position is the settings key "USER_SETTING"; during a new
// player's scripted start some spins show fixed grids. Draws come from gx::platform().arc4random().
class RandomSymbol : public gx::Node {
public:
    static RandomSymbol* create();
    const char* typeName() const override { return "RandomSymbol"; }

    // Starts with no machine: every count zero.
    void initRandomManager();
    // The machine `machineNumber`, whose keys were just parsed: its shape and weight tables from
    // ParseManagerPlus; the first spin uses the first table.
    void openKorobka(int machineNumber);
    // The code of the next cell; after a spin's last cell the next spin is prepared.
    int random_symbol();
    // Moves the schedule on and loads the weights of the next spin (not while the scripted start runs).
    void setBalance();
    // Replaces the settings store's flush after a schedule step (an empty function restores it): a benchmark
    // of the spin's arithmetic alone keeps the file out.
    void setStoreFlush(std::function<void()> flush);
    // Test seam, for tests and the desktop host's scripts only; the game itself never calls it. The next
    // spin shows `grid` (row 0 at the bottom) as if it had been drawn, and goes through the same evaluation,
    // credit and save; it wins over the scripted start's cells for that spin, whose step still counts.
    void presetNextSpin(const SymbolGrid& grid) { nextSpinGrid_ = grid; }

    const OutcomeContest& contest() const { return contest_; }
    int cellIndex() const { return cellIndex_; }

private:
    void startSpin();
    void runScriptedStep();
    void presetWholeGrid(const SymbolGrid& grid);
    void finishCell(bool drawn);
    void logContest() const;
    static void reportShortWeightList(const std::vector<int>& list, const char* key, int regularCount);

    int cellCount_ = 0;
    int cellIndex_ = 0;
    OutcomeContest contest_;
    std::vector<int> firstTable_;
    std::vector<int> secondTable_;
    bool scriptedStart_ = false;
    std::optional<SymbolGrid> nextSpinGrid_;
    std::function<void()> storeFlush_;
    Draw draw_ = [] { return gx::platform().arc4random(); };
};
