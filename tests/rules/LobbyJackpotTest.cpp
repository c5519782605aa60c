/*
 * Checks the lobby's jackpot counter: its growth while the player was away, its value at start,
 * its step each second and its text. jackpotGrowth compares two moments, and jackpotAtStart adds
 * such a growth to the stored value or draws a fresh one. The random source is passed in, so each
 * case fixes the number drawn.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "rules/LobbyJackpot.h"

namespace {

Draw always(uint32_t value) {
    return [value] { return value; };
}

// A moment is day, hour and minute, and the largest unit that differs decides alone. Three minutes
// give 3 x 5372 = 16116, one hour step gives 30371 and two days give 2 x 600000. Going back by a
// day or an hour gives 0, but going back within the hour gives a negative growth: -5 x 5372 =
// -26860.
TEST(LobbyJackpot, GrowthForTheTimeAway) {
    struct Case {
        const char* what;
        JackpotMoment left;
        JackpotMoment back;
        int64_t growth;
    };
    const Case cases[] = {
        {"3 minutes in the hour", {40, 10, 50}, {40, 10, 53}, 16116},
        {"one hour step, minutes ignored", {40, 10, 50}, {40, 11, 5}, 30371},
        {"two hour steps", {40, 10, 5}, {40, 12, 59}, 60742},
        {"two days, hours ignored", {40, 23, 0}, {42, 1, 0}, 1200000},
        {"99 days", {40, 10, 0}, {139, 10, 0}, 59400000},
        {"100 days", {40, 10, 0}, {140, 10, 0}, 60000000},
        {"a new year: 31 December to 1 January", {364, 22, 0}, {0, 9, 0}, 0},
        {"a clock set back by an hour", {40, 11, 5}, {40, 10, 50}, 0},
        {"a clock set back within the hour", {40, 10, 50}, {40, 10, 45}, -26860},
    };
    // The later moment is the first argument.
    for (const Case& c : cases) EXPECT_EQ(jackpotGrowth(c.back, c.left), c.growth) << c.what;
}

// A fresh value is the minimum plus the draw modulo 1054704704, so the draw 1054704703 reaches the
// maximum. A stored 20000 with a growth of -26860 falls to -6860, below 1, and is drawn afresh.
TEST(LobbyJackpot, StartFromTheStoredValue) {
    struct Case {
        const char* what;
        int64_t stored;
        int64_t growth;
        uint32_t draw;
        int64_t jackpot;
    };
    const int64_t largest = std::numeric_limits<int32_t>::max();
    const Case cases[] = {
        {"nothing stored: fresh", 0, 5000, 0, kJackpotFreshMin},
        {"fresh at the top of its range", 0, 0, 1054704703, kJackpotFreshMax},
        {"the draw wraps over the range", 0, 0, std::numeric_limits<uint32_t>::max(), 19037120 + 4294967295LL % 1054704704},
        {"stored plus growth", 20000000, 16116, 0, 20016116},
        {"a growth over the limit is dropped whole", 20000000, 60000000, 0, 20000000},
        {"below 1 starts fresh", 20000, -26860, 5, kJackpotFreshMin + 5},
        {"past the largest stored value starts fresh", largest - 10, 1200000, 7, kJackpotFreshMin + 7},
    };
    for (const Case& c : cases) EXPECT_EQ(jackpotAtStart(c.stored, c.growth, always(c.draw)), c.jackpot) << c.what;
}

// The step is 100 plus the draw modulo 9901: a draw of 9900 adds 10000, and 9901 wraps round to
// 100 again.
TEST(LobbyJackpot, EachSecondAddsOneHundredToTenThousand) {
    EXPECT_EQ(jackpotAfterStep(20000000, always(0)), 20000100);
    EXPECT_EQ(jackpotAfterStep(20000000, always(9900)), 20010000);
    EXPECT_EQ(jackpotAfterStep(20000000, always(9901)), 20000100);
    // A counter at the top of 32 bits starts fresh rather than overflow.
    EXPECT_EQ(jackpotAfterStep(std::numeric_limits<int32_t>::max() - 50, always(0)), kJackpotFreshMin);
}

// Groups after the first keep their zeros: 1001 must read 1.001, not 1.1.
TEST(LobbyJackpot, TextInGroupsOfThree) {
    struct Case {
        int64_t value;
        const char* text;
    };
    for (const Case& c : {Case{999, "999"}, Case{1000, "1.000"}, Case{1001, "1.001"}, Case{1010, "1.010"},
                          Case{1100, "1.100"}, Case{1000000, "1.000.000"}, Case{19037120, "19.037.120"},
                          Case{1073741823, "1.073.741.823"}, Case{2147483647, "2.147.483.647"}}) {
        EXPECT_EQ(jackpotText(c.value), c.text) << c.value;
    }
}

}  // namespace
