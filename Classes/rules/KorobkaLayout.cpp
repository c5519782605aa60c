/*
 * Turns the screen's panel and button edges into positions and X scales, with no shared state: one
 * function closes the top bar, the other lays out the small buttons and undoes their stretch on
 * the text.
 */
#include "rules/KorobkaLayout.h"

#include <cstddef>

namespace {

constexpr float kRoomMarginShare = 0.04f;
constexpr float kButtonsPerThird = 2.0f;
constexpr std::array<float, 4> kGapsBefore = {3.0f, 3.0f, 5.0f, 3.0f};

}  // namespace

std::array<FillerStrip, 4> topBarFillers(float width, Extent money, Extent level, Extent experience) {
    return {{
        {0.0f, money.left + 1.0f},
        {money.right - 1.0f, level.left - money.right + 2.0f},
        {experience.right - 1.0f, width - experience.right + 2.0f},
        {level.right - 1.0f, experience.left - level.right + 2.0f},
    }};
}

float textScaleInStretch(float s, float backgroundScaleX) { return s / backgroundScaleX; }

std::array<SmallButton, 4> smallButtonRow(float maxLinesRight, float doubleLeft, float width, float pictureWidth,
                                          float s) {
    // With edges at 420 and 700 and a width of 1000, third is (280 - 40) / 3 = 80, so each button
    // is 40 wide; an 80-pixel picture gets scale 0.5 and its text 2s.
    const float third = (doubleLeft - maxLinesRight - kRoomMarginShare * width) / 3.0f;
    const float buttonWidth = third / kButtonsPerThird;
    const float scaleX = buttonWidth / pictureWidth;
    std::array<SmallButton, 4> row{};
    float right = maxLinesRight;
    for (std::size_t k = 0; k < row.size(); ++k) {
        row[k] = SmallButton{right + kGapsBefore[k], scaleX, textScaleInStretch(s, scaleX)};
        // Each gap is measured from the button just placed.
        right = row[k].x + buttonWidth;
    }
    return row;
}
