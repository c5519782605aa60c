/*
 * Turns player levels and button steps into 1-based bet indices and bet counts, keeping each
 * result within the list it belongs to.
 */
#include "rules/BetRules.h"

#include <algorithm>

int openLadderEntries(const std::vector<int>& unlockLevels, int playerLevel) {
    if (unlockLevels.empty()) return 0;
    if (playerLevel >= unlockLevels.back()) return static_cast<int>(unlockLevels.size());
    // With unlock levels 1, 5, 10 and player level 7, the first higher level is at index 2, so two
    // entries are open.
    const auto firstLocked = std::find_if(unlockLevels.begin(), unlockLevels.end(),
                                          [playerLevel](int level) { return level > playerLevel; });
    return static_cast<int>(firstLocked - unlockLevels.begin());
}

int usableBetCount(int openCount, size_t listSize) {
    // Must come before the clamp, whose upper bound would otherwise be 0, below its lower bound 1.
    if (listSize == 0) return 0;
    return std::clamp(openCount, 1, static_cast<int>(listSize));
}

int steppedBetIndex(int index, int step, int count) {
    const int moved = index + step;
    if (moved <= 0) return count;
    if (moved > count) return 1;
    return moved;
}

int clampedBetIndex(int index, int count) { return std::clamp(index, 1, std::max(count, 1)); }

int ladderBetOpeningAt(const std::vector<int>& bets, const std::vector<int>& unlockLevels, int playerLevel) {
    const size_t entries = std::min(bets.size(), unlockLevels.size());
    for (size_t i = entries; i-- > 0;) {
        if (unlockLevels[i] == playerLevel) return bets[i];
    }
    return 0;
}
