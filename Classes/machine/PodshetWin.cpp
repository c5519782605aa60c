/*
 * Works out the coin win of a decided spin, credits it at once and shows it later. initPodshet
 * loads the pay table and scatter pays that proverka reads; proverka counts and credits the win
 * while the label stays at 0, and writeWin puts the number on the label afterwards. The managers
 * are looked up through SM on each call, and most uses step around a null one.
 */
#include "machine/PodshetWin.h"

#include <algorithm>

#include "engine/Log.h"
#include "machine/BigWinManager.h"
#include "machine/GameManager.h"
#include "machine/LinesManager.h"
#include "rules/CoinMath.h"
#include "shell/BoostCharms.h"
#include "shell/GoldManager.h"
#include "shell/LevelManager.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"

PodshetWin* PodshetWin::create() { return make<PodshetWin>(); }

PodshetWin::~PodshetWin() { SM::forget(this); }

void PodshetWin::initPodshet(int machineNumber) {
    group_ = MachineGroup::of(machineNumber);
    const ParseManagerPlus* parsePlus = SM::shared()->returnPrPlus();
    // Without a configuration the machine group has changed already, but the pay table and scatter
    // pays keep what they held.
    if (!parsePlus) {
        gx::log("PodshetWin::initPodshet: no parsed configuration for machine %d", machineNumber);
        return;
    }
    const KorobkaConfig& machine = parsePlus->machine;
    payTable = PayTable{machine.regularCount, machine.pays, machine.minRun};
    scatterCoins = machine.scatterCoins;
}

void PodshetWin::proverka(int activeLines) {
    // Cleared before the early return, so a spin that cannot be counted leaves 0 and not the
    // previous win.
    win = 0;
    winLabel_.write("0");
    SM* sm = SM::shared();
    const GameManager* game = sm->returnGM();
    GoldManager* gold = sm->returnGoldM();
    if (!game || !gold) {
        gx::log("PodshetWin::proverka: no evaluator or coin balance; the spin counts 0");
        return;
    }
    const std::vector<GridEvaluation::Line>& lines = game->evaluation().lines();
    const int64_t lineWins = payLines(payTable, lines, group_.doublesWildLines, gold->get_bet(), linePays);
    // Reads linePays, so it must follow payLines. The smaller count bounds the index: 20 active
    // lines with 9 line pays record 9.
    recordWinLengths(std::min(activeLines, static_cast<int>(linePays.size())));
    const SpinWinFacts facts{lineWins, BoostCharms::shared()->getBoostGame(), game->scatterCount, gold->get_stavka(),
                             game->freeSpinSession};
    win = spinWin(facts, group_, scatterCoins);
    gx::log("WIN!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!! %lld ",
            static_cast<long long>(win));
    if (BigWinManager* bigWin = sm->returnBigWin()) bigWin->is_big_win(win);
    if (LevelManager* level = sm->returnLevelM()) {
        const int64_t totalBet = gold->get_stavka();
        // A total bet of 100 with 2 gems passes 100 and 300.
        level->plusExp(totalBet, multiplyAmounts(totalBet, game->gemCount + 1));
    }
    gold->Gold_plus(win);
}

bool PodshetWin::writeWin() {
    if (win > 0) {
        winLabel_.write(std::to_string(win));
        // The coins were added in proverka; only their label is due now.
        if (GoldManager* gold = SM::shared()->returnGoldM()) gold->Gold_plus_label();
    }
    const GameManager* game = SM::shared()->returnGM();
    return win > 0 || (game && (game->freeSpinsWon || game->bonusWon));
}

void PodshetWin::plus_Win_game(int64_t amount, bool add) {
    // With a win of 500 and an amount of 200, adding gives 700 and replacing gives 200. The coin
    // balance is not touched here.
    win = add ? addAmounts(win, amount) : amount;
    winLabel_.write(std::to_string(win));
}

void PodshetWin::win_set_NULL() {
    win = 0;
    winLabel_.write("0");
}

void PodshetWin::recordWinLengths(int lineCount) {
    LinesManager* lines = SM::shared()->returnLineM();
    if (!lines) return;
    for (int i = 0; i < lineCount && i < static_cast<int>(lines->leftWinLength.size()); ++i) {
        const LinePay& pay = linePays[static_cast<size_t>(i)];
        // Only the paying side is written; the entry for the other direction keeps its value.
        if (pay.direction == PayDirection::Left) lines->leftWinLength[static_cast<size_t>(i)] = pay.run;
        if (pay.direction == PayDirection::Right) lines->rightWinLength[static_cast<size_t>(i)] = pay.run;
    }
}
