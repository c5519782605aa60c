/*
 * Works out the next count of active lines, clamping absolute values and wrapping steps.
 */
#include "machine/LineCount.h"

#include <algorithm>

#include "engine/Log.h"

int nextActiveLines(int current, int value, bool absolute, int lineCount) {
    if (lineCount < 1) return 0;
    if (absolute) {
        const int kept = std::clamp(value, 1, lineCount);
        if (kept != value) gx::log("active lines %d outside 1 to %d, using %d", value, lineCount, kept);
        return kept;
    }
    if (value == kAllLines) return lineCount;
    const int stepped = current + value;
    // With 20 lines, 20 + 1 wraps to 1 and 1 - 1 wraps to 20.
    if (stepped > lineCount) return 1;
    if (stepped <= 0) return lineCount;
    return stepped;
}
