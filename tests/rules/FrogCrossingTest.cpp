/*
 * Checks the frog's swimming time along its lane and the choice of side in the super game, with
 * lengths measured in screen heights.
 */
#include <gtest/gtest.h>

#include "rules/FrogCrossing.h"

namespace {

constexpr float kW = 1024.0f;
constexpr float kH = 768.0f;

TEST(FrogCrossing, ALegToTheLanesRightEndTakesLessTheFurtherRightTheFrogStarts) {
    const float left = frogLaneLeft(kW, kH);
    const float right = frogLaneRight(kW, kH);
    EXPECT_FLOAT_EQ(right - left, 0.82f * kH);
    struct Case {
        const char* where;
        float x;
        float seconds;
    };
    // The values fit 5 * (1 - 0.82 * distance / height) seconds, held at zero: 0.02 heights from
    // the left end give 5 * 0.9836 = 4.918, and 2 heights would give -3.2.
    const Case cases[] = {
        {"the lane's left end", left, 5.0f},
        {"the start place, 0.02 heights right of the left end", left + 0.02f * kH, 4.918f},
        {"the lane's right end", right, 5.0f * (1.0f - 0.82f * 0.82f)},
        {"right of the lane, where the formula turns negative", left + 2.0f * kH, 0.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(frogSwimSeconds(c.x, left, kH), c.seconds, 1e-4f) << c.where;
}

TEST(FrogCrossing, TheSuperGamesSideIsTheHalfTouchedAndTheMiddleIsRight) {
    EXPECT_EQ(frogSuperSide(0.0f, kW), 0);
    EXPECT_EQ(frogSuperSide(kW / 2 - 0.5f, kW), 0);
    // At width 1024 the middle is 512 and belongs to the right half; 511.5 is still left.
    EXPECT_EQ(frogSuperSide(kW / 2, kW), 1);
    EXPECT_EQ(frogSuperSide(kW, kW), 1);
    EXPECT_EQ(frogPointerAngle(0), -70.0f);
    EXPECT_EQ(frogPointerAngle(1), 70.0f);
}

}  // namespace
