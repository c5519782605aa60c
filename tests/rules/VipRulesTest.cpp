/*
 * Checks the number rules behind the VIP statuses: which status a point total reaches, which value
 * each benefit table holds for a status, and how a coin package is multiplied.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "rules/VipRules.h"

namespace {

TEST(VipRules, StatusCountsTheThresholdsReached) {
    // Each threshold is tested on the point itself and one below it, because reaching it is
    // enough: 7499 is still status 1, 7500 is status 2. Negative points count as status 0.
    const struct {
        int64_t points;
        int status;
    } cases[] = {
        {-5, 0},      {0, 0},       {599, 0},     {600, 1},      {7499, 1},       {7500, 2},
        {54999, 2},   {55000, 3},   {249999, 3},  {250000, 4},   {9999999, 4},    {10000000, 5},
    };
    for (const auto& c : cases) EXPECT_EQ(vipStatusForPoints(c.points), c.status) << c.points << " points";
}

TEST(VipRules, EveryStatusReadsARowAndStatusFiveReadsTheLast) {
    const struct {
        int status;
        int coinMultiplier, pointMultiplier, timeBonus, freeSpinBet, shown;
    } cases[] = {
        {0, 1, 1, 2, 1, 0},       {1, 8, 2, 10, 5, 1},       {2, 50, 3, 50, 25, 2},
        {3, 500, 4, 250, 100, 3}, {4, 10, 5, 1500, 200, 3},  {5, 10, 5, 1500, 200, 3},
    };
    // Statuses 4 and 5 give the same values in all four tables, and both are shown as 3.
    for (const auto& c : cases) {
        EXPECT_EQ(vipValue(kCoinPackageMultipliers, c.status), c.coinMultiplier) << "status " << c.status;
        EXPECT_EQ(vipValue(kVipPointMultipliers, c.status), c.pointMultiplier) << "status " << c.status;
        EXPECT_EQ(vipValue(kTimeBonuses, c.status), c.timeBonus) << "status " << c.status;
        EXPECT_EQ(vipValue(kFreeSpinBets, c.status), c.freeSpinBet) << "status " << c.status;
        EXPECT_EQ(shownVipStatus(c.status), c.shown) << "status " << c.status;
    }
}

TEST(VipRules, PackageCreditKeepsAllDigitsAndNeverTurnsNegative) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    // The result is held between 0 and the largest 64-bit value. Half of that maximum times 500
    // would overflow and gives the maximum; times -500 it gives 0.
    const struct {
        int64_t amount;
        int multiplier;
        int64_t credit;
    } cases[] = {
        {12000, 8, 96000},
        {2400000, 500, 1200000000},
        {3000000000, 500, 1500000000000},  // beyond 32 bits on both sides
        {kMax / 2, 500, kMax},             // beyond 64 bits: saturated
        {-5, 8, 0},                        // a negative catalogue value credits nothing
        {kMax / 2, -500, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(packageCredit(c.amount, c.multiplier), c.credit) << c.amount << " x " << c.multiplier;
    }
}

}  // namespace
