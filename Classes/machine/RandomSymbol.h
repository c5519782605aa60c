#pragma once

#include <functional>
#include <optional>

#include "engine/Node.h"
#include "engine/Platform.h"
#include "rules/OutcomeGenerator.h"

// The outcome generator of the open machine: one call decides one cell of the result grid, cells in order
// row by row from the bottom, by the rules of OutcomeGenerator. The weight table of each spin comes from the
// global schedule, whose position is the settings key "USER_SETTING"; during a new player's scripted start
// (keys "USER_SETTING_1" to "USER_SETTING_7") some spins show fixed grids. Draws come from
// gx::platform().arc4random().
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

    const OutcomeContest& contest() const { return generator_.contest(); }
    int cellIndex() const { return generator_.cellIndex(); }

private:
    void startSpin();
    void logContest() const;

    bool opened_ = false;
    OutcomeGenerator generator_;
    std::optional<SymbolGrid> nextSpinGrid_;
    std::function<void()> storeFlush_;
    Draw draw_ = [] { return gx::platform().arc4random(); };
};
