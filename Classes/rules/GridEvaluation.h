#pragma once

#include <array>
#include <optional>
#include <vector>

#include "rules/LineReading.h"
#include "rules/MachineGroup.h"
#include "rules/SymbolCode.h"

// The row of each reel that a payline crosses, from the left.
using LineRows = std::vector<int>;

// Everything a result grid shows before it is turned into coins: both readings of every active line, the
// special symbols, the cells the show marks and the reels that wait for scatters. Storage is kept from one
// spin to the next.
class GridEvaluation {
public:
    struct Line {
        std::array<int, kMaxReels> leftSymbols{};
        // Position 0 is the rightmost reel.
        std::array<int, kMaxReels> rightSymbols{};
        LineReading left;
        LineReading right;
        // A wild lies on the line before its first stopper, read from the left.
        bool wildOnLine = false;
    };

    // Reads lines 0 to activeLines - 1 of `lines` on a grid of `reels` by `rows`. Every line row must lie in
    // 0 to rows - 1.
    void evaluate(const SymbolGrid& grid, int reels, int rows, const std::vector<LineRows>& lines, int activeLines,
                  int wildMinRun, const MachineGroup& group);

    const std::vector<Line>& lines() const { return lines_; }
    int scatterCount() const { return scatterCount_; }
    int bonusCount() const { return bonusCount_; }
    int gemCount() const { return gemCount_; }
    // A left reading of five equal symbols that are not scatters or bonus symbols (wilds count).
    bool fiveOfAKind() const { return fiveOfAKind_; }
    // Exactly three gems.
    bool brilliantWin() const { return brilliantWin_; }
    bool bonusWon() const { return bonusCount_ >= 3; }
    // Scatter cells, and bonus cells when there are three or more: [row][reel].
    const std::array<std::array<bool, kMaxReels>, kMaxRows>& marks() const { return marks_; }
    // Reels 2 to 5 (index 0 to 3) that wait longer for scatters on the anticipating machines.
    const std::array<bool, 4>& anticipation() const { return anticipation_; }

private:
    void readLines(const SymbolGrid& grid, int reels, int rows, const std::vector<LineRows>& lines,
                   int activeLines, int wildMinRun);
    void countSpecials(const SymbolGrid& grid, int reels, int rows);
    void anticipate(const SymbolGrid& grid, int reels, int rows, const MachineGroup& group);

    std::vector<Line> lines_;
    int scatterCount_ = 0;
    int bonusCount_ = 0;
    int gemCount_ = 0;
    bool fiveOfAKind_ = false;
    bool brilliantWin_ = false;
    std::array<std::array<bool, kMaxReels>, kMaxRows> marks_{};
    std::array<bool, 4> anticipation_{};
};

// Free spins for 3, 4 or 5 scatters (entry 0, 1 or 2 of the machine's list; a missing entry gives 0);
// none for other counts.
std::optional<int> freeSpinsForScatters(int scatterCount, const std::vector<int>& scatterFreeSpins);
