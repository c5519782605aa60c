/*
 * Feeds fixed symbol grids into a machine's spin objects and checks what one evaluation leaves
 * behind in them: win, balance, free spins, experience, celebration flags, payline lengths and
 * labels. A test opens a machine, then evaluate stores a grid in the game object and runs the
 * count, which credits gold and updates the shared objects straight away. Nothing is reset between
 * two evaluations in a test, so balances, free spins, experience and flags carry over and later
 * expectations build on earlier ones. The last two tests cover the choice of lines and the
 * handover of a generated grid to the reels.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/MachineTest.h"
#include "engine/LabelBMFont.h"
#include "machine/BigWinManager.h"
#include "machine/GameManager.h"
#include "machine/LinesManager.h"
#include "machine/PodshetWin.h"
#include "machine/SlotsGame.h"
#include "rules/LineCount.h"
#include "shell/BoostCharms.h"
#include "shell/GoldManager.h"
#include "shell/LevelManager.h"

namespace machine_test {
namespace {

constexpr int W = kWildCode;
constexpr int S = kScatterCode;
constexpr int B = kBonusCode;
constexpr int E = kGemCode;

using Row = std::array<int, 5>;
// Rows are stored bottom first, so index 0 is the bottom row and index 2 the top one. A mark at
// [1][0] is therefore the middle row on reel 1.
SymbolGrid fromTop(const Row& top, const Row& middle, const Row& bottom) { return SymbolGrid{bottom, middle, top}; }

// No two neighbouring reels share a symbol: no line pays. Scatters on reels 1, 3 and 5.
const SymbolGrid kThreeScatters = fromTop({2, 5, 7, 3, 5}, {S, 4, S, 2, S}, {1, 3, 6, 1, 4});
// The fourth scatter takes the bottom cell of reel 4, so the two grids differ in that cell alone
// and still no line pays.
const SymbolGrid kFourScatters = fromTop({2, 5, 7, 3, 5}, {S, 4, S, 2, S}, {1, 3, 6, S, 4});
const SymbolGrid kNothing = fromTop({2, 5, 7, 3, 5}, {8, 4, 9, 2, 7}, {1, 3, 6, 1, 4});

// Only line 1 (the middle row) holds neighbours alike, so `middle` decides the whole win.
SymbolGrid middleOnly(const Row& middle) { return fromTop({2, 3, 4, 2, 3}, middle, {7, 8, 7, 8, 9}); }

// The spin objects of one machine with plain spins at 25 lines and line bet 1; `evaluate` counts a grid as
// the spin's start does once the generator has filled it.
class EvaluationFlow : public MachineTest {
protected:
    // Line bet 1 makes a line win equal its pay table value and the total bet equal the number of
    // lines, 25 here.
    void open(int machine) {
        openMachine(machine);
        endScriptedStart();
        gold->set_gold_stavla(1, false, false);
    }
    // Counts the grid without going through startGame, which would replace it with a generated
    // one. No stake is taken on this path, so the balance moves by exactly the win plus any level
    // bonus.
    void evaluate(const SymbolGrid& grid) {
        game->grid = grid;
        game->proverkaLine();
    }
};

TEST_F(EvaluationFlow, ScattersPayCoinsAwardSpinsAndAnticipateOnMachineTwo) {
    open(2);
    const int64_t balance = gold->get_gold();
    evaluate(kThreeScatters);
    EXPECT_EQ(podshet->win, 125);
    EXPECT_EQ(gold->get_gold(), balance + 125);
    EXPECT_EQ(game->scatterCount, 3);
    EXPECT_TRUE(game->freeSpinsWon);
    EXPECT_EQ(game->freeSpinsLeft, 7);
    EXPECT_EQ(slots->seriesFreeSpins, 7);
    EXPECT_TRUE(slots->anticipateReel2 && slots->anticipateReel3 && slots->anticipateReel4 &&
                slots->anticipateReel5);
    EXPECT_TRUE(game->specialMarks()[1][0] && game->specialMarks()[1][2] && game->specialMarks()[1][4]);
    EXPECT_FALSE(game->specialMarks()[1][1]);
    EXPECT_EQ(level->getLevelExp(), 25) << "experience is the total bet";
    EXPECT_EQ(countLog("SCATTER PODSHET 3"), 1);
    EXPECT_EQ(countLog("SCATTER GAME 7"), 1);
    EXPECT_EQ(countLog("WIN!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!! 125 "), 1);

    // A second count on the same objects adds 7 to the 7 already held. The grid without scatters
    // then clears the won flag but leaves the 14 spins, since counting a grid uses none up.
    evaluate(kThreeScatters);
    EXPECT_EQ(game->freeSpinsLeft, 14) << "spins won add up";
    EXPECT_EQ(slots->seriesFreeSpins, 14);
    evaluate(kNothing);
    EXPECT_FALSE(game->freeSpinsWon);
    EXPECT_EQ(game->freeSpinsLeft, 14);
}

TEST_F(EvaluationFlow, FreeSpinSeriesTripleWinsOnMachineNine) {
    open(9);
    game->freeSpinSession = true;
    const int64_t balance = gold->get_gold();
    evaluate(kThreeScatters);
    EXPECT_EQ(podshet->win, 375) << "the scatter pay of 125, tripled";
    EXPECT_EQ(gold->get_gold(), balance + 375);
}

// Having won and the number of spins won are separate facts: four scatters set freeSpinsWon
// although the award is 0. This is why writeWin returns true here with no coins won, whereas a
// grid with nothing on it gives false.
TEST_F(EvaluationFlow, MachineThreesFourScattersAreWonWithoutSpinsAndSaySo) {
    open(3);
    evaluate(kFourScatters);
    EXPECT_TRUE(game->freeSpinsWon);
    EXPECT_EQ(game->freeSpinsLeft, 0);
    EXPECT_EQ(countLog("0 , 0"), 2);
    EXPECT_EQ(countLog("7 , 7"), 1);
    EXPECT_EQ(countLog("ololo"), 1);
    EXPECT_TRUE(podshet->writeWin()) << "the free-spin step still runs";
}

TEST_F(EvaluationFlow, ALevelGainedByTheSpinAddsItsBonusToTheCredit) {
    open(1);
    level->setParseLevel(2390, 1);  // 10 short of level 2 at 25 lines and line bet 1
    const int64_t balance = gold->get_gold();
    // The 25 experience lifts 2390 to 2415, past the 2400 needed. The balance rises by 20 + 1600 =
    // 1620, while podshet->win stays at 20 because the level bonus is not part of the win.
    evaluate(middleOnly({5, 5, 5, 6, 1}));
    EXPECT_EQ(podshet->win, 20);
    EXPECT_EQ(level->getLevel(), 2);
    EXPECT_TRUE(level->levelUpPending);
    EXPECT_EQ(gold->get_gold(), balance + 20 + 800 * 2);
}

TEST_F(EvaluationFlow, NothingWonStillCreditsZeroAndAddsExperience) {
    open(1);
    const int64_t balance = gold->get_gold();
    evaluate(kNothing);
    EXPECT_EQ(podshet->win, 0);
    EXPECT_EQ(gold->get_gold(), balance);
    EXPECT_EQ(level->getLevelExp(), 25);
    EXPECT_EQ(countLog("------------------------------------- GOLD PLUS 0"), 1);
    EXPECT_FALSE(podshet->writeWin());
    EXPECT_FALSE(bigWin->isEnbledWin());
}

TEST_F(EvaluationFlow, CelebrationFlagsAreSetAndStayUntilShown) {
    open(1);
    evaluate(middleOnly({W, W, W, W, W}));
    EXPECT_TRUE(bigWin->fiveOfAKind);
    EXPECT_TRUE(bigWin->megaWin) << "2000 is above 300 line bets";
    evaluate(fromTop({E, 5, 7, 3, 5}, {8, E, 9, 2, 7}, {1, 3, E, 1, 4}));
    EXPECT_TRUE(bigWin->brilliantWin);
    EXPECT_TRUE(bigWin->fiveOfAKind) << "only the show clears a flag";
    EXPECT_EQ(level->getLevelExp(), 25 + 25 * 4) << "three gems: the experience is the total bet times 4";
    // Cleared by hand because a flag outlives the evaluation that set it. Otherwise the 2000 win
    // from the first grid would still show as mega when 200 is checked.
    bigWin->megaWin = false;
    evaluate(middleOnly({5, 5, 5, 5, 5}));
    EXPECT_EQ(podshet->win, 200);
    EXPECT_TRUE(bigWin->bigWin) << "big from 200 line bets, mega from 300";
    EXPECT_FALSE(bigWin->megaWin);
}

TEST_F(EvaluationFlow, PayingRunLengthsGoToThePaylineLayer) {
    open(1);
    lines->leftWinLength[24] = 9;  // left over from an earlier spin on a line that is no longer played
    game->set_line_kol(4, true);
    evaluate(fromTop({2, 5, 7, 7, 7}, {5, 5, 5, 6, 1}, {1, 3, 6, 1, 4}));
    EXPECT_EQ(lines->leftWinLength[0], 3) << "three 5s from the left on line 1";
    EXPECT_EQ(lines->rightWinLength[1], 3) << "three 7s from the right on line 2";
    EXPECT_EQ(lines->leftWinLength[1], 0);
    EXPECT_EQ(lines->leftWinLength[24], 0) << "every configured line is cleared";
    EXPECT_EQ(podshet->win, 20 + 40);
}

TEST_F(EvaluationFlow, TheWinLabelShowsTheWinOnceTheReelsHaveLanded) {
    open(1);
    const gx::LabelBMFont* label = machineScene->winLabel;
    evaluate(middleOnly({5, 5, 5, 6, 1}));
    EXPECT_EQ(label->getString(), "0") << "nothing shows while the reels spin";
    EXPECT_TRUE(podshet->writeWin());
    EXPECT_EQ(label->getString(), "20");
    // The amount is added to what the label already shows: 20 + 500 = 520.
    podshet->plus_Win_game(500, true);
    EXPECT_EQ(label->getString(), "520");
    podshet->win_set_NULL();
    EXPECT_EQ(label->getString(), "0");
}

// A relative change wraps around at both ends, so 25 plus 1 gives 1 and 1 minus 1 gives 25. An
// absolute value is clamped to the range instead, so 40 gives 25 and 0 gives 1.
TEST_F(EvaluationFlow, LineButtonsWrapAndMaximumSelectsEveryLine) {
    open(1);
    struct Case {
        int current;
        int value;
        bool absolute;
        int expected;
    };
    const Case cases[] = {
        {25, 1, false, 1},  {1, -1, false, 25}, {12, 1, false, 13},  {3, kAllLines, false, 25},
        {25, 7, true, 7},   {25, 40, true, 25}, {25, 0, true, 1},
    };
    for (const Case& c : cases) {
        // The starting count is set absolutely, so the case does not depend on where the previous
        // one ended.
        game->set_line_kol(c.current, true);
        game->set_line_kol(c.value, c.absolute);
        EXPECT_EQ(game->activeLines, c.expected) << c.current << " and " << c.value;
        EXPECT_EQ(gold->get_stavka(), c.expected) << "the total bet follows at line bet 1";
    }
}

TEST_F(EvaluationFlow, TheGridIsHandedToTheReelsAsTheirLandingCodes) {
    open(1);
    game->startGame();
    for (int reel = 0; reel < 5; ++reel) {
        // The two arrays are transposed: the reels take reel then row, the grid has row then reel.
        // The expected codes are read back from the grid because startGame generates them.
        for (int row = 0; row < 3; ++row) EXPECT_EQ(slots->targets[reel][row], game->grid[row][reel]);
    }
    EXPECT_EQ(countLog("symbol array " + std::to_string(game->grid[2][0]) + " - " + std::to_string(game->grid[2][1]) +
                       " - " + std::to_string(game->grid[2][2]) + " - " + std::to_string(game->grid[2][3]) + " - " +
                       std::to_string(game->grid[2][4]) + " "),
              1);
}

}  // namespace
}  // namespace machine_test
