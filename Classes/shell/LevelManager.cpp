/*
 * Keeps the player's level and experience and draws them on the lobby labels, the machine labels
 * and a sliding bar. Values enter progress_ through setParseLevel or plusExp, and the label
 * writers read them from there, except that plusExp may show another gain than it books. The bar
 * is moved by a repeating timer whose step is worked out once, in moveExpBar.
 */
#include "shell/LevelManager.h"

#include <string>

#include "shell/SM.h"

namespace {

constexpr const char* kExpBarTimer = "expBar";
constexpr int kExpBarSteps = 20;
constexpr float kExpBarFirstStepDelay = 0.03f;
constexpr float kExpBarAnchorY = 0.5f;

}  // namespace

LevelManager* LevelManager::create() { return make<LevelManager>(); }

LevelManager::~LevelManager() { SM::forget(this); }

void LevelManager::setLobbyLabels(gx::LabelBMFont* expLabel, gx::LabelBMFont* levelLabel) {
    lobbyExpLabel_.bind(expLabel);
    lobbyLevelLabel_.bind(levelLabel);
}

void LevelManager::setMachineLabels(gx::LabelBMFont* levelLabel, gx::LabelBMFont* percentLabel, gx::Node* expBar) {
    machineLevelLabel_.bind(levelLabel);
    machinePercentLabel_.bind(percentLabel);
    expBar_ = expBar;
}

void LevelManager::plusExp(int64_t showAmount, int64_t amount) {
    lastExpGain_ = amount;
    // The shown gain goes to a copy, so progress_ can take a different amount below. The labels
    // are written before this call can set levelUpPending, so a level gained here empties the bar
    // only at a later write.
    LevelProgress shown = progress_;
    addExperience(shown, showAmount);
    setLabelLevelExp(shown.exp, expForNextLevel(shown.level), shown.level);
    if (addExperience(progress_, amount)) {
        levelUpPending = true;
        levelUpToShow = true;
    }
}

void LevelManager::setParseLevel(int64_t exp, int level) {
    progress_ = LevelProgress{level, exp};
    lobbyExpLabel_.write(std::to_string(exp) + "/" + std::to_string(getExpNextLevel()));
    lobbyLevelLabel_.write(std::to_string(level));
}

void LevelManager::initLevelManagerSlot() {
    writeMachineLabels(progress_.exp, getExpNextLevel(), progress_.level);
    moveExpBar(progress_.exp);
}

void LevelManager::setLabelLevelExp() { setLabelLevelExp(progress_.exp, getExpNextLevel(), progress_.level); }

void LevelManager::setLabelLevelExp(int64_t exp, int64_t needed, int level) {
    writeMachineLabels(exp, needed, level);
    if (!levelUpPending) {
        moveExpBar(exp);
        return;
    }
    // A move still running would carry the bar off its empty position.
    unschedule(kExpBarTimer);
    if (isBarShown()) expBar_->setAnchorPoint(gx::Vec2{kExpBarEmptyX, kExpBarAnchorY});
}

void LevelManager::writeMachineLabels(int64_t exp, int64_t needed, int level) {
    machineLevelLabel_.write(std::to_string(level));
    machinePercentLabel_.write(progressText(exp, needed));
}

void LevelManager::moveExpBar(int64_t exp) {
    if (!isBarShown()) return;
    const float target = expBarAnchorX(exp, getExpNextLevel());
    // From x 0.5 to a target of 0.3 the step is 0.2 / 20 = 0.01; the first run and 19 repeats make
    // the 20 steps.
    barStep_ = (expBar_->getAnchorPoint().x - target) / kExpBarSteps;
    schedule(kExpBarTimer, [this](float) { stepExpBar(); }, 0.0f, kExpBarSteps - 1, kExpBarFirstStepDelay);
}

void LevelManager::stepExpBar() {
    if (!isBarShown()) return;
    expBar_->setAnchorPoint(gx::Vec2{expBar_->getAnchorPoint().x - barStep_, kExpBarAnchorY});
}
