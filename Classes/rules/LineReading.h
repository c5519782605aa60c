#pragma once

#include <span>

// One reading of a payline: its first symbol and the length of the run of equal symbols it starts with.
struct LineReading {
    int firstSymbol = 0;
    int run = 0;
};

// Reads a payline's symbols in reading order (the leftmost reel first, or the rightmost for the reading from
// the right) and substitutes the wilds in place:
// - a stopper (gold, gem, scatter, bonus) ends the walk;
// - the first regular symbol fixes the run, and the wilds before it take its symbol;
// - once the run is fixed, a wild takes the symbol of the first position;
// - leading wilds fix a run of wilds once they reach the wild's own shortest paying run.
// The run is then 1 plus the number of leading neighbours that are equal. `wildMet` (when given) is set when
// the walk met a wild.
LineReading readLine(std::span<int> symbols, int wildMinRun, bool* wildMet = nullptr);
