#pragma once

#include <array>

// Symbol codes of the result grid: 1 to N are a machine's regular symbols, the rest are special.
constexpr int kWildCode = 33;
constexpr int kGoldCode = 44;
constexpr int kGemCode = 55;
constexpr int kScatterCode = 66;
constexpr int kBonusCode = 77;
// A cell of a preset grid that is left to the draw.
constexpr int kDrawnCell = -1;

// The outcome generator draws at most this many regular symbols.
constexpr int kMaxRegularCode = 15;

// The result grid is at most 5 reels by 3 rows; row 0 is the bottom row, reel 0 the leftmost.
constexpr int kMaxReels = 5;
constexpr int kMaxRows = 3;
// Codes by row and reel: grid[row][reel].
using SymbolGrid = std::array<std::array<int, kMaxReels>, kMaxRows>;

inline bool isRegularCode(int code) { return code >= 1 && code <= kMaxRegularCode; }

// A code that a machine with `regularCount` regular symbols can show.
inline bool isMachineCode(int code, int regularCount) {
    if (isRegularCode(code)) return code <= regularCount;
    return code == kWildCode || code == kGoldCode || code == kGemCode || code == kScatterCode || code == kBonusCode;
}

// Gold, gem, scatter and bonus symbols end a line's run.
inline bool isRunStopper(int code) {
    return code == kGoldCode || code == kGemCode || code == kScatterCode || code == kBonusCode;
}
