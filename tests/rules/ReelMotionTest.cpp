/*
 * Follows a reel from its fall to its rest, as plain numbers without any sprites. The motion
 * constants depend on whether the spin is hurried; while the reel falls, its lowest sprite wraps
 * to the top, and after the release the wraps take the result rows in turn. The first of those
 * wraps names the stop marker, whose height decides the landing, and the landing layout then puts
 * the strip on even rungs. The functions keep no state of their own: StripState goes in and its
 * successor comes back.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "rules/ReelMotion.h"

namespace {

TEST(ReelMotion, AHurriedSpinFallsFasterBouncesShorterAndReleasesSooner) {
    // The steps are for a window height of 1000, so 50 is 5 percent of the height. The times are
    // passed with the same height but are plain durations.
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
        // The threshold scales with the window: at 768 it is 0.285 x 768 = 218.88, so 219 is still
        // above it and 218.8 has landed. Reaching it exactly counts as landed.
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
        // The rungs follow slot order from the lowest sprite, not the heights. With the lowest in
        // slot 3, slots 3, 4, 0, 1, 2 get rungs 1 to 5 and slot 2 ends on top. In the case of
        // equal heights, slot 4 becomes the top although slot 2 was higher.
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
        // With two rows the fifth slot isn't part of the strip: its height of 0 must not be taken
        // for the lowest, and its place in the layout isn't checked.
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
    // The fraction is cut off, not rounded: 0.51 would round to 1.
    EXPECT_FLOAT_EQ(landingLayout(heights, 5, 1.368f, 0.51f).lift, 0.0f);
}

// A strip of 5 sprites with pitch 100 over a bottom margin at 50: slot 2 is on top, so slot 3 is the lowest.
TEST(ReelMotion, TheLowestSpriteWrapsToTheTopAndAReleasedReelTakesItsRowsInTurn) {
    constexpr float kPitch = 100.0f;
    constexpr float kBottom = 50.0f;
    // Slot 3 is half a pixel below the margin here and half a pixel above it in the next array,
    // which brackets the wrap condition.
    const std::array<float, kStripSprites> fallen = {250.5f, 350.5f, 450.5f, 49.5f, 150.5f};
    const std::array<float, kStripSprites> above = {250.5f, 350.5f, 450.5f, 50.5f, 150.5f};
    struct Case {
        const char* what;
        std::array<float, kStripSprites> heights;
        // Top slot, stop marker, rows already landed. A wrap makes the wrapped slot the new top.
        // On a released reel it also takes the landed count as its row and adds one, until all
        // three rows are taken; the marker is set just when there is none yet.
        StripState strip;
        bool released;
        bool wraps;
        std::optional<int> landedRow;
        StripState after;
    };
    const Case cases[] = {
        {"still above the margin", above, {2, kNoStopMarker, 0}, false, false, {}, {}},
        {"a spinning reel shows a random symbol", fallen, {2, kNoStopMarker, 0}, false, true, {},
         {3, kNoStopMarker, 0}},
        {"a released reel's first wrap is its stop marker and row 0", fallen, {2, kNoStopMarker, 0}, true, true, 0,
         {3, 3, 1}},
        {"the next wrap takes row 1 and keeps the marker", fallen, {2, 0, 1}, true, true, 1, {3, 0, 2}},
        {"with every row taken the wraps are random again", fallen, {2, 0, 3}, true, true, {}, {3, 0, 3}},
        {"the stop marker never wraps", fallen, {2, 3, 1}, true, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<StripWrap> wrap = nextStripWrap(c.heights, 5, c.strip, c.released, 3, kPitch, kBottom);
        ASSERT_EQ(wrap.has_value(), c.wraps);
        // Cases without a wrap have no successor state, so their "after" is only a filler.
        if (!wrap) continue;
        EXPECT_EQ(wrap->slot, 3);
        // 450.5 + 100 = 550.5, cut to 550.
        EXPECT_FLOAT_EQ(wrap->y, 550.0f) << "the top sprite's height plus the pitch, in whole pixels";
        EXPECT_EQ(wrap->landedRow, c.landedRow);
        EXPECT_EQ(wrap->after.topSprite, c.after.topSprite);
        EXPECT_EQ(wrap->after.stopMarker, c.after.stopMarker);
        EXPECT_EQ(wrap->after.landedCount, c.after.landedCount);
    }
    const std::array<float, kStripSprites> lastFallen = {250.5f, 350.5f, 450.5f, 550.5f, 0.0f};
    const std::optional<StripWrap> around =
        nextStripWrap(lastFallen, 5, {3, kNoStopMarker, 0}, false, 3, kPitch, kBottom);
    ASSERT_TRUE(around.has_value());
    EXPECT_EQ(around->slot, 4) << "the strip order goes on";
    const std::array<float, kStripSprites> firstFallen = {0.0f, 150.5f, 250.5f, 350.5f, 450.5f};
    const std::optional<StripWrap> first =
        nextStripWrap(firstFallen, 5, {4, kNoStopMarker, 0}, false, 3, kPitch, kBottom);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->slot, 0) << "slot 0 follows the last slot";
}

}  // namespace
