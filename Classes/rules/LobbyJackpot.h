#pragma once

#include <cstdint>
#include <string>

#include "rules/Draw.h"

// The lobby's decorative jackpot counter: it grows every second while the lobby shows and also for the time
// the player spent away, measured on the UTC calendar without the year.

// A moment as the counter stores it: day of the year (0-based), hour and minute, in UTC.
struct JackpotMoment {
    int day = 0;
    int hour = 0;
    int minute = 0;
};

// The range of a fresh counter and of a second's growth.
constexpr int64_t kJackpotFreshMin = 19037120;
constexpr int64_t kJackpotFreshMax = 1073741823;
constexpr int64_t kJackpotStepMin = 100;
constexpr int64_t kJackpotStepMax = 10000;
// A growth above this is dropped whole, not capped.
constexpr int64_t kJackpotGrowthLimit = 59999999;

// The growth for the time between `left` and `back`: minutes within the same hour, hours within the same
// day, days across days; nothing when the calendar went backwards (a new year, or a clock set back a day
// or an hour). A clock set back within the hour gives a negative growth.
int64_t jackpotGrowth(JackpotMoment back, JackpotMoment left);
// A fresh counter from one draw.
int64_t freshJackpot(const Draw& draw);
// The counter at the lobby's start: fresh when nothing is stored (0), else the stored value plus the growth
// unless the growth is over the limit; fresh again when the result is below 1 or past the largest value
// the store keeps (32-bit).
int64_t jackpotAtStart(int64_t stored, int64_t growth, const Draw& draw);
// One second's growth; a counter that would pass the largest 32-bit value starts fresh.
int64_t jackpotAfterStep(int64_t jackpot, const Draw& draw);
// Groups of three digits separated by ".": 19037120 shows "19.037.120".
std::string jackpotText(int64_t jackpot);
