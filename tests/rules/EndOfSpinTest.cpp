/*
 * Follows what happens between the landing of a spin and the next one. A landing turns its results
 * into pending flags; nextEndOfSpinStep then picks one step from the state and returns a decision
 * with the state to continue from. The input state is not changed, so a caller must store the
 * returned one before it asks again, or the same step comes back. Auto spin, the free-spin count
 * and the skipped line show travel in that state beside the flags, and they can change which step
 * comes next.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "rules/EndOfSpin.h"

namespace {

using Step = EndOfSpinStep;

// Gives steps readable names in failure messages. The switch has no default, so a compiler can
// warn when a new step has no name here; the "?" only serves values outside the enum.
const char* nameOf(Step step) {
    switch (step) {
        case Step::LineShow: return "line show";
        case Step::BigWin: return "big win";
        case Step::Bonus: return "bonus";
        case Step::LevelUp: return "level up";
        case Step::FreeSpins: return "free spins";
        case Step::AutoSpin: return "auto spin";
        case Step::Idle: return "idle";
    }
    return "?";
}

// The steps the sequence takes when every step hands back at once, as the shows and windows do when they
// end, up to the step that ends the spin: the next free or auto spin, or idle.
std::vector<std::string> stepsUntilTheSpinEnds(EndOfSpinState state, bool spinWon) {
    std::vector<std::string> steps;
    // The limit of 20 calls turns a sequence that never ends into a failed comparison instead of a
    // hanging test.
    for (int call = 0; call < 20; ++call) {
        const EndOfSpinDecision decision = nextEndOfSpinStep(state, spinWon);
        steps.push_back(nameOf(decision.step));
        // Carries the cleared flags into the next call; with the old state the first step would
        // repeat until the limit.
        state = decision.after;
        // The end of a series is not among the stopping turns: no spin follows it, so the sequence
        // still has to run on, for example to idle.
        const bool nextSpin = decision.freeSpins == FreeSpinTurn::SeriesStarts || decision.freeSpins == FreeSpinTurn::NextSpin;
        if (decision.step == Step::Idle || decision.step == Step::AutoSpin || nextSpin) break;
    }
    return steps;
}

// The values are positional, one for each of the seven flags, so a flag added to PendingSteps
// needs a value here too.
PendingSteps allPending() { return PendingSteps{true, true, true, true, true, true, true}; }

TEST(EndOfSpin, PendingStepsRunInTheirOrderAndEachCallTakesTheNextOne) {
    struct Case {
        const char* what;
        PendingSteps pending;
        bool autoSpin;
        int freeSpinsLeft;
        bool freeSpinSession;
        std::vector<std::string> steps;
    };
    PendingSteps lineShowOnly;
    lineShowOnly.stepLineShow = true;
    // The idle animation flag adds no entry to the list of steps. It only decides whether the idle
    // step, which comes anyway, starts its display.
    lineShowOnly.stepIdleAnimation = true;
    PendingSteps bigWinAndAuto;
    bigWinAndAuto.stepLineShow = true;
    bigWinAndAuto.stepBigWin = true;
    bigWinAndAuto.stepAutoSpin = true;
    PendingSteps levelUpAndAuto;
    levelUpAndAuto.stepLevelUp = true;
    levelUpAndAuto.stepAutoSpin = true;
    PendingSteps bonusAndLastFreeSpin;
    bonusAndLastFreeSpin.stepBonus = true;
    bonusAndLastFreeSpin.stepFreeSpins = true;
    PendingSteps autoOnly;
    autoOnly.stepAutoSpin = true;
    // Whether an auto spin follows depends on the autoSpin switch at that moment, not on the
    // pending flag: the switch alone gives an auto spin, the flag alone gives idle. That is why a
    // level-up, which turns the switch off, ends in idle although stepAutoSpin was set. In the
    // case with everything pending the list stops at the free spins, because the series starts its
    // first spin there.
    const Case cases[] = {
        {"nothing pending", {}, false, 0, false, {"idle"}},
        {"a win: the line show, then idle", lineShowOnly, false, 0, false, {"line show", "idle"}},
        {"all of them; the series starts and ends auto spin", allPending(), true, 10, false,
         {"line show", "big win", "bonus", "level up", "free spins"}},
        {"a big win during auto spin", bigWinAndAuto, true, 0, false, {"line show", "big win", "auto spin"}},
        {"a level-up ends auto spin", levelUpAndAuto, true, 0, false, {"level up", "idle"}},
        {"a bonus on the last free spin, then the series result", bonusAndLastFreeSpin, false, 1, true,
         {"bonus", "free spins", "idle"}},
        {"auto spin switched on during the sequence", {}, true, 0, false, {"auto spin"}},
        {"auto spin switched off before its step", autoOnly, false, 0, false, {"idle"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EndOfSpinState state;
        state.pending = c.pending;
        state.autoSpin = c.autoSpin;
        state.freeSpinsLeft = c.freeSpinsLeft;
        state.freeSpinSession = c.freeSpinSession;
        EXPECT_EQ(stepsUntilTheSpinEnds(state, true), c.steps);
    }
}

TEST(EndOfSpin, TakingAStepClearsItsFlagAndTheSkippedLineShow) {
    EndOfSpinState state;
    state.pending = allPending();
    // Set before the line show to prove that taking this step resets it. Left on, it would keep
    // the double-up dark at the idle step.
    state.lineShowSkipped = true;
    const EndOfSpinDecision lineShow = nextEndOfSpinStep(state, true);
    EXPECT_FALSE(lineShow.after.pending.stepLineShow);
    EXPECT_TRUE(lineShow.after.pending.stepBigWin);
    EXPECT_FALSE(lineShow.after.lineShowSkipped);

    PendingSteps freeAndAuto;
    freeAndAuto.stepFreeSpins = true;
    freeAndAuto.stepAutoSpin = true;
    // Only the flags are replaced here. The state was never advanced to lineShow.after, so its
    // other fields are still those set above.
    state.pending = freeAndAuto;
    state.autoSpin = true;
    // Five spins with no session running make this the start of a series, which also switches auto
    // spin off.
    state.freeSpinsLeft = 5;
    const EndOfSpinDecision freeSpins = nextEndOfSpinStep(state, true);
    EXPECT_EQ(freeSpins.step, Step::FreeSpins);
    EXPECT_FALSE(freeSpins.after.pending.stepFreeSpins);
    EXPECT_FALSE(freeSpins.after.pending.stepAutoSpin) << "the free-spin step clears the auto step";
    EXPECT_TRUE(freeSpins.autoSpinOff);
    EXPECT_FALSE(freeSpins.after.autoSpin);
}

TEST(EndOfSpin, OnlyStepsThatEndAutoSpinReportItAndOnlyWhenItWasOn) {
    struct Case {
        const char* what;
        PendingSteps pending;
        bool autoSpin;
        bool autoSpinOff;
    };
    // Bonus stands for the steps that end auto spin, big win for those that leave it running.
    PendingSteps bonus;
    bonus.stepBonus = true;
    PendingSteps bigWin;
    bigWin.stepBigWin = true;
    const Case cases[] = {
        {"bonus with auto spin on", bonus, true, true},
        {"bonus with auto spin off", bonus, false, false},
        {"big win leaves auto spin on", bigWin, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EndOfSpinState state;
        state.pending = c.pending;
        state.autoSpin = c.autoSpin;
        const EndOfSpinDecision decision = nextEndOfSpinStep(state, false);
        // autoSpinOff reports a change, not a condition: with auto spin off already, a bonus gives
        // false, so a caller acting on it does so only when there was something to switch off.
        EXPECT_EQ(decision.autoSpinOff, c.autoSpinOff);
        EXPECT_EQ(decision.after.autoSpin, c.autoSpin && !c.autoSpinOff);
    }
}

TEST(EndOfSpin, TheIdleStepLightsTheDoubleUpOnlyForAWinThatWasShownInFull) {
    struct Case {
        const char* what;
        bool spinWon;
        int freeSpinsLeft;
        bool lineShowSkipped;
        bool lit;
    };
    // Each case after the first spoils one of the three conditions: a win, no free spins left, and
    // a line show that was not skipped.
    const Case cases[] = {
        {"a win", true, 0, false, true},
        {"no win", false, 0, false, false},
        {"free spins left", true, 3, false, false},
        {"the line show was cut short", true, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EndOfSpinState state;
        // The count is set without stepFreeSpins, so the 3 spins left do not start a free-spin
        // step; they only keep the double-up dark.
        state.freeSpinsLeft = c.freeSpinsLeft;
        state.lineShowSkipped = c.lineShowSkipped;
        const EndOfSpinDecision decision = nextEndOfSpinStep(state, c.spinWon);
        EXPECT_EQ(decision.step, Step::Idle);
        EXPECT_EQ(decision.lightDoubleUp, c.lit);
        // The idle step also clears the skip mark, lit or not, so it can't carry over and darken
        // the double-up after a later win.
        EXPECT_FALSE(decision.after.lineShowSkipped);
    }
    EndOfSpinState shown;
    // The display flag is used up by the first idle step. Going on from idle.after therefore gives
    // idle again, but without a second start of the display.
    shown.pending.stepIdleAnimation = true;
    const EndOfSpinDecision idle = nextEndOfSpinStep(shown, true);
    EXPECT_TRUE(idle.idleDisplay);
    EXPECT_FALSE(idle.after.pending.stepIdleAnimation);
    EXPECT_FALSE(nextEndOfSpinStep(idle.after, true).idleDisplay) << "a second idle step starts no display";
}

// The series as the free-spin step plays it: the window, then each spin's step counting down, then the
// result. A spin that wins more free spins during the series adds them before its step.
TEST(EndOfSpin, AFreeSpinSeriesCountsDownToOneThenShowsItsResult) {
    struct Case {
        const char* what;
        int won;
        int wonOnSpin;  // extra spins won on this free spin (0: none)
        int extra;
        std::vector<int> shown;  // the count after each step that started a spin
        int spins;
    };
    // The starting step does not count down, so 10 spins show 10 first and 1 last; the step after
    // that takes 1 to 0 and ends the series. In the last case the third spin shows 1 and adds 5,
    // making 6, and the next step counts down to 5: 3 + 5 = 8 spins.
    const Case cases[] = {
        {"three scatters, 10 free spins", 10, 0, 0, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 10},
        {"a single free spin won outside a series", 1, 0, 0, {1}, 1},
        {"5 more won on the third spin", 3, 3, 5, {3, 2, 1, 5, 4, 3, 2, 1}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EndOfSpinState state;
        state.freeSpinsLeft = c.won;
        std::vector<int> shown;
        int spins = 0;
        bool resultShown = false;
        // The bound of 50 steps keeps a series that never ends from looping forever; resultShown
        // then stays false and the test fails.
        for (int step = 0; step < 50 && !resultShown; ++step) {
            // Raises the flag again before each step, since taking the step clears it. The
            // condition is the one the landing uses: a count other than zero.
            state.pending.stepFreeSpins = state.freeSpinsLeft != 0;
            const EndOfSpinDecision decision = nextEndOfSpinStep(state, false);
            ASSERT_EQ(decision.step, Step::FreeSpins);
            state = decision.after;
            switch (decision.freeSpins) {
                case FreeSpinTurn::SeriesStarts:
                    EXPECT_EQ(spins, 0) << "the window comes before the first free spin";
                    // The starting turn also launches the first free spin, so it shares the checks
                    // and counting of the later ones.
                    [[fallthrough]];
                case FreeSpinTurn::NextSpin:
                    EXPECT_TRUE(state.freeSpinMode);
                    EXPECT_TRUE(state.freeSpinSession);
                    shown.push_back(state.freeSpinsLeft);
                    ++spins;
                    // Added after the shown count is recorded and before the next step, which then
                    // counts down from the larger number.
                    if (spins == c.wonOnSpin) state.freeSpinsLeft += c.extra;
                    break;
                case FreeSpinTurn::SeriesEnds:
                    EXPECT_TRUE(decision.seriesResult);
                    EXPECT_EQ(state.freeSpinsLeft, 0);
                    EXPECT_FALSE(state.freeSpinSession);
                    EXPECT_FALSE(state.freeSpinMode);
                    resultShown = true;
                    break;
                case FreeSpinTurn::None: FAIL() << "the free-spin step always takes a turn";
            }
        }
        EXPECT_TRUE(resultShown);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(spins, c.spins);
    }
}

// A count below 1 outside a series (a configuration that gives negative free spins) has no series to end:
// no result window opens and the sequence goes on.
TEST(EndOfSpin, NoFreeSpinsOutsideASeriesEndNothingAndOpenNoResult) {
    EndOfSpinState state;
    state.pending.stepFreeSpins = true;
    // A nonzero count is enough to raise the free-spin flag at a landing, negative ones too, so
    // the step has to cope with -2. It resets the count to 0, which keeps the next landing from
    // raising the flag again.
    state.freeSpinsLeft = -2;
    const EndOfSpinDecision decision = nextEndOfSpinStep(state, false);
    EXPECT_EQ(decision.freeSpins, FreeSpinTurn::SeriesEnds);
    // The turn alone does not tell whether a result window is due: SeriesEnds comes here as well,
    // and only seriesResult separates the two cases.
    EXPECT_FALSE(decision.seriesResult);
    EXPECT_EQ(decision.after.freeSpinsLeft, 0);
    EXPECT_EQ(nextEndOfSpinStep(decision.after, false).step, Step::Idle);
}

// The flags as text, in step order, so that a failing case shows which step it lost or gained.
std::string pendingText(const PendingSteps& p) {
    std::string text;
    // Expected texts must name the flags in the order of this table, each followed by a space:
    // "lines idle " and not "idle lines". A new flag needs a row here, or a landing that sets it
    // would go unnoticed.
    const std::pair<bool, const char*> flags[] = {
        {p.stepLineShow, "lines "}, {p.stepIdleAnimation, "idle "}, {p.stepLevelUp, "level "},
        {p.stepBigWin, "big "},     {p.stepBonus, "bonus "},        {p.stepFreeSpins, "free "},
        {p.stepAutoSpin, "auto "},
    };
    for (const auto& [set, name] : flags) {
        if (set) text += name;
    }
    return text;
}

TEST(EndOfSpin, TheLandingAddsAStepForEachThingTheSpinLeftAndKeepsThosePending) {
    struct Case {
        const char* what;
        PendingSteps before;
        Landing landing;
        const char* after;
    };
    PendingSteps bonusPending;
    bonusPending.stepBonus = true;
    // A written win raises two flags, line show and idle display. The landing only adds flags: the
    // pending bonus survives a landing that brings nothing but auto spin. Landing fields that a
    // case does not name keep their defaults, and those named must follow the order of their
    // declaration.
    const Case cases[] = {
        {"a spin that left nothing", {}, {}, ""},
        {"a written win shows its lines, then the idle display", {}, {.winWritten = true}, "lines idle "},
        {"everything at once", {},
         {.winWritten = true, .levelUp = true, .bigWin = true, .bonusWon = true, .freeSpinsLeft = 3, .autoSpin = true},
         "lines idle level big bonus free auto "},
        {"free spins left, even a count below zero", {}, {.freeSpinsLeft = -1}, "free "},
        {"a pending step stays", bonusPending, {.autoSpin = true}, "bonus auto "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pendingText(pendingStepsAfterLanding(c.before, c.landing)), c.after) << c.what;
    }
}

}  // namespace
