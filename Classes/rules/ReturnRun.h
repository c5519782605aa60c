#pragma once

#include <cstdint>

#include "rules/BonusPick.h"
#include "rules/Draw.h"
#include "rules/Estimate.h"
#include "rules/RunningLight.h"

// What a machine returns to a player, measured over paid spins of its factory configuration played by the
// rules alone: every line, line bet 1, scripted start off, schedule from position 0, each free-spin series
// and each bonus game played as the game plays them. Returns are shares of the stake, per paid spin.
struct MachineReturn {
    Estimate paid;
    Estimate series;
    Estimate bonus;
    Estimate total;
    // Per series, its free spins; per free spin, whether it won more.
    Estimate seriesLength;
    Estimate retrigger;
    // Per paid spin, whether a bonus game came up on it or on its series.
    Estimate bonusGames;
    // Per bonus game played: its points, whether it completed, its picks (none in the running-light games).
    Estimate bonusPoints;
    Estimate bonusCompleted;
    Estimate bonusPicks;
};

// Which object a player picks: the first still open in the game's order, or any open one alike.
enum class PickPolicy { First, Random };

// The streams of a run: the game's arc4random (outcomes and the prize shuffle) and lrand48 (the picks'
// chances), and the player's own for random picks.
struct RunDraws {
    Draw arc4random;
    Draw lrand48;
    Draw picks;
};

struct BonusOutcome {
    int64_t points = 0;
    bool completed = false;
    int picks = 0;
};

// One bonus game of `bonusSymbols` played through the pick core in the order its layer takes the steps:
// opening, regular picks, the super game, the one save and the end.
BonusOutcome playBonusGame(BonusPick& bonus, int bonusSymbols, const BonusPrizeLists& lists, PickPolicy policy,
                           const Draw& pickDraw);

// A running-light game as its layer keeps it from one bonus to the next: machine 8's ring of fruit ids,
// shuffled once when the layer is built, and its three fruit columns. The build's draws are taken as the
// layer takes them.
struct LightGame {
    LightGame(const LightRing& ring, const Draw& arc4random);

    RunningLight light;
    RingIds ringIds = kRingFruitIds;
    FruitColumns columns{};
};

// One running-light bonus of `bonusSymbols`: turn after turn, the light's steps from lrand48 and the reels'
// fruits from arc4random, until the last try is gone; the points go to the pick core, which saves them.
BonusOutcome playLightBonus(LightGame& game, BonusPick& bonus, int bonusSymbols, const BonusPrizeLists& lists,
                            const Draw& lrand48, const Draw& arc4random);

// Plays `spins` paid spins of machine `machine`.
MachineReturn playMachineReturn(int machine, uint64_t spins, const RunDraws& draws, PickPolicy policy);
