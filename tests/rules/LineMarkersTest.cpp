/*
 * Checks where a line marker stands and which picture it shows. lineMarkerPlace turns a text of
 * numbers split by '#' and the window size into a position, and lineMarkerFrame builds a frame
 * name from a group name, a line and the number of active lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/LineMarkers.h"

namespace {

// The offset counts in units of 1024 times the scale, not of the window width. At 2048 x 768 and
// scale 1, x is 1024 - 0.468 x 1024 = 544.768, and y is 0.27 x 768 = 207.36. A missing number
// counts as 0, and a width of 1023 gives the whole-number middle 511.
TEST(LineMarkers, AMarkerStandsAtItsOffsetFromTheMiddleAndItsShareOfTheHeight) {
    struct Case {
        const char* text;
        int w;
        int h;
        float s;
        float x;
        float y;
    };
    const Case cases[] = {
        {"-0.468#0.27", 1024, 768, 1.0f, 32.768f, 207.36f},
        {"-0.468#0.27", 2048, 768, 1.0f, 544.768f, 207.36f},
        {"0.468#0.8", 2048, 1536, 2.0f, 1982.464f, 1228.8f},
        {"0.1", 1024, 768, 1.0f, 614.4f, 0.0f},
        {"##0.5#", 1024, 768, 1.0f, 1024.0f, 0.0f},  // empty pieces are skipped: 0.5 is the offset
        {"", 1023, 768, 1.0f, 511.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << '"' << c.text << "\" on " << c.w << " x " << c.h);
        const MarkerPlace place = lineMarkerPlace(c.text, c.w, c.h, c.s);
        EXPECT_NEAR(place.x, c.x, 1e-3);
        EXPECT_NEAR(place.y, c.y, 1e-3);
    }
}

TEST(LineMarkers, MarkersOfActiveLinesShowTheActiveFrame) {
    struct Case {
        const char* what;
        std::vector<int> markers;
        int activeLines;
        std::vector<std::string> frames;
    };
    const Case cases[] = {
        {"seven of twenty-five", {1, 7, 8, 25}, 7,
         {"Vodara_line_a_1.png", "Vodara_line_a_7.png", "Vodara_line_n_8.png", "Vodara_line_n_25.png"}},
        {"a second set listing lines 1, 5 and 9", {1, 5, 9}, 4,
         {"Vodara_line_a_1.png", "Vodara_line_n_5.png", "Vodara_line_n_9.png"}},
        {"every line", {1, 25}, 25, {"Vodara_line_a_1.png", "Vodara_line_a_25.png"}},
        {"one line", {1, 2}, 1, {"Vodara_line_a_1.png", "Vodara_line_n_2.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> frames;
        for (int line : c.markers) frames.push_back(lineMarkerFrame("Vodara", line, c.activeLines));
        EXPECT_EQ(frames, c.frames);
    }
}

}  // namespace
