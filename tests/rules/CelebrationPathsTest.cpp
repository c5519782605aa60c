/*
 * Checks the random flight paths and timings of coins, fountain pieces, sparkles and menu stars by
 * replacing the random source with ScriptedDraws. Every function takes its values from the draw
 * callable in a fixed order, so a script position stands for one property and taken counts the
 * draws used. Adding, dropping or reordering a draw shifts all later values and breaks these
 * expectations.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "rules/CelebrationPaths.h"
#include "rules/ScriptedDraws.h"

namespace {

using rules_test::ScriptedDraws;

// Carries a negative value through the unsigned script; the conversion wraps modulo 2^32 and so
// keeps the bit pattern.
uint32_t asDraw(int32_t value) { return static_cast<uint32_t>(value); }

TEST(CelebrationPaths, CoinDropTakesEachValueFromItsOwnDraw) {
    ScriptedDraws draws;
    // x, animation, frame delay, turn, period, start delay, duration, x1, y1, x2, y2 spreads.
    draws.script({1030, 6, 142, 3, 17, 9, 3, 250, 110, 5, 7});
    // Draws are reduced by remainder: x is 1030 % 1024 = 6, and the first control point's spreads
    // are 250 % 204 = 46 and 110 % 102 = 8. The offsets subtracted afterwards, 102.4 and 51.2, are
    // not cut to whole numbers.
    const PieceFlight coin = coinDrop(10, 1024, 768, draws.draw());
    EXPECT_EQ(draws.taken, 11);
    EXPECT_FLOAT_EQ(coin.start.x, 6.0f);
    EXPECT_FLOAT_EQ(coin.start.y, 1.05f * 768);
    EXPECT_EQ(coin.animation, 2);
    EXPECT_FLOAT_EQ(coin.frameDelay, 0.015f + 0.042f);
    EXPECT_FLOAT_EQ(coin.turnDegrees, 0.0f);
    EXPECT_FLOAT_EQ(coin.turnPeriod, 1.0f + 7.0f / 3.0f);
    EXPECT_FLOAT_EQ(coin.startDelay, 0.05f + 0.04f);
    EXPECT_FLOAT_EQ(coin.duration, 0.9f);
    // Spreads by the whole parts of 0.2 w (204) and 0.1 w (102).
    EXPECT_FLOAT_EQ(coin.control1.x, 6.0f + 46.0f - 102.4f);
    EXPECT_FLOAT_EQ(coin.control1.y, 0.6f * 768 + 8.0f - 51.2f);
    EXPECT_FLOAT_EQ(coin.control2.x, 6.0f + 5.0f - 102.4f);
    EXPECT_FLOAT_EQ(coin.control2.y, 0.3f * 768 + 7.0f - 51.2f);
    EXPECT_FLOAT_EQ(coin.end.x, 6.0f);
    EXPECT_FLOAT_EQ(coin.end.y, -70.0f);
}

TEST(CelebrationPaths, CoinsAndGemsTurnByTheLowTwoBits) {
    // The low bits 0 give a full turn one way, 1 and 2 the other way, and 3 none, so 7 does not
    // turn.
    EXPECT_FLOAT_EQ(coinTurnDegrees(0), 360.0f);
    EXPECT_FLOAT_EQ(coinTurnDegrees(1), -360.0f);
    EXPECT_FLOAT_EQ(coinTurnDegrees(2), -360.0f);
    EXPECT_FLOAT_EQ(coinTurnDegrees(7), 0.0f);
}

TEST(CelebrationPaths, FountainAlternatesSidesStartingToTheRight) {
    ScriptedDraws draws;
    // Even indices fly right and odd ones left, ending 20 points outside the window. Both throws
    // share one source, so the left one uses draws 15 to 28; its values are unscripted and only
    // ranges can be checked.
    const FountainThrow right = fountainThrow(0, 1000, 800, 1.0f, 2, draws.draw());
    const FountainThrow left = fountainThrow(1, 1000, 800, 1.0f, 2, draws.draw());
    EXPECT_EQ(draws.taken, 2 * 14);
    EXPECT_FLOAT_EQ(right.end.x, 1020.0f);
    EXPECT_FLOAT_EQ(left.end.x, -20.0f);
    EXPECT_GE(right.control1.x, 500.0f);
    EXPECT_LE(left.control1.x, 500.0f);
    EXPECT_GE(right.control2.x, 0.74f * 1000 - 150);
    EXPECT_LT(left.control2.x, 0.26f * 1000 + 150);
    for (const FountainThrow& piece : {right, left}) {
        EXPECT_FLOAT_EQ(piece.start.y, -80.0f);
        EXPECT_GE(piece.start.x, 450.0f);
        EXPECT_LT(piece.start.x, 550.0f);
        EXPECT_LT(piece.end.y, piece.control2.y + 0.5f);
        EXPECT_GE(piece.duration, 1.1f);
        EXPECT_LE(piece.duration, 1.5f + 1e-6f);
        EXPECT_GE(piece.animation, 0);
        EXPECT_LT(piece.animation, 2);
    }
}

TEST(CelebrationPaths, FountainPicksItsAnimationAndScalesFromItsDraws) {
    ScriptedDraws draws;
    // start x, start scale, animation, frame delay, turn, period, start delay, duration, x1, y1, x2, y2, drop,
    // end scale.
    draws.script({0, 7, 5, 29, 0, 0, 4, 0, 0, 0, 0, 0, 0, 3});
    // The animation is the draw modulo the number of animations passed in: 5 % 2 = 1 here, 7 % 4 =
    // 3 below. Index 30 adds 30 * 0.009 = 0.27 seconds to the drawn 0.04.
    const FountainThrow gem = fountainThrow(30, 1000, 800, 0.5f, 2, draws.draw());
    EXPECT_FLOAT_EQ(gem.startScale, 0.25f + 0.7f);
    EXPECT_EQ(gem.animation, 1);
    EXPECT_FLOAT_EQ(gem.frameDelay, 0.012f + 0.029f);
    EXPECT_FLOAT_EQ(gem.startDelay, static_cast<float>(30 * 0.009 + 0.04));
    EXPECT_FLOAT_EQ(gem.endScale, 0.55f + 0.3f);
    draws.script({0, 0, 7});
    EXPECT_EQ(fountainThrow(0, 1000, 800, 1.0f, 4, draws.draw()).animation, 3);
}

TEST(CelebrationPaths, FountainGapScheduleByIndex) {
    struct Case {
        int index;
        double gap;
    };
    // The gap is doubled for indices 1 to 21, and from 242 it grows by 0.0002 per piece: index 249
    // is the eighth, so 0.009 + 8 * 0.0002 = 0.0106.
    const Case cases[] = {{0, 0.009},  {1, 0.018},   {21, 0.018},  {22, 0.009},
                          {241, 0.009}, {242, 0.0092}, {249, 0.0106}};
    for (const Case& c : cases) EXPECT_NEAR(fountainGap(c.index), c.gap, 1e-12) << c.index;
}

TEST(CelebrationPaths, TinyWindowsNeverDivideByZero) {
    ScriptedDraws draws;
    // Below 5 points the whole part of 0.2 w is 0, and below 10 that of 0.1 w is too. An integer
    // remainder by zero is undefined, so spreads this small need a guard.
    for (int w = 0; w <= 13; ++w) {
        for (int h : {0, 1, 9, 10}) {
            SCOPED_TRACE(::testing::Message() << w << " x " << h);
            const PieceFlight coin = coinDrop(399, w, h, draws.draw());
            EXPECT_TRUE(std::isfinite(coin.control1.x) && std::isfinite(coin.control2.y));
            EXPECT_GE(coin.start.x, 0.0f);
            EXPECT_LE(coin.start.x, static_cast<float>(std::max(0, w - 1)));
            const FountainThrow piece = fountainThrow(249, w, h, 0.0f, 2, draws.draw());
            EXPECT_TRUE(std::isfinite(piece.end.y) && std::isfinite(piece.control2.x));
        }
    }
}

TEST(CelebrationPaths, SparkleSpotsAvoidTheirPredecessorForThreeRedraws) {
    struct Case {
        const char* what;
        std::vector<uint32_t> script;
        std::vector<int> spots;
        int taken;
    };
    // A spot is the draw modulo 7. In the second row 10 gives 3 again, so 4 is drawn. In the third
    // 5, 12, 19 and 26 all give 5, and after three redraws the repeat is kept, which bounds the
    // loop.
    const Case cases[] = {
        {"the first spot has no predecessor", {7, 8}, {0, 1}, 2},
        {"a repeat is drawn again", {3, 10, 4}, {3, 4}, 3},
        {"the fourth draw stands", {5, 5, 12, 19, 26}, {5, 5}, 5},
        {"a redraw may end on any other spot", {2, 9, 16, 6}, {2, 6}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDraws draws;
        draws.queue.assign(c.script.begin(), c.script.end());
        EXPECT_EQ(sparkleSpots(static_cast<int>(c.spots.size()), draws.draw()), c.spots);
        EXPECT_EQ(draws.taken, c.taken);
    }
}

TEST(CelebrationPaths, MenuStarTurnsWithSignedRemainders) {
    struct Case {
        uint32_t direction;
        int32_t period;
        int32_t delay;
        float degrees;
        float seconds;
        float popDelay;
    };
    // An odd direction turns by 360, an even one by -360. The period is 7 + (draw % 40) / 10
    // seconds with the sign kept, so -39 gives 3.1 and INT_MIN, remainder -8, gives 6.2. The pop
    // delay is (draw % 5) / 10, with negatives raised to 0.
    const Case cases[] = {
        {1, 0, 0, 360.0f, 7.0f, 0.0f},
        {2, -1, -1, -360.0f, 6.9f, 0.0f},
        {3, 39, 4, 360.0f, 10.9f, 0.4f},
        {4, -39, -4, -360.0f, 3.1f, 0.0f},
        {5, INT_MIN, INT_MIN, 360.0f, 6.2f, 0.0f},
        {asDraw(INT_MAX), INT_MAX, INT_MAX, 360.0f, 7.7f, 0.2f},
        {0, 20, 13, -360.0f, 9.0f, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.period << " " << c.delay);
        ScriptedDraws draws;
        draws.script({c.direction, asDraw(c.period), asDraw(c.delay)});
        const MenuStarTurn turn = menuStarTurn(draws.draw());
        EXPECT_EQ(draws.taken, 3);
        EXPECT_FLOAT_EQ(turn.degrees, c.degrees);
        EXPECT_NEAR(turn.period, c.seconds, 1e-5);
        EXPECT_NEAR(turn.popDelay, c.popDelay, 1e-6);
    }
}

}  // namespace
