/*
 * Searches for a playable smaller stake in two passes, giving up bet size before lines.
 */
#include "rules/LastChance.h"

#include <algorithm>

#include "rules/CoinMath.h"

namespace {

bool covers(int64_t balance, int bet, int lines) { return subtractAmounts(balance, multiplyAmounts(bet, lines)) >= 0; }

}  // namespace

std::optional<LastChanceStake> lastChanceStake(int64_t balance, const std::vector<int>& bets, int selectableBets,
                                               int activeLines) {
    const int count = std::min(selectableBets, static_cast<int>(bets.size()));
    if (count <= 0) return std::nullopt;
    // With bets 1, 5 and 10, 20 lines and a balance of 50, totals 200 and 100 fail and 20 fits,
    // giving index 0.
    for (int index = count - 1; index >= 0; --index) {
        if (covers(balance, bets[static_cast<size_t>(index)], activeLines)) return LastChanceStake{index, activeLines};
    }
    // With a balance of 12 the same bets end here, at 12 lines.
    for (int lines = activeLines; lines >= 1; --lines) {
        if (covers(balance, bets.front(), lines)) return LastChanceStake{0, lines};
    }
    return std::nullopt;
}
