/*
 * Checks how a line of symbol codes is reduced to a first symbol and the length of its run.
 * readLine walks from the front, replaces wilds in the line it is given, and reports through a
 * flag whether it met a wild. The cases therefore compare the changed line as well as the returned
 * reading.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rules/LineReading.h"
#include "rules/SymbolCode.h"

namespace {

constexpr int W = kWildCode;
constexpr int S = kScatterCode;
constexpr int B = kBonusCode;
constexpr int G = kGoldCode;
constexpr int E = kGemCode;

// The wild's minimum run decides whether leading wilds are replaced. W W 5 5 6 with a minimum of 3
// becomes 5 5 5 5 6, a run of four 5s; with a minimum of 2 the wilds already form their own run
// and stay, a run of two. A scatter, bonus, gold or gem symbol ends the walk, so wilds behind it
// are neither replaced nor reported.
TEST(LineReading, WildsTakeTheRunsSymbolAndStoppersEndTheWalk) {
    struct Case {
        const char* rule;
        std::vector<int> line;
        int wildMinRun;
        std::vector<int> read;
        int first;
        int run;
        bool wildMet;
    };
    const Case cases[] = {
        {"no wild: the leading equal symbols", {5, 5, 5, 6, 1}, 3, {5, 5, 5, 6, 1}, 5, 3, false},
        {"leading wilds take the first regular symbol", {W, W, 5, 5, 6}, 3, {5, 5, 5, 5, 6}, 5, 4, true},
        {"three leading wilds reach the wild's run and stay wilds", {W, W, W, 5, 5}, 3, {W, W, W, 5, 5}, W, 3,
         true},
        {"two leading wilds already form a run where the wild's run is 2", {W, W, 5, 5, 6}, 2, {W, W, 5, 5, 6}, W,
         2, true},
        {"a wild after the run's symbol takes it", {5, W, 6}, 3, {5, 5, 6}, 5, 2, true},
        {"a wild inside a run extends it", {5, 5, W, W, W}, 3, {5, 5, 5, 5, 5}, 5, 5, true},
        {"a scatter ends the walk after a wild", {W, S, 5, 5, 5}, 3, {W, S, 5, 5, 5}, W, 1, true},
        {"a scatter in the middle splits the run", {5, 5, S, 5, 5}, 3, {5, 5, S, 5, 5}, 5, 2, false},
        {"leading scatters read as a run of scatters", {S, S, S, 1, 2}, 3, {S, S, S, 1, 2}, S, 3, false},
        {"a stopper first: a wild behind it is not met", {S, W, 5, 5, 5}, 3, {S, W, 5, 5, 5}, S, 1, false},
        {"bonus, gold and gem symbols stop as well", {5, B, 5, G, E}, 3, {5, B, 5, G, E}, 5, 1, false},
        {"five bonus symbols are a run of five", {B, B, B, B, B}, 3, {B, B, B, B, B}, B, 5, false},
        {"five wilds are a run of five wilds", {W, W, W, W, W}, 3, {W, W, W, W, W}, W, 5, true},
        {"a wild after a stopped run is not reached", {5, 6, G, W, W}, 3, {5, 6, G, W, W}, 5, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // A copy, since readLine writes the replaced wilds into its argument and the case table is
        // const.
        std::vector<int> line = c.line;
        bool wildMet = false;
        const LineReading reading = readLine(line, c.wildMinRun, &wildMet);
        EXPECT_EQ(line, c.read);
        EXPECT_EQ(reading.firstSymbol, c.first);
        EXPECT_EQ(reading.run, c.run);
        EXPECT_EQ(wildMet, c.wildMet);
    }
}

}  // namespace
