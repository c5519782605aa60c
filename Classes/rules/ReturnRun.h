#pragma once

#include <cstdint>

#include "rules/Draw.h"
#include "rules/Estimate.h"

// What a machine returns to a player, measured over paid spins of its factory configuration played by the
// rules alone: every line, line bet 1, scripted start off, schedule from position 0, each free-spin series
// played as the game plays it. Returns are shares of the stake, per paid spin.
struct MachineReturn {
    Estimate paid;
    Estimate series;
    Estimate total;
    // Per series, its free spins; per free spin, whether it won more.
    Estimate seriesLength;
    Estimate retrigger;
    // Per paid spin, whether a bonus game came up on it or on its series.
    Estimate bonusGames;
};

// Plays `spins` paid spins of machine `machine` on `draw`.
MachineReturn playMachineReturn(int machine, uint64_t spins, const Draw& draw);
