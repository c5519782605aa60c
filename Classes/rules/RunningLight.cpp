/*
 * Holds the rules of the bonus in which a light runs round a ring of cells while three reels show
 * fruits. open() sets the tries and the chance, drawLightSteps picks a turn's length, startTurn()
 * and step() move the light, and judge() compares the cell it stops on with the reels. Stops on an
 * exit use up the tries. The random draws come from the caller, and their order and number shape
 * the streams.
 */
#include "rules/RunningLight.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

constexpr int kFirstListSymbols = 3;
constexpr int kLastListSymbols = 5;
// The light's last steps slow down: 1.0 - 0.18 x steps left seconds.
constexpr int kSlowSteps = 5;
// With 5 steps left the delay is 0.1 s, with 1 left 0.82 s.
constexpr float kSlowBase = 1.0f;
constexpr float kSlowPerStep = 0.18f;

// Both step counts of a row are whole laps of its ring (66 and 44 for 22 cells, 52 and 26 for 26).
// drawLightSteps relies on this to reach the cell it picked.
constexpr std::array<LightRing, 2> kRings = {{
    {8, 22, {0, 6, 11, 17}, 66, 44, true, 0.045f, 4, std::numeric_limits<int>::max()},
    // At 100 the light never stops on an exit and the bonus could not end.
    {28, 26, {0, 7, 13, 20}, 52, 26, false, 0.08f, 0, 99},
}};

bool fruitsDiffer(const ReelFruits& f) { return f[0] != f[1] && f[0] != f[2] && f[1] != f[2]; }

uint32_t percentOf(const Draw& draw) { return draw() % 100u; }

}  // namespace

const LightRing* lightRing(int number) {
    for (const LightRing& ring : kRings) {
        if (ring.machine == number) return &ring;
    }
    return nullptr;
}

bool isExitCell(const LightRing& ring, int cell) {
    return std::find(ring.exits.begin(), ring.exits.end(), cell) != ring.exits.end();
}

int drawLightSteps(const LightRing& ring, int lightChance, const Draw& lrand48) {
    // The percentage runs from 0 to 99, so a chance of 0 never takes this branch and 100 always
    // does.
    if (static_cast<int>(percentOf(lrand48)) < lightChance) {
        int steps = 0;
        // Where a lucky stop may not be an exit, the steps are drawn again until they end on
        // another cell, so the number of draws varies.
        do {
            steps = ring.lapBase + static_cast<int>(lrand48() % static_cast<uint32_t>(ring.luckyRange));
        } while (!ring.luckyStopMayExit && isExitCell(ring, steps % ring.cells));
        return steps;
    }
    // Whole laps plus an exit's index end on that exit: 52 + 13 = 65 steps, and 65 % 26 = 13.
    return ring.lapBase + ring.exits[lrand48() % static_cast<uint32_t>(ring.exits.size())];
}

float lightStepDelay(const LightRing& ring, int stepsLeft) {
    if (stepsLeft > kSlowSteps) return ring.stepDelay;
    return kSlowBase - kSlowPerStep * static_cast<float>(stepsLeft);
}

int ringIdIndex(int cell) {
    if (cell < 1 || cell > 21 || cell == 6 || cell == 11 || cell == 17) return -1;
    // Closes the gaps left by the exits: cell 5 gives 4, cell 7 gives 5 and cell 21 gives 17. Cell
    // 1 needs its own case, as the formula would give it 1, the index of cell 2.
    return cell == 1 ? 0 : cell - (cell + 3) / 5;
}

void shuffleSymbols(int* ids, int count, const Draw& arc4random) {
    if (count <= 0) return;
    const auto modulus = static_cast<uint32_t>(count);
    // Two draws are taken for each swap even if they are equal, so a count of 6 always uses 36.
    for (int swap = 0; swap < 3 * count; ++swap) {
        const uint32_t a = arc4random() % modulus;
        const uint32_t b = arc4random() % modulus;
        if (a != b) std::swap(ids[a], ids[b]);
    }
}

FruitColumns columnsFromRing(const RingIds& ringIds) {
    constexpr std::array<size_t, kLightReels> kFirstId = {0, 5, 11};
    FruitColumns columns{};
    for (size_t column = 0; column < columns.size(); ++column) {
        for (size_t row = 0; row < kColumnRows; ++row) columns[column][row] = ringIds[kFirstId[column] + row];
    }
    return columns;
}

// Halves the steps, rounding up: 67 steps give 34 ticks.
int scrollTicksFor(int steps) { return (steps + 1) / 2; }

// Later columns scroll further: 34 ticks become 11, 22 and 34.
int columnTicks(int column, int scrollTicks) { return (column + 1) * scrollTicks / kLightReels; }

