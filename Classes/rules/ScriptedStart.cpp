/*
 * Supplies the scripted grids of a first run and decides on which spins they appear.
 * scriptedSpinNumbers draws four spin numbers, shuffleScriptedSpins deals them out among the
 * patterns, and takeScriptedStep then compares them with the counter spin by spin, changing the
 * caller's keys as it goes.
 */
#include "rules/ScriptedStart.h"

#include <utility>

#include "rules/Counter.h"

namespace {

constexpr int o = kDrawnCell;
constexpr int B = kBonusCode;
constexpr int S = kScatterCode;

// Rows from the bottom. Columns: [pattern][0 for a line bet of 1, 1 for any other bet].
constexpr PresetGrid kPatterns[4][2] = {
    // "USER_SETTING_3": bonus symbols on four reels.
    {{{{o, B, B, o, o}, {B, o, o, o, o}, {o, o, o, o, B}}},
     {{{o, B, B, o, o}, {B, o, o, o, o}, {o, o, o, o, B}}}},
    // "USER_SETTING_4": five equal symbols on the line 2,1,0,1,2.
    {{{{o, o, 4, o, o}, {o, 4, o, 4, o}, {4, o, o, o, 4}}},
     {{{o, o, 3, o, o}, {o, 3, o, 3, o}, {3, o, o, o, 3}}}},
    // "USER_SETTING_5": a whole grid.
    {{{{7, 7, 7, 3, 3}, {8, 9, 9, 9, 9}, {B, 8, 8, 2, 2}}},
     {{{7, 7, 7, 3, 3}, {6, 8, 8, 8, 8}, {B, 6, 6, 2, 2}}}},
    // "USER_SETTING_6": a whole grid.
    {{{{1, 1, 7, 7, 7}, {9, 9, 9, 3, 6}, {2, 2, 6, 6, 3}}},
     {{{B, 7, 7, 7, 5}, {7, S, 8, 8, 8}, {4, 4, 4, 6, 6}}}},
};

void layOver(PresetGrid& grid, const PresetGrid& pattern) {
    for (int row = 0; row < kMaxRows; ++row) {
        for (int reel = 0; reel < kMaxReels; ++reel) {
            // Drawn cells of the pattern leave the grid untouched, so a later pattern replaces
            // only the cells it fixes itself.
            if (pattern[row][reel] != kDrawnCell) grid[row][reel] = pattern[row][reel];
        }
    }
}

}  // namespace

// The index must be 0 to 3; it is not checked.
const PresetGrid& scriptedPattern(int index, bool lineBetIsOne) { return kPatterns[index][lineBetIsOne ? 0 : 1]; }

ScriptedStep takeScriptedStep(ScriptedStartKeys& keys, bool lineBetIsOne) {
    ScriptedStep step;
    for (auto& row : step.presets) row.fill(kDrawnCell);
    // The match and the end test both use the counter as it stood before this step moves it on.
    const int n = keys.counter;
    for (int index = 0; index < 4; ++index) {
        if (keys.spinNumbers[index] != n) continue;
        layOver(step.presets, scriptedPattern(index, lineBetIsOne));
        if (index == 0) {
            // An end count of 1 makes the test below succeed for any counter of 1 or more, so
            // playing this pattern on spin 3 also ends the scripted start on spin 3, and patterns
            // due later do not appear.
            keys.endCount = 1;
            step.bonusPatternPlayed = true;
        }
    }
    keys.counter = countedOnce(n);
    if (keys.endCount <= n) {
        keys.running = false;
        step.ended = true;
    }
    return step;
}

std::array<int, 4> scriptedSpinNumbers(const Draw& draw) {
    std::array<int, 4> spins{};
    const int rangeStarts[] = {2, 7, 12, 17};
    // The low two bits add 0 to 3, so the second range gives 7 to 10; the ranges do not overlap,
    // which keeps the four numbers distinct.
    for (size_t k = 0; k < spins.size(); ++k) spins[k] = rangeStarts[k] + static_cast<int>(draw() & 3u);
    return spins;
}

void shuffleScriptedSpins(std::array<int, 4>& spins, const Draw& draw) {
    for (int swap = 0; swap < 12; ++swap) {
        const size_t i = draw() & 3u;
        const size_t j = draw() & 3u;
        // Equal positions skip the swap but have still used up their two draws, so a shuffle takes
        // 24 draws whatever comes up.
        if (i != j) std::swap(spins[i], spins[j]);
    }
}
