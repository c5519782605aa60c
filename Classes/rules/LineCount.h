#pragma once

#include <string>

// The value of 777 asks for every configured line.
constexpr int kAllLines = 777;

struct LineCountStep {
    int lines = 0;
    // Set when an absolute count had to be brought within 1 to lineCount.
    std::string note;
};

// The active line count after a change by the line buttons and markers: an absolute count (kept within 1 to
// lineCount), all lines for kAllLines, or a step that wraps round between 1 and lineCount.
LineCountStep nextActiveLines(int current, int value, bool absolute, int lineCount);
