/*
 * Draws the paylines and animates the winning ones through two timed loops on this node. The win
 * show starts in otobLines, moves through otobLines2 one line at a time, may highlight special
 * cells and ends in handBack, which returns control to the reels. The idle cycle alternates
 * between nextVisibleLine and stopVisibleLine until slots is busy or no line wins. Both read the
 * left and right win lengths, indexed by line like lineNodes. initLinesManager has to run first,
 * since it sizes those lists and creates the nodes.
 */
#include "machine/LinesManager.h"

#include <algorithm>
#include <optional>

#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "machine/GameManager.h"
#include "machine/KorobkaLoad.h"
#include "machine/SlotsGame.h"
#include "machine/SymbolSlots.h"
#include "rules/Paylines.h"
#include "shell/AudioManager.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"

namespace {

constexpr int kLinesZ = 6;
constexpr int kSegmentZ = 1;
constexpr int kHighlightLayerZ = 20;
// The two loops carry different tags, so setLines can stop the idle cycle without cancelling a
// running show.
constexpr int kShowTag = 12;
constexpr int kIdleCycleTag = 1;
constexpr double kLineSeconds = 1.0;
constexpr double kSpecialSeconds = 3.0;
constexpr double kBonusMelodyDelay = 0.5;
constexpr float kSegmentHeight = 6.0f;
constexpr float kCapInset = 2.0f;
constexpr int kHighlightTagBase = 600;

gx::Action* after(double seconds, std::function<void()> step, int tag = gx::kInvalidTag) {
    gx::Action* action = gx::Sequence::create(gx::DelayTime::create(seconds), gx::CallFunc::create(std::move(step)));
    action->setTag(tag);
    return action;
}

// A stretch of a line: its frame keeps 2 pixels on each side and stretches in between.
gx::Scale9Sprite* segmentSprite(const std::string& frameName, const PaylineSegment& segment) {
    gx::Scale9Sprite* piece = gx::Scale9Sprite::createWithSpriteFrameName(frameName);
    const gx::Size frame = piece->getOriginalSize();
    // For a frame of 20 by 6 the stretching middle is 16 by 2.
    piece->setCapInsets(gx::Rect{kCapInset, kCapInset, frame.width - 2 * kCapInset, frame.height - 2 * kCapInset});
    piece->setPreferredSize(gx::Size{segment.width, kSegmentHeight});
    piece->setAnchorPoint(gx::Vec2{segment.anchorX, 0.5f});
    piece->setPosition(static_cast<float>(segment.from.x), static_cast<float>(segment.from.y));
    piece->setRotation(segment.rotation);
    return piece;
}

}  // namespace

LinesManager* LinesManager::create() { return make<LinesManager>(); }

// Matches the registration through crLine in the scene's makePaylines.
LinesManager::~LinesManager() { SM::forget(this); }

void LinesManager::initLinesManager(const gx::Value& dictionary, KorobkaLoad* scene) {
    machineNumber_ = scene->machineNumber;
    machineName_ = scene->machineName;
    group_ = MachineGroup::of(machineNumber_);
    const ParseManagerPlus* parsePlus = SM::shared()->returnPrPlus();
    // No parser or a negative count gives 0 lines, which keeps the list sizes below valid.
    lineCount = parsePlus ? std::max(parsePlus->machine.lineCount, 0) : 0;
    leftWinLength.assign(static_cast<size_t>(lineCount), 0);
    rightWinLength.assign(static_cast<size_t>(lineCount), 0);
    // Needs lineCount, set above.
    drawLines(dictionary.at("line_setting"), scene);
    highlightLayer = gx::Layer::create();
    highlightLayer->setScale(1.0f);
    scene->addChild(highlightLayer, kHighlightLayerZ);
    showRunning = false;
}

void LinesManager::drawLines(const gx::Value& lineSetting, gx::Node* scene) {
    const SM* sm = SM::shared();
    const int w = sm->returnWinSizeWidth();
    const int h = sm->returnWinSizeHeight();
    const float s = sm->returnWinSize_o_size();
    const PaylineDrawing drawing = paylineDrawing(lineSetting.at("set").asString(), lineCount);
    for (const std::string& note : drawing.notes) gx::logText(note);
    lineNodes.clear();
    for (int i = 0; i < lineCount; ++i) {
        const std::string number = std::to_string(i + 1);
        gx::Node* node = gx::Node::create();
        for (const PaylineSegment& segment : drawing.lines[static_cast<size_t>(i)]) {
            node->addChild(segmentSprite("Line" + number + ".png", segment), kSegmentZ);
        }
        // Without any "line_setting" the drawing's note has said so once already.
        const gx::Value& height = lineSetting.at("pos_y_" + number);
        if (height.isNone() && lineSetting.isDict()) {
            gx::log("\"line_setting\" has no \"pos_y_%s\"; line %s stands at height 0", number.c_str(), number.c_str());
        }
        const PaylinePlace place = paylinePlace(w, h, height.asDouble());
        node->setPosition(place.x, place.y);
        // The scale is on the node, so the segments inside it are laid out in unscaled units.
        node->setScale(s);
        scene->addChild(node, kLinesZ);
        lineNodes.push_back(node);
    }
}

