/*
 * Fixes the arithmetic of wins, from reading a pay out of the table, through paying one line, to
 * the total of a spin and the celebration it earns. The steps are tested apart with literal input,
 * and paying, totalling and grading each get an amount too large for 32 bits.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "rules/PayTable.h"

namespace {

TEST(PayTable, ReadsOutsideTheConfiguredRowsPayNothing) {
    // Two regular symbols and the wild; the wild's row is short.
    const PayTable table{2, {{0, 0, 5, 10, 20}, {0, 1, 2}, {0, 0, 50}}, {3, 2}};
    // The wild's row comes after the N regular ones, so with N = 2 it is row 2, while symbol s
    // reads row s - 1.
    EXPECT_EQ(table.payRow(kWildCode), 2);
    EXPECT_EQ(table.payRow(3), -1) << "a symbol above N has no row";
    EXPECT_EQ(table.payRow(kScatterCode), -1);
    EXPECT_EQ(table.value(1, 5), 0) << "a run beyond the row";
    EXPECT_EQ(table.value(7, 3), 0) << "a row beyond the table";
    EXPECT_EQ(table.wildMinRun(), 0) << "a missing shortest run reads 0";
    EXPECT_FALSE(table.qualifies({3, 5}));
    EXPECT_TRUE(table.qualifies({2, 2}));
}

TEST(PayTable, PaysAreSixtyFourBit) {
    const PayTable table{1, {{0, 0, 2000000000, 0, 0}, {0, 0, 0, 0, 0}}, {3, 3}};
    // The pay alone fits a 32-bit int, whose limit is 2147483647; times 4 and doubled it no longer
    // does.
    const LinePay pay = payLine(table, {1, 3}, {0, 0}, true, true, 4);
    EXPECT_EQ(pay.pay, int64_t{16000000000});
}

TEST(PayTable, BoostScatterPayAndTriplingInThatOrder) {
    MachineGroup tripling = MachineGroup::of(9);
    struct Case {
        const char* rule;
        MachineGroup group;
        SpinWinFacts facts;
        std::vector<int> scatterCoins;
        int64_t win;
    };
    // In the ordering cases 100 boosted is 200, two scatters add 2 * 25 = 50, and tripling 250
    // gives 750. Boosting after the addition would give 300, tripling before it 650.
    const Case cases[] = {
        {"no boost", MachineGroup::of(1), {100, 0, 0, 25, false}, {}, 100},
        {"boost kinds 1 to 4 multiply by 2, 3, 5 and 10", MachineGroup::of(1), {100, 1, 0, 25, false}, {}, 200},
        {"boost 2", MachineGroup::of(1), {100, 2, 0, 25, false}, {}, 300},
        {"boost 3", MachineGroup::of(1), {100, 3, 0, 25, false}, {}, 500},
        {"boost 4", MachineGroup::of(1), {100, 4, 0, 25, false}, {}, 1000},
        {"another boost kind is none", MachineGroup::of(1), {100, 5, 0, 25, false}, {}, 100},
        {"the boost applies before the scatter pay is added", tripling, {100, 1, 2, 25, false}, {0, 2, 5}, 250},
        {"the tripling covers the scatter pay", tripling, {100, 1, 2, 25, true}, {0, 2, 5}, 750},
        {"a scatter count beyond the list pays no coins", tripling, {0, 0, 5, 25, false}, {0, 2}, 0},
        {"scatter pays are sixty-four bit", tripling, {0, 0, 5, 100000, false}, {0, 0, 0, 0, 2000000000},
         int64_t{200000000000000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(spinWin(c.facts, c.group, c.scatterCoins), c.win);
    }
}

TEST(PayTable, BigAndMegaWinsCountLineBets) {
    struct Case {
        int64_t win;
        int64_t lineBet;
        Celebration expected;
    };
    // The limits are 200 and 300 line bets, so at line bet 3 a win of 600 is big and 599 is not.
    // The low 32 bits of the last win are all zero: cut to an int it would read as None.
    const Case cases[] = {
        {199, 1, Celebration::None},  {200, 1, Celebration::BigWin},      {299, 1, Celebration::BigWin},
        {300, 1, Celebration::MegaWin}, {599, 3, Celebration::None},      {600, 3, Celebration::BigWin},
        {900, 3, Celebration::MegaWin}, {int64_t{1} << 40, 1, Celebration::MegaWin},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(celebrationFor(c.win, c.lineBet), c.expected) << c.win << " at line bet " << c.lineBet;
    }
}

}  // namespace
