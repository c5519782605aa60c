/*
 * Checks what one evaluated grid reports: the lines read from both ends, the reels that
 * anticipate, the marked cells and the counts of special symbols. A test places one special code
 * in a plain grid with withCodes, hands it to evaluated with a machine number, and reads the
 * results through the accessors. Each call builds a new GridEvaluation, so no result carries over
 * between cases. The last test covers freeSpinsForScatters, which needs no grid.
 */
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "rules/GridEvaluation.h"
#include "rules/MachineGroup.h"

namespace {

constexpr int S = kScatterCode;
constexpr int B = kBonusCode;
constexpr int E = kGemCode;

// Regular symbols with no two neighbours alike, for grids whose specials are placed by the test.
SymbolGrid plainGrid() { return SymbolGrid{{{1, 3, 6, 1, 4}, {2, 4, 7, 2, 5}, {3, 5, 8, 3, 6}}}; }

// Pairs are (row, reel), both from 0. The code replaces whatever plainGrid had there, so the plain
// symbols around it stay unchanged.
SymbolGrid withCodes(int code, const std::vector<std::pair<int, int>>& rowReel) {
    SymbolGrid grid = plainGrid();
    for (const auto& [row, reel] : rowReel) grid[row][reel] = code;
    return grid;
}

// One row index per reel. The fourth line is the only one that changes rows, so it is the one that
// would show rows and reels being mixed up.
const std::vector<LineRows> kStraightLines = {{1, 1, 1, 1, 1}, {2, 2, 2, 2, 2}, {0, 0, 0, 0, 0}, {2, 1, 0, 1, 2}};

GridEvaluation evaluated(const SymbolGrid& grid, int machine = 1, int activeLines = 4) {
    GridEvaluation evaluation;
    evaluation.evaluate(grid, 5, 3, kStraightLines, activeLines, 3, MachineGroup::of(machine));
    return evaluation;
}

// On the fourth line reel 1 gives row 2, symbol 3, then row 1 gives 4, row 0 gives 6, row 1 gives
// 2 and row 2 gives 6. The right reading is the same five symbols reversed.
TEST(GridEvaluation, ReadsEachLineFromBothEnds) {
    SymbolGrid grid = plainGrid();
    const GridEvaluation evaluation = evaluated(grid);
    ASSERT_EQ(evaluation.lines().size(), 4u);
    const GridEvaluation::Line& v = evaluation.lines()[3];  // rows 2,1,0,1,2
    EXPECT_EQ(v.leftSymbols, (std::array<int, 5>{3, 4, 6, 2, 6}));
    EXPECT_EQ(v.rightSymbols, (std::array<int, 5>{6, 2, 6, 4, 3}));
    EXPECT_EQ(evaluated(grid, 1, 2).lines().size(), 2u) << "only the active lines are read";
}

TEST(GridEvaluation, ScatterAnticipationByMachineAndScatterReels) {
    struct Case {
        const char* rule;
        int machine;
        std::vector<std::pair<int, int>> scatters;  // (row, reel)
        // Entry 0 stands for reel 2 and entry 3 for reel 5. Reel 1 has no entry. The scatters
        // above count reels from 0, so {1, 1} is a scatter on reel 2.
        std::array<bool, 4> reels2to5;
    };
    const Case cases[] = {
        {"machine 1 never anticipates", 1, {{0, 0}, {1, 1}}, {false, false, false, false}},
        {"a scatter on reel 2 alone: reels 3 and 4 wait", 2, {{1, 1}}, {false, true, true, false}},
        {"a scatter on reel 1: reels 2 to 4 wait", 7, {{2, 0}}, {true, true, true, false}},
        {"two scatters on reels 1 to 4: reel 5 waits too", 7, {{2, 0}, {0, 2}}, {true, true, true, true}},
        {"a scatter on reel 5 counts for no reel", 7, {{2, 0}, {0, 4}}, {true, true, true, false}},
        {"a scatter on reel 4 alone anticipates nothing", 12, {{1, 3}}, {false, false, false, false}},
        {"machine 3 needs a scatter on reel 1", 3, {{0, 2}, {0, 4}}, {false, false, false, false}},
        {"machine 3 with reel 1 walks on", 3, {{0, 0}, {1, 2}}, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(evaluated(withCodes(S, c.scatters), c.machine).anticipation(), c.reels2to5);
    }
}

TEST(GridEvaluation, MarksScattersAlwaysAndBonusSymbolsFromThree) {
    const GridEvaluation twoScatters = evaluated(withCodes(S, {{0, 1}, {2, 3}}));
    EXPECT_EQ(twoScatters.scatterCount(), 2);
    // All 15 cells are compared, so a mark on a cell without a scatter fails as well as a missing
    // one.
    for (int row = 0; row < 3; ++row) {
        for (int reel = 0; reel < 5; ++reel) {
            EXPECT_EQ(twoScatters.marks()[row][reel], (row == 0 && reel == 1) || (row == 2 && reel == 3));
        }
    }
    // Two bonus symbols are counted but neither won nor marked; the third one marks all three.
    const GridEvaluation twoBonus = evaluated(withCodes(B, {{0, 1}, {2, 3}}));
    EXPECT_EQ(twoBonus.bonusCount(), 2);
    EXPECT_FALSE(twoBonus.bonusWon());
    EXPECT_FALSE(twoBonus.marks()[0][1]);
    const GridEvaluation threeBonus = evaluated(withCodes(B, {{0, 1}, {2, 3}, {1, 4}}));
    EXPECT_TRUE(threeBonus.bonusWon());
    EXPECT_TRUE(threeBonus.marks()[0][1] && threeBonus.marks()[2][3] && threeBonus.marks()[1][4]);
}

// Four gems are still counted as 4 but are no brilliant win, so the condition is equality and not
// a minimum.
TEST(GridEvaluation, ExactlyThreeGemsAreABrilliantWin) {
    EXPECT_FALSE(evaluated(withCodes(E, {{0, 0}, {1, 1}})).brilliantWin());
    EXPECT_TRUE(evaluated(withCodes(E, {{0, 0}, {1, 1}, {2, 2}})).brilliantWin());
    EXPECT_FALSE(evaluated(withCodes(E, {{0, 0}, {1, 1}, {2, 2}, {0, 3}})).brilliantWin());
    EXPECT_EQ(evaluated(withCodes(E, {{0, 0}, {1, 1}, {2, 2}, {0, 3}})).gemCount(), 4);
}

TEST(GridEvaluation, FreeSpinsForThreeFourAndFiveScatters) {
    const std::vector<int> factory = {7, 10, 15};
    // Indexed by the scatter count. No value means no award: below three scatters, and also at
    // six, which is past the range.
    const std::optional<int> expected[] = {std::nullopt, std::nullopt, std::nullopt, 7, 10, 15, std::nullopt};
    for (int count = 0; count <= 6; ++count) {
        EXPECT_EQ(freeSpinsForScatters(count, factory), expected[count]) << count << " scatters";
    }
    // Four scatters look for the second entry, which a list of one lacks. The result is 0 and not
    // an empty optional.
    EXPECT_EQ(freeSpinsForScatters(4, {7}), 0) << "a missing entry awards 0";
}

}  // namespace
