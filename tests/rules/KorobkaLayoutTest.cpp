#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "rules/KorobkaLayout.h"

namespace {

// A panel of the top bar as the machine screen places it: centred on a share of the width, scaled by s.
Extent panelAt(float share, float width, float pictureWidth, float s) {
    const float centre = share * width;
    return Extent{centre - pictureWidth * s / 2.0f, centre + pictureWidth * s / 2.0f};
}

// The rightmost point that the extents cover without a gap from `from` on.
float coveredUpTo(std::vector<Extent> extents, float from) {
    std::sort(extents.begin(), extents.end(), [](const Extent& a, const Extent& b) { return a.left < b.left; });
    float reach = from;
    for (const Extent& e : extents) {
        if (e.left > reach) break;
        reach = std::max(reach, e.right);
    }
    return reach;
}

TEST(KorobkaLayout, TheFillersCloseTheTopBarOnEveryWindowShape) {
    struct Case {
        const char* shape;
        float w;
        float h;
    };
    const Case cases[] = {{"4/3", 1024, 768}, {"16/9", 1280, 720}, {"2/1", 1536, 768}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        const float s = c.h / 768.0f;
        // Pictures narrow enough to leave room between the panels: 200, 140 and 220 wide.
        const Extent money = panelAt(0.235f, c.w, 200, s);
        const Extent level = panelAt(0.467f, c.w, 140, s);
        const Extent experience = panelAt(0.69f, c.w, 220, s);
        const auto strips = topBarFillers(c.w, money, level, experience);
        std::vector<Extent> bar = {money, level, experience};
        for (const FillerStrip& strip : strips) {
            EXPECT_GT(strip.scaleX, 0.0f);
            bar.push_back(Extent{strip.x, strip.x + strip.scaleX});
        }
        EXPECT_GE(coveredUpTo(bar, 0.0f), c.w) << "no gap from the left edge to the right edge";
        // Each strip reaches a pixel into the panels it joins.
        EXPECT_FLOAT_EQ(strips[0].x + strips[0].scaleX, money.left + 1);
        EXPECT_FLOAT_EQ(strips[1].x, money.right - 1);
        EXPECT_FLOAT_EQ(strips[1].x + strips[1].scaleX, level.left + 1);
        EXPECT_FLOAT_EQ(strips[3].x, level.right - 1);
        EXPECT_FLOAT_EQ(strips[3].x + strips[3].scaleX, experience.left + 1);
        EXPECT_FLOAT_EQ(strips[2].x, experience.right - 1);
    }
}

TEST(KorobkaLayout, TheSmallButtonsShareTheRoomBetweenMaximumLinesAndDoubleUp) {
    struct Case {
        float w;
        float h;
    };
    const float pictureWidth = 80;
    float previousWidth = 0;
    // Wider and wider at one height, then a window of twice the scale.
    for (const Case& c : {Case{1024, 768}, Case{1366, 768}, Case{2048, 768}, Case{4096, 1536}}) {
        SCOPED_TRACE(::testing::Message() << c.w << " x " << c.h);
        const float s = c.h / 768.0f;
        // The maximum-lines button 150 wide from the left, the double-up button 150 wide left of the spin
        // button 200 wide, as the screen places them.
        const float maxLinesRight = 0.005f * c.w + 150 * s;
        const float doubleLeft = 0.995f * c.w - 200 * s - 0.005f * c.w - 150 * s;
        const auto row = smallButtonRow(maxLinesRight, doubleLeft, c.w, pictureWidth, s);
        const float u = (doubleLeft - maxLinesRight - 0.04f * c.w) / 3;
        const float gaps[] = {3, 3, 5, 3};
        float right = maxLinesRight;
        for (size_t k = 0; k < row.size(); ++k) {
            EXPECT_FLOAT_EQ(row[k].x, right + gaps[k]) << "button " << k;
            EXPECT_FLOAT_EQ(row[k].scaleX * pictureWidth, u / 2) << "button " << k;
            EXPECT_FLOAT_EQ(row[k].textScaleX * row[k].scaleX, s) << "the text keeps its proportions";
            right = row[k].x + row[k].scaleX * pictureWidth;
        }
        EXPECT_LT(right, doubleLeft) << "the row ends before the double-up button";
        EXPECT_GT(u / 2, previousWidth) << "a wider window gives wider buttons";
        previousWidth = u / 2;
    }
}

TEST(KorobkaLayout, ATextOnAStretchedBackgroundKeepsTheGlobalScale) {
    struct Case {
        float s;
        float stretch;
    };
    // The top buttons stretch by the width scale; the small buttons by their share of the room.
    for (const Case& c : {Case{1, 1}, Case{1, 1.333984f}, Case{1, 2}, Case{2, 2}, Case{0.9375f, 0.4f}}) {
        EXPECT_FLOAT_EQ(textScaleInStretch(c.s, c.stretch) * c.stretch, c.s) << c.s << " on " << c.stretch;
    }
}

}  // namespace
