#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// The need-coins window's play-on: a smaller stake that the balance still covers, free of the engine.

struct LastChanceStake {
    // 0-based index into the machine's bet list, and the line count.
    int betIndex = 0;
    int lines = 0;
    bool operator==(const LastChanceStake&) const = default;
};

// First, at the active line count, the first of the selectable line bets, from the highest (index
// `selectableBets` - 1) down to the lowest, whose total the balance covers; else, at the lowest bet, the
// first line count from the active one down to 1 that it covers. Nothing when even the lowest bet on one
// line is more than the balance. Totals are 64-bit; the selectable count never reaches past the list.
std::optional<LastChanceStake> lastChanceStake(int64_t balance, const std::vector<int>& bets, int selectableBets,
                                               int activeLines);
