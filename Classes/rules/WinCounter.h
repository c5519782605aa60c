#pragma once

#include <cstdint>

// The framed win counter counts from 0 to its amount in this many ticks.
constexpr int kWinCounterTicks = 40;

// The number shown after `tick` ticks (0 to ticksTotal): the amount's share of the ticks done, truncated
// towards zero, so that the last tick shows the amount exactly and a negative amount counts down. Exact for
// every 64-bit amount.
int64_t winCounterValue(int64_t amount, int tick, int ticksTotal = kWinCounterTicks);
