#include "rules/WinCounter.h"

#include <algorithm>

int64_t winCounterValue(int64_t amount, int tick, int ticksTotal) {
    if (ticksTotal <= 0) return amount;
    const int done = std::clamp(tick, 0, ticksTotal);
    // The product of a 64-bit amount and a tick count needs more than 64 bits.
    return static_cast<int64_t>(static_cast<__int128>(amount) * done / ticksTotal);
}
