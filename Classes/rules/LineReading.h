#pragma once

#include <span>

#include "rules/SymbolCode.h"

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
// Inline, as the grid's evaluation reads two of them per line and spin; a line of a fixed width reads unrolled.
template <size_t Width>
LineReading readLineOf(std::span<int, Width> symbols, int wildMinRun, bool* wildMet) {
    bool runFixed = false;
    for (size_t j = 0; j < symbols.size(); ++j) {
        const int code = symbols[j];
        if (isRegularCode(code)) {
            if (runFixed) continue;
            runFixed = true;
            for (size_t k = 0; k < j; ++k) symbols[k] = code;
        } else if (code == kWildCode) {
            if (wildMet) *wildMet = true;
            if (runFixed) {
                symbols[j] = symbols[0];
            } else if (static_cast<int>(j) + 1 >= wildMinRun) {
                runFixed = true;
            }
        } else if (isRunStopper(code)) {
            break;
        }
    }
    LineReading reading;
    if (symbols.empty()) return reading;
    reading.firstSymbol = symbols[0];
    reading.run = 1;
    while (static_cast<size_t>(reading.run) < symbols.size() &&
           symbols[static_cast<size_t>(reading.run)] == symbols[static_cast<size_t>(reading.run) - 1]) {
        ++reading.run;
    }
    return reading;
}

inline LineReading readLine(std::span<int> symbols, int wildMinRun, bool* wildMet = nullptr) {
    return readLineOf(symbols, wildMinRun, wildMet);
}
