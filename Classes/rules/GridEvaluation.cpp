/*
 * Reads a finished grid into line readings, special symbol counts, marked cells and reel waits,
 * without working out coins. evaluate runs three passes that do not depend on each other's
 * results, and each resets its own fields first, so one object can serve spin after spin. The
 * getters describe the latest evaluate call.
 */
#include "rules/GridEvaluation.h"

#include <algorithm>
#include <cassert>
#include <span>

void GridEvaluation::evaluate(const SymbolGrid& grid, int reels, int rows, const std::vector<LineRows>& lines,
                              int activeLines, int wildMinRun, const MachineGroup& group) {
    readLines(grid, reels, rows, lines, activeLines, wildMinRun);
    countSpecials(grid, reels, rows);
    anticipate(grid, reels, rows, group);
}

namespace {

// Both readings of one line `width` reels wide, its cells taken from `grid`. A width fixed at compile time
// (std::dynamic_extent otherwise) unrolls the walk over the reels.
template <size_t Width>
void readLineCells(GridEvaluation::Line& line, const SymbolGrid& grid, const LineRows& rowOf, size_t width,
                   int wildMinRun) {
    const size_t reels = Width == std::dynamic_extent ? width : Width;
    const int* rows = rowOf.data();
    for (size_t j = 0; j < reels; ++j) {
        // On 5 reels, position 0 of the right reading takes reel 4 and position 4 takes reel 0.
        const size_t mirrored = reels - 1 - j;
        line.leftSymbols[j] = grid[static_cast<size_t>(rows[j])][j];
        line.rightSymbols[j] = grid[static_cast<size_t>(rows[mirrored])][mirrored];
    }
    line.wildOnLine = false;
    // Only the left reading reports a wild; the right one passes nullptr so that it cannot change
    // the flag.
    line.left = readLineOf(std::span<int, Width>(line.leftSymbols.data(), reels), wildMinRun, &line.wildOnLine);
    line.right = readLineOf(std::span<int, Width>(line.rightSymbols.data(), reels), wildMinRun, nullptr);
}

}  // namespace

void GridEvaluation::readLines(const SymbolGrid& grid, int reels, [[maybe_unused]] int rows,
                               const std::vector<LineRows>& lines, int activeLines, int wildMinRun) {
    assert(activeLines >= 0 && activeLines <= static_cast<int>(lines.size()));
    // Existing lines are reused, and only their first `reels` symbols are rewritten. On a narrower
    // grid the positions after those may still hold symbols of an earlier spin.
    lines_.resize(static_cast<size_t>(activeLines));
    fiveOfAKind_ = false;
    const size_t width = static_cast<size_t>(reels);
    for (size_t i = 0; i < lines_.size(); ++i) {
        Line& line = lines_[i];
        assert(static_cast<int>(lines[i].size()) >= reels);
        assert(std::all_of(lines[i].begin(), lines[i].begin() + reels,
                           [rows](int row) { return row >= 0 && row < rows; }));
        if (reels == kMaxReels) {
            readLineCells<kMaxReels>(line, grid, lines[i], width, wildMinRun);
        } else {
            readLineCells<std::dynamic_extent>(line, grid, lines[i], width, wildMinRun);
        }
        if (line.left.run == 5 && line.left.firstSymbol != kBonusCode && line.left.firstSymbol != kScatterCode) {
            fiveOfAKind_ = true;
        }
    }
}

void GridEvaluation::countSpecials(const SymbolGrid& grid, int reels, int rows) {
    scatterCount_ = bonusCount_ = gemCount_ = 0;
    // The whole array is cleared, not just rows x reels, so a smaller grid leaves no marks from a
    // larger one.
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
    // Marking needs a second walk because bonusWon() depends on the final count; in the first walk
    // the first two bonus cells would be passed before the third is known.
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
        // The flag at index `reel` is for the next reel to the right. One scatter is enough for
        // the first three flags, but the last needs two: a lone scatter on reel 0 gives true,
        // true, true, false.
        const bool waits = reel < 3 ? seen > 0 : seen >= 2;
        anticipation_[reel] = waits;
        // On these machines an empty first reel ends the walk with every flag false. Elsewhere a
        // lone scatter on reel 2 would still set the flag at index 2.
        if (reel == 0 && !waits && group.scattersSkipEvenReels) return;
    }
}

std::optional<int> freeSpinsForScatters(int scatterCount, const std::vector<int>& scatterFreeSpins) {
    if (scatterCount < 3 || scatterCount > 5) return std::nullopt;
    const size_t index = static_cast<size_t>(scatterCount - 3);
    // A list that is too short gives an actual 0, which callers can tell from the empty result for
    // counts outside 3 to 5.
    return index < scatterFreeSpins.size() ? scatterFreeSpins[index] : 0;
}
