#include "machine/RandomSymbol.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/Platform.h"
#include "machine/GameManager.h"
#include "rules/ScriptedStart.h"
#include "rules/WeightSchedule.h"
#include "shell/GoldManager.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"
#include "shell/UserSettings.h"

namespace {

// The scripted start lays its patterns only while at least this many lines are played.
constexpr int kScriptedStartLines = 7;

constexpr const char* kSpinNumberKeys[4] = {"USER_SETTING_3", "USER_SETTING_4", "USER_SETTING_5", "USER_SETTING_6"};

bool scriptedStartRuns() { return UserSettings::shared()->getBoolForKey("USER_SETTING_1"); }

int activeLines() {
    const GameManager* game = SM::shared()->returnGM();
    return game ? game->activeLines : 0;
}

}  // namespace

RandomSymbol* RandomSymbol::create() { return make<RandomSymbol>(); }

void RandomSymbol::initRandomManager() {
    contest_ = OutcomeContest{};
    cellCount_ = 0;
    cellIndex_ = 0;
}

void RandomSymbol::openKorobka(int machineNumber) {
    const ParseManagerPlus* parsePlus = SM::shared()->returnPrPlus();
    if (!parsePlus) {
        gx::log("RandomSymbol::openKorobka: no parsed configuration; machine %d draws nothing", machineNumber);
        return;
    }
    const KorobkaConfig& machine = parsePlus->machine;
    for (const std::string& note :
         contest_.open(machine.regularCount, machine.reelCount, machine.rowCount, MachineGroup::of(machineNumber))) {
        gx::logText(note);
    }
    cellCount_ = contest_.cellCount();
    cellIndex_ = 0;
    firstTable_ = machine.rndWeights;
    secondTable_ = machine.rndWeights2;
    reportShortWeightList(firstTable_, "setting_rnd", machine.regularCount);
    reportShortWeightList(secondTable_, "setting_rnd_2", machine.regularCount);
    contest_.loadWeights(firstTable_);
}

int RandomSymbol::random_symbol() {
    // Not opened on a machine: nothing to decide.
    if (cellCount_ == 0) return 1;
    if (cellIndex_ == 0) startSpin();
    const int preset = contest_.presetAt(cellIndex_);
    if (preset != kDrawnCell) {
        finishCell(false);
        return preset;
    }
    if (scriptedStart_) contest_.shutOutSpecials();
    const int code = contest_.drawCell(cellIndex_, draw_);
    logContest();
    finishCell(true);
    return code;
}

void RandomSymbol::setStoreFlush(std::function<void()> flush) { storeFlush_ = std::move(flush); }

void RandomSymbol::setBalance() {
    UserSettings* settings = UserSettings::shared();
    if (settings->getBoolForKey("USER_SETTING_1")) return;
    const ParseManagerPlus* parsePlus = SM::shared()->returnPrPlus();
    if (!parsePlus) return;
    const ScheduleStep step = stepSchedule(settings->getIntegerForKey("USER_SETTING"), parsePlus->global.schedule);
    if (step.choice == 0) contest_.loadWeights(firstTable_);
    if (step.choice == 1) contest_.loadWeights(secondTable_);
    settings->setIntegerForKey("USER_SETTING", step.nextPosition);
    if (storeFlush_) {
        storeFlush_();
    } else {
        settings->flush();
    }
}

// Nothing but the spin itself changes the scripted start's keys while its cells are decided, so whether it
// runs is read once, after its step.
void RandomSymbol::startSpin() {
    scriptedStart_ = scriptedStartRuns();
    if (scriptedStart_ && activeLines() >= kScriptedStartLines) {
        runScriptedStep();
        scriptedStart_ = scriptedStartRuns();
    }
    if (nextSpinGrid_) presetWholeGrid(*std::exchange(nextSpinGrid_, std::nullopt));
}

void RandomSymbol::presetWholeGrid(const SymbolGrid& grid) {
    for (int row = 0; row < contest_.rows(); ++row) {
        for (int reel = 0; reel < contest_.reels(); ++reel) {
            contest_.setPreset(row * contest_.reels() + reel, grid[row][reel]);
        }
    }
}

void RandomSymbol::runScriptedStep() {
    UserSettings* settings = UserSettings::shared();
    ScriptedStartKeys keys;
    keys.running = true;
    keys.counter = settings->getIntegerForKey("USER_SETTING_2");
    for (size_t k = 0; k < keys.spinNumbers.size(); ++k) {
        keys.spinNumbers[k] = settings->getIntegerForKey(kSpinNumberKeys[k]);
    }
    keys.endCount = settings->getIntegerForKey("USER_SETTING_7");
    const GoldManager* gold = SM::shared()->returnGoldM();
    const ScriptedStep step = takeScriptedStep(keys, gold && gold->get_bet() == 1);
    presetWholeGrid(step.presets);
    if (step.bonusPatternPlayed) settings->setBoolForKey("USER_SETTING_7", true);
    settings->setIntegerForKey("USER_SETTING_2", keys.counter);
    if (step.ended) settings->setBoolForKey("USER_SETTING_1", false);
}

// The contests of the cell just drawn, as the draw logs them.
void RandomSymbol::logContest() const {
    for (const OutcomeContest::Round& round : contest_.lastRounds()) {
        for (int k = 0; k < round.missingWeights; ++k) gx::logText("!!");
        gx::log("S %d R %d", round.winner, static_cast<int>(round.draw));
    }
    if (!contest_.lastCellNote().empty()) gx::logText(contest_.lastCellNote());
}

// A spin whose last cell was preset does not move the schedule.
void RandomSymbol::finishCell(bool drawn) {
    if (++cellIndex_ < cellCount_) return;
    cellIndex_ = 0;
    if (drawn) setBalance();
    contest_.clearSpin();
}

void RandomSymbol::reportShortWeightList(const std::vector<int>& list, const char* key, int regularCount) {
    const size_t expected = static_cast<size_t>(std::max(regularCount, 0)) + 5;
    if (list.size() < expected) {
        gx::log("machine \"%s\" holds %zu weights, %zu expected; the missing ones weigh 0", key, list.size(),
                expected);
    }
}
