/*
 * Runs bubbleCentre over pointer heights and bubble sizes in one window, with y growing upward and
 * x passed through unchanged.
 */
#include <gtest/gtest.h>

#include "rules/BubblePlacement.h"

namespace {

TEST(BubblePlacement, TheBubbleStandsAboveItsPointerOrBelowItAndStaysInTheBand) {
    const float h = 1000.0f;  // the band runs from 40 to 960
    struct Case {
        const char* what;
        float pointerY;
        float bubbleHeight;
        float y;
    };
    // Above means pointerY + 10 + half the bubble. From 900 the top would reach 1010, past 960, so
    // the bubble flips to 840. A 950 bubble cannot fit the 920 band, so no centre meets both
    // limits.
    const Case cases[] = {
        {"room above", 500.0f, 100.0f, 500.0f + 10.0f + 50.0f},
        {"no room above", 900.0f, 100.0f, 900.0f - 10.0f - 50.0f},
        {"no room either way, kept off the bottom", 80.0f, 900.0f, 40.0f + 450.0f},
        {"a pointer above the band, kept off the top", 990.0f, 100.0f, 960.0f - 50.0f},
        {"taller than the band", 500.0f, 950.0f, 500.0f},
    };
    for (const Case& c : cases) {
        const BubbleSpot spot = bubbleCentre(300.0f, c.pointerY, 20.0f, c.bubbleHeight, h);
        EXPECT_FLOAT_EQ(spot.y, c.y) << c.what;
        EXPECT_FLOAT_EQ(spot.x, 300.0f) << c.what;
    }
}

}  // namespace
