#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "rules/Draw.h"
#include "rules/EndOfSpin.h"
#include "rules/GridEvaluation.h"
#include "rules/KorobkaConfig.h"
#include "rules/MachineGroup.h"
#include "rules/Notes.h"
#include "rules/OutcomeGenerator.h"
#include "rules/PayTable.h"
#include "rules/ScriptedStart.h"

// One machine's spins played by the game's rules alone, with no scene: the grid drawn cell by cell, its
// evaluation and win count, the free spins it awards, and each free-spin series as the reel controller
// plays it (free spins stake nothing and keep the trigger's line bet and lines; re-triggers add their
// award). What the game keeps in its settings store, the schedule's position and the scripted start's keys,
// is kept here in memory and moves as the game moves it.
class SpinEngine {
public:
    // What one spin showed and paid.
    struct Spin {
        // A free spin of a series: no stake, and the series' multiplier on the machines that have one.
        bool freeSpin = false;
        SymbolGrid grid{};
        int64_t lineWins = 0;
        int64_t win = 0;
        int scatterCount = 0;
        int bonusCount = 0;
        // Scatters enough for free spins, and how many they gave (a list may give 0).
        bool freeSpinsWon = false;
        int freeSpinsAwarded = 0;
        bool bonusWon = false;
    };

    // A paid spin and everything it leads to.
    struct Round {
        int64_t stake = 0;
        // The paid spin's win, and the wins of the free spins of its series.
        int64_t paidWin = 0;
        int64_t seriesWin = 0;
        // Free spins played, and those among them that won more free spins.
        int freeSpins = 0;
        int retriggers = 0;
        // Bonus games that came up, on the paid spin or on a free spin.
        int bonusGames = 0;
    };

    // Called after every spin of a round, paid or free, where the game plays the bonus game a spin won:
    // before the next free spin.
    using AfterSpin = std::function<void(const Spin& spin)>;

    // Machine `machineNumber` on `machine`, every line active, line bet 1, no free spin left. The position
    // and the scripted start's keys stay as they are.
    Notes open(int machineNumber, const KorobkaConfig& machine, std::vector<int> schedule);

    void setLineBet(int64_t lineBet) { lineBet_ = lineBet; }
    void setActiveLines(int lines);
    int64_t lineBet() const { return lineBet_; }
    int activeLines() const { return activeLines_; }
    int64_t totalBet() const;

    // Lays `grid` over the next spin, as the host's preset of the next grid does.
    void presetNextSpin(const SymbolGrid& grid);
    // One spin up to its credit, with or without stake as the series stands; awards its free spins.
    const Spin& spin(const Draw& draw);
    // The reel controller's free-spin step after a spin, when free spins are left: a series starts, its
    // next spin comes or it ends.
    FreeSpinTurn takeFreeSpinTurn();
    // A paid spin and its series, each spin followed by `afterSpin`.
    Round playRound(const Draw& draw, const AfterSpin& afterSpin);

    bool freeSpinSession() const { return freeSpinSession_; }
    int freeSpinsLeft() const { return freeSpinsLeft_; }
    const GridEvaluation& evaluation() const { return evaluation_; }
    const std::vector<LinePay>& linePays() const { return linePays_; }

    // The settings the game keeps in its store: "USER_SETTING" and the scripted start's keys.
    int schedulePosition = 0;
    ScriptedStartKeys scriptedStart;
    // The boost the spins are played under (1 to 4 multiply the line wins; anything else by 1).
    int boostKind = 0;

private:
    void drawGrid(const Draw& draw);
    void countWin();
    void awardFreeSpins();

    MachineGroup group_;
    int reels_ = 0;
    int rows_ = 0;
    std::vector<LineRows> lines_;
    std::vector<int> scatterFreeSpins_;
    std::vector<int> scatterCoins_;
    std::vector<int> schedule_;
    PayTable payTable_;
    OutcomeGenerator generator_;
    GridEvaluation evaluation_;
    std::vector<LinePay> linePays_;
    int lineCount_ = 0;
    int activeLines_ = 0;
    int64_t lineBet_ = 1;
    std::optional<SymbolGrid> presetGrid_;
    bool freeSpinSession_ = false;
    int freeSpinsLeft_ = 0;
    Spin spin_;
};
