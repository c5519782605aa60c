#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "rules/BonusGameDefs.h"
#include "rules/BonusPick.h"
#include "rules/RunningLight.h"
#include "rules/ScriptedDraws.h"

namespace {

using rules_test::ScriptedDraws;

const LightRing& ring8() { return *lightRing(8); }
const LightRing& ring28() { return *lightRing(28); }

BonusPrizeLists listsOf(const std::vector<int>& list) {
    BonusPrizeLists lists;
    lists.lists = {list, list, list};
    lists.length = static_cast<int>(list.size());
    return lists;
}
const std::vector<int> kFactory = {0, 0, 0, 0, 80};

TEST(RunningLight, TheStopDrawPicksALuckyCountOrAnExitsLaps) {
    struct Case {
        int machine;
        int chance;
        std::vector<uint32_t> draws;
        int steps;
    };
    const Case cases[] = {
        // Unlucky (r >= chance): three laps to one of the four exits.
        {8, 80, {80, 0}, 66}, {8, 80, {99, 1}, 72}, {8, 80, {85, 2}, 77}, {8, 80, {80, 3}, 83},
        // Lucky: 66 + r2 % 44, exits included.
        {8, 80, {79, 0}, 66}, {8, 80, {0, 43}, 109}, {8, 80, {0, 44 + 5}, 71},
        {28, 50, {50, 0}, 52}, {28, 50, {50, 1}, 59}, {28, 50, {50, 2}, 65}, {28, 50, {50, 7}, 72},
        // Machine 28's lucky stop is drawn again while it ends on an exit: 52, 59, then 53.
        {28, 50, {49, 0, 7, 1}, 53},
        // A chance of 0 is never lucky; a negative one neither.
        {28, 0, {0, 2}, 65}, {8, -5, {0, 1}, 72},
    };
    for (const Case& c : cases) {
        ScriptedDraws lrand;
        lrand.queue.assign(c.draws.begin(), c.draws.end());
        const LightRing& ring = *lightRing(c.machine);
        EXPECT_EQ(drawLightSteps(ring, c.chance, lrand.draw()), c.steps) << "machine " << c.machine;
        EXPECT_TRUE(lrand.queue.empty()) << "machine " << c.machine;
    }
}

TEST(RunningLight, EightOfMachine8sLuckyCountsStillEndOnAnExitWhileMachine28sNever) {
    std::set<int> exitCounts8;
    for (uint32_t r = 0; r < 44; ++r) {
        ScriptedDraws lrand;
        lrand.script({0, r});
        const int steps = drawLightSteps(ring8(), 100, lrand.draw());
        if (isExitCell(ring8(), steps % ring8().cells)) exitCounts8.insert(steps);
    }
    EXPECT_EQ(exitCounts8, (std::set<int>{66, 72, 77, 83, 88, 94, 99, 105}));
    for (uint32_t r = 0; r < 26; ++r) {
        ScriptedDraws lrand;
        lrand.script({0, r});
        EXPECT_FALSE(isExitCell(ring28(), drawLightSteps(ring28(), 99, lrand.draw()) % ring28().cells)) << r;
    }
}

TEST(RunningLight, TheLightSlowsOverItsLastFiveSteps) {
    struct Case {
        int stepsLeft;
        float delay8, delay28;
    };
    for (const Case& c : {Case{60, 0.045f, 0.08f}, Case{6, 0.045f, 0.08f}, Case{5, 0.1f, 0.1f}, Case{4, 0.28f, 0.28f},
                          Case{3, 0.46f, 0.46f}, Case{2, 0.64f, 0.64f}, Case{1, 0.82f, 0.82f}}) {
        EXPECT_NEAR(lightStepDelay(ring8(), c.stepsLeft), c.delay8, 1e-5f) << c.stepsLeft;
        EXPECT_NEAR(lightStepDelay(ring28(), c.stepsLeft), c.delay28, 1e-5f) << c.stepsLeft;
    }
}

TEST(RunningLight, Machine8sFruitCellsMapOntoItsEighteenRingIds) {
    const std::vector<int> expected = {-1, 0,  1,  2,  3,  4,  -1, 5,  6,  7,  8, -1,
                                       9,  10, 11, 12, 13, -1, 14, 15, 16, 17, -1};
    for (int cell = 0; cell <= 22; ++cell) EXPECT_EQ(ringIdIndex(cell), expected[static_cast<size_t>(cell)]) << cell;
}

TEST(RunningLight, TheWindowsShowTheRowsTheirColumnsStopOn) {
    struct Case {
        int steps;
        ReelFruits rows;
    };
    // T = (steps + 1) / 2; A runs T / 3 ticks, B 2T / 3, C T, each tick bringing the next row.
    for (const Case& c : {Case{66, {5, 4, 3}}, Case{67, {5, 4, 4}}, Case{109, {0, 0, 1}}, Case{83, {2, 4, 0}}}) {
        EXPECT_EQ(windowRows(scrollTicksFor(c.steps)), c.rows) << c.steps;
    }
    EXPECT_EQ(columnTicks(0, 33), 11);
    EXPECT_EQ(columnTicks(1, 33), 22);
    EXPECT_EQ(columnTicks(2, 33), 33);
}

TEST(RunningLight, TheColumnsAreReshuffledUntilTheirWindowsShowThreeDifferentFruits) {
    const FruitColumns start = columnsFromRing(kRingFruitIds);
    EXPECT_EQ(start[0], (FruitColumn{0, 0, 0, 0, 1, 1}));
    EXPECT_EQ(start[1], (FruitColumn{1, 1, 1, 2, 2, 2}));
    EXPECT_EQ(start[2], (FruitColumn{3, 3, 3, 4, 4, 5}));
    struct Case {
        int steps;
        int reshuffles;  // with the script below
    };
    // Steps 66: rows 5, 4, 3 show 1, 2, 4; steps 1: rows 0, 0, 1 show 0, 1, 3. They differ: nothing is drawn.
    for (const Case& c : {Case{66, 0}, Case{1, 0}}) {
        FruitColumns columns = start;
        ScriptedDraws arc4;
        int reshuffles = -1;
        const ReelFruits fruits = settleColumns(columns, scrollTicksFor(c.steps), arc4.draw(), &reshuffles);
        EXPECT_EQ(reshuffles, c.reshuffles);
        EXPECT_EQ(arc4.taken, 0);
        EXPECT_NE(fruits[0], fruits[1]);
    }
    // Column A all apples and B with apples in its window rows: shuffled (18 swaps, 36 draws per column)
    // until they differ; the seeded stream behind the script makes up the rest.
    FruitColumns same = {{{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 2, 2}}};
    ScriptedDraws arc4;
    int reshuffles = 0;
    const ReelFruits fruits = settleColumns(same, scrollTicksFor(66), arc4.draw(), &reshuffles);
    EXPECT_GE(reshuffles, 1);
    EXPECT_EQ(arc4.taken, reshuffles * 3 * 36);
    EXPECT_EQ(fruits, (ReelFruits{0, 1, 2}));
}

TEST(RunningLight, Machine28sReelResultsAreDrawnAgainUntilTheyDiffer) {
    ScriptedDraws arc4;
    arc4.script({3, 3, 1, 7 + 4, 4, 0, 2, 5, 6});
    EXPECT_EQ(drawDistinctFruits(arc4.draw()), (ReelFruits{2, 5, 6}));
    EXPECT_EQ(arc4.taken, 9);
}

TEST(RunningLight, AStopPaysTheFirstReelShowingItsFruitAndAnExitCostsATry) {
    struct Case {
        int fruit;
        ReelFruits results;
        LightVerdict::Kind kind;
        int reel, points;
    };
    using K = LightVerdict::Kind;
    for (const Case& c : {Case{-1, {0, 1, 2}, K::Exit, -1, 0}, Case{3, {0, 1, 2}, K::Miss, -1, 0},
                          Case{0, {0, 1, 2}, K::Win, 0, 2}, Case{5, {4, 5, 6}, K::Win, 1, 70},
                          Case{6, {4, 5, 6}, K::Win, 2, 100}, Case{3, {3, 1, 2}, K::Win, 0, 20}}) {
        RunningLight light(ring28());
        light.tries = 2;
        const LightVerdict verdict = light.judge(c.fruit, c.results);
        EXPECT_EQ(verdict.kind, c.kind) << c.fruit;
        EXPECT_EQ(verdict.reel, c.reel) << c.fruit;
        EXPECT_EQ(verdict.points, c.points) << c.fruit;
        EXPECT_EQ(light.tries, c.kind == K::Exit ? 1 : 2) << c.fruit;
    }
}

TEST(RunningLight, TheOpeningReadsTheTriesAndTheChanceWithinTheListAndBelowTheCeiling) {
    struct Case {
        int machine;
        std::vector<int> list;
        int symbols;
        int tries, chance;
        size_t notes;
    };
    const Case cases[] = {
        // The first-run lists: machine 8 reads its 80, machine 28 its entry 0, so every turn exits.
        {8, kFactory, 3, 1, 80, 0}, {28, kFactory, 5, 3, 0, 0},
        {8, {0, 0, 0, 0, 150}, 4, 2, 150, 0},
        // At 100 or more machine 28's light would never stop on an exit.
        {28, {100, 0}, 3, 1, 99, 1}, {28, {250}, 3, 1, 99, 1}, {28, {99}, 3, 1, 99, 0},
        // A list too short keeps the chance (here the construction's 0).
        {8, {0, 0, 0, 80}, 3, 1, 0, 1}, {28, {}, 4, 2, 0, 1},
        // Another symbol count reads nothing.
        {8, kFactory, 6, 0, 0, 1},
    };
    for (const Case& c : cases) {
        RunningLight light(*lightRing(c.machine));
        const Notes notes = light.open(c.symbols, listsOf(c.list));
        SCOPED_TRACE("machine " + std::to_string(c.machine) + ", " + std::to_string(c.list.size()) + " entries");
        EXPECT_EQ(light.tries, c.tries);
        EXPECT_EQ(light.lightChance, c.chance);
        EXPECT_EQ(notes.size(), c.notes);
    }
    // The configured length is the bound, not the vector behind it.
    BonusPrizeLists lists = listsOf(kFactory);
    lists.length = 4;
    RunningLight light(ring8());
    light.open(3, lists);
    EXPECT_EQ(light.lightChance, 0);
}

TEST(RunningLight, TheLightStopsOnStepsModuloTheRingAfterSlowing) {
    for (const LightRing* ring : {&ring8(), &ring28()}) {
        for (int steps : {ring->lapBase, ring->lapBase + 5, ring->lapBase + ring->luckyRange - 1}) {
            RunningLight light(*ring);
            light.startTurn(steps);
            float seconds = 0.0f;
            int taken = 0;
            while (const std::optional<float> delay = light.step()) {
                seconds += *delay;
                ++taken;
            }
            EXPECT_EQ(taken + 1, steps);
            EXPECT_EQ(light.lightPos, steps % ring->cells);
            EXPECT_EQ(light.stepsLeft, 0);
            EXPECT_NEAR(seconds, ring->stepDelay * static_cast<float>(steps - 6) + 2.3f, 1e-3f);
        }
    }
}

// A bonus of turns, as the layers play it, on the framework's pick core: the verdicts credit the core, the
// exit that uses up the last try saves once, and the core's stage step after the save ends it once with
// the completed flag off.
TEST(RunningLight, EveryTurnScriptPlaysToOneSaveAndOneEnd) {
    using K = LightVerdict::Kind;
    struct Case {
        int machine;
        int symbols;
        // The stops: a fruit (-1 an exit) against reels 0, 1, 2.
        std::vector<int> stops;
        int64_t points;
        int turns;
    };
    const Case cases[] = {
        {8, 3, {-1}, 0, 1},
        {8, 3, {0, 3, -1}, 2, 3},
        {28, 5, {-1, -1, -1}, 0, 3},
        {28, 4, {2, -1, 6, 1, -1}, 10 + 5, 5},
        {28, 5, {-1, 4, -1, 5, -1}, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("machine " + std::to_string(c.machine) + ", " + std::to_string(c.stops.size()) + " stops");
        ScriptedDraws arc4;
        ScriptedDraws lrand;
        BonusPick pick(*bonusGameDef(c.machine), arc4.draw(), lrand.draw());
        RunningLight light(*lightRing(c.machine));
        Notes notes;
        pick.open(c.symbols, listsOf(kFactory));
        light.open(c.symbols, listsOf(kFactory));
        int saves = 0;
        int ends = 0;
        int64_t saved = -1;
        for (const int fruit : c.stops) {
            ASSERT_FALSE(light.over());
            light.startTurn(light.ring().lapBase);
            const LightVerdict verdict = light.judge(fruit, {0, 1, 2});
            if (verdict.kind == K::Win) pick.credit(verdict.points);
            if (!light.over()) continue;
            ASSERT_TRUE(pick.claimSave(notes));
            ++saves;
            saved = pick.points();
            if (pick.afterSave() == AfterSave::EndStade) {
                ASSERT_EQ(pick.endStade(), StadeStep::EndGame);
            }
            if (pick.claimEnd(notes)) ++ends;
            EXPECT_FALSE(pick.completed());
        }
        EXPECT_TRUE(light.over());
        EXPECT_FALSE(pick.claimSave(notes));
        EXPECT_FALSE(pick.claimEnd(notes));
        EXPECT_EQ(saves, 1);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(saved, c.points);
        EXPECT_EQ(light.turns, c.turns);
        EXPECT_EQ(arc4.taken + lrand.taken, 0) << "the pick core draws nothing for these games";
    }
}

}  // namespace
