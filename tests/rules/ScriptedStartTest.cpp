/*
 * Pins the scripted start, a run of spins in which chosen spin numbers lay fixed symbols on the
 * grid. scriptedSpinNumbers draws four spin numbers and shuffleScriptedSpins mixes them.
 * takeScriptedStep then compares the counter in ScriptedStartKeys with those numbers, lays the
 * scriptedPattern of each match and updates the keys in place. The tests turn grids into maps of
 * their fixed cells, so a cell left to chance is simply absent from the comparison.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <map>
#include <vector>

#include "rules/ScriptedDraws.h"
#include "rules/ScriptedStart.h"

namespace {

// The fixed cells of a preset grid as cell number (row * 5 + reel) to code.
std::map<int, int> fixedCells(const PresetGrid& grid) {
    std::map<int, int> cells;
    for (int row = 0; row < kMaxRows; ++row) {
        for (int reel = 0; reel < kMaxReels; ++reel) {
            // kDrawnCell marks a cell that the pattern leaves to the draw. Row 0 is the bottom
            // row, so row 2, reel 4 becomes cell 14, the top right corner.
            if (grid[row][reel] != kDrawnCell) cells[row * 5 + reel] = grid[row][reel];
        }
    }
    return cells;
}

std::map<int, int> wholeGrid(const std::vector<int>& bottomUp) {
    std::map<int, int> cells;
    // The codes run from the bottom row up, five to a row, which matches the cell numbers of
    // fixedCells. The vector must hold at least 15 codes, as the index is not checked.
    for (int c = 0; c < 15; ++c) cells[c] = bottomUp[static_cast<size_t>(c)];
    return cells;
}

TEST(ScriptedStart, PatternsByKeyAndLineBet) {
    struct Case {
        const char* what;
        int index;
        bool lineBetIsOne;
        std::map<int, int> cells;
    };
    const Case cases[] = {
        {"four bonus symbols on four reels", 0, true, {{1, 77}, {2, 77}, {5, 77}, {14, 77}}},
        {"the bonus pattern does not depend on the bet", 0, false, {{1, 77}, {2, 77}, {5, 77}, {14, 77}}},
        {"five 4s on the line 2,1,0,1,2 at line bet 1", 1, true, {{2, 4}, {6, 4}, {8, 4}, {10, 4}, {14, 4}}},
        {"five 3s on that line at other bets", 1, false, {{2, 3}, {6, 3}, {8, 3}, {10, 3}, {14, 3}}},
        {"third pattern, line bet 1", 2, true, wholeGrid({7, 7, 7, 3, 3, 8, 9, 9, 9, 9, 77, 8, 8, 2, 2})},
        {"third pattern, other bets", 2, false, wholeGrid({7, 7, 7, 3, 3, 6, 8, 8, 8, 8, 77, 6, 6, 2, 2})},
        {"fourth pattern, line bet 1", 3, true, wholeGrid({1, 1, 7, 7, 7, 9, 9, 9, 3, 6, 2, 2, 6, 6, 3})},
        {"fourth pattern, other bets", 3, false, wholeGrid({77, 7, 7, 7, 5, 7, 66, 8, 8, 8, 4, 4, 4, 6, 6})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fixedCells(scriptedPattern(c.index, c.lineBetIsOne)), c.cells);
    }
}

TEST(ScriptedStart, StepLaysTheMatchingPatternAndMovesTheCounterOn) {
    struct Case {
        const char* rule;
        int counter;
        int endCount;
        std::map<int, int> expectedCells;
        int expectedEndCount;
        bool bonusPlayed;
        bool ended;
        int expectedCounter;
    };
    // Spin numbers of "USER_SETTING_3" to "USER_SETTING_6".
    const std::array<int, 4> numbers = {4, 9, 13, 18};
    // The counter is compared with the end count before it moves on, so 22 of 23 keeps running
    // although the counter then reads 23. The bonus pattern lowers the end count to 1 within the
    // same step, so counter 4 is already past it and the start ends. At INT_MAX the counter stays
    // put, since adding 1 would overflow.
    const Case cases[] = {
        {"no key matches: every cell is drawn", 0, 23, {}, 23, false, false, 1},
        {"the line pattern of USER_SETTING_4", 9, 23, fixedCells(scriptedPattern(1, false)), 23, false, false, 10},
        {"the bonus pattern sets the end count to 1 and ends at once", 4, 23, fixedCells(scriptedPattern(0, false)),
         1, true, true, 5},
        {"the start ends on the spin whose counter reaches the end count", 23, 23, {}, 23, false, true, 24},
        {"an end count below the counter ends it too", 24, 23, {}, 23, false, true, 25},
        {"the spin before the end count still runs scripted", 22, 23, {}, 23, false, false, 23},
        {"a counter at the top of the int range stays there", INT_MAX, INT_MAX, {}, INT_MAX, false, true, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        ScriptedStartKeys keys{true, c.counter, numbers, c.endCount};
        const ScriptedStep step = takeScriptedStep(keys, false);
        EXPECT_EQ(fixedCells(step.presets), c.expectedCells);
        EXPECT_EQ(keys.counter, c.expectedCounter);
        EXPECT_EQ(keys.endCount, c.expectedEndCount);
        EXPECT_EQ(step.bonusPatternPlayed, c.bonusPlayed);
        EXPECT_EQ(step.ended, c.ended);
        EXPECT_EQ(keys.running, !c.ended);
    }
}

TEST(ScriptedStart, PatternsSharingASpinNumberAreLaidInKeyOrder) {
    // Counter 7 matches the first two numbers. Both patterns claim cells 2 and 14, and the later
    // one wins there, so only cells 1 and 5 keep the 77.
    ScriptedStartKeys keys{true, 7, {7, 7, 0, 0}, 23};
    const ScriptedStep step = takeScriptedStep(keys, true);
    std::map<int, int> expected = fixedCells(scriptedPattern(0, true));
    for (const auto& [cell, code] : fixedCells(scriptedPattern(1, true))) expected[cell] = code;
    EXPECT_EQ(fixedCells(step.presets), expected) << "the line pattern overwrites cell 14's bonus symbol";
}

TEST(ScriptedStart, SpinNumbersComeOneFromEachRangeAndAreShuffledByPairsOfDraws) {
    rules_test::ScriptedDraws random;
    // The low two bits of these draws are 0, 1, 2 and 3, so each range is probed at a different
    // place. The count of 4 shows that nothing came from the seeded stream.
    random.script({0, 1, 2, 0xFFFFFFFFu});
    std::array<int, 4> spins = scriptedSpinNumbers(random.draw());
    EXPECT_EQ(spins, (std::array<int, 4>{2, 8, 14, 20})) << "the low two bits of a draw pick within a range";
    EXPECT_EQ(random.taken, 4);

    random.taken = 0;
    // Swap 0 with 3, then 1 with 2 (bits above the low two are ignored), then ten swaps of a position with itself.
    random.script({0, 3, 5, 6});
    // These twenty draws bring the total to 24, two for each of twelve swaps. The first two pairs
    // alone turn 2, 8, 14, 20 into 20, 8, 14, 2 and then into 20, 14, 8, 2.
    for (int k = 0; k < 10; ++k) random.script({1, 1});
    shuffleScriptedSpins(spins, random.draw());
    EXPECT_EQ(spins, (std::array<int, 4>{20, 14, 8, 2}));
    EXPECT_EQ(random.taken, 24);
}

}  // namespace
