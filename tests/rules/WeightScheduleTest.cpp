/*
 * Checks the schedule that decides which weight table a spin uses. stepSchedule takes the stored
 * position and returns the position used, the table chosen there and the position to store for the
 * next spin. The tests first try single positions, then feed each result back in to run a whole
 * cycle.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rules/WeightSchedule.h"

namespace {

// The factory "ALL_set_balance" as (table, count) pairs.
std::vector<int> factorySchedule() {
    // The counts add up to 745 entries, 690 for table 0 and 55 for table 1. Later expectations
    // such as 743 and 54 rest on these sums.
    const int pairs[][2] = {{0, 60}, {1, 10}, {0, 50}, {1, 5}, {0, 40}, {1, 5}, {0, 100}, {1, 5}, {0, 70}, {1, 5},
                            {0, 50}, {1, 5}, {0, 100}, {1, 5}, {0, 70}, {1, 5}, {0, 50}, {1, 5}, {0, 100}, {1, 5}};
    std::vector<int> schedule;
    for (const auto& pair : pairs) schedule.insert(schedule.end(), static_cast<size_t>(pair[1]), pair[0]);
    return schedule;
}

TEST(WeightSchedule, StepsThroughTheStoredPosition) {
    const std::vector<int> factory = factorySchedule();
    ASSERT_EQ(factory.size(), 745u);
    struct Case {
        const char* rule;
        std::vector<int> schedule;
        int stored;
        int position;
        int choice;
        int next;
    };
    // With n entries, positions 0 to n - 2 are used and a stored n - 1 or anything outside starts
    // over at 0. A schedule of one entry uses position 0 each time, and an empty one returns
    // choice -1, which is no table.
    const Case cases[] = {
        {"the first entry", factory, 0, 0, 0, 1},
        {"the last spin of the first run of table 1", factory, 59, 59, 0, 60},
        {"the first spin of table 2", factory, 60, 60, 1, 61},
        {"the last entry used", factory, 743, 743, 1, 744},
        {"the last entry itself is never used: start over", factory, 744, 0, 0, 1},
        {"a position beyond the schedule starts over", factory, 5000, 0, 0, 1},
        {"a negative position starts over", factory, -3, 0, 0, 1},
        {"a choice other than 0 and 1 is handed on", {0, 7, 0}, 1, 1, 7, 2},
        {"a schedule of one entry always uses it", {1}, 1, 0, 1, 1},
        {"an empty schedule chooses nothing", {}, 12, 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        const ScheduleStep step = stepSchedule(c.stored, c.schedule);
        EXPECT_EQ(step.position, c.position);
        EXPECT_EQ(step.choice, c.choice);
        EXPECT_EQ(step.nextPosition, c.next);
    }
}

TEST(WeightSchedule, TheFactoryCycleRunsZeroTo743AndRestarts) {
    const std::vector<int> factory = factorySchedule();
    int stored = 0;
    std::vector<int> positions;
    int secondTable = 0;
    // 744 spins make one full cycle and two more show the restart. Table 1 is counted within the
    // first cycle only, so the restart cannot change the sum.
    for (int spin = 0; spin < 746; ++spin) {
        const ScheduleStep step = stepSchedule(stored, factory);
        positions.push_back(step.position);
        secondTable += spin < 744 && step.choice == 1 ? 1 : 0;
        stored = step.nextPosition;
    }
    for (int spin = 0; spin < 744; ++spin) ASSERT_EQ(positions[static_cast<size_t>(spin)], spin);
    EXPECT_EQ(positions[744], 0);
    EXPECT_EQ(positions[745], 1);
    EXPECT_EQ(secondTable, 54) << "55 table-2 entries, the unused last one among them";
}

}  // namespace
