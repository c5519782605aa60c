/*
 * Reads one entry of a cyclic schedule and moves on: with five entries, stored 3 reads entry 3 and
 * stores 4, which the next step turns back into 0.
 */
#include "rules/WeightSchedule.h"

ScheduleStep stepSchedule(int storedPosition, const std::vector<int>& schedule) {
    ScheduleStep step;
    if (schedule.empty()) return step;
    const int size = static_cast<int>(schedule.size());
    step.position = storedPosition < 0 || storedPosition >= size - 1 ? 0 : storedPosition;
    step.choice = schedule[static_cast<size_t>(step.position)];
    step.nextPosition = step.position + 1;
    return step;
}