ReelFruits windowRows(int scrollTicks) {
    ReelFruits rows{};
    for (int column = 0; column < kLightReels; ++column) {
        rows[static_cast<size_t>(column)] = columnTicks(column, scrollTicks) % kColumnRows;
    }
    return rows;
}

ReelFruits settleColumns(FruitColumns& columns, int scrollTicks, const Draw& arc4random, int* reshuffles) {
    // The rows are fixed by the scroll; a reshuffle changes only which fruits stand in them.
    const ReelFruits rows = windowRows(scrollTicks);
    auto shown = [&] {
        ReelFruits fruits{};
        for (size_t c = 0; c < fruits.size(); ++c) fruits[c] = columns[c][static_cast<size_t>(rows[c])];
        return fruits;
    };
    if (reshuffles) *reshuffles = 0;
    ReelFruits fruits = shown();
    while (!fruitsDiffer(fruits)) {
        // All three columns are shuffled, not just those that clash. The loop ends only once the
        // shown fruits differ, so the columns must hold enough different ones.
        for (FruitColumn& column : columns) shuffleSymbols(column.data(), kColumnRows, arc4random);
        if (reshuffles) ++*reshuffles;
        fruits = shown();
    }
    return fruits;
}

ReelFruits drawDistinctFruits(const Draw& arc4random) {
    ReelFruits fruits{};
    do {
        // A clash discards all three fruits, so draws are used in threes.
        for (int& fruit : fruits) fruit = static_cast<int>(arc4random() % static_cast<uint32_t>(kFruitKinds));
    } while (!fruitsDiffer(fruits));
    return fruits;
}

LightVerdict judgeLightStop(int fruit, const ReelFruits& results) {
    LightVerdict verdict;
    // Any number that is no fruit, such as the -1 of ringIdIndex, means an exit.
    if (fruit < 0 || fruit >= kFruitKinds) {
        verdict.kind = LightVerdict::Kind::Exit;
        return verdict;
    }
    const auto paying = std::find(results.begin(), results.end(), fruit);
    if (paying == results.end()) return verdict;
    verdict.kind = LightVerdict::Kind::Win;
    verdict.reel = static_cast<int>(paying - results.begin());
    verdict.fruit = fruit;
    verdict.points = kPrizeLadder[static_cast<size_t>(fruit)];
    return verdict;
}

Notes RunningLight::open(int bonusSymbols, const BonusPrizeLists& lists) {
    Notes notes;
    turns = 0;
    // Checked before the list is indexed; other counts leave the tries and the chance as they
    // were.
    if (bonusSymbols < kFirstListSymbols || bonusSymbols > kLastListSymbols) {
        notes.push_back(formatLine("RunningLight: machine %d has no prize list for %d bonus symbols; %d tries and "
                                   "the chance %d stay",
                                   ring_.machine, bonusSymbols, tries, lightChance));
        return notes;
    }
    // 3, 4 or 5 symbols give 1, 2 or 3 tries.
    tries = bonusSymbols - 2;
    const std::vector<int>& list = lists.lists[static_cast<size_t>(bonusSymbols - kFirstListSymbols)];
    const auto entry = static_cast<size_t>(ring_.chanceEntry);
    // The entry must lie within both the list itself and its configured length.
    if (entry < list.size() && ring_.chanceEntry < lists.length) {
        lightChance = list[entry];
    } else {
        notes.push_back(formatLine("RunningLight: the prize list of machine %d has no entry %d; the chance keeps %d",
                                   ring_.machine, ring_.chanceEntry, lightChance));
    }
    // Applies to a kept chance as well as to one just read.
    if (lightChance > ring_.chanceCeiling) {
        notes.push_back(formatLine("RunningLight: machine %d's chance %d is cut to %d so that its bonus ends",
                                   ring_.machine, lightChance, ring_.chanceCeiling));
        lightChance = ring_.chanceCeiling;
    }
    return notes;
}

void RunningLight::startTurn(int steps) {
    ++turns;
    stepsLeft = steps;
    // Each turn starts from cell 0, so the stop is the number of steps modulo the cells.
    lightPos = 0;
}

std::optional<float> RunningLight::step() {
    lightPos = (lightPos + 1) % ring_.cells;
    --stepsLeft;
    // Moves first, then returns the wait before the next move: a turn of 3 steps gives 0.64 s,
    // 0.82 s and then nothing at the stop.
    if (stepsLeft <= 0) return std::nullopt;
    return lightStepDelay(ring_, stepsLeft);
}

LightVerdict RunningLight::judge(int fruit, const ReelFruits& results) {
    const LightVerdict verdict = judgeLightStop(fruit, results);
    // A win or a miss costs no try.
    if (verdict.kind == LightVerdict::Kind::Exit) --tries;
    return verdict;
}
