#include "rules/BonusTimer.h"

#include <algorithm>

int bonusTimeRemaining(double last, double now) {
    if (!(last >= 0.0)) return kBonusTimeUnknown;
    const double elapsed = std::max(0.0, now - last);
    if (!(elapsed < kBonusTimeInterval)) return 0;
    // Truncated like the countdown's whole seconds, but a bonus not yet ready is never shown as ready.
    return std::max(1, kBonusTimeInterval - static_cast<int>(elapsed));
}
