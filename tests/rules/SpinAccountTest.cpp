/*
 * Checks how spinAccount splits paid from free spins: a paid one stakes the total bet, while a
 * free one stakes 0 and folds the previous win into the series.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "rules/SpinAccount.h"

namespace {

TEST(SpinAccount, AFreeSpinStakesNothingAndAddsThePreviousWinToTheSeries) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    struct Case {
        const char* what;
        bool freeSpin;
        int64_t totalBet;
        int64_t previousWin;
        int64_t seriesWin;
        int64_t stake;
        int64_t seriesAfter;
    };
    // The free spin gives 30 + 400 = 430. Adding 1 to the 64-bit maximum must stop there, as
    // signed overflow is undefined.
    const Case cases[] = {
        {"a paid spin stakes the total bet and leaves the series alone", false, 250, 400, 30, 250, 30},
        {"a free spin", true, 250, 400, 30, 0, 430},
        {"a series win near the top of 64 bits", true, 250, kMax, 1, 0, kMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SpinAccount account = spinAccount(c.freeSpin, c.totalBet, c.previousWin, c.seriesWin);
        EXPECT_EQ(account.stake, c.stake);
        EXPECT_EQ(account.seriesWin, c.seriesAfter);
    }
}

}  // namespace
