/*
 * Hands out a spin's cells one at a time, taking a preset code where there is one and a contest
 * draw otherwise. A spin begins with startSpin, which may lay a scripted grid, and runs through
 * nextCell until the index wraps; stepWeights may then switch the weight table for the next spin.
 * open must come first, as it sizes the contest and loads the first table.
 */
#include "rules/OutcomeGenerator.h"

#include <algorithm>

namespace {

void noteShortWeightList(Notes& notes, const std::vector<int>& list, const char* key, int regularCount) {
    // The five extra entries are the special symbols' weights: 10 regular symbols call for 15
    // entries.
    const size_t expected = static_cast<size_t>(std::max(regularCount, 0)) + 5;
    if (list.size() < expected) {
        notes.push_back(formatLine("machine \"%s\" holds %zu weights, %zu expected; the missing ones weigh 0", key,
                                   list.size(), expected));
    }
}

}  // namespace

Notes OutcomeGenerator::open(const KorobkaConfig& machine, MachineGroup group) {
    Notes notes = contest_.open(machine.regularCount, machine.reelCount, machine.rowCount, group);
    cellIndex_ = 0;
    scriptedStart_ = lastCellDrawn_ = false;
    firstTable_ = machine.rndWeights;
    secondTable_ = machine.rndWeights2;
    noteShortWeightList(notes, firstTable_, "setting_rnd", machine.regularCount);
    noteShortWeightList(notes, secondTable_, "setting_rnd_2", machine.regularCount);
    contest_.loadWeights(firstTable_);
    loadedTable_ = 0;
    return notes;
}

// Nothing but the spin itself changes the scripted start's keys while its cells are decided, so whether it
// runs is taken once, after its step.
std::optional<ScriptedStep> OutcomeGenerator::startSpin(ScriptedStartKeys& keys, int activeLines,
                                                         bool lineBetIsOne) {
    std::optional<ScriptedStep> step;
    if (keys.running && activeLines >= kScriptedStartLines) {
        step = takeScriptedStep(keys, lineBetIsOne);
        presetGrid(step->presets);
    }
    // With fewer than kScriptedStartLines lines no grid is laid, yet a running start still shuts
    // the specials out of drawn cells.
    scriptedStart_ = keys.running;
    return step;
}

void OutcomeGenerator::presetGrid(const SymbolGrid& grid) {
    for (int row = 0; row < contest_.rows(); ++row) {
        for (int reel = 0; reel < contest_.reels(); ++reel) {
            contest_.setPreset(row * contest_.reels() + reel, grid[row][reel]);
        }
    }
}

int OutcomeGenerator::nextCell(const Draw& draw) {
    int code = contest_.presetAt(cellIndex_);
    lastCellDrawn_ = code == kDrawnCell;
    if (lastCellDrawn_) {
        if (scriptedStart_) contest_.shutOutSpecials();
        code = contest_.drawCell(cellIndex_, draw);
    }
    // With 5 reels and 3 rows, cell 14 makes the index 15, which wraps to 0; clearing here drops
    // the old presets before the next spin lays its own.
    if (++cellIndex_ == contest_.cellCount()) {
        cellIndex_ = 0;
        contest_.clearSpin();
    }
    return code;
}

int OutcomeGenerator::stepWeights(int storedPosition, const std::vector<int>& schedule) {
    const ScheduleStep step = stepSchedule(storedPosition, schedule);
    // The table in place needs no second load.
    if ((step.choice == 0 || step.choice == 1) && step.choice != loadedTable_) {
        contest_.loadWeights(step.choice == 0 ? firstTable_ : secondTable_);
        loadedTable_ = step.choice;
    }
    return step.nextPosition;
}
