/*
 * Checks the small calculations behind the play windows: which lobby position a new level opens,
 * the total and sum line of a bonus game, the anchor that centres an amount beside its coin, and
 * the stake offered when the balance runs short. Each test calls free functions with plain values,
 * so no state passes between the cases.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "rules/LastChance.h"
#include "rules/PlayWindows.h"

namespace {

TEST(PlayWindows, ALevelUpOpensTheFirstPositionOfItsLevel) {
    // Level 5 stands at positions 2 and 3, and the first one must win. The match is exact: level 4
    // lies between two listed levels and still gives -1.
    const std::vector<int> levels{1, 3, 5, 5, 777777, 9};
    struct Case {
        int level;
        int lobbyCount;
        int position;
    };
    for (const Case& c : {Case{5, 6, 2}, Case{3, 6, 1}, Case{1, 6, 0}, Case{4, 6, -1}, Case{9, 6, 5},
                          // Only the lobby's positions count, and never past the list.
                          Case{9, 5, -1}, Case{9, 40, 5}, Case{1, 0, -1}}) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << ", " << c.lobbyCount << " positions");
        EXPECT_EQ(newMachinePosition(levels, c.lobbyCount, c.level), c.position);
    }
}

// The sum line and the total are the exact product, the coins the bonus game credited: 12.5 points reach
// the window as 12, and 12 x 100 is 1200.
TEST(PlayWindows, TheBonusResultIsPointsTimesBetExactly) {
    struct Case {
        int points;
        int64_t bet;
        int64_t total;
        std::string text;
    };
    // Twice this value doesn't fit in int64_t; the last case expects both the total and the text
    // to stay at the maximum instead of wrapping to a negative number.
    const int64_t max = std::numeric_limits<int64_t>::max();
    for (const Case& c : {Case{12, 100, 1200, "12 x 100 = 1200"}, Case{10, 100, 1000, "10 x 100 = 1000"},
                          Case{0, 250, 0, "0 x 250 = 0"},
                          // Beyond single precision: 37 x 1000003 = 37000111 exactly.
                          Case{37, 1000003, 37000111, "37 x 1000003 = 37000111"},
                          Case{74, 5000000000, 370000000000, "74 x 5000000000 = 370000000000"},
                          Case{2, max, max, "2 x " + std::to_string(max) + " = " + std::to_string(max)}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(bonusGameTotal(c.points, c.bet), c.total);
        EXPECT_EQ(bonusSumText(c.points, c.bet), c.text);
    }
}

TEST(PlayWindows, AnAmountAndItsCoinAreCentredAsAGroup) {
    // The coin pushes the label's anchor right of its middle, here by 0.3 of the label's width.
    // With no coin the anchor stays at 0.5.
    EXPECT_FLOAT_EQ(centredAmountAnchorX(100.0f, 50.0f), 0.8f);
    EXPECT_FLOAT_EQ(centredAmountAnchorX(60.0f, 0.0f), 0.5f);
    EXPECT_FLOAT_EQ(centredAmountAnchorX(0.0f, 50.0f), 0.5f) << "no division by an empty label";
}

TEST(LastChance, TheHighestBetThatFitsAtTheActiveLinesElseFewerLinesAtTheLowestBet) {
    const std::vector<int> bets{1, 2, 5, 10};
    struct Case {
        int64_t balance;
        int selectable;
        int lines;
        // Index into bets, then the number of lines. A stake that equals the balance fits: 125
        // pays 5 x 25 and gives index 2, while 30 can't pay 2 x 25 and stays at index 0. At 20
        // even the lowest bet fails on 25 lines, so the lines drop to 20.
        std::optional<LastChanceStake> stake;
    };
    for (const Case& c : {Case{30, 3, 25, LastChanceStake{0, 25}}, Case{50, 3, 25, LastChanceStake{1, 25}},
                          Case{125, 3, 25, LastChanceStake{2, 25}},
                          // Bets beyond the selectable ones are never offered.
                          Case{1000, 3, 25, LastChanceStake{2, 25}}, Case{20, 3, 25, LastChanceStake{0, 20}},
                          Case{1, 3, 25, LastChanceStake{0, 1}}, Case{0, 3, 25, std::nullopt},
                          Case{-5, 3, 25, std::nullopt},
                          // A selectable count past the list reads the list only.
                          Case{1000, 9, 25, LastChanceStake{3, 25}}, Case{1000, 0, 25, std::nullopt}}) {
        SCOPED_TRACE(::testing::Message() << "balance " << c.balance << ", " << c.selectable << " bets, " << c.lines
                                          << " lines");
        EXPECT_EQ(lastChanceStake(c.balance, bets, c.selectable, c.lines), c.stake);
    }
    EXPECT_EQ(lastChanceStake(1000, {}, 3, 25), std::nullopt);
}

}  // namespace
