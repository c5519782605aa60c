#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "rules/BonusPick.h"
#include "rules/Draw.h"
#include "rules/Notes.h"

// The running-light bonus games: a light runs around a ring of fruit cells with an exit at each corner,
// three small reels show three different fruits, and a stop on a fruit that one reel shows pays that
// fruit's rung of the prize ladder; a stop on an exit costs a try. They play without picks.

constexpr int kLightReels = 3;
constexpr int kFruitKinds = 7;
// The fruits the three reels show when the light stops, reel A first.
using ReelFruits = std::array<int, kLightReels>;
// The points a fruit pays, by fruit id.
constexpr std::array<int, kFruitKinds> kPrizeLadder = {2, 5, 10, 20, 50, 70, 100};

// The ring of one machine's game and how its light is drawn and timed.
struct LightRing {
    int machine = 0;
    int cells = 0;
    std::array<int, 4> exits{};
    // The steps of the full laps before the stop; an unlucky turn stops on lapBase + an exit's cell.
    int lapBase = 0;
    // A lucky turn stops on lapBase + draw % luckyRange steps...
    int luckyRange = 0;
    // ...which may end on an exit too, or is drawn again until it ends on a fruit.
    bool luckyStopMayExit = true;
    // Seconds between the light's steps until its last five.
    float stepDelay = 0.0f;
    // The entry of the prize list that holds the lucky chance, and its highest value taken.
    int chanceEntry = 0;
    int chanceCeiling = 0;
};

// The ring of machine `number`, or null for a machine whose bonus is no running light.
const LightRing* lightRing(int number);

bool isExitCell(const LightRing& ring, int cell);
// Steps of a turn: lucky when lrand48 % 100 < chance, then the stop's steps from a second lrand48 draw.
int drawLightSteps(const LightRing& ring, int lightChance, const Draw& lrand48);
// Seconds to the next step with `stepsLeft` steps still to go: the light slows over its last five.
float lightStepDelay(const LightRing& ring, int stepsLeft);

// Machine 8's ring ids: 18 fruit ids for its 18 fruit cells, before the one shuffle of a layer's life.
constexpr int kRingFruitCells = 18;
using RingIds = std::array<int, kRingFruitCells>;
constexpr RingIds kRingFruitIds = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 5, 6};
// Machine 28's ring: the fruit of each lamp in ring order, -1 on an exit.
constexpr std::array<int, 26> kLampFruits = {-1, 4, 1, 3, 0, 2, 5, -1, 0, 1, 3, 2, 0,
                                             -1, 4, 1, 0, 2, 1, 6, -1, 0, 1, 3, 2, 0};
// The index into machine 8's ring ids of fruit cell `cell`; -1 for an exit or a cell off the ring.
int ringIdIndex(int cell);
// `count` ids shuffled by 3 x count swaps of two places, each drawn as arc4random % count.
void shuffleSymbols(int* ids, int count, const Draw& arc4random);

// Machine 8's three fruit columns of six ids, A, B, C.
constexpr int kColumnRows = 6;
using FruitColumn = std::array<int, kColumnRows>;
using FruitColumns = std::array<FruitColumn, kLightReels>;
// The columns a layer starts with: A from ring id 0, B from 5 and C from 11 on.
FruitColumns columnsFromRing(const RingIds& ringIds);
// The reel ticks of a turn of `steps` light steps, and the ticks each column runs.
int scrollTicksFor(int steps);
int columnTicks(int column, int scrollTicks);
// The row of each column that stops in its window after `scrollTicks` ticks.
ReelFruits windowRows(int scrollTicks);
// The fruits in the windows after `scrollTicks`, the columns reshuffled (each by shuffleSymbols) until those
// three differ; `reshuffles` counts the rounds.
ReelFruits settleColumns(FruitColumns& columns, int scrollTicks, const Draw& arc4random, int* reshuffles = nullptr);
// Machine 28's reel results: three arc4random % 7, all drawn again until they differ.
ReelFruits drawDistinctFruits(const Draw& arc4random);

// What the stop of a turn means.
struct LightVerdict {
    enum class Kind { Exit, Win, Miss };
    Kind kind = Kind::Miss;
    // The paying reel (0 to 2) and fruit of a win.
    int reel = -1;
    int fruit = -1;
    int points = 0;
};
// The stop on a cell of `fruit` (-1 for an exit): the first reel in the order A, B, C showing it pays.
LightVerdict judgeLightStop(int fruit, const ReelFruits& results);

// One running-light bonus: its tries and lucky chance from the prize list, the light of the current turn
// and its verdict. The points go to the framework's pick core, which holds the one save and the one end.
class RunningLight {
public:
    explicit RunningLight(const LightRing& ring) : ring_(ring) {}

    const LightRing& ring() const { return ring_; }

    // A bonus of `bonusSymbols` (3 to 5): tries = symbols - 2 and the lucky chance from its list, bounded
    // by the list's configured length and the ring's ceiling (noted). Any other count keeps both.
    Notes open(int bonusSymbols, const BonusPrizeLists& lists);
    // A turn of `steps` steps starts from cell 0.
    void startTurn(int steps);
    // The light steps on: the delay before its next step, or nothing once it has stopped.
    std::optional<float> step();
    // The verdict on the cell holding `fruit` where the light stopped; an exit uses up a try.
    LightVerdict judge(int fruit, const ReelFruits& results);
    // The last try is gone: the bonus saves.
    bool over() const { return tries < 1; }

    int tries = 0;
    int lightChance = 0;
    int lightPos = 0;
    int stepsLeft = 0;
    int turns = 0;

private:
    const LightRing& ring_;
};
