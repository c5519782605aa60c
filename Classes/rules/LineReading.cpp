/*
 * Walks a payline once to substitute its wilds in the caller's symbols, then counts the equal
 * symbols at its start.
 */
#include "rules/LineReading.h"

#include "rules/SymbolCode.h"

LineReading readLine(std::span<int> symbols, int wildMinRun, bool* wildMet) {
    bool runFixed = false;
    for (size_t j = 0; j < symbols.size(); ++j) {
        const int code = symbols[j];
        if (isRunStopper(code)) break;
        if (code == kWildCode) {
            if (wildMet) *wildMet = true;
            if (runFixed) {
                symbols[j] = symbols[0];
            } else if (static_cast<int>(j) + 1 >= wildMinRun) {
                runFixed = true;
            }
        } else if (isRegularCode(code) && !runFixed) {
            // With regular A and B, wild wild A wild B becomes A A A A B, a run of 4, when
            // wildMinRun is 3; at 2 the wilds fix the run first and it stays 2.
            runFixed = true;
            for (size_t k = 0; k < j; ++k) symbols[k] = code;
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
