/*
 * Gathers what a landed spin leaves into pending flags, then works them off in a fixed order: line
 * show, big win, bonus, level-up, free spins, and last auto spin or idle. Each decision changes a
 * copy of the state and returns it in `after`. The caller has to pass that copy to the next call,
 * or the same step comes up again.
 */
#include "rules/EndOfSpin.h"

namespace {

// The bonus game, the level-up window and the free-spin series end auto spin.
void switchAutoSpinOff(EndOfSpinDecision& decision) {
    // autoSpinOff reports a change, so it stays false when auto spin was already off.
    if (!decision.after.autoSpin) return;
    decision.after.autoSpin = false;
    decision.autoSpinOff = true;
}

// A series ends when its last free spin has been played. Outside a series any free spin left starts one, so
// that a single free spin won (or given) is played too.
void takeFreeSpinTurn(EndOfSpinDecision& decision) {
    EndOfSpinState& after = decision.after;
    const bool inSeries = after.freeSpinSession;
    // Starting a series does not lower the count, so inside one it still includes the spin just
    // played. If nothing else changes it, 3 free spins run as start at 3, next at 2, next at 1,
    // then the end.
    if (after.freeSpinsLeft < (inSeries ? 2 : 1)) {
        after.freeSpinsLeft = 0;
        after.freeSpinSession = false;
        after.freeSpinMode = false;
        decision.freeSpins = FreeSpinTurn::SeriesEnds;
        decision.seriesResult = inSeries;
        return;
    }
    after.freeSpinMode = true;
    if (inSeries) {
        --after.freeSpinsLeft;
        decision.freeSpins = FreeSpinTurn::NextSpin;
    } else {
        after.freeSpinSession = true;
        decision.freeSpins = FreeSpinTurn::SeriesStarts;
    }
}

void takeIdleStep(EndOfSpinDecision& decision, bool spinWon) {
    EndOfSpinState& after = decision.after;
    decision.step = EndOfSpinStep::Idle;
    decision.lightDoubleUp = spinWon && after.freeSpinsLeft == 0 && !after.lineShowSkipped;
    decision.idleDisplay = after.pending.stepIdleAnimation;
    after.pending.stepIdleAnimation = false;
    after.pending.stepAutoSpin = false;
}

}  // namespace

PendingSteps pendingStepsAfterLanding(PendingSteps pending, const Landing& landing) {
    if (landing.winWritten) pending.stepLineShow = pending.stepIdleAnimation = true;
    if (landing.levelUp) pending.stepLevelUp = true;
    if (landing.bigWin) pending.stepBigWin = true;
    if (landing.bonusWon) pending.stepBonus = true;
    if (landing.freeSpinsLeft != 0) pending.stepFreeSpins = true;
    if (landing.autoSpin) pending.stepAutoSpin = true;
    return pending;
}

EndOfSpinDecision nextEndOfSpinStep(const EndOfSpinState& state, bool spinWon) {
    EndOfSpinDecision decision;
    decision.after = state;
    PendingSteps& pending = decision.after.pending;
    if (pending.stepLineShow) {
        pending.stepLineShow = false;
        decision.step = EndOfSpinStep::LineShow;
    } else if (pending.stepBigWin) {
        pending.stepBigWin = false;
        decision.step = EndOfSpinStep::BigWin;
    } else if (pending.stepBonus) {
        pending.stepBonus = false;
        decision.step = EndOfSpinStep::Bonus;
        switchAutoSpinOff(decision);
    } else if (pending.stepLevelUp) {
        pending.stepLevelUp = false;
        decision.step = EndOfSpinStep::LevelUp;
        switchAutoSpinOff(decision);
    } else if (pending.stepFreeSpins) {
        pending.stepFreeSpins = false;
        // Auto spin is switched off in this step, so its pending flag goes too. The auto-spin
        // branch below tests the autoSpin state, not this flag.
        pending.stepAutoSpin = false;
        decision.step = EndOfSpinStep::FreeSpins;
        switchAutoSpinOff(decision);
        takeFreeSpinTurn(decision);
    } else if (decision.after.autoSpin) {
        pending.stepAutoSpin = false;
        decision.step = EndOfSpinStep::AutoSpin;
    } else {
        takeIdleStep(decision, spinWon);
    }
    // Cleared last because the idle step reads it; a skipped show therefore holds back the
    // double-up light only when idle is the very next decision.
    decision.after.lineShowSkipped = false;
    return decision;
}
