#pragma once

#include <cstdint>
#include <vector>

#include "rules/GridEvaluation.h"
#include "rules/LineReading.h"
#include "rules/MachineGroup.h"
#include "rules/SymbolCode.h"

// A machine's line pays: row s-1 for regular symbol s (1 to N) and row N for the wild; column k-1 is the
// multiplier of a run of k. Reads outside the rows the configuration gave count 0.
struct PayTable {
    int regularCount = 0;
    std::vector<std::vector<int>> pays;
    // The shortest paying run of each row.
    std::vector<int> minRun;

    // The pay row of a reading's first symbol, or -1 for symbols that never pay as a line.
    int payRow(int symbol) const {
        if (symbol == kWildCode) return regularCount;
        if (symbol >= 1 && symbol <= regularCount) return symbol - 1;
        return -1;
    }
    int value(int row, int run) const {
        if (row < 0 || row >= static_cast<int>(pays.size())) return 0;
        return entryOf(pays[static_cast<size_t>(row)], run - 1);
    }
    int shortestRun(int row) const { return entryOf(minRun, row); }
    // The wild's shortest paying run, which also decides when leading wilds read as a run of wilds.
    int wildMinRun() const { return shortestRun(regularCount); }
    bool qualifies(const LineReading& reading) const {
        const int row = payRow(reading.firstSymbol);
        return row >= 0 && reading.run >= shortestRun(row);
    }

    // Entry `index` of a list, or 0 outside it.
    static int entryOf(const std::vector<int>& list, int index) {
        return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : 0;
    }
};

enum class PayDirection { None, Left, Right };

struct LinePay {
    PayDirection direction = PayDirection::None;
    int run = 0;
    int64_t pay = 0;
};

// The one reading of a line that pays. When both qualify, the left one is dropped only when its table value
// is smaller (so a tie keeps the left); the pay is the table value times the line bet, doubled on machines
// that double wild lines when a wild lay on the line and the paying reading is not itself a run of wilds.
LinePay payLine(const PayTable& table, const LineReading& left, const LineReading& right, bool wildOnLine,
                bool doublesWildLines, int64_t lineBet);

// Pays every line of an evaluation (one entry per line in `pays`) and returns their sum.
int64_t payLines(const PayTable& table, const std::vector<GridEvaluation::Line>& lines, bool doublesWildLines,
                 int64_t lineBet, std::vector<LinePay>& pays);

// What the whole spin's win depends on beyond its line pays.
struct SpinWinFacts {
    int64_t lineWins = 0;
    // The boost applied to the spin: 1 to 4 multiply by 2, 3, 5 and 10; anything else by 1.
    int boostKind = 0;
    int scatterCount = 0;
    int64_t totalBet = 0;
    bool freeSpinSession = false;
};

// Line pays times the boost, plus the scatter pay (entry s-1 of the scatter coins times the total bet, on the
// machines that pay scatters; a missing entry pays 0), all tripled during a free-spin series on the machines
// that triple.
int64_t spinWin(const SpinWinFacts& facts, const MachineGroup& group, const std::vector<int>& scatterCoins);

enum class Celebration { None, BigWin, MegaWin };

// A win of at least 200 line bets is a big win, of at least 300 a mega win.
Celebration celebrationFor(int64_t win, int64_t lineBet);
