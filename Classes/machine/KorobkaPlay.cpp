/*
 * Carries play from the stake to the end-of-spin sequence. Paid spins pass takeStake and free ones
 * skip it, and both end in playSpin. Level-up, free-spin and bonus results open windows, and the
 * matching close method calls slots->stopGameEffect to let the sequence go on, so a window's close
 * has to reach its method here. A bonus win is credited when the bonus game reports its points,
 * but joins the spin's win only when the result window closes.
 */
#include "machine/KorobkaLoad.h"

#include <optional>

#include "bonus/BonusGameLayer.h"
#include "engine/Log.h"
#include "lobby/OknoManager.h"
#include "machine/EffectFreeSpinStar.h"
#include "machine/EffectPieces.h"
#include "machine/GameManager.h"
#include "machine/LinesManager.h"
#include "machine/PodshetWin.h"
#include "machine/SlotsGame.h"
#include "rules/CoinMath.h"
#include "rules/LastChance.h"
#include "rules/PlayWindows.h"
#include "rules/SaveType.h"
#include "rules/SymbolCode.h"
#include "shell/AudioManager.h"
#include "shell/GoldManager.h"
#include "shell/LevelManager.h"
#include "shell/ParseManager.h"
#include "shell/SM.h"

// ---- The spin starts ----

bool KorobkaLoad::canPaySpin() const {
    const GoldManager* gold = SM::shared()->returnGoldM();
    return gold && gold->get_bet() > 0 && gold->isYesGoldSpin();
}

bool KorobkaLoad::takeStake() {
    GoldManager* gold = SM::shared()->returnGoldM();
    if (!gold || gold->get_bet() <= 0) {
        gx::log("KorobkaLoad: machine %d has no line bet to stake; no spin starts", machineNumber);
        // The spin is called off here, so busy is cleared to let the buttons work again; in the
        // branch below initOknoNeedGold does that.
        slots->busy = false;
        slots->switchAutoSpinOff();
        return false;
    }
    if (!gold->isYesGoldSpin()) {
        slots->switchAutoSpinOff();
        initOknoNeedGold();
        return false;
    }
    gold->Gold_minus();
    return true;
}

void KorobkaLoad::StartGameInput() {
    if (slots->busy) return;
    AudioManager::play(machineName + "_spin.wav");
    if (takeStake()) playSpin();
}

// Unlike StartGameInput this does not test slots->busy, so the caller has to choose the moment.
void KorobkaLoad::StartGameAuto(bool freeSpin) {
    if (freeSpin) {
        slots->switchAutoSpinOff();
    } else if (!takeStake()) {
        return;
    }
    playSpin();
}

void KorobkaLoad::playSpin() {
    // The line show of the last spin is stopped before the evaluator works out a new outcome,
    // which has to be there before the reels start.
    if (paylines) paylines->stopStartVisibleLine();
    evaluator->startGame();
    slots->StartGame();
}

bool KorobkaLoad::isLastShans(bool check) {
    SM* sm = SM::shared();
    GoldManager* gold = sm->returnGoldM();
    if (!gold) return false;
    if (check) {
        const std::optional<LastChanceStake> found =
            lastChanceStake(gold->get_gold(), gold->get_stavka_array(), gold->get_kol_stavok(), evaluator->activeLines);
        // When nothing is found, the bet and lines of an earlier check stay in their fields; only
        // this flag tells whether they count.
        lastChanceFound_ = found.has_value();
        if (found) {
            lastChanceBet = found->betIndex;
            lastChanceLines = found->lines;
        }
        return lastChanceFound_;
    }
    if (!lastChanceFound_) {
        gx::log("KorobkaLoad: no play-on was found for the need-coins window; nothing is spun");
        return false;
    }
    // The find is used up before the spin, so a second Play without a new check spins nothing.
    lastChanceFound_ = false;
    // The kept index counts from 0 and the call from 1: index 0, the lowest bet, is passed as 1.
    gold->set_gold_stavla(lastChanceBet + 1, false, false);
    evaluator->set_line_kol(lastChanceLines, true);
    // The stake goes through takeStake again, so the balance is checked once more.
    StartGameInput();
    return true;
}

// ---- The windows' hand-offs ----

void KorobkaLoad::initOknoLevelUp() {
    const LevelManager* level = SM::shared()->returnLevelM();
    if (OknoManager* window = OknoManager::create()) window->createLevelUp(level ? level->getLevel() : 0);
}

void KorobkaLoad::closeOknoLevelUp() { slots->stopGameEffect(); }

