/*
 * Checks where the coins and symbols of the finale fly, with scripted draws in place of random
 * ones.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "rules/GoldFinale.h"

namespace {

TEST(GoldFinale, EveryBurstCoinEndsBeyondAnEdgeOfTheScreen) {
    // Each pair: the side, then the place along it.
    const std::vector<uint32_t> script = {0, 500, 1, 0, 2, 1000, 3, 250, 7, 1999};
    // Each coin uses two draws, so five coins read the script exactly once. The side of 7 shows
    // that a draw above 3 still leads off the screen.
    size_t next = 0;
    const Draw draw = [&] { return script[next++ % script.size()]; };
    const int w = 1000;
    const int h = 600;
    for (int coin = 0; coin < 5; ++coin) {
        const PathPoint end = centreBurstTarget(w, h, 20.0f, draw);
        // The margin of 20 is the one passed to centreBurstTarget; passing a single edge is
        // enough.
        const bool beyond = end.x <= -20.0f || end.x >= w + 20.0f || end.y <= -20.0f || end.y >= h + 20.0f;
        EXPECT_TRUE(beyond) << "coin " << coin << " ends at " << end.x << "," << end.y;
    }
}

TEST(GoldFinale, TheSevenSymbolsFanFromLeftToRightAboveTheCentre) {
    float lastX = -1e9f;
    for (int index = 0; index < 7; ++index) {
        const PathPoint at = fanOffset(index, 100.0f);
        EXPECT_GT(at.x, lastX);
        EXPECT_GT(at.y, 0.0f);
        lastX = at.x;
    }
    // Index 3 is the middle of the seven, straight above the centre at the full radius.
    EXPECT_NEAR(fanOffset(3, 100.0f).x, 0.0f, 1e-3f);
    EXPECT_NEAR(fanOffset(3, 100.0f).y, 100.0f, 1e-3f);
}

}  // namespace
