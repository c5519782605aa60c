/*
 * Small calculations for the play windows, which keep no state; bonusSumText takes its total from
 * bonusGameTotal, so both give the same amount.
 */
#include "rules/PlayWindows.h"

#include <algorithm>

#include "rules/CoinMath.h"

int newMachinePosition(const std::vector<int>& lobbyLevels, int lobbyCount, int level) {
    // The smaller bound keeps a lobbyCount beyond the list from reading past its end.
    const int positions = std::min(lobbyCount, static_cast<int>(lobbyLevels.size()));
    for (int position = 0; position < positions; ++position) {
        if (lobbyLevels[static_cast<size_t>(position)] == level) return position;
    }
    return -1;
}

int64_t bonusGameTotal(int points, int64_t totalBet) { return multiplyAmounts(points, totalBet); }

std::string bonusSumText(int points, int64_t totalBet) {
    return std::to_string(points) + " x " + std::to_string(totalBet) + " = " +
           std::to_string(bonusGameTotal(points, totalBet));
}

float centredAmountAnchorX(float amountWidth, float coinWidth) {
    constexpr float kCoinExtent = 1.2f;
    if (amountWidth <= 0.0f) return 0.5f;
    // Widths 100 and 50 give (100 + 60) / 2 / 100 = 0.8.
    return (amountWidth + kCoinExtent * coinWidth) / 2.0f / amountWidth;
}