void LinesManager::clearWinLengths() {
    std::fill(leftWinLength.begin(), leftWinLength.end(), 0);
    std::fill(rightWinLength.begin(), rightWinLength.end(), 0);
}

void LinesManager::setLines(int n) {
    stopActionByTag(kIdleCycleTag);
    hideLines();
    // Shows the first n lines. The clamp makes 0 or less hide them all and a number that is too
    // large show them all.
    const int shown = std::clamp(n, 0, static_cast<int>(lineNodes.size()));
    for (int i = 0; i < shown; ++i) lineNodes[static_cast<size_t>(i)]->setVisible(true);
}

void LinesManager::stopStartVisibleLine() {
    // Cancels the next step of the show, the idle cycle and a bonus melody still waiting, so a
    // caller that wants to go on must schedule anew afterwards.
    stopAllActions();
    for (SymbolSlots* cell : landedCells()) cell->stopAnimation();
    removeHighlights();
    hideLines();
}

void LinesManager::otobLines() {
    showIndex = 0;
    soundIndex = 0;
    showRunning = true;
    otobLines2();
}

// One line of the show, and after 1 s the next; after the last one the special cells or the hand-back.
void LinesManager::otobLines2() {
    const LineShowStep step = lineShowStep(leftWinLength, rightWinLength, showIndex);
    showIndex = step.showIndex;
    if (step.line) {
        const int i = *step.line;
        const size_t index = static_cast<size_t>(i);
        lineNodes[index]->setVisible(true);
        // A line that wins from both ends is animated only from the left.
        if (leftWinLength[index] > 0) {
            particleWinSimbol(leftWinLength[index], i);
        } else {
            particleWinSimbolPL(rightWinLength[index], i);
        }
        const LineWinSound sound = lineWinSound(group_, soundIndex);
        soundIndex = sound.nextIndex;
        AudioManager::play(sound.name);
        // The clean-up has to come before the next step. It stops all actions, so in the other
        // order it would cancel the timer that otobLines2 has just set.
        runAction(after(kLineSeconds, [this] {
            stopStartVisibleLine();
            otobLines2();
        }, kShowTag));
        return;
    }
    // Without an evaluator there are no special cells to highlight, so the show ends at once.
    const ShowEnd end = evaluator
                            ? showEnd(evaluator->freeSpinsWon, evaluator->bonusWon, evaluator->scatterCount, group_)
                            : ShowEnd::Now;
    if (end == ShowEnd::Now) {
        handBack();
        return;
    }
    if (end == ShowEnd::BonusHighlight) {
        Anim_Symbol_Bonus();
    } else {
        Anim_Symbol_Scatter();
    }
    runAction(after(kSpecialSeconds, [this] { handBack(); }, kShowTag));
}

// Ends the show early: the waiting step is cancelled first, so handBack does not run a second time
// from its timer.
void LinesManager::otobLinesSTOP() {
    stopStartVisibleLine();
    handBack();
}

// The dark half of the idle cycle: hides the lines and, if any line has won, shows the next one
// after 1 s. With no winning line nothing is scheduled and the cycle ends.
void LinesManager::stopVisibleLine() {
    stopAllActions();
    removeHighlights();
    hideLines();
    if (nextWinningLine(leftWinLength, rightWinLength, 0)) {
        runAction(after(kLineSeconds, [this] { nextVisibleLine(); }, kIdleCycleTag));
    }
}

// The lit half of the idle cycle. setLines(0) hides the previous line and also removes any idle
// timer still waiting.
void LinesManager::nextVisibleLine() {
    setLines(0);
    const IdleCycleStep step = idleCycleStep(leftWinLength, rightWinLength, cycleIndex, busy());
    cycleIndex = step.cycleIndex;
    if (step.line) {
        const int i = *step.line;
        const size_t index = static_cast<size_t>(i);
        lineNodes[index]->setVisible(true);
        if (leftWinLength[index] > 0) {
            oNScaleWinSymbol(leftWinLength[index], i);
        } else {
            oNScaleWinSymbolPL(rightWinLength[index], i);
        }
    }
    // While slots is busy no further step is set, so the cycle stays stopped until stopVisibleLine
    // is called again.
    if (!busy()) runAction(after(kLineSeconds, [this] { stopVisibleLine(); }, kIdleCycleTag));
}

