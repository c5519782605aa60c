/*
 * Checks which bet and how many lines a balance can still pay for. Each case gives lastChance a
 * balance, the active lines, the bet list and the number of selectable bets, and expects a bet
 * index with a line count, or nothing.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "rules/LastChance.h"

namespace {

TEST(LastChance, APlayOnFindsTheHighestBetThenTheMostLinesTheBalanceCovers) {
    struct Case {
        const char* what;
        int64_t balance;
        int activeLines;
        std::vector<int> bets;
        int selectable;
        std::optional<int> betIndex;
        int lines;
    };
    // The stake is bet times lines. A balance of 3525 pays 141 x 25 exactly, so index 2 wins; with
    // 3524 that fails, 160 x 25 = 4000 fails too, and index 0 at 250 is taken. The search goes by
    // index, not by bet size.
    const Case cases[] = {
        {"30 coins on 25 lines: bet 1 keeps the lines", 30, 25, {1, 2, 5}, 3, 0, 25},
        {"20 coins on 25 lines at bet 1: 20 lines", 20, 25, {1}, 1, 0, 20},
        {"no coins: no play-on", 0, 25, {1, 2, 5}, 3, std::nullopt, 0},
        {"a balance equal to the stake covers it", 50, 25, {1, 2, 5}, 3, 1, 25},
        {"the machine's own bets, highest index first", 3525, 25, {10, 160, 141}, 3, 2, 25},
        {"one coin short of bet 141: down the list past 160 to 10", 3524, 25, {10, 160, 141}, 3, 0, 25},
        {"only the bets the level opens", 1000, 25, {1, 2, 5, 10}, 2, 1, 25},
        {"more selectable bets than the list holds", 1000, 25, {1, 2}, 5, 1, 25},
        {"an empty ladder", 1000, 25, {}, 0, std::nullopt, 0},
        {"stakes beyond 32 bits", 5000000000, 25, {200000000}, 1, 0, 25},
        {"a balance below zero", -25, 25, {1}, 1, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<LastChance> found = lastChance(c.balance, c.activeLines, c.bets, c.selectable);
        ASSERT_EQ(found.has_value(), c.betIndex.has_value());
        // Cases without a play-on end here, as there is no result to dereference; their lines
        // value is not compared.
        if (!found) continue;
        EXPECT_EQ(found->betIndex, *c.betIndex);
        EXPECT_EQ(found->lines, c.lines);
    }
}

}  // namespace
