/*
 * Hands out the decided grid one cell per call and feeds the rule generator what it needs from
 * outside: the stored settings, the parsed configuration, the line count and the bet.
 * random_symbol prepares a spin when the generator stands at cell 0 and moves the weight schedule
 * on when the generator asks for it. Codes are drawn only after openKorobka has found a
 * configuration; initRandomManager takes the object back to the unopened state.
 */
#include "machine/RandomSymbol.h"

#include <utility>

#include "engine/Log.h"
#include "machine/GameManager.h"
#include "shell/GoldManager.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"
#include "shell/UserSettings.h"

namespace {

constexpr const char* kSpinNumberKeys[4] = {"USER_SETTING_3", "USER_SETTING_4", "USER_SETTING_5", "USER_SETTING_6"};

int activeLines() {
    const GameManager* game = SM::shared()->returnGM();
    return game ? game->activeLines : 0;
}

ScriptedStartKeys storedScriptedStart() {
    UserSettings* settings = UserSettings::shared();
    ScriptedStartKeys keys;
    keys.running = settings->getBoolForKey("USER_SETTING_1");
    keys.counter = settings->getIntegerForKey("USER_SETTING_2");
    for (size_t k = 0; k < keys.spinNumbers.size(); ++k) {
        keys.spinNumbers[k] = settings->getIntegerForKey(kSpinNumberKeys[k]);
    }
    keys.endCount = settings->getIntegerForKey("USER_SETTING_7");
    return keys;
}

void storeScriptedStep(const ScriptedStep& step, const ScriptedStartKeys& keys) {
    UserSettings* settings = UserSettings::shared();
    // The counter is stored after each step, the last one included, while the running flag is only
    // ever cleared here.
    if (step.bonusPatternPlayed) settings->setBoolForKey("USER_SETTING_7", true);
    settings->setIntegerForKey("USER_SETTING_2", keys.counter);
    if (step.ended) settings->setBoolForKey("USER_SETTING_1", false);
}

}  // namespace

RandomSymbol* RandomSymbol::create() { return make<RandomSymbol>(); }

void RandomSymbol::initRandomManager() {
    // A fresh generator drops the old machine's tables and cell position, and the cleared flag
    // makes random_symbol answer 1 until a machine is opened.
    generator_ = OutcomeGenerator{};
    opened_ = false;
}

void RandomSymbol::openKorobka(int machineNumber) {
    const ParseManagerPlus* parsePlus = SM::shared()->returnPrPlus();
    if (!parsePlus) {
        gx::log("RandomSymbol::openKorobka: no parsed configuration; machine %d draws nothing", machineNumber);
        return;
    }
    for (const std::string& note : generator_.open(parsePlus->machine, MachineGroup::of(machineNumber))) {
        gx::logText(note);
    }
    opened_ = true;
}

int RandomSymbol::random_symbol() {
    // Not opened on a machine: nothing to decide.
    if (!opened_) return 1;
    // Checked before nextCell moves the position on, so the settings, line count and bet are read
    // once, at the spin's first cell.
    if (generator_.cellIndex() == 0) startSpin();
    const int code = generator_.nextCell(draw_);
    if (generator_.lastCellDrawn()) logContest();
    if (generator_.schedulesNextSpin()) setBalance();
    return code;
}

void RandomSymbol::setStoreFlush(std::function<void()> flush) { storeFlush_ = std::move(flush); }

void RandomSymbol::setBalance() {
    UserSettings* settings = UserSettings::shared();
    // The schedule position stays put during the scripted start, so the schedule later goes on
    // from where it stood.
    if (settings->getBoolForKey("USER_SETTING_1")) return;
    const ParseManagerPlus* parsePlus = SM::shared()->returnPrPlus();
    if (!parsePlus) return;
    // The stored position goes in and the new one comes out; storing it lets the schedule continue
    // after a restart.
    const int position = generator_.stepWeights(settings->getIntegerForKey("USER_SETTING"), parsePlus->global.schedule);
    settings->setIntegerForKey("USER_SETTING", position);
    if (storeFlush_) {
        storeFlush_();
    } else {
        settings->flush();
    }
}

void RandomSymbol::startSpin() {
    ScriptedStartKeys keys = storedScriptedStart();
    const GoldManager* gold = SM::shared()->returnGoldM();
    // A missing coin balance counts as a line bet other than 1.
    const bool lineBetIsOne = gold && gold->get_bet() == 1;
    if (const std::optional<ScriptedStep> step = generator_.startSpin(keys, activeLines(), lineBetIsOne)) {
        storeScriptedStep(*step, keys);
    }
    // The exchange empties the slot as it reads it, so a preset grid serves one spin. It comes
    // after the generator's own start, which would otherwise have the last word on the cells.
    if (nextSpinGrid_) generator_.presetGrid(*std::exchange(nextSpinGrid_, std::nullopt));
}

// The contests of the cell just drawn, as the draw logs them.
void RandomSymbol::logContest() const {
    const OutcomeContest& contest = generator_.contest();
    for (const OutcomeContest::Round& round : contest.lastRounds()) {
        for (int k = 0; k < round.missingWeights; ++k) gx::logText("!!");
        gx::log("S %d R %d", round.winner, static_cast<int>(round.draw));
    }
    if (!contest.lastCellNote().empty()) gx::logText(contest.lastCellNote());
}
