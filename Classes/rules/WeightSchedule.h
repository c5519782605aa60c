#pragma once

#include <cstddef>
#include <vector>

// One step of the weight-table schedule, taken at the end of every spin whose last cell was drawn.
struct ScheduleStep {
    // The schedule entry that chooses the next spin's table.
    int position = 0;
    // 0 the first table, 1 the second, anything else keeps the current weights; -1 when the schedule is
    // empty.
    int choice = -1;
    // The position stored for the next step.
    int nextPosition = 0;
};

// A stored position before the start or at the schedule's last entry or beyond starts over at 0, so the last
// entry is never used. An empty schedule chooses nothing and keeps the position at 0.
ScheduleStep stepSchedule(int storedPosition, const std::vector<int>& schedule);
