#pragma once

#include <string>
#include <string_view>

// The numbered markers beside the reels, one per payline, that show whether their line is active and make
// lines 1 to n active when marker n is tapped.

// Where a marker stands on a window w by h at the global scale s, from its "btn_<n>" text "x#y": x is the
// offset from the window's middle in widths of 1024, y the height as a fraction of the window's; each part is
// read as a C decimal number, a missing part as 0.
struct MarkerPlace {
    float x = 0.0f;
    float y = 0.0f;
};
MarkerPlace lineMarkerPlace(std::string_view text, int w, int h, float s);

// The frame of the marker of line `line` while `activeLines` lines are active: "<machineName>_line_a_<line>.png"
// for an active line, "<machineName>_line_n_<line>.png" for an inactive one.
std::string lineMarkerFrame(std::string_view machineName, int line, int activeLines);
