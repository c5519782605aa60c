#pragma once

#include <array>

// Layout arithmetic of the open machine's screen, free of the engine. Positions and widths are in window
// pixels; a picture's "unscaled width" is its frame's own width.

// A node's horizontal extent on screen.
struct Extent {
    float left = 0.0f;
    float right = 0.0f;
};

// One strip of the top bar's filler, a picture one pixel wide: its left edge and its X scale, which is
// therefore the width it covers.
struct FillerStrip {
    float x = 0.0f;
    float scaleX = 0.0f;
};

// The four strips that close the top bar of a window `width` wide around its money, level and experience
// panels, in this order: the left edge to the money panel, the money panel to the level panel, the
// experience panel to the right edge, the level panel to the experience panel. Each overlaps the panels it
// joins by a pixel, so no gap shows at any width.
std::array<FillerStrip, 4> topBarFillers(float width, Extent money, Extent level, Extent experience);

// The X scale a button's text takes to keep its proportions, a net X scale of `s`, on a background
// stretched by `backgroundScaleX`.
float textScaleInStretch(float s, float backgroundScaleX);

// One of the four small buttons: its left edge, its X scale and its text's X scale.
struct SmallButton {
    float x = 0.0f;
    float scaleX = 0.0f;
    float textScaleX = 0.0f;
};

// Lines minus, lines plus, bet minus and bet plus share the room between the maximum-lines button's right
// edge and the double-up button's left edge on a window `width` wide: with u = (room - 0.04 width) / 3 each
// is u / 2 wide, with gaps of 3, 3 and 5 pixels from the maximum-lines button on (5 between the line and the
// bet pairs). `pictureWidth` is the buttons' unscaled width and `s` the global scale.
std::array<SmallButton, 4> smallButtonRow(float maxLinesRight, float doubleLeft, float width, float pictureWidth,
                                          float s);
