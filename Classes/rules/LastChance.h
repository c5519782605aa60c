#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// The need-coins window's play-on: a smaller stake that the balance still covers.

struct LastChance {
    // Index into the bet list, 0 the lowest bet.
    int betIndex = 0;
    int lines = 0;
};

// At `activeLines` lines, the highest of the first `selectableBets` bets of `bets` whose stake the balance
// covers (a balance left at 0 or above, in 64 bits); else, at the lowest bet, the most lines from
// `activeLines` down to 1 that it covers; nothing when not even one line at the lowest bet fits.
std::optional<LastChance> lastChance(int64_t balance, int activeLines, const std::vector<int>& bets,
                                     int selectableBets);
