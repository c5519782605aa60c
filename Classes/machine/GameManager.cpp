/*
 * Fills and evaluates the result grid, then passes the outcome to the managers reached through SM.
 * A spin runs from startGame into proverkaLine, which evaluates, awards free spins, sets the
 * celebration and waiting flags and lastly calls the win counter. initGM must come first, as it
 * supplies the grid's shape and the line table, and the generator must be linked before a spin.
 * Managers that are absent are skipped.
 */
#include "machine/GameManager.h"

#include <cassert>
#include <optional>
#include <vector>

#include "engine/Log.h"
#include "machine/BigWinManager.h"
#include "machine/BtnLineManager.h"
#include "machine/KorobkaLoad.h"
#include "machine/LinesManager.h"
#include "machine/PodshetWin.h"
#include "machine/RandomSymbol.h"
#include "machine/SlotsGame.h"
#include "rules/LineCount.h"
#include "shell/GoldManager.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"

GameManager* GameManager::create() { return make<GameManager>(); }

// Takes this object out of SM, so that no pointer to it stays there after its end.
GameManager::~GameManager() { SM::forget(this); }

void GameManager::initGM(int machineNumber) {
    group_ = MachineGroup::of(machineNumber);
    // The counters are cleared before the configuration is looked up, so they are 0 even if it is
    // missing.
    activeLines = 0;
    freeSpinsLeft = 0;
    gemCount = 0;
    const ParseManagerPlus* parsePlus = SM::shared()->returnPrPlus();
    if (!parsePlus) {
        gx::log("GameManager::initGM: no parsed configuration for machine %d", machineNumber);
        return;
    }
    const KorobkaConfig& machine = parsePlus->machine;
    reels = machine.reelCount;
    rows = machine.rowCount;
    lineCount = machine.lineCount;
    lineTable = machine.lines;
    scatterFreeSpins = machine.scatterSpins;
    // The entry just after those of the regular symbols is used: with 9 regular symbols it is
    // minRun[9]. A list of 9 entries or fewer gives 0.
    wildMinRun_ = machine.regularCount < static_cast<int>(machine.minRun.size())
                      ? machine.minRun[static_cast<size_t>(machine.regularCount)]
                      : 0;
    activeLines = lineCount;
    reportActiveLines();
}

void GameManager::startGame() {
    assert(generator && "the machine scene links the generator before the first spin");
    SlotsGame* slots = SM::shared()->returnSlots();
    for (int row = 0; row < rows; ++row) {
        for (int reel = 0; reel < reels; ++reel) {
            grid[row][reel] = generator->random_symbol();
            // The grid is indexed by row and then reel, the slots' targets by reel and then row.
            if (slots) slots->targets[reel][row] = grid[row][reel];
        }
        gx::log("symbol array %d - %d - %d - %d - %d ", grid[row][0], grid[row][1], grid[row][2], grid[row][3],
                grid[row][4]);
    }
    proverkaLine();
}

void GameManager::proverkaLine() {
    evaluation_.evaluate(grid, reels, rows, lineTable, activeLines, wildMinRun_, group_);
    scatterCount = evaluation_.scatterCount();
    bonusCount = evaluation_.bonusCount();
    gemCount = evaluation_.gemCount();
    gx::log("SCATTER PODSHET %d", scatterCount);
    // Needs the scatter count copied above, and runs before the win counter so that the new free
    // spins are already booked when coins are counted.
    awardFreeSpins();
    bonusWon = evaluation_.bonusWon();
    passOnResults();
    if (winCounter) winCounter->proverka(activeLines);
}

void GameManager::set_line_kol(int value, bool absolute) {
    SM* sm = SM::shared();
    LinesManager* paylines = sm->returnLineM();
    if (paylines) paylines->stopStartVisibleLine();
    const LineCountStep step = nextActiveLines(activeLines, value, absolute, lineCount);
    if (!step.note.empty()) gx::logText(step.note);
    activeLines = step.lines;
    // Comes before the bet refresh further down, so that the gold manager already has the new line
    // count.
    reportActiveLines();
    const KorobkaLoad* korobka = sm->returnKorobka();
    if (korobka && korobka->lineMarkers) korobka->lineMarkers->btn_line_o(activeLines);
    linesLabel_.write(std::to_string(activeLines));
    // The bet refresh hides every payline.
    if (GoldManager* gold = sm->returnGoldM()) gold->set_gold_stavla(0, true, false);
    // Must stay after the bet refresh, which would otherwise hide the lines just drawn.
    if (paylines && value != kAllLines) paylines->setLines(activeLines);
}

void GameManager::awardFreeSpins() {
    freeSpinsWon = false;
    if (const std::optional<int> spins = freeSpinsForScatters(scatterCount, scatterFreeSpins)) {
        // Spins are added to those left, so scatters during a series extend it: 4 left and 10 won
        // make 14.
        freeSpinsLeft += *spins;
        if (SlotsGame* slots = SM::shared()->returnSlots()) slots->seriesFreeSpins += *spins;
        freeSpinsWon = true;
    }
    // Three or more scatters with no spins to play point to a missing or zero award, so the list
    // in use and the parsed one are logged side by side.
    if (freeSpinsLeft == 0 && scatterCount >= 3) {
        const ParseManagerPlus* parsePlus = SM::shared()->returnPrPlus();
        const std::vector<int> none;
        const std::vector<int>& parsed = parsePlus ? parsePlus->machine.scatterSpins : none;
        // Reads past the end of a short list as 0.
        auto entry = [](const std::vector<int>& list, size_t k) { return k < list.size() ? list[k] : 0; };
        for (size_t k = 0; k < 3; ++k) gx::log("%d , %d", entry(scatterFreeSpins, k), entry(parsed, k));
        gx::log("ololo");
    }
    gx::log("SCATTER GAME %d", freeSpinsLeft);
}

// The celebration flags, the cleared run lengths of the payline layer and the reels that wait for scatters.
void GameManager::passOnResults() {
    SM* sm = SM::shared();
    if (BigWinManager* bigWin = sm->returnBigWin()) {
        // The flags are just raised here; a grid without such a win leaves them as they were.
        if (evaluation_.fiveOfAKind()) bigWin->fiveOfAKind = true;
        if (evaluation_.brilliantWin()) bigWin->brilliantWin = true;
    }
    if (LinesManager* lines = sm->returnLineM()) lines->clearWinLengths();
    if (SlotsGame* slots = sm->returnSlots()) {
        // The entries start at the second reel: index 0 is for reel 2 and index 3 for reel 5.
        const std::array<bool, 4>& waits = evaluation_.anticipation();
        slots->anticipateReel2 = waits[0];
        slots->anticipateReel3 = waits[1];
        slots->anticipateReel4 = waits[2];
        slots->anticipateReel5 = waits[3];
    }
}

// The total bet multiplies the active lines.
void GameManager::reportActiveLines() const {
    if (GoldManager* gold = SM::shared()->returnGoldM()) gold->setActiveLines(activeLines);
}