void LinesManager::animSymbolSelvintor() {
    for (SymbolSlots* cell : landedCells()) cell->startAnimation(true);
}

void LinesManager::particleWinSimbol(int length, int line) {
    for (SymbolSlots* cell : runCells(length, line, false)) cell->startAnimation(false);
}

void LinesManager::particleWinSimbolPL(int length, int line) {
    for (SymbolSlots* cell : runCells(length, line, true)) cell->startAnimation(false);
}

void LinesManager::oNScaleWinSymbol(int length, int line) {
    for (SymbolSlots* cell : runCells(length, line, false)) cell->startScaleAnimation();
}

void LinesManager::oNScaleWinSymbolPL(int length, int line) {
    for (SymbolSlots* cell : runCells(length, line, true)) cell->startScaleAnimation();
}

// The landed cells that line `line` crosses on the reels of the run; cells not landed yet are left out.
std::vector<SymbolSlots*> LinesManager::runCells(int length, int line, bool fromRight) const {
    std::vector<SymbolSlots*> cells;
    if (!slots || !evaluator || line < 0 || line >= static_cast<int>(evaluator->lineTable.size())) return cells;
    const LineRows& rows = evaluator->lineTable[static_cast<size_t>(line)];
    // The smallest of the three limits keeps the reel index inside both the line's rows and
    // landedSprites.
    const int reels = std::min({slots->reels, kMaxReels, static_cast<int>(rows.size())});
    for (int reel : runReels(length, fromRight, reels)) {
        const int row = rows[static_cast<size_t>(reel)];
        if (row < 0 || row >= kMaxRows) continue;
        if (SymbolSlots* cell = slots->landedSprites[static_cast<size_t>(reel)][static_cast<size_t>(row)]) {
            cells.push_back(cell);
        }
    }
    return cells;
}

void LinesManager::Anim_Symbol_Scatter() {
    AudioManager::play(machineName_ + "_scatter.wav");
    animateMarkedCells();
}

void LinesManager::Anim_Symbol_Bonus() {
    // Carries no tag of its own, so only stopAllActions can cancel it. It fires well within the 3
    // s wait before the hand-back.
    runAction(after(kBonusMelodyDelay, [this] { AnimSymbol_Bonus_Sound(); }));
    animateMarkedCells();
}

void LinesManager::AnimSymbol_Bonus_Sound() {
    // An empty name means that the machine has no bonus melody, and nothing is played.
    const std::string melody = bonusMelody(machineNumber_);
    if (!melody.empty()) AudioManager::play(melody);
}

// The evaluator marks the scatter and bonus cells of the grid by row and reel, the cells themselves.
void LinesManager::animateMarkedCells() {
    if (!slots || !evaluator) return;
    const auto& marks = evaluator->specialMarks();
    for (int reel = 0; reel < std::min(slots->reels, kMaxReels); ++reel) {
        for (int row = 0; row < std::min(slots->rows, kMaxRows); ++row) {
            SymbolSlots* cell = slots->landedSprites[static_cast<size_t>(reel)][static_cast<size_t>(row)];
            if (cell && marks[static_cast<size_t>(row)][static_cast<size_t>(reel)]) cell->startAnimation(false);
        }
    }
}

std::vector<SymbolSlots*> LinesManager::landedCells() const {
    std::vector<SymbolSlots*> cells;
    if (!slots) return cells;
    for (int reel = 0; reel < std::min(slots->reels, kMaxReels); ++reel) {
        for (int row = 0; row < std::min(slots->rows, kMaxRows); ++row) {
            if (SymbolSlots* cell = slots->landedSprites[static_cast<size_t>(reel)][static_cast<size_t>(row)]) {
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

void LinesManager::removeHighlights() {
    if (!highlightLayer || !slots) return;
    for (int reel = 0; reel < slots->reels; ++reel) {
        for (int row = 0; row < slots->rows; ++row) {
            // One tag for each cell: reel 2, row 1 gives 600 + 20 + 1 = 621. Tags stay distinct
            // only while there are at most 10 rows.
            const int tag = kHighlightTagBase + 10 * reel + row;
            if (!highlightLayer->getChildByTag(tag)) continue;
            highlightLayer->removeChildByTag(tag, true);
            highlightLayer->removeChildByTag(tag, true);
        }
    }
}

void LinesManager::hideLines() {
    for (gx::Node* node : lineNodes) node->setVisible(false);
}

bool LinesManager::busy() const { return slots && slots->busy; }

void LinesManager::handBack() {
    // Cleared before the call, so whatever stopGameEffect sets off already finds the show
    // finished.
    showRunning = false;
    if (slots) slots->stopGameEffect();
}

