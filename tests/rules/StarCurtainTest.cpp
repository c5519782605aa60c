/*
 * Pins the curtain of blinking stars around the reels. curtainColumns works out the horizontal
 * offsets from the reel positions and the machine number, and starCurtain places ten stars on each
 * column and times them so that they light up row by row from the top.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "rules/StarCurtain.h"

namespace {

// The reels of the package's layout at a scale of 1: -0.36 to 0.36 widths of 1024 from the centre.
const std::array<float, kMaxReels> kReels = {-368.64f, -184.32f, 0.0f, 184.32f, 368.64f};

TEST(StarCurtain, ColumnsPerMachineGroup) {
    // Inner columns lie halfway between neighbouring reels: (-368.64 - 184.32) / 2 = -276.48.
    const float inner1 = -276.48f;
    const float inner2 = -92.16f;
    const float inner3 = 92.16f;
    const float inner4 = 276.48f;
    // The outer columns are extrapolated from the two nearest inner ones, here -552.96 + 85.71 =
    // -467.25.
    const float outer0 = 2 * inner1 - 0.93f * inner2;
    const float outer5 = 2 * inner4 - 0.95f * inner3;
    struct Case {
        int machine;
        float s;
        std::vector<float> columns;
    };
    // The tested machines up to 4 have no outer columns. Machine 5 nudges its outer ones by
    // amounts that grow with the scale, 6 becoming 12 at scale 2. Machine 6 first shifts the inner
    // columns by 3 and derives the outer ones from the shifted values, so the order of those steps
    // matters.
    const Case cases[] = {
        {1, 1.0f, {inner1, inner2, inner3, inner4}},
        {4, 2.0f, {inner1, inner2, inner3, inner4}},
        {5, 1.0f, {outer0 + 6, inner1, inner2, inner3, inner4, outer5 - 4}},
        {5, 2.0f, {outer0 + 12, inner1, inner2, inner3, inner4, outer5 - 8}},
        {6, 1.0f,
         {2 * (inner1 - 3) - 0.93f * (inner2 - 3) - 4, inner1 - 3, inner2 - 3, inner3 - 3, inner4 - 3,
          2 * (inner4 - 3) - 0.95f * (inner3 - 3) + 1}},
        {7, 1.0f, {outer0, inner1, inner2, inner3, inner4, outer5}},
        {30, 1.0f, {outer0, inner1, inner2, inner3, inner4, outer5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "machine " << c.machine << " scale " << c.s);
        const std::vector<float> columns = curtainColumns(c.machine, kReels, c.s);
        ASSERT_EQ(columns.size(), c.columns.size());
        for (size_t i = 0; i < columns.size(); ++i) EXPECT_NEAR(columns[i], c.columns[i], 1e-3) << i;
    }
}

TEST(StarCurtain, TenRowsLitFromTheTopEachBlinkingOncePerCycle) {
    EXPECT_EQ(starCurtain(2, kReels, 1024, 768, 1.0f).size(), 40u);
    const std::vector<CurtainStar> stars = starCurtain(8, kReels, 1024, 768, 1.0f);
    ASSERT_EQ(stars.size(), 60u);
    const std::vector<float> columns = curtainColumns(8, kReels, 1.0f);
    for (size_t i = 0; i < stars.size(); ++i) {
        // Stars are stored row by row from row 10 down, so on six columns stars 0 to 5 are row 10
        // and the last six are row 1.
        const int row = kCurtainRows - static_cast<int>(i / columns.size());
        SCOPED_TRACE(::testing::Message() << "star " << i << " row " << row);
        EXPECT_FLOAT_EQ(stars[i].x, 512.0f + columns[i % columns.size()]);
        EXPECT_NEAR(stars[i].y, 0.14 * 768 + 0.072 * 768 * row, 1e-3);
        EXPECT_NEAR(stars[i].leadDelay, 0.05 * (10 - row), 1e-6);
        // Lead, fades and tail add up to 1.41 for each star, which keeps the rows in step however
        // often the cycle repeats.
        EXPECT_NEAR(stars[i].leadDelay + kCurtainFadeIn + kCurtainFadeOut + stars[i].tailDelay, 1.41, 1e-6);
    }
    // The lead grows from 0 in the top row to 0.45 in the bottom row, and the tail shrinks by the
    // same 0.45, from 0.73 to 0.28.
    EXPECT_NEAR(stars.front().tailDelay, 0.73, 1e-6);
    EXPECT_NEAR(stars.back().tailDelay, 0.28, 1e-6);
}

}  // namespace
