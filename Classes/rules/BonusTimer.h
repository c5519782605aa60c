#pragma once

// The time bonus is ready this many seconds after it was last collected.
constexpr int kBonusTimeInterval = 7200;
// What the bonus-timer answer means for the countdown: no times known.
constexpr int kBonusTimeUnknown = -1;

// The seconds until the time bonus is ready, from the Java side's answer: `last` the time of the last
// collection and `now` the server's time, in seconds. kBonusTimeUnknown when `last` is negative (-1: no
// collection known); 0 when the bonus is ready; otherwise 1 to kBonusTimeInterval. A `now` before `last`
// (clocks out of step) counts as no time elapsed, so the countdown never runs longer than the interval.
int bonusTimeRemaining(double last, double now);
