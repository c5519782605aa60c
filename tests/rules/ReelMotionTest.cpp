#include <gtest/gtest.h>

#include <array>

#include "rules/ReelMotion.h"

namespace {

TEST(ReelMotion, AHurriedSpinFallsFasterBouncesShorterAndReleasesSooner) {
    const ReelMotion normal = reelMotion(false, 1000.0f);
    EXPECT_FLOAT_EQ(normal.spinStep, 50.0f);
    EXPECT_FLOAT_EQ(normal.stopStep, 46.0f);
    EXPECT_FLOAT_EQ(normal.bounceTime, 0.2f);
    EXPECT_FLOAT_EQ(normal.stopInterval, 0.2f);
    const ReelMotion hurried = reelMotion(true, 1000.0f);
    EXPECT_FLOAT_EQ(hurried.spinStep, 80.0f);
    EXPECT_FLOAT_EQ(hurried.stopStep, 200.0f);
    EXPECT_FLOAT_EQ(hurried.bounceTime, 0.005f);
    EXPECT_FLOAT_EQ(hurried.stopInterval, 0.05f);
}

// On an 800-pixel window the threshold is 160 + 68 = 228, a whole number, and a hurried marker falls by 160:
// a marker wrapped to 1188 reaches 228 exactly after six frames.
TEST(ReelMotion, AMarkerLandsAtOrBelowTheThreshold) {
    struct Case {
        float height;
        float marker;
        bool lands;
    };
    const Case cases[] = {
        {800.0f, 229.0f, false}, {800.0f, 228.0f, true},  {800.0f, 227.5f, true},
        {800.0f, 68.5f, true},   {768.0f, 219.0f, false}, {768.0f, 218.8f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "H " << c.height << ", marker at " << c.marker);
        EXPECT_EQ(markerLands(c.marker, c.height, kBottomShare * c.height), c.lands);
    }
}

TEST(ReelMotion, ALandedReelIsLaidOutFromItsLowestSpriteInStripOrder) {
    struct Case {
        const char* what;
        std::array<float, kStripSprites> heights;
        int count;
        int lowest;
        int top;
        std::array<int, kStripSprites> rungs;  // the sprite's place in the layout, 1 for p
    };
    const Case cases[] = {
        {"lowest in slot 0", {220.0f, 402.0f, 585.0f, 767.0f, 950.0f}, 5, 0, 4, {1, 2, 3, 4, 5}},
        {"lowest in slot 3: slot 0 follows the last", {585.0f, 767.0f, 950.0f, 220.0f, 402.0f}, 5, 3, 2, {3, 4, 5, 1, 2}},
        {"lowest in the last slot", {402.0f, 585.0f, 767.0f, 950.0f, 220.0f}, 5, 4, 3, {2, 3, 4, 5, 1}},
        {"equal heights: the first of them", {300.0f, 300.0f, 900.0f, 700.0f, 500.0f}, 5, 0, 4, {1, 2, 3, 4, 5}},
        {"two rows, four sprites", {500.0f, 100.0f, 300.0f, 400.0f, 0.0f}, 4, 1, 0, {4, 1, 2, 3, 0}},
        {"above 10000", {12000.0f, 11000.0f, 13000.0f, 14000.0f, 15000.0f}, 5, 1, 0, {5, 1, 2, 3, 4}},
    };
    const float pitch = 182.4f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LandingLayout layout = landingLayout(c.heights, c.count, pitch, 68.0f);
        EXPECT_EQ(layout.lowest, c.lowest);
        EXPECT_EQ(layout.top, c.top);
        for (int slot = 0; slot < c.count; ++slot) {
            EXPECT_FLOAT_EQ(layout.heights[static_cast<size_t>(slot)],
                            static_cast<float>(c.rungs[static_cast<size_t>(slot)]) * pitch)
                << "slot " << slot;
        }
    }
}

TEST(ReelMotion, TheBounceLiftsByTheWholePartOfTheBottomMargin) {
    const std::array<float, kStripSprites> heights = {300.0f, 480.0f, 660.0f, 840.0f, 1020.0f};
    EXPECT_FLOAT_EQ(landingLayout(heights, 5, 175.104f, 65.28f).lift, 65.0f);
    EXPECT_FLOAT_EQ(landingLayout(heights, 5, 182.4f, 68.0f).lift, 68.0f);
    EXPECT_FLOAT_EQ(landingLayout(heights, 5, 1.368f, 0.51f).lift, 0.0f);
}

}  // namespace
