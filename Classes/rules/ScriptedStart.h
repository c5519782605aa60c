#pragma once

#include <array>

#include "rules/Draw.h"
#include "rules/SymbolCode.h"

// The fixed grids that a new player's first spins show. Codes by row (0 at the bottom) and reel from the
// left; kDrawnCell leaves a cell to the draw.
using PresetGrid = SymbolGrid;

// The settings keys of the scripted start, as values.
struct ScriptedStartKeys {
    bool running = false;             // "USER_SETTING_1"
    int counter = 0;                  // "USER_SETTING_2"
    std::array<int, 4> spinNumbers{};  // "USER_SETTING_3" to "USER_SETTING_6"
    int endCount = 0;                 // "USER_SETTING_7"
};

struct ScriptedStep {
    PresetGrid presets;
    // The four-bonus pattern of "USER_SETTING_3" played: "USER_SETTING_7" is now 1.
    bool bonusPatternPlayed = false;
    // The scripted start ended with this step: the rest of the spin is drawn with every symbol allowed.
    bool ended = false;
};

// The pattern of key "USER_SETTING_3" + index, in its column for a line bet of 1 or for any other bet.
const PresetGrid& scriptedPattern(int index, bool lineBetIsOne);

// One step, taken at the first cell of a spin while the scripted start runs: the patterns whose spin number
// equals the counter are laid over an empty grid in key order, the counter moves on (see countedOnce), and the
// start ends once the end count is at most the counter. Updates `keys`.
ScriptedStep takeScriptedStep(ScriptedStartKeys& keys, bool lineBetIsOne);

// The spin numbers of a first run's scripted start, before their shuffle: one from each of 2-5, 7-10, 12-15
// and 17-20, four draws.
std::array<int, 4> scriptedSpinNumbers(const Draw& draw);
// Twelve swaps of two positions drawn from the low two bits of two draws each.
void shuffleScriptedSpins(std::array<int, 4>& spins, const Draw& draw);
