/*
 * Plays one machine's spins from the opened configuration. open must come first; after it, spin
 * draws the grid, evaluates it, adds any free spins to the remaining count and works out the win,
 * all in the one spin_ record that the next spin overwrites. playRound strings these spins
 * together, asking takeFreeSpinTurn after each whether a free spin follows. The session flag and
 * the count of free spins left are what link one spin to the next.
 */
#include "rules/SpinEngine.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "rules/CoinMath.h"

Notes SpinEngine::open(int machineNumber, const KorobkaConfig& machine, std::vector<int> schedule) {
    group_ = MachineGroup::of(machineNumber);
    reels_ = machine.reelCount;
    rows_ = machine.rowCount;
    lines_ = machine.lines;
    // Bounded by the rows really listed, so a configured count of 25 with 20 lines in the list
    // gives 20 active lines.
    lineCount_ = std::min(machine.lineCount, static_cast<int>(lines_.size()));
    activeLines_ = lineCount_;
    lineBet_ = 1;
    scatterFreeSpins_ = machine.scatterSpins;
    scatterCoins_ = machine.scatterCoins;
    schedule_ = std::move(schedule);
    payTable_ = PayTable{machine.regularCount, machine.pays, machine.minRun};
    // A preset still waiting from before must not land on the new machine's first grid.
    presetGrid_.reset();
    freeSpinSession_ = false;
    freeSpinsLeft_ = 0;
    return generator_.open(machine, group_);
}

// Zero lines are accepted and make the total bet 0.
void SpinEngine::setActiveLines(int lines) { activeLines_ = std::clamp(lines, 0, lineCount_); }

int64_t SpinEngine::totalBet() const { return multiplyAmounts(lineBet_, activeLines_); }

void SpinEngine::presetNextSpin(const SymbolGrid& grid) { presetGrid_ = grid; }

const SpinEngine::Spin& SpinEngine::spin(const Draw& draw) {
    // Taken before anything else, since the session changes only in takeFreeSpinTurn: the spin
    // that triggers a series is still marked as paid.
    spin_.freeSpin = freeSpinSession_;
    drawGrid(draw);
    evaluation_.evaluate(spin_.grid, reels_, rows_, lines_, activeLines_, payTable_.wildMinRun(), group_);
    spin_.scatterCount = evaluation_.scatterCount();
    spin_.bonusCount = evaluation_.bonusCount();
    spin_.bonusWon = evaluation_.bonusWon();
    awardFreeSpins();
    countWin();
    return spin_;
}

// Cells row by row from the bottom, as the evaluator asks the generator for them.
void SpinEngine::drawGrid(const Draw& draw) {
    // The generator is prepared only when it stands at the first cell of a grid.
    if (generator_.cellIndex() == 0) generator_.startSpin(scriptedStart, activeLines_, lineBet_ == 1);
    // The exchange empties the stored preset as it is handed over, so it covers exactly one spin.
    if (presetGrid_) generator_.presetGrid(*std::exchange(presetGrid_, std::nullopt));
    for (int row = 0; row < rows_; ++row) {
        for (int reel = 0; reel < reels_; ++reel) {
            spin_.grid[row][reel] = generator_.nextCell(draw);
            // Asked after each cell, because the generator can call for the schedule to move in
            // the middle of a grid.
            if (generator_.schedulesNextSpin()) schedulePosition = generator_.stepWeights(schedulePosition, schedule_);
        }
    }
}

void SpinEngine::awardFreeSpins() {
    const std::optional<int> spins = freeSpinsForScatters(spin_.scatterCount, scatterFreeSpins_);
    // A list entry of 0 still counts as won: freeSpinsWon is true while freeSpinsAwarded stays 0.
    spin_.freeSpinsWon = spins.has_value();
    spin_.freeSpinsAwarded = spins.value_or(0);
    freeSpinsLeft_ += spin_.freeSpinsAwarded;
}

void SpinEngine::countWin() {
    spin_.lineWins = payLines(payTable_, evaluation_.lines(), group_.doublesWildLines, lineBet_, linePays_);
    const SpinWinFacts facts{spin_.lineWins, boostKind, spin_.scatterCount, totalBet(), freeSpinSession_};
    spin_.win = spinWin(facts, group_, scatterCoins_);
}

FreeSpinTurn SpinEngine::takeFreeSpinTurn() {
    Landing landing;
    landing.freeSpinsLeft = freeSpinsLeft_;
    EndOfSpinState state;
    state.pending = pendingStepsAfterLanding(PendingSteps{}, landing);
    // With no free-spin step pending, the session and the count are left as they are.
    if (!state.pending.stepFreeSpins) return FreeSpinTurn::None;
    state.freeSpinSession = state.freeSpinMode = freeSpinSession_;
    state.freeSpinsLeft = freeSpinsLeft_;
    const EndOfSpinDecision decision = nextEndOfSpinStep(state, false);
    // The decision works on a copy of the state, so its result has to be written back for the next
    // spin to see it.
    freeSpinSession_ = decision.after.freeSpinSession;
    freeSpinsLeft_ = decision.after.freeSpinsLeft;
    return decision.freeSpins;
}

SpinEngine::Round SpinEngine::playRound(const Draw& draw, const AfterSpin& afterSpin) {
    Round round;
    round.stake = totalBet();
    round.paidWin = spin(draw).win;
    for (;;) {
        round.bonusGames += spin_.bonusWon ? 1 : 0;
        // Runs before the turn is taken, so spin_ still describes the spin just played.
        afterSpin(spin_);
        const FreeSpinTurn turn = takeFreeSpinTurn();
        // Any other turn ends the round. Spins won during the series raise the count in spin, so
        // they lengthen this same loop.
        if (turn != FreeSpinTurn::SeriesStarts && turn != FreeSpinTurn::NextSpin) break;
        const Spin& free = spin(draw);
        round.seriesWin = addAmounts(round.seriesWin, free.win);
        ++round.freeSpins;
        round.retriggers += free.freeSpinsAwarded > 0 ? 1 : 0;
    }
    return round;
}
