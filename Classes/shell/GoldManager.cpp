/*
 * Credits and stakes change the real balance at once, while the shown balance follows when
 * Gold_plus_label runs. The stake is worked out on demand from the selected line bet and the
 * active line count, so a change to either takes effect on the next read. Opening a machine picks
 * the bet list and whether the player's level limits it; each later selection goes through the
 * resulting count. Level, status and configuration are looked up in SM at each use, with a
 * fallback when one is absent.
 */
#include "shell/GoldManager.h"

#include <string>

#include "engine/Log.h"
#include "machine/LinesManager.h"
#include "rules/BetRules.h"
#include "rules/CoinMath.h"
#include "rules/VipRules.h"
#include "shell/LevelManager.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"
#include "shell/StatusManager.h"

namespace {

constexpr const char* kCountUpTimer = "countUp";
constexpr int kCountUpTicks = 10;
constexpr float kCountUpInterval = 0.05f;

}  // namespace

GoldManager* GoldManager::create() { return make<GoldManager>(); }

GoldManager::~GoldManager() { SM::forget(this); }

void GoldManager::initGoldManager() {
    balance_ = 0;
    shownBalance_ = 0;
}

void GoldManager::setLobbyLabel(gx::LabelBMFont* balanceLabel) { lobbyBalanceLabel_.bind(balanceLabel); }

void GoldManager::setMachineLabels(gx::LabelBMFont* balanceLabel, gx::LabelBMFont* lineBetLabel,
                                   gx::LabelBMFont* totalBetLabel) {
    machineBalanceLabel_.bind(balanceLabel);
    lineBetLabel_.bind(lineBetLabel);
    totalBetLabel_.bind(totalBetLabel);
}

// Setting both balances together leaves no gap, so a following Gold_plus_label has nothing to
// count up.
void GoldManager::setGoldParse(int64_t amount) {
    balance_ = amount;
    shownBalance_ = amount;
    lobbyBalanceLabel_.write(std::to_string(amount));
    gx::log("%lld", static_cast<long long>(amount));
}

// The total bet in 64 bits: line bet times lines can exceed an int on pushed bets.
int64_t GoldManager::get_stavka() const { return multiplyAmounts(lineBet_, activeLines_); }

void GoldManager::Gold_plus(int64_t amount) {
    gx::log("------------------------------------- GOLD PLUS %d", lowBits(amount));
    balance_ = addAmounts(balance_, amount);
    const LevelManager* level = SM::shared()->returnLevelM();
    // The bonus goes on top of whatever is credited, even an amount of 0, and again on each call
    // while the flag stays set.
    if (level && level->levelUpPending) balance_ = addAmounts(balance_, level->getBonusLevelMoney());
}

void GoldManager::Gold_minus() {
    const int64_t stake = get_stavka();
    balance_ = subtractAmounts(balance_, stake);
    gx::log("------------------------------------- GOLD MINUS %d", lowBits(stake));
    // With a gain still counting up, the balance can stay above the shown one: shown 100, balance
    // 1000, stake 50 starts a new count from 100 to 950.
    Gold_plus_label();
}

void GoldManager::Gold_plus_label() {
    // A count-up still running when the balance falls to the shown one would carry the label past it.
    unschedule(kCountUpTimer);
    if (shownBalance_ == balance_) return;
    if (shownBalance_ > balance_) {
        shownBalance_ = balance_;
        writeBalanceLabels();
        return;
    }
    // The division drops the remainder: a gain of 25 gives a step of 2, and a gain below 10 a step
    // of 0.
    countUpStep_ = subtractAmounts(balance_, shownBalance_) / kCountUpTicks;
    countUpTicks_ = 0;
    // The repeat count leaves out the first run, so 9 repeats make ten ticks.
    schedule(kCountUpTimer, [this](float) { countUpTick(); }, kCountUpInterval, kCountUpTicks - 1, 0.0f);
}

