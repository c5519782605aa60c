#pragma once

// The window's width and height in whole points and the global scales, read at once, as the screens and
// the effects lay out by them.
struct ScreenMetrics {
    float w = 0.0f;   // SM::returnWinSizeWidth
    float h = 0.0f;   // SM::returnWinSizeHeight
    float s = 1.0f;   // SM::returnWinSize_o_size: the scale of every sprite and label
    float sx = 1.0f;  // SM::returnWinSize_o_size_x
};

ScreenMetrics screenMetrics();
