/*
 * Checks the win rules against the factory configurations of several machines, without playing a
 * spin. A table of cases gives a grid, a bet and the expected outcome, and check takes it through
 * the whole chain: the configuration and machine group are looked up, the grid is evaluated, the
 * lines are paid, and the line wins are combined with scatter pay and series tripling. The order
 * matters, since the paying direction is settled before a wild doubles the line, and tripling
 * comes after that. The three tests cover the common tables, the machines with special
 * multipliers, and factory rows whose values do not rise with the run.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "support/MachineTest.h"
#include "rules/GridEvaluation.h"
#include "rules/MachineGroup.h"
#include "rules/PayTable.h"

namespace machine_test {
namespace {

constexpr int W = kWildCode;
constexpr int S = kScatterCode;
constexpr int B = kBonusCode;

using Row = std::array<int, 5>;

// A grid written as the player sees it: the top row first.
SymbolGrid fromTop(const Row& top, const Row& middle, const Row& bottom) { return SymbolGrid{bottom, middle, top}; }

// The middle row (line 1) as given; the other rows hold nothing that line 1 reads.
SymbolGrid middleLine(const Row& line) { return fromTop({4, 3, 2, 1, 6}, line, {6, 1, 2, 3, 4}); }

// No two neighbouring reels share a symbol, so no line of the 30 pays.
const SymbolGrid kThreeScatters = fromTop({2, 5, 7, 3, 5}, {S, 4, S, 2, S}, {1, 3, 6, 1, 4});
// Four scatters need a case of their own because the awards are not a simple progression: machine
// 3 gives 7 spins for three and 0 for four, while machine 5 gives 7 and 10.
const SymbolGrid kFourScatters = fromTop({2, 5, 7, 3, 5}, {S, 4, S, 2, S}, {1, 3, 6, S, 4});
const SymbolGrid kThreeBonus = fromTop({2, 5, 7, 3, 5}, {B, 4, B, 2, B}, {1, 3, 6, 1, 4});

// The defaults describe a spin that wins nothing, so a case names just what differs and an omitted
// field is still checked. Designated initializers must follow the order of declaration, which
// fixes where a new field can be used in the tables below.
struct Case {
    const char* rule = "";
    int machine = 1;
    SymbolGrid grid{};
    int lines = 1;
    int lineBet = 1;
    bool freeSpinSession = false;
    int64_t win = 0;
    PayDirection direction = PayDirection::None;  // of line 1
    int run = 0;                                   // of line 1's paying reading
    // Empty means the scatters award nothing, while 0 means an award without spins. The two are
    // different results, and comparing the optionals keeps them apart.
    std::optional<int> freeSpins = std::nullopt;
    bool bonusWon = false;
    bool fiveOfAKind = false;
};

// The fixture keeps no state of its own; what a case needs is built inside check, so the order of
// the cases does not matter.
class FactoryPays : public MachineTest {
protected:
    // Takes one case through the rules and compares all the results. The checks are EXPECT, so a
    // mismatch does not hide the later results of that case or the cases after it.
    void check(const Case& c) {
        // The cases run in a loop and would all report the same source lines, so the trace names
        // the machine and the rule in a failure.
        SCOPED_TRACE(::testing::Message() << "machine " << c.machine << ": " << c.rule);
        const KorobkaConfig& config = openConfig(c.machine);
        // Doubling, tripling and whether scatters pay coins come from the machine number, not from
        // the tables. Machines 2 and 22 share tables, yet 5, W, 5, 5, 6 pays 150 on the first and
        // 75 on the second.
        const MachineGroup group = MachineGroup::of(c.machine);
        const PayTable table{config.regularCount, config.pays, config.minRun};
        GridEvaluation evaluation;
        // The wild's shortest paying run decides how leading wilds are read. In W, W, 5, 5, 6
        // machine 1 needs more than two wilds, so they join the 5s for a run of 4 paying 70. On
        // machine 2 two wilds already pay, so the run ends there and gives 10.
        evaluation.evaluate(c.grid, config.reelCount, config.rowCount, config.lines, c.lines, table.wildMinRun(),
                            group);
        std::vector<LinePay> pays;
        const int64_t lineWins = payLines(table, evaluation.lines(), group.doublesWildLines, c.lineBet, pays);
        // The total bet is widened before the multiplication, so the product is formed in 64 bits.
        // With 10 lines at line bet 3 it is 30, and three scatters on machine 2 pay 5 times that,
        // 150.
        const SpinWinFacts facts{lineWins, 0, evaluation.scatterCount(), int64_t{c.lineBet} * c.lines,
                                 c.freeSpinSession};
        EXPECT_EQ(spinWin(facts, group, config.scatterCoins), c.win);
        EXPECT_EQ(pays[0].direction, c.direction);
        EXPECT_EQ(pays[0].run, c.run);
        EXPECT_EQ(freeSpinsForScatters(evaluation.scatterCount(), config.scatterSpins), c.freeSpins);
        EXPECT_EQ(evaluation.bonusWon(), c.bonusWon);
        EXPECT_EQ(evaluation.fiveOfAKind(), c.fiveOfAKind);
    }
};

using D = PayDirection;

// Machine 1 neither doubles nor triples, so its cases show the bare reading of a line. Both
// directions are read and the better one pays: W, W, W, 5, 5 is worth 100 from the left and 200
// from the right, so 200 is paid, not 300.
TEST_F(FactoryPays, CommonTablesOfMachineOne) {
    const Case cases[] = {
        {.rule = "three 5s from the left pay 5's run of 3", .machine = 1, .grid = middleLine({5, 5, 5, 6, 1}),
         .win = 20, .direction = D::Left, .run = 3},
        {.rule = "five 5s pay once: the tie drops the right reading", .machine = 1,
         .grid = middleLine({5, 5, 5, 5, 5}), .win = 200, .direction = D::Left, .run = 5, .fiveOfAKind = true},
        {.rule = "three leading wilds are a wild run (100) that loses to five 5s from the right (200)", .machine = 1,
         .grid = middleLine({W, W, W, 5, 5}), .win = 200, .direction = D::Right, .run = 5},
        {.rule = "a scatter in the middle leaves runs of 2 both ways", .machine = 1,
         .grid = middleLine({5, 5, S, 5, 5})},
        {.rule = "two leading wilds take the 5s: four 5s", .machine = 1, .grid = middleLine({W, W, 5, 5, 6}),
         .win = 70, .direction = D::Left, .run = 4},
        {.rule = "a wild before a scatter is a run of one; three 5s pay from the right", .machine = 1,
         .grid = middleLine({W, S, 5, 5, 5}), .win = 20, .direction = D::Right, .run = 3},
        {.rule = "the line bet multiplies the table value", .machine = 1, .grid = middleLine({5, 5, 5, 6, 6}),
         .lineBet = 3, .win = 60, .direction = D::Left, .run = 3},
        {.rule = "five wilds pay the wild row and are five of a kind", .machine = 1,
         .grid = middleLine({W, W, W, W, W}), .win = 2000, .direction = D::Left, .run = 5, .fiveOfAKind = true},
        {.rule = "five bonus symbols never pay as a line nor count as five of a kind", .machine = 1,
         .grid = middleLine({B, B, B, B, B}), .bonusWon = true},
        {.rule = "leading scatters never pay as a line; three give 7 free spins, no coins on machine 1", .machine = 1,
         .grid = middleLine({S, S, S, 1, 2}), .freeSpins = 7},
        {.rule = "machine 1 does not double a wild line", .machine = 1, .grid = middleLine({5, W, 5, 5, 6}), .win = 70,
         .direction = D::Left, .run = 4},
        {.rule = "three bonus symbols anywhere win the bonus game", .machine = 1, .grid = kThreeBonus, .lines = 25,
         .bonusWon = true},
        {.rule = "a free-spin series does not triple machine 1", .machine = 1, .grid = middleLine({5, 5, 5, 6, 1}),
         .freeSpinSession = true, .win = 20, .direction = D::Left, .run = 3},
    };
    for (const Case& c : cases) check(c);
}

// The ties show the order of the steps. On machine 2, W, W, W, 5, 5 is worth 250 both ways, so the
// left wild run stays and pays 250; doubling first would have let the right reading win with 500.
// In a series on machine 7, 75 is doubled to 150 and then tripled to 450.
TEST_F(FactoryPays, WildDoublingAndScatterPaysOfMachinesTwoSevenNineTwelve) {
    const Case cases[] = {
        {.rule = "two wilds already form the wild's run of 2: they pay 10, not four 5s", .machine = 2,
         .grid = middleLine({W, W, 5, 5, 6}), .win = 10, .direction = D::Left, .run = 2},
        {.rule = "a wild inside the run doubles it: 75 x 2", .machine = 2, .grid = middleLine({5, W, 5, 5, 6}),
         .win = 150, .direction = D::Left, .run = 4},
        {.rule = "a wild before the first stopper doubles, also outside the run", .machine = 2,
         .grid = middleLine({5, 5, 5, 6, W}), .win = 30, .direction = D::Left, .run = 3},
        {.rule = "a wild behind a leading scatter is not met: the right reading is not doubled", .machine = 2,
         .grid = middleLine({S, W, 5, 5, 5}), .win = 75, .direction = D::Right, .run = 4},
        {.rule = "the direction is chosen before doubling: the left wild run (250) stays on the tie, undoubled",
         .machine = 2, .grid = middleLine({W, W, W, 5, 5}), .win = 250, .direction = D::Left, .run = 3},
        {.rule = "on the tie the left five 5s stay, doubled", .machine = 2, .grid = middleLine({5, 5, W, W, W}),
         .win = 500, .direction = D::Left, .run = 5, .fiveOfAKind = true},
        {.rule = "symbol 1 pays a run of 2", .machine = 2, .grid = middleLine({1, 1, 6, 7, 8}), .win = 2,
         .direction = D::Left, .run = 2},
        {.rule = "five wilds pay 9000, a wild run is never doubled", .machine = 2, .grid = middleLine({W, W, W, W, W}),
         .win = 9000, .direction = D::Left, .run = 5, .fiveOfAKind = true},
        {.rule = "three scatters pay 5 times the total bet of 25", .machine = 2, .grid = kThreeScatters, .lines = 25,
         .win = 125, .freeSpins = 7},
        {.rule = "the scatter pay follows the total bet", .machine = 2, .grid = kThreeScatters, .lines = 10,
         .lineBet = 3, .win = 150, .freeSpins = 7},
        {.rule = "machine 2 does not triple a series", .machine = 2, .grid = middleLine({5, W, 5, 5, 6}),
         .freeSpinSession = true, .win = 150, .direction = D::Left, .run = 4},
        {.rule = "machine 7 triples a doubled win in a series", .machine = 7, .grid = middleLine({5, W, 5, 5, 6}),
         .freeSpinSession = true, .win = 450, .direction = D::Left, .run = 4},
        {.rule = "machine 7 outside a series", .machine = 7, .grid = middleLine({5, W, 5, 5, 6}), .win = 150,
         .direction = D::Left, .run = 4},
        {.rule = "machine 9 triples the scatter pay in a series", .machine = 9, .grid = kThreeScatters, .lines = 25,
         .freeSpinSession = true, .win = 375, .freeSpins = 7},
        {.rule = "machine 9's wild run of 2 pays the wild row", .machine = 9, .grid = middleLine({W, W, 5, 5, 6}),
         .win = 10, .direction = D::Left, .run = 2},
        {.rule = "machine 12 pays scatters", .machine = 12, .grid = kThreeScatters, .lines = 25, .win = 125,
         .freeSpins = 7},
        {.rule = "machine 22 shares machine 2's tables but neither doubles nor pays scatters", .machine = 22,
         .grid = middleLine({5, W, 5, 5, 6}), .win = 75, .direction = D::Left, .run = 4},
        {.rule = "machine 22 with three scatters: free spins, no coins", .machine = 22, .grid = kThreeScatters,
         .lines = 25, .freeSpins = 7},
    };
    for (const Case& c : cases) check(c);
}

// A pay row is indexed by run length minus one, and its values need not rise. In 0,5,25,10,500 a
// run of 3 pays 25 and a run of 4 pays 10. The longer run still stands, because nothing falls back
// to a shorter run that would pay more.
TEST_F(FactoryPays, OddFactoryRowsAndFreeSpinCountsOfMachinesThreeAndFive) {
    const Case cases[] = {
        {.rule = "four 8s pay 10, less than three (the factory row 0,5,25,10,500 as given)", .machine = 3,
         .grid = middleLine({8, 8, 8, 8, 1}), .win = 10, .direction = D::Left, .run = 4},
        {.rule = "three 8s pay 25", .machine = 3, .grid = middleLine({8, 8, 8, 1, 2}), .win = 25, .direction = D::Left,
         .run = 3},
        {.rule = "two 8s pay 5: symbol 8's run is 2", .machine = 3, .grid = middleLine({8, 8, 1, 2, 3}), .win = 5,
         .direction = D::Left, .run = 2},
        {.rule = "machine 3 does not double a wild line", .machine = 3, .grid = middleLine({5, W, 5, 5, 6}), .win = 40,
         .direction = D::Left, .run = 4},
        {.rule = "three scatters give 7 free spins", .machine = 3, .grid = kThreeScatters, .lines = 25,
         .freeSpins = 7},
        {.rule = "four scatters give none, yet count as won", .machine = 3, .grid = kFourScatters, .lines = 25,
         .freeSpins = 0},
        {.rule = "five 3s pay 10, less than four (the factory row 0,0,5,25,10 as given)", .machine = 5,
         .grid = middleLine({3, 3, 3, 3, 3}), .win = 10, .direction = D::Left, .run = 5, .fiveOfAKind = true},
        {.rule = "three scatters pay 18 times the total bet", .machine = 5, .grid = kThreeScatters, .lines = 25,
         .lineBet = 2, .win = 900, .freeSpins = 7},
        {.rule = "four scatters pay 180 times and give 10 spins", .machine = 5, .grid = kFourScatters, .lines = 25,
         .win = 4500, .freeSpins = 10},
        {.rule = "machine 27 shares machine 5's tables but pays no scatter", .machine = 27, .grid = kThreeScatters,
         .lines = 25, .lineBet = 2, .freeSpins = 7},
    };
    // Scatter pay scales with the whole bet here too: 25 lines at line bet 2 make 50, and 18 times
    // that is 900.
    for (const Case& c : cases) check(c);
}

}  // namespace
}  // namespace machine_test
