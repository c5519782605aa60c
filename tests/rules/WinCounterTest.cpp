/*
 * Checks the win counter, which shows the amount times the tick divided by 40, cut towards zero,
 * and lands exactly on the amount at tick 40.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "rules/WinCounter.h"

namespace {

TEST(WinCounter, CountsTheAmountsShareOfTheTicksAndEndsExactly) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    struct Case {
        const char* what;
        int64_t amount;
        int tick;
        int64_t shown;
    };
    // For an amount of 7, tick 5 gives 35 / 40 and shows 0, tick 6 gives 42 / 40 and shows 1. The
    // largest amount times 39 would overflow, so its expected value multiplies the quotient and
    // the remainder by 40 separately. Ticks outside 0 to 40 hold the nearer end.
    const Case cases[] = {
        {"nothing to count", 0, 1, 0},
        {"nothing to count, last tick", 0, 40, 0},
        {"a small amount shows 0 until its share reaches 1", 7, 5, 0},
        {"then counts on", 7, 6, 1},
        {"the tick before the end", 7, 39, 6},
        {"and ends on it", 7, 40, 7},
        {"six over forty ticks, half way", 6, 20, 3},
        {"the first tick of a million and one", 1000001, 1, 25000},
        {"half way", 1000001, 20, 500000},
        {"one before the end", 1000001, 39, 975000},
        {"the last tick is exact", 1000001, 40, 1000001},
        {"a negative amount counts down", -7, 6, -1},
        {"to itself", -7, 40, -7},
        {"the largest amount does not overflow", kMax, 39, kMax / 40 * 39 + (kMax % 40) * 39 / 40},
        {"and ends exactly", kMax, 40, kMax},
        {"the smallest too", kMin, 40, kMin},
        {"before the first tick", 500, 0, 0},
        {"ticks past the end stay on the amount", 500, 41, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(winCounterValue(c.amount, c.tick), c.shown);
    }
}

TEST(WinCounter, NeverGoesBackOnTheWayUp) {
    // Amounts below 40 repeat a value on some ticks, so the check allows equal neighbours. The
    // last amount, 2 to the power 40, lies beyond 32 bits.
    for (int64_t amount : {int64_t{1}, int64_t{39}, int64_t{41}, int64_t{123456789}, int64_t{1} << 40}) {
        int64_t previous = 0;
        for (int tick = 1; tick <= kWinCounterTicks; ++tick) {
            const int64_t shown = winCounterValue(amount, tick);
            EXPECT_GE(shown, previous) << amount << " at tick " << tick;
            EXPECT_LE(shown, amount);
            previous = shown;
        }
    }
}

}  // namespace
