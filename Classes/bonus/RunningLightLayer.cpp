/*
 * Runs a turn as two chains of delayed steps, one for the light and one for the reels, each step
 * scheduling the next. The fruits and the number of light steps are fixed before either chain
 * starts, so the animation only plays out a settled result. The light's chain decides the end of
 * the turn: when it has no further delay, the stop is judged, points are credited, and another
 * turn is scheduled unless the bonus is over.
 */
#include "bonus/RunningLightLayer.h"

#include <utility>

#include "engine/Actions.h"

namespace {

constexpr float kFirstStepDelay = 0.05f;
constexpr float kStartDelay = 0.1f;
constexpr float kNextTurnDelay = 3.0f;

// The tag sits on the whole sequence, so stopping by tag drops the waiting callback along with its
// delay.
gx::Action* taggedStep(int tag, float seconds, std::function<void()> step) {
    gx::Action* chain = gx::Sequence::create(gx::DelayTime::create(seconds), gx::CallFunc::create(std::move(step)));
    chain->setTag(tag);
    return chain;
}

}  // namespace

// The ring is dereferenced at once, so a machine passed here must have one.
RunningLightLayer::RunningLightLayer(int machine) : PickBonusLayer(machine), light_(*lightRing(machine)) {}

void RunningLightLayer::buildObjects() { buildScenery(); }

void RunningLightLayer::openBonusGame(int bonusSymbols) {
    // Steps left from an earlier bonus must go first, as they would move the newly opened light.
    // The light is opened before the base class and resetTurn run, so what they read of it belongs
    // to this bonus.
    stopChains();
    log(light_.open(bonusSymbols, machinePrizeLists()));
    PickBonusLayer::openBonusGame(bonusSymbols);
    resetTurn();
}

void RunningLightLayer::onTurnOn() {
    after(kStartDelay, [this] { playGame(); });
}

void RunningLightLayer::playGame() {
    stopChains();
    removeChildrenByTag(this, kPopupTag);
    resetTurn();
    const int steps = drawLightSteps(light_.ring(), light_.lightChance, lrand48Stream());
    results_ = startReels(steps);
    // The old cell is put out before startTurn and the current one lit after it, since both calls
    // go by lightPos, which the turn may change.
    setLight(light_.lightPos, false);
    light_.startTurn(steps);
    setLight(light_.lightPos, true);
    afterLight(kFirstStepDelay, [this] { selectNextSybmol(); });
    afterReel(kFirstStepDelay, [this] { scrollBar(); });
}

void RunningLightLayer::selectNextSybmol() {
    setLight(light_.lightPos, false);
    const std::optional<float> next = light_.step();
    setLight(light_.lightPos, true);
    onLightStep();
    // No delay means that the light has come to rest; its last cell is already lit and onLightStep
    // has run for it.
    if (!next) {
        checkWin();
        return;
    }
    afterLight(*next, [this] { selectNextSybmol(); });
}

// The stop is judged on the fruits drawn when the turn started, wherever the reels happen to be.
void RunningLightLayer::checkWin() {
    beforeJudge();
    const LightVerdict verdict = light_.judge(fruitAt(light_.lightPos), results_);
    switch (verdict.kind) {
        case LightVerdict::Kind::Exit:
            playResultSound(false, false);
            // Only an exit that ends the bonus returns here; another exit, a win or a miss goes on
            // to the next turn.
            if (light_.over()) {
                save();
                return;
            }
            break;
        case LightVerdict::Kind::Win:
            rules.credit(verdict.points);
            showWin(verdict);
            playResultSound(true, false);
            break;
        case LightVerdict::Kind::Miss: break;
    }
    after(kNextTurnDelay, [this] { playGame(); });
}

void RunningLightLayer::onEndGame() {
    stopChains();
    endShow();
}

gx::Node* RunningLightLayer::addRingCell(gx::Vec2 place, const std::string& face, float faceScale) {
    gx::Node* node = gx::Node::create();
    node->setPosition(gx::Vec2{w / 2 + place.x * h, place.y * h});
    addChild(node, 0);
    addSprite(node, face, 1, gx::Vec2{}, faceScale)->setTag(kFaceTag);
    ringCells.emplace_back(node);
    return node;
}

void RunningLightLayer::setLight(int cell, bool on) {
    // A cell outside the ring is ignored, as is one whose light has not been added.
    if (cell < 0 || cell >= static_cast<int>(ringCells.size())) return;
    if (gx::Node* lamp = ringCells[static_cast<size_t>(cell)]->getChildByTag(kLightTag)) lamp->setVisible(on);
}

void RunningLightLayer::stopChains() {
    stopActionByTag(kLightChainTag);
    stopActionByTag(kReelChainTag);
}

void RunningLightLayer::afterLight(float seconds, std::function<void()> step) {
    runAction(taggedStep(kLightChainTag, seconds, std::move(step)));
}

void RunningLightLayer::afterReel(float seconds, std::function<void()> step) {
    runAction(taggedStep(kReelChainTag, seconds, std::move(step)));
}

const char* const RunningLightLayer::kMultiplierFrames[kFruitKinds] = {
    "fruit_coctail_bonus_x_2.png",  "fruit_coctail_bonus_x_5.png",  "fruit_coctail_bonus_x_10.png",
    "fruit_coctail_bonus_x_20.png", "fruit_coctail_bonus_x_50.png", "fruit_coctail_bonus_x_70.png",
    "fruit_coctail_bonus_x_100.png"};

std::string RunningLightLayer::triesFrame(const char* const (&frames)[3], int tries) {
    // Out-of-range counts are clamped to the nearest frame: 0 gives index 0, 2 gives index 1 and 5
    // gives index 2.
    const int index = tries < 1 ? 0 : (tries > 3 ? 2 : tries - 1);
    return frames[index];
}