void KorobkaLoad::ExitNewBoxOpen() {
    // ExitLobby passes busy to lobbyButtonEffect, so it has to be off before that call.
    slots->busy = false;
    slots->switchAutoSpinOff();
    ExitLobby();
}

void KorobkaLoad::initOknoWinGoldScatter() {
    removeChildByTag(EffectFreeSpinStar::kTag);
    const std::string frame = machineDictionary.at("symbol").at(std::to_string(kScatterCode)).asString();
    // With no scatter frame in the settings the window gets a null picture and still opens.
    gx::Sprite* scatter = frame.empty() ? nullptr : framePiece(frame);
    const int64_t win = winCounter->seriesWin;
    // The series' win is copied and zeroed, so the next series starts counting from 0.
    winCounter->seriesWin = 0;
    if (OknoManager* window = OknoManager::create()) window->createScatterWin(scatter, win);
}

void KorobkaLoad::closeOknoWinGoldScatter() {
    // The count is cleared first, so the resumed sequence does not find the finished series again.
    slots->seriesFreeSpins = 0;
    slots->stopGameEffect();
}

void KorobkaLoad::CloseOknoScatter() {
    evaluator->freeSpinsLeft = 0;
    leaveMachine();
}

void KorobkaLoad::initOknoNeedGold() {
    slots->busy = false;
    if (OknoManager* window = OknoManager::create()) window->createNeedGold();
}

// ---- The bonus game ----

void KorobkaLoad::openBonusGame(int symbols) {
    offTouchMenu();
    bonusRunning = true;
    bonusSymbols = symbols;
    // Each bonus starts uncredited; without this reset only the first one on this machine would be
    // paid.
    bonusWinSaved_ = false;
    if (OknoManager* window = OknoManager::create()) window->createBonusGameStart();
    if (bonusLayer) bonusLayer->openBonusGame(symbols);
}

// A machine without a bonus game ends its bonus at the window's Start: the machine's input comes back on and
// the end-of-spin sequence goes on, so nothing waits for a bonus game that is not there.
void KorobkaLoad::closeOknoBonusGameStart() {
    if (bonusLayer) {
        bonusLayer->touchOn = true;
        bonusLayer->turnOn();
        return;
    }
    gx::log("KorobkaLoad: machine %d (\"%s\") has no bonus game; the bonus of %d symbols is skipped", machineNumber,
            machineName.c_str(), bonusSymbols);
    bonusRunning = false;
    onTouchMenu();
    slots->stopGameEffect();
}

void KorobkaLoad::parseSaveMoneyBonusGame(int64_t points) {
    if (bonusWinSaved_) {
        gx::log("KorobkaLoad: the bonus game's win is credited already; %lld points are not paid again",
                static_cast<long long>(points));
        return;
    }
    SM* sm = SM::shared();
    GoldManager* gold = sm->returnGoldM();
    ParseManager* parse = sm->returnParse();
    // With either manager missing the method returns before the flag is set, so a later call can
    // still credit the win.
    if (!gold || !parse) return;
    bonusWinSaved_ = true;
    // For example, 120 points at a total bet of 50 credit 6000 coins, and the same amount goes
    // into the save.
    const int64_t amount = multiplyAmounts(points, gold->get_stavka());
    gold->Gold_plus(amount);
    parse->setDataParse(0, amount, 0, SaveType::BonusGame);
}

void KorobkaLoad::otvetParseBonusGame() {
    if (bonusLayer) bonusLayer->otvetParseBonus();
}

// The window shows the same 64-bit product that the bonus game credited.
void KorobkaLoad::initOknoWinBonusGame(int points, bool completed) {
    const GoldManager* gold = SM::shared()->returnGoldM();
    // Without a GoldManager the bet counts as 0, and the window opens with that.
    const int64_t totalBet = gold ? gold->get_stavka() : 0;
    pendingBonusWin = bonusGameTotal(points, totalBet);
    if (OknoManager* window = OknoManager::create()) window->createBonusWin(points, totalBet, completed);
    // The layer is only hidden and stays a child of the scene, ready for the next bonus.
    if (bonusLayer) bonusLayer->setVisible(false);
}

// The pending win is taken before the sequence goes on, so it joins the spin's win once.
void KorobkaLoad::closeOknoWinBonusGame() {
    bonusRunning = false;
    if (GoldManager* gold = SM::shared()->returnGoldM()) gold->Gold_plus_label();
    onTouchMenu();
    const int64_t win = pendingBonusWin;
    pendingBonusWin = 0;
    // The balance received this win in parseSaveMoneyBonusGame, so Gold_plus is not called again
    // here.
    winCounter->plus_Win_game(win, true);
    slots->stopGameEffect();
}
