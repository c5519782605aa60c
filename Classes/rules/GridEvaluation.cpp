#include "rules/GridEvaluation.h"

#include <cassert>
#include <span>

void GridEvaluation::evaluate(const SymbolGrid& grid, int reels, int rows, const std::vector<LineRows>& lines,
                              int activeLines, int wildMinRun, const MachineGroup& group) {
    readLines(grid, reels, rows, lines, activeLines, wildMinRun);
    countSpecials(grid, reels, rows);
    anticipate(grid, reels, rows, group);
}

namespace {

// Both readings of one line, `Width` reels wide.
template <size_t Width>
void readBoth(GridEvaluation::Line& line, int wildMinRun) {
    line.wildOnLine = false;
    line.left = readLineOf(std::span<int, Width>(line.leftSymbols.data(), Width), wildMinRun, &line.wildOnLine);
    line.right = readLineOf(std::span<int, Width>(line.rightSymbols.data(), Width), wildMinRun, nullptr);
}

void readBoth(GridEvaluation::Line& line, size_t width, int wildMinRun) {
    line.wildOnLine = false;
    line.left = readLine(std::span<int>(line.leftSymbols.data(), width), wildMinRun, &line.wildOnLine);
    line.right = readLine(std::span<int>(line.rightSymbols.data(), width), wildMinRun);
}

}  // namespace

void GridEvaluation::readLines(const SymbolGrid& grid, int reels, [[maybe_unused]] int rows,
                               const std::vector<LineRows>& lines, int activeLines, int wildMinRun) {
    assert(activeLines >= 0 && activeLines <= static_cast<int>(lines.size()));
    lines_.resize(static_cast<size_t>(activeLines));
    fiveOfAKind_ = false;
    for (size_t i = 0; i < lines_.size(); ++i) {
        Line& line = lines_[i];
        const LineRows& rowOf = lines[i];
        assert(static_cast<int>(rowOf.size()) >= reels);
        for (int j = 0; j < reels; ++j) {
            assert(rowOf[j] >= 0 && rowOf[j] < rows);
            const int mirrored = reels - 1 - j;
            line.leftSymbols[j] = grid[rowOf[j]][j];
            line.rightSymbols[j] = grid[rowOf[mirrored]][mirrored];
        }
        if (reels == kMaxReels) {
            readBoth<kMaxReels>(line, wildMinRun);
        } else {
            readBoth(line, static_cast<size_t>(reels), wildMinRun);
        }
        if (line.left.run == 5 && line.left.firstSymbol != kBonusCode && line.left.firstSymbol != kScatterCode) {
            fiveOfAKind_ = true;
        }
    }
}

void GridEvaluation::countSpecials(const SymbolGrid& grid, int reels, int rows) {
    scatterCount_ = bonusCount_ = gemCount_ = 0;
    for (auto& row : marks_) row.fill(false);
    for (int row = 0; row < rows; ++row) {
        for (int reel = 0; reel < reels; ++reel) {
            const int code = grid[row][reel];
            scatterCount_ += code == kScatterCode ? 1 : 0;
            bonusCount_ += code == kBonusCode ? 1 : 0;
            gemCount_ += code == kGemCode ? 1 : 0;
        }
    }
    brilliantWin_ = gemCount_ == 3;
    for (int row = 0; row < rows; ++row) {
        for (int reel = 0; reel < reels; ++reel) {
            const int code = grid[row][reel];
            marks_[row][reel] = code == kScatterCode || (code == kBonusCode && bonusWon());
        }
    }
}

// Walks the reels from the left with a running count of the scatters seen so far.
void GridEvaluation::anticipate(const SymbolGrid& grid, int reels, int rows, const MachineGroup& group) {
    anticipation_.fill(false);
    if (!group.anticipatesScatters) return;
    int seen = 0;
    for (int reel = 0; reel < reels && reel < 4; ++reel) {
        for (int row = 0; row < rows; ++row) seen += grid[row][reel] == kScatterCode ? 1 : 0;
        const bool waits = reel < 3 ? seen > 0 : seen >= 2;
        anticipation_[reel] = waits;
        if (reel == 0 && !waits && group.scattersSkipEvenReels) return;
    }
}

std::optional<int> freeSpinsForScatters(int scatterCount, const std::vector<int>& scatterFreeSpins) {
    if (scatterCount < 3 || scatterCount > 5) return std::nullopt;
    const size_t index = static_cast<size_t>(scatterCount - 3);
    return index < scatterFreeSpins.size() ? scatterFreeSpins[index] : 0;
}
