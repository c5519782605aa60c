#pragma once

#include <optional>
#include <vector>

#include "rules/Draw.h"
#include "rules/KorobkaConfig.h"
#include "rules/MachineGroup.h"
#include "rules/Notes.h"
#include "rules/OutcomeContest.h"
#include "rules/ScriptedStart.h"
#include "rules/SymbolCode.h"
#include "rules/WeightSchedule.h"

// The outcome generator's rules for one machine: cell after cell of a spin, row by row from the bottom, with
// the scripted start's fixed grids and the weight table chosen by the schedule. The scripted start's keys
// and the schedule's position stay with the caller (the settings store in play, memory elsewhere).
class OutcomeGenerator {
public:
    // The scripted start lays its patterns only while at least this many lines are played.
    static constexpr int kScriptedStartLines = 7;

    // The machine's shape and its two weight tables; the first spin uses the first table. Reports a
    // configuration with more regular symbols than draw and weight lists shorter than they should be.
    Notes open(const KorobkaConfig& machine, MachineGroup group);

    // The first cell of a spin: while the scripted start runs and enough lines are played, its step lays
    // its patterns and updates `keys`; the step taken, if any, is returned.
    std::optional<ScriptedStep> startSpin(ScriptedStartKeys& keys, int activeLines, bool lineBetIsOne);
    // Lays `grid` over the spin just started (kDrawnCell leaves a cell to the draw).
    void presetGrid(const SymbolGrid& grid);

    // The code of the spin's next cell: preset, or drawn (without specials while the scripted start runs).
    int nextCell(const Draw& draw);
    // The last call drew its cell (contest().lastRounds() tell how), rather than taking a preset code.
    bool lastCellDrawn() const { return lastCellDrawn_; }
    // The last call decided the spin's last cell.
    bool spinEnded() const { return cellIndex_ == 0; }
    // The spin just ended on a drawn cell outside the scripted start: the schedule steps.
    bool schedulesNextSpin() const { return spinEnded() && lastCellDrawn_ && !scriptedStart_; }
    // The schedule's step from `storedPosition`: the next spin's weights; returns the position to store.
    int stepWeights(int storedPosition, const std::vector<int>& schedule);

    const OutcomeContest& contest() const { return contest_; }
    int cellIndex() const { return cellIndex_; }
    int cellCount() const { return contest_.cellCount(); }

private:
    OutcomeContest contest_;
    std::vector<int> firstTable_;
    std::vector<int> secondTable_;
    // 0 the first table is loaded, 1 the second.
    int loadedTable_ = 0;
    int cellIndex_ = 0;
    bool scriptedStart_ = false;
    bool lastCellDrawn_ = false;
};