void GoldManager::countUpTick() {
    ++countUpTicks_;
    // The last tick takes the balance itself, which makes up the lost remainder (25 after nine
    // steps of 2 stand at 18) and any credit added during the count.
    shownBalance_ = countUpTicks_ >= kCountUpTicks ? balance_ : addAmounts(shownBalance_, countUpStep_);
    writeBalanceLabels();
}

void GoldManager::writeBalanceLabels() {
    const std::string text = std::to_string(shownBalance_);
    lobbyBalanceLabel_.write(text);
    machineBalanceLabel_.write(text);
}

// A balance equal to the stake is enough: 100 against 100 leaves 0 and passes.
bool GoldManager::isYesGoldSpin() const { return subtractAmounts(balance_, get_stavka()) >= 0; }

int GoldManager::playerLevel() const {
    const LevelManager* level = SM::shared()->returnLevelM();
    return level ? level->getLevel() : 0;
}

int GoldManager::getStavkaNumberCount() const {
    const int open = levelGated_ ? openLadderEntries(unlockLevels_, playerLevel()) : betCount_;
    // Callers use count - 1 as an index into betList_, so the result must not exceed the list's
    // size.
    return usableBetCount(open, betList_.size());
}

void GoldManager::set_gold_stavla(int index, bool step, bool freeSpin) {
    if (freeSpin) {
        const StatusManager* status = SM::shared()->returnStatus();
        // betIndex_ is left alone here, so the next ordinary step goes on from the bet the player
        // had before the free spins.
        lineBet_ = status ? status->getFreeSpinsBet() : vipValue(kFreeSpinBets, 0);
    } else if (const int count = getStavkaNumberCount(); count == 0) {
        gx::log("No line bet to select: the machine has no bets and the ladder is empty");
        lineBet_ = 0;
    } else {
        // The clamp keeps betIndex_ within 1 to count, as the next line needs. With 5 bets and
        // index 5, a step of +1 wraps to 1 and reads element 0.
        betIndex_ = clampedBetIndex(step ? steppedBetIndex(betIndex_, index, count) : index, count);
        lineBet_ = betList_[static_cast<size_t>(betIndex_ - 1)];
    }
    lineBetLabel_.write(std::to_string(lineBet_));
    totalBetLabel_.write(std::to_string(get_stavka()));
    if (LinesManager* paylines = SM::shared()->returnLineM()) paylines->setLines(0);
}

void GoldManager::initGoldManagerSlot() {
    const ParseManagerPlus* config = SM::shared()->returnPrPlus();
    if (!config) {
        gx::log("No configuration to take the bets from; the bets stay as they were");
        return;
    }
    // The ladder is kept even for a machine with bets of its own, because getNextStavkaLevelUp
    // reads it.
    unlockBets_ = config->global.ladderBets;
    unlockLevels_ = config->global.ladderLevels;
    levelGated_ = config->machine.machineBetCount <= 0;
    if (levelGated_) {
        betList_ = unlockBets_;
    } else {
        betList_ = config->machine.machineBets;
        // The count comes from the list itself, not from the configured number, which only decides
        // between the two sources.
        betCount_ = static_cast<int>(betList_.size());
    }
    betIndex_ = 1;
    // Passing the count as the index selects the last open bet; levelGated_ and betList_ must be
    // set before this call. A count of 0 ends in a line bet of 0.
    set_gold_stavla(getStavkaNumberCount(), false, false);
}

int GoldManager::getNextStavkaLevelUp() const { return ladderBetOpeningAt(unlockBets_, unlockLevels_, playerLevel()); }

int64_t GoldManager::getMaxTotalBet() const {
    const int count = getStavkaNumberCount();
    const ParseManagerPlus* config = SM::shared()->returnPrPlus();
    if (count == 0 || !config) return 0;
    // With bets 1, 5 and 10, two of them open and 20 lines configured, this gives 5 * 20 = 100.
    return multiplyAmounts(betList_[static_cast<size_t>(count - 1)], config->machine.lineCount);
}
