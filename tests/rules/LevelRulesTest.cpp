#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>

#include "rules/LevelRules.h"

namespace {

struct CurveCase {
    int level;
    int64_t needed;
};

TEST(LevelRules, CurveFollowsItsBandsAndStaysDefinedAtHighLevels) {
    const CurveCase cases[] = {
        {1, 2400},        {3, 9600},          // (L+1)^2 x 600 up to level 3
        {4, 45000},       {8, 145800},        // x 1800 from 4 to 8
        {9, 360000},      {13, 705600},       // x 3600 from 9 to 13
        {14, 1620000},    {100, 73447200},    // x 7200 from 14 on
        {545, 2146435200},                    // the last level whose requirement fits in 32 bits
        {546, 2154304800},                    // beyond 32 bits, still exact
        {INT_MAX, std::numeric_limits<int64_t>::max()},  // beyond 64 bits: saturated, not wrapped
    };
    for (const CurveCase& c : cases) {
        EXPECT_EQ(expForNextLevel(c.level), c.needed) << "level " << c.level;
    }
}

TEST(LevelRules, LevelBonusIsEightHundredPerLevel) {
    EXPECT_EQ(levelBonusMoney(30), 24000);
    EXPECT_EQ(levelBonusMoney(12), 9600);
}

struct GainCase {
    const char* rule;
    LevelProgress before;
    int64_t amount;
    LevelProgress after;
    bool levelled;
};

TEST(LevelRules, ExperienceRaisesAtMostOneLevelPerGain) {
    const GainCase cases[] = {
        {"below the requirement", {1, 2300}, 99, {1, 2399}, false},
        {"exactly the requirement", {1, 2300}, 100, {2, 0}, true},
        {"a carry stays", {1, 2300}, 300, {2, 200}, true},
        {"a carry beyond the next requirement still gives one level", {1, 0}, 10000, {2, 7600}, true},
        {"the carry raises the level at the next gain", {2, 7600}, 1, {3, 2201}, true},
        {"no overflow at the top of the range", {INT_MAX, std::numeric_limits<int64_t>::max() - 1}, 5,
         {INT_MAX, std::numeric_limits<int64_t>::max()}, false},
    };
    for (const GainCase& c : cases) {
        LevelProgress progress = c.before;
        EXPECT_EQ(addExperience(progress, c.amount), c.levelled) << c.rule;
        EXPECT_EQ(progress, c.after) << c.rule;
    }
}

struct ShowCase {
    int64_t exp;
    int64_t needed;
    const char* text;
    float barX;
};

TEST(LevelRules, ProgressTextShowsTheShareAndOnlyTheBarStopsAtFull) {
    const ShowCase cases[] = {
        {0, 2400, "0.00 %", 0.5f},
        {1200, 2400, "50.00 %", 0.25f},
        {1, 3, "33.33 %", 0.5f},          // 3 / 100 is 0 in whole units: the bar cannot move
        {2400, 2400, "100.00 %", 0.0f},
        {7600, 5400, "140.74 %", 0.0f},   // a carry above the requirement: the bar stays full
        {-1200, 2400, "-50.00 %", 0.5f},  // an experience below 0: the bar stays empty
        {std::numeric_limits<int64_t>::max(), 2400, "384307168202282368.00 %", 0.0f},
    };
    for (const ShowCase& c : cases) {
        EXPECT_EQ(progressText(c.exp, c.needed), c.text) << c.exp << " of " << c.needed;
        EXPECT_FLOAT_EQ(expBarAnchorX(c.exp, c.needed), c.barX) << c.exp << " of " << c.needed;
    }
}

}  // namespace
