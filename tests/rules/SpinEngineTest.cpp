/*
 * Drives SpinEngine through whole rounds and checks free spin series, payouts and the state kept
 * between spins, then checks that playMachineReturn is repeatable. A grid given to presetNextSpin
 * serves one spin and replaces its draws, so the tests preset the following grid from the callback
 * that playRound runs after each spin. Spins without a preset take their numbers from
 * ScriptedDraws, whose counter shows whether any were used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "ScriptedDraws.h"
#include "rules/FactoryDefaults.h"
#include "rules/ReturnRun.h"
#include "rules/SpinEngine.h"
#include "rules/SymbolCode.h"

namespace rules_test {
namespace {

constexpr int S = kScatterCode;
using Row = std::array<int, kMaxReels>;
// SymbolGrid stores the bottom row first, so the rows are reversed here to let the constants below
// read as they look on screen.
SymbolGrid fromTop(const Row& top, const Row& middle, const Row& bottom) { return SymbolGrid{bottom, middle, top}; }

// No two neighbouring reels share a symbol: nothing pays.
const SymbolGrid kNothing = fromTop({2, 5, 7, 3, 5}, {8, 4, 9, 2, 7}, {1, 3, 6, 1, 4});
// The scatters replace symbols in the middle row of kNothing, so the grid differs from it only by
// what the scatters bring.
const SymbolGrid kThreeScatters = fromTop({2, 5, 7, 3, 5}, {S, 4, S, 2, S}, {1, 3, 6, 1, 4});
const SymbolGrid kFourScatters = fromTop({2, 5, 7, 3, 5}, {S, 4, S, S, S}, {1, 3, 6, 1, 4});
// Only the middle row holds a run of equal symbols; in the other two rows no neighbours match.
const SymbolGrid kFiveOfAKind = fromTop({2, 3, 4, 2, 3}, {5, 5, 5, 5, 5}, {7, 8, 7, 8, 9});

// Machine `machine` on its factory tables, with `scatterSpins` free spins for 3, 4 and 5 scatters.
SpinEngine engineFor(int machine, std::vector<int> scatterSpins = {3, 4, 5}) {
    // The award table is indexed by the number of scatters minus 3, so with 3, 4, 5 four scatters
    // win 4 free spins. The argument replaces the factory table, which keeps the series lengths
    // independent of the machine.
    KorobkaConfig config = factoryKorobkaConfig(machine);
    config.scatterSpins = std::move(scatterSpins);
    SpinEngine engine;
    engine.open(machine, config, factoryGameConfig().schedule);
    return engine;
}

// One round to play: the paid grid and the free spins that trigger again, with the series length
// and number of re-triggers that must follow.
struct SeriesCase {
    const char* what;
    std::vector<int> scatterSpins;
    SymbolGrid paid;
    // The free spins (counted from 0) that show three scatters; the others show nothing.
    std::vector<int> retriggerAt;
    int freeSpins;
    int retriggers;
};

// Every spin preset: the paid one, then each free spin as the case says, set up after the spin before it.
TEST(SpinEngine, PlaysEachSeriesAsTheReelControllerDoes) {
    const std::vector<SeriesCase> cases = {
        {"no scatters, no series", {3, 4, 5}, kNothing, {}, 0, 0},
        {"three scatters, three free spins", {3, 4, 5}, kThreeScatters, {}, 3, 0},
        {"four scatters take the second entry", {3, 4, 5}, kFourScatters, {}, 4, 0},
        {"a re-trigger adds its award", {3, 4, 5}, kThreeScatters, {1}, 6, 1},
        {"a re-trigger on the last free spin still plays", {3, 4, 5}, kThreeScatters, {2, 5}, 9, 2},
        {"a single free spin is a series of one", {1, 1, 1}, kThreeScatters, {}, 1, 0},
        {"an entry of 0 wins no series", {3, 0, 0}, kFourScatters, {}, 0, 0},
    };
    for (const SeriesCase& c : cases) {
        SCOPED_TRACE(c.what);
        SpinEngine engine = engineFor(1, c.scatterSpins);
        ScriptedDraws draws;
        std::vector<bool> freeFlags;
        int freeSpin = 0;
        engine.presetNextSpin(c.paid);
        // The callback runs after a spin and prepares the next. After the paid spin freeSpin is
        // still 0, the index of the first free spin; after n free spins it is n, the index of the
        // one to come. With re-triggers at 2 and 5 the series grows from 3 to 6 to 9, each time on
        // what was its last spin.
        const SpinEngine::Round round = engine.playRound(draws.draw(), [&](const SpinEngine::Spin& spin) {
            freeFlags.push_back(spin.freeSpin);
            if (spin.freeSpin) ++freeSpin;
            const bool retrigger =
                std::find(c.retriggerAt.begin(), c.retriggerAt.end(), freeSpin) != c.retriggerAt.end();
            engine.presetNextSpin(retrigger ? kThreeScatters : kNothing);
        });
        EXPECT_EQ(round.freeSpins, c.freeSpins);
        EXPECT_EQ(round.retriggers, c.retriggers);
        // One flag for the paid spin plus one for each free spin. The comparison also proves that
        // the callback ran for every spin, the last included.
        std::vector<bool> expected(static_cast<size_t>(c.freeSpins) + 1, true);
        expected[0] = false;
        EXPECT_EQ(freeFlags, expected) << "a paid spin, then the free spins";
        // The stake stays at the one total bet however long the series is, since free spins stake
        // nothing.
        EXPECT_EQ(round.stake, 25);
        EXPECT_EQ(draws.taken, 0) << "preset spins draw nothing";
        EXPECT_FALSE(engine.freeSpinSession());
        EXPECT_EQ(engine.freeSpinsLeft(), 0);
    }
}

// A free spin keeps the trigger's line bet and lines and pays the same grid as a paid spin does, tripled on the
// machines that triple a series.
TEST(SpinEngine, AFreeSpinPaysAsAPaidSpinTimesTheMachinesSeriesMultiplier) {
    for (const auto& [machine, multiplier] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{7, 3}, std::pair{12, 3}}) {
        SCOPED_TRACE(machine);
        // With an award of one free spin the round has exactly two spins, the trigger and the spin
        // under test.
        SpinEngine engine = engineFor(machine, {1, 1, 1});
        engine.setLineBet(4);
        engine.setActiveLines(9);
        ScriptedDraws draws;
        engine.presetNextSpin(kFiveOfAKind);
        // This paid spin outside the round is the yardstick. A win of 0 would make the multiplier
        // check below pass for any multiplier, hence the assertion after it.
        const int64_t paid = engine.spin(draws.draw()).win;
        ASSERT_GT(paid, 0);
        engine.presetNextSpin(kThreeScatters);
        std::vector<int64_t> wins;
        engine.playRound(draws.draw(), [&](const SpinEngine::Spin& spin) {
            wins.push_back(spin.win);
            engine.presetNextSpin(kFiveOfAKind);
        });
        // Stops the test before wins[1] is read if the series did not play as expected.
        ASSERT_EQ(wins.size(), 2u);
        EXPECT_EQ(wins[1], paid * multiplier);
        EXPECT_EQ(engine.totalBet(), 36);
    }
}

// The schedule's position moves once per spin whose last cell is drawn, free spins included, and not for a
// preset grid; while the scripted start runs it stays, the start's step counts the spin in memory and lays its
// pattern.
TEST(SpinEngine, KeepsTheSchedulePositionAndTheScriptedStartInMemory) {
    SpinEngine engine = engineFor(1);
    ScriptedDraws draws;
    // The preset spin leaves the position at 5, and the three drawn spins after it move it to 8.
    engine.schedulePosition = 5;
    engine.presetNextSpin(kNothing);
    engine.spin(draws.draw());
    EXPECT_EQ(engine.schedulePosition, 5) << "a preset grid";
    for (int s = 0; s < 3; ++s) engine.spin(draws.draw());
    EXPECT_EQ(engine.schedulePosition, 8);

    // Counter 8 equals the second spin number, so this spin lays the line pattern, which at line
    // bet 1 is a 4 on cells 2, 6, 8, 10 and 14. Three of those cells are checked below. The
    // counter then reads 9, still short of the end count 23.
    engine.scriptedStart = ScriptedStartKeys{true, 8, {3, 8, 13, 18}, 23};
    const SymbolGrid& grid = engine.spin(draws.draw()).grid;
    EXPECT_EQ(engine.scriptedStart.counter, 9);
    EXPECT_TRUE(engine.scriptedStart.running);
    EXPECT_EQ(engine.schedulePosition, 8) << "the schedule rests while the scripted start runs";
    EXPECT_EQ(grid[0][2], 4);
    EXPECT_EQ(grid[1][1], 4);
    EXPECT_EQ(grid[2][4], 4);
    for (const auto& row : grid) {
        for (int code : row) EXPECT_TRUE(isRegularCode(code)) << code << ": no specials while it runs";
    }

    // With six active lines the step is skipped altogether, so the counter stays at 9 although the
    // start is still running.
    engine.setActiveLines(6);
    engine.spin(draws.draw());
    EXPECT_EQ(engine.scriptedStart.counter, 9) << "too few lines for the scripted start's step";
}

// Compares exactly, without a tolerance, because equal draws taken in the same order must give
// identical floating-point results.
void expectSame(const Estimate& a, const Estimate& b) {
    EXPECT_EQ(a.count(), b.count());
    EXPECT_EQ(a.mean(), b.mean());
    EXPECT_EQ(a.halfWidth(), b.halfWidth());
}

TEST(ReturnRun, ASeededRunGivesTheSameFiguresTwice) {
    // Each call builds its three streams anew, so both runs begin from the same seeded state;
    // sharing them between runs would make the second continue where the first stopped. The
    // streams must outlive the call, since the function that draw() returns keeps a pointer to its
    // stream.
    auto run = [] {
        ScriptedDraws outcomes;
        ScriptedDraws lrand48;
        ScriptedDraws picks;
        return playMachineReturn(7, 3000, RunDraws{outcomes.draw(), lrand48.draw(), picks.draw()},
                                 PickPolicy::Random);
    };
    const MachineReturn first = run();
    const MachineReturn second = run();
    expectSame(first.paid, second.paid);
    expectSame(first.series, second.series);
    expectSame(first.total, second.total);
    expectSame(first.seriesLength, second.seriesLength);
    expectSame(first.retrigger, second.retrigger);
    expectSame(first.bonus, second.bonus);
    expectSame(first.bonusGames, second.bonusGames);
    expectSame(first.bonusPoints, second.bonusPoints);
    expectSame(first.bonusPicks, second.bonusPicks);
    // Without series or bonus games the comparisons above would only match empty estimates, so
    // both must have occurred.
    EXPECT_GT(first.seriesLength.count(), 0u) << "the run plays series";
    EXPECT_GT(first.bonusPoints.count(), 0u) << "the run plays bonus games";
    // The tolerance absorbs the rounding of adding three means.
    EXPECT_NEAR(first.total.mean(), first.paid.mean() + first.series.mean() + first.bonus.mean(), 1e-12);
}

}  // namespace
}  // namespace rules_test
