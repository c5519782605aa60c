/*
 * Works out the next active line count from an absolute value, the all-lines value or a signed
 * step, tested in that order.
 */
#include "rules/LineCount.h"

#include <algorithm>

#include "rules/Notes.h"

LineCountStep nextActiveLines(int current, int value, bool absolute, int lineCount) {
    LineCountStep step;
    if (lineCount < 1) return step;
    if (absolute) {
        step.lines = std::clamp(value, 1, lineCount);
        if (step.lines != value) {
            step.note = formatLine("active lines %d outside 1 to %d, using %d", value, lineCount, step.lines);
        }
        return step;
    }
    // Tested after the absolute case, where 777 is an ordinary count to be clamped.
    if (value == kAllLines) {
        step.lines = lineCount;
        return step;
    }
    // Wrapping lands on the end, not on the remainder: 18 + 5 of 20 lines gives 1.
    const long long stepped = static_cast<long long>(current) + value;
    if (stepped > lineCount) {
        step.lines = 1;
    } else if (stepped <= 0) {
        step.lines = lineCount;
    } else {
        step.lines = static_cast<int>(stepped);
    }
    return step;
}
