#include <gtest/gtest.h>

#include <vector>

#include "rules/BetRules.h"

namespace {

// The factory ladder: line bets and the player level that opens each.
const std::vector<int> kLadderBets{1,   2,   5,   10,  15,  25,  50,  75,  100,  125,  150,  200,
                                   250, 300, 350, 400, 450, 500, 750, 1000, 1250, 1500, 1750, 2000};
const std::vector<int> kLadderLevels{1,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                     13, 15, 17, 19, 21, 23, 25, 27, 30, 34, 38, 40};

// The bet a machine selects when it is built: the highest usable one.
int highestUsableBet(const std::vector<int>& bets, const std::vector<int>& levels, int playerLevel) {
    const int usable = usableBetCount(openLadderEntries(levels, playerLevel), bets.size());
    return usable == 0 ? 0 : bets[static_cast<size_t>(usable - 1)];
}

TEST(BetRules, LadderOpensByPlayerLevel) {
    const struct {
        int level;
        int open;
        int selected;
    } cases[] = {
        {0, 0, 1},  // below the first entry: none open, yet the first bet is used, never entry -1
        {1, 2, 2},      {2, 3, 5},      {5, 6, 25},     {11, 12, 200},  {12, 12, 200},
        {13, 13, 250},  {39, 23, 1750}, {40, 24, 2000}, {99, 24, 2000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(openLadderEntries(kLadderLevels, c.level), c.open) << "level " << c.level;
        EXPECT_EQ(highestUsableBet(kLadderBets, kLadderLevels, c.level), c.selected) << "level " << c.level;
    }
}

TEST(BetRules, UsableCountNeverLeavesTheList) {
    EXPECT_EQ(openLadderEntries({}, 10), 0);
    EXPECT_EQ(usableBetCount(0, 0), 0);   // an empty list: nothing to select
    EXPECT_EQ(usableBetCount(3, 0), 0);
    EXPECT_EQ(usableBetCount(0, 5), 1);
    EXPECT_EQ(usableBetCount(9, 5), 5);   // a count larger than the list it describes
    EXPECT_EQ(usableBetCount(4, 5), 4);
}

TEST(BetRules, SteppingWrapsAtBothEnds) {
    const struct {
        int index, step, count, result;
    } cases[] = {
        {24, 1, 24, 1}, {1, -1, 24, 24}, {5, 1, 24, 6}, {5, -1, 24, 4}, {5, 0, 24, 5}, {1, 1, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(steppedBetIndex(c.index, c.step, c.count), c.result) << c.index << " by " << c.step;
    }
    EXPECT_EQ(clampedBetIndex(0, 6), 1);
    EXPECT_EQ(clampedBetIndex(9, 6), 6);
    EXPECT_EQ(clampedBetIndex(3, 0), 1);
}

TEST(BetRules, BetOpeningAtALevelPrefersTheLaterEntry) {
    const struct {
        int level, bet;
    } cases[] = {{1, 2}, {12, 0}, {13, 250}, {40, 2000}, {41, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(ladderBetOpeningAt(kLadderBets, kLadderLevels, c.level), c.bet) << "level " << c.level;
    }
    EXPECT_EQ(ladderBetOpeningAt({}, {}, 1), 0);
}

}  // namespace
