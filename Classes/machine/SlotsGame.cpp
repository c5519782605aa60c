/*
 * Animates a spin that is already decided, then works through what follows it. StartGame saves the
 * spin and lifts the strips; frameStep releases the first reel only when both the lift has ended
 * (spinning) and the save has answered (saveDone), and a chain of delays releases the others. Each
 * landing raises stoppedReels, and the bounce of the last reel calls stopGame, which gathers the
 * pending steps and enters stopGameEffect. That method is entered again after shows and windows
 * until another spin starts or goIdle clears busy.
 */
#include "machine/SlotsGame.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "lobby/OknoManager.h"
#include "machine/BigWinManager.h"
#include "machine/EffectFreeSpinStar.h"
#include "machine/GameManager.h"
#include "machine/KorobkaLoad.h"
#include "machine/LinesManager.h"
#include "machine/PodshetWin.h"
#include "machine/SpinButtonManager.h"
#include "machine/SymbolSlots.h"
#include "rules/ReleaseSchedule.h"
#include "rules/SaveType.h"
#include "rules/SpinAccount.h"
#include "shell/AudioManager.h"
#include "shell/BoostCharms.h"
#include "shell/GoldManager.h"
#include "shell/LevelManager.h"
#include "shell/ParseManager.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"

namespace {

constexpr int kSymbolZ = -8;
constexpr float kBigWinDelay = 0.5f;
constexpr float kBonusDelay = 2.0f;
constexpr float kNextFreeSpinDelay = 2.0f;
constexpr float kNextAutoSpinDelay = 2.0f;
constexpr float kMusicAfterIdle = 1.5f;

AudioManager* audio() { return SM::shared()->returnAudio(); }

void stopAllSounds() {
    if (AudioManager* sound = audio()) sound->stopEffect();
}

}  // namespace

SlotsGame* SlotsGame::create() { return make<SlotsGame>(); }

SlotsGame::~SlotsGame() { SM::forget(this); }

KorobkaLoad* SlotsGame::machineScene() const { return SM::shared()->returnKorobka(); }

void SlotsGame::initSymbol(const gx::Value& machineDictionary) {
    SM* sm = SM::shared();
    KorobkaLoad* scene = machineScene();
    // The sprites become children of the scene and the machine number comes from it, so the strips
    // cannot be built without one.
    assert(scene && "the machine scene builds its reels");
    machineNumber_ = scene->machineNumber;
    group_ = MachineGroup::of(machineNumber_);
    windowHeight_ = static_cast<float>(sm->returnWinSizeHeight());
    pitch = kPitchShare * windowHeight_;
    bottomY = kBottomShare * windowHeight_;
    releasedReels = stoppedReels = 0;
    gx::log("SLOTS DEBUG 1");
    if (const ParseManagerPlus* parsePlus = sm->returnPrPlus()) {
        reels = parsePlus->machine.reelCount;
        rows = parsePlus->machine.rowCount;
    }
    gx::log("SLOTS DEBUG 2");
    symbolFrames = std::make_shared<const gx::Value>(machineDictionary.at("symbol"));
    // Two sprites more than the visible rows, so a machine with 3 rows has 5 per reel and the
    // strip still covers the window while one of them wraps.
    spritesPerReel = rows + 2;
    gx::log("SLOTS DEBUG 3");
    const float middle = static_cast<float>(sm->returnWinSizeWidth() / 2);
    const float scale = sm->returnWinSize_o_size();
    for (int reel = 0; reel < reels; ++reel) {
        const size_t r = static_cast<size_t>(reel);
        landedCount[r] = 0;
        landed[r] = false;
        landedSprites[r].fill(nullptr);
        const float offset = machineDictionary.at("pos_s" + std::to_string(reel + 1) + "_X").asFloat();
        for (int slot = 0; slot < spritesPerReel; ++slot) {
            SymbolSlots* sprite = SymbolSlots::create(randomSymbol(), symbolFrames, machineNumber_);
            assert(sprite && "a reel sprite is a plain sprite");
            sprite->reelIndex = reel;
            // The offset counts from the middle of the window: 0.25 at a scale of 0.5 puts the
            // reel 128 pixels to the right. Slots are stacked upwards one pitch apart, which is
            // why the highest slot starts as the top sprite.
            sprite->setPosition(middle + offset * 1024.0f * scale, bottomY + static_cast<float>(slot) * pitch);
            scene->addChild(sprite, kSymbolZ);
            strips[r][static_cast<size_t>(slot)] = sprite;
        }
        topSprite[r] = spritesPerReel - 1;
        stopMarker[r] = kNoMarker;
    }
    gx::log("SLOTS DEBUG 4");
    lineShowSkipped = false;
    gx::log("SLOTS DEBUG 5");
}

int SlotsGame::randomSymbol() const {
    // Draws 0 to 8 become codes 1 to 9, so a 4 shows symbol 5. Filler symbols use the cosmetic
    // stream so that they take nothing from the draws that decide outcomes.
    const uint32_t r = gx::platform().arc4randomCosmetic() % 11;
    if (r == 9) return kWildCode;
    if (r == 10) return kScatterCode;
    return static_cast<int>(r) + 1;
}

// ---- The spin's start ----

void SlotsGame::StartGame() {
    assert(evaluator && "the machine's build links the evaluator");
    SM* sm = SM::shared();
    KorobkaLoad* scene = machineScene();
    if (AudioManager* sound = audio()) sound->stopMusic();
    // A music start may still be waiting on the scene from the last idle step; left alone, it
    // would play over this spin.
    if (scene) scene->stopActionByTag(KorobkaLoad::kMusicTag);
    playSpinLoop();
    BoostCharms::shared()->startGame();
    if (scene) scene->setEnableAnimBtnDouble(false);

    busy = true;
    releasedReels = stoppedReels = 0;
    const ReelMotion motion = reelMotion(false, windowHeight_);
    stopStep = motion.stopStep;
    spinStep = motion.spinStep;
    bounceTime = motion.bounceTime;
    hurried = anticipationSound = false;
    // A save of this spin answers below; an answer left from a save outside a spin must not release its reels.
    saveDone = false;

    PodshetWin* winCounter = evaluator->winCounter;
    // The evaluator has counted this spin already, so this is its own win and not that of the spin
    // before.
    const int64_t win = winCounter ? winCounter->win : 0;
    const GoldManager* gold = sm->returnGoldM();
    const SpinAccount account =
        spinAccount(freeSpinMode, gold ? gold->get_stavka() : 0, win, winCounter ? winCounter->seriesWin : 0);
    // The series total goes back to the counter before the save, and the next free spin builds on
    // it.
    if (winCounter) winCounter->seriesWin = account.seriesWin;
    const int64_t stake = account.stake;
    const int64_t experience = sm->returnLevelM() ? sm->returnLevelM()->getPlusExp() : 0;
    if (ParseManager* parse = sm->returnParse()) {
        parse->setDataParse(static_cast<int>(stake), win, experience, SaveType::Spin);
    }

    for (int reel = 0; reel < reels; ++reel) {
        // A marker left from the last spin would let frameStep land the reel before any sprite had
        // wrapped in this one.
        stopMarker[static_cast<size_t>(reel)] = kNoMarker;
        landedCount[static_cast<size_t>(reel)] = 0;
        landed[static_cast<size_t>(reel)] = false;
    }
    bumSymbolBegin();
}

void SlotsGame::endConnectParse() {
    gx::log(" endConnectParse 1");
    // The answer may come while the reels are still lifting. frameStep reads the flag only while
    // spinning, so an early answer simply waits there.
    saveDone = true;
    gx::log(" endConnectParse 2");
    gx::log(" endConnectParse 3");
}

void SlotsGame::bumSymbolBegin() {
    const gx::Vec2 lift{0.0f, kLiftShare * windowHeight_};
    for (int reel = 0; reel < reels; ++reel) {
        for (int slot = 0; slot < spritesPerReel; ++slot) {
            SymbolSlots* sprite = strips[static_cast<size_t>(reel)][static_cast<size_t>(slot)].get();
            sprite->stopAnimation();
            const bool last = reel == reels - 1 && slot == spritesPerReel - 1;
            // The moves all take the same time, so one callback on the last sprite is enough and
            // startGameBegin runs once per spin.
            if (last) {
                sprite->runAction(gx::Sequence::create(gx::MoveBy::create(kLiftTime, lift),
                                                       gx::CallFunc::create([this] { startGameBegin(); })));
            } else {
                sprite->runAction(gx::MoveBy::create(kLiftTime, lift));
            }
        }
    }
}

// Until this flag is set frameStep leaves the strips alone; otherwise the fall would work against
// the lift.
void SlotsGame::startGameBegin() { spinning = true; }

void SlotsGame::playSpinLoop() const {
    AudioManager::play(group_.anticipatesScatters ? "Slots_spin_2.wav" : "Slots_spin.wav", true);
}

// ---- The frame step ----

void SlotsGame::frameStep() {
    // Released reels are moved here and the rest in the block below, so a reel moves once per
    // frame. The first reel is released at the end of a frame and takes its slower step from the
    // next frame on.
    if (stopping) {
        for (int reel = 0; reel < releasedReels; ++reel) {
            const size_t r = static_cast<size_t>(reel);
            if (landed[r]) continue;
            const int marker = stopMarker[r];
            // A released reel can land only after a sprite has wrapped since its release; until
            // then there is no marker to measure.
            if (marker != kNoMarker &&
                markerLands(strips[r][static_cast<size_t>(marker)]->getPositionY(), windowHeight_, bottomY)) {
                land(reel);
            } else {
                fall(reel, stopStep, true);
            }
        }
    }
    if (spinning) {
        for (int reel = releasedReels; reel < reels; ++reel) fall(reel, spinStep, false);
        if (saveDone) {
            // The answer is used up here, so the release chain starts once per spin. The first
            // reel goes without a wait, and delayStartGame times the second.
            saveDone = false;
            releasedReels = 1;
            stopping = true;
            delayStartGame();
        }
    }
}

void SlotsGame::fall(int reel, float step, bool released) {
    const size_t r = static_cast<size_t>(reel);
    // The whole strip moves before any wrap is looked for, so the wrap rule sees heights from the
    // same frame.
    for (int slot = 0; slot < spritesPerReel; ++slot) {
        SymbolSlots* sprite = strips[r][static_cast<size_t>(slot)].get();
        sprite->setPositionY(sprite->getPositionY() - step);
    }
    // A large step can take more than one sprite past the bottom. Each pass reads heights and
    // state afresh, because the wrap before it changed both, and the bound stops the loop after
    // one wrap per sprite.
    for (int k = 0; k < spritesPerReel; ++k) {
        const std::optional<StripWrap> next =
            nextStripWrap(heightsOf(reel), spritesPerReel, stripOf(reel), released, rows, pitch, bottomY);
        if (!next) return;
        wrap(reel, *next);
    }
}

std::array<float, kStripSprites> SlotsGame::heightsOf(int reel) const {
    std::array<float, kStripSprites> heights{};
    const size_t r = static_cast<size_t>(reel);
    for (int slot = 0; slot < spritesPerReel; ++slot) {
        heights[static_cast<size_t>(slot)] = strips[r][static_cast<size_t>(slot)]->getPositionY();
    }
    return heights;
}

StripState SlotsGame::stripOf(int reel) const {
    const size_t r = static_cast<size_t>(reel);
    return StripState{topSprite[r], stopMarker[r], landedCount[r]};
}

void SlotsGame::wrap(int reel, const StripWrap& next) {
    const size_t r = static_cast<size_t>(reel);
    SymbolSlots* sprite = strips[r][static_cast<size_t>(next.slot)].get();
    sprite->setPositionY(next.y);
    // The rule returns the state after the wrap; it is stored at once because the next pass of
    // fall asks with it.
    topSprite[r] = next.after.topSprite;
    stopMarker[r] = next.after.stopMarker;
    landedCount[r] = next.after.landedCount;
    int code = 0;
    // A landed row is present only on a wrap that brings a decided cell; the others get filler.
    // The sprite is remembered by row so that playLandingSound can look for scatters.
    if (next.landedRow) {
        code = codeOfCell(reel, *next.landedRow);
        landedSprites[r][static_cast<size_t>(*next.landedRow)] = sprite;
    } else {
        code = randomSymbol();
    }
    sprite->reelIndex = reel;
    sprite->setDisplay(code);
}

// A cell the evaluation left at 0 shows the grid's code.
int SlotsGame::codeOfCell(int reel, int row) const {
    const int target = targets[static_cast<size_t>(reel)][static_cast<size_t>(row)];
    if (target != 0) return target;
    // The index order differs: targets go by reel and then row, the grid by row and then reel.
    return evaluator ? evaluator->grid[static_cast<size_t>(row)][static_cast<size_t>(reel)] : 0;
}

// ---- The release schedule ----

void SlotsGame::runAfter(float delay, void (SlotsGame::*step)(), int tag) {
    // The action runs on the controller itself, so its tag lets a waiting step be found and
    // cancelled there.
    gx::Action* action =
        gx::Sequence::create(gx::DelayTime::create(delay), gx::CallFunc::create([this, step] { (this->*step)(); }));
    action->setTag(tag);
    runAction(action);
}

void SlotsGame::delayStartGame() {
    // Ends the chain. With 5 reels and one released at the start, four waits follow, and the call
    // after the fourth returns here.
    if (releasedReels >= reels) return;
    const ReleaseWait wait = releaseWait({anticipateReel2, anticipateReel3, anticipateReel4, anticipateReel5},
                                         hurried, releasedReels, anticipationSound);
    anticipationSound = wait.anticipationSound;
    // Only an anticipated wait carries the tag, because speedUpForSlots cuts short that kind
    // alone.
    runAfter(wait.delay, &SlotsGame::delayStartGameEnd, wait.anticipated ? kAnticipationTag : gx::kInvalidTag);
    if (wait.sound == SpinSoundSwitch::Anticipation) {
        runAfter(kSoundSwitchDelay, &SlotsGame::docrutkaDelaySound, kSoundSwitchTag);
    } else if (wait.sound == SpinSoundSwitch::SpinLoop) {
        runAfter(kSoundSwitchDelay, &SlotsGame::docrutkaDelaySound2, kSoundSwitchTag);
    }
}

void SlotsGame::delayStartGameEnd() {
    ++releasedReels;
    delayStartGame();
}

void SlotsGame::docrutkaDelaySound() {
    // Both spin sounds loop, so the running one must stop before the other begins or they would
    // play together.
    stopAllSounds();
    AudioManager::play("Slots_docrutka_1.wav", true);
}

void SlotsGame::docrutkaDelaySound2() {
    stopAllSounds();
    playSpinLoop();
}

// Every wait of a spin may have left a switch pending.
void SlotsGame::stopSoundSwitches() {
    while (getActionByTag(kSoundSwitchTag)) stopActionByTag(kSoundSwitchTag);
}

void SlotsGame::speedUpForSlots() {
    if (hurried) return;
    stopAllSounds();
    hurried = true;
    const ReelMotion motion = reelMotion(true, windowHeight_);
    stopStep = motion.stopStep;
    spinStep = motion.spinStep;
    bounceTime = motion.bounceTime;
    // Cleared before delayStartGame is called below, so that the replacement wait is worked out
    // without anticipation.
    anticipateReel2 = anticipateReel3 = anticipateReel4 = anticipateReel5 = false;
    anticipationSound = false;
    stopSoundSwitches();
    // An ordinary wait is left to run out. Calling delayStartGame beside it would start a second
    // chain, and the reels would be released twice as often.
    if (getActionByTag(kAnticipationTag)) {
        stopActionByTag(kAnticipationTag);
        delayStartGame();
    }
}

// ---- The landing ----

void SlotsGame::land(int reel) {
    landed[static_cast<size_t>(reel)] = true;
    // Raised before bumSymbolEnd, which compares it with the reel count to recognise the last
    // landing; the other way round stopGame would not be called.
    ++stoppedReels;
    bumSymbolEnd(reel);
    // With both flags down frameStep does nothing, so the bounces run undisturbed.
    if (stoppedReels == reels) spinning = stopping = false;
}

void SlotsGame::bumSymbolEnd(int reel) {
    // The sound depends on the sprites that wrap recorded for this reel, so it needs the decided
    // codes in place.
    playLandingSound(reel);
    const size_t r = static_cast<size_t>(reel);
    std::array<float, kStripSprites> heights{};
    for (int slot = 0; slot < spritesPerReel; ++slot) {
        heights[static_cast<size_t>(slot)] = strips[r][static_cast<size_t>(slot)]->getPositionY();
    }
    const LandingLayout layout = landingLayout(heights, spritesPerReel, pitch, bottomY);
    topSprite[r] = layout.top;
    const bool lastLanding = stoppedReels == reels;
    for (int slot = 0; slot < spritesPerReel; ++slot) {
        SymbolSlots* sprite = strips[r][static_cast<size_t>(slot)].get();
        // Sprites are put on their exact heights first, which removes the overshoot of the last
        // frame step; the bounce then moves them by the lift.
        sprite->setPositionY(layout.heights[static_cast<size_t>(slot)]);
        gx::MoveBy* bounce = gx::MoveBy::create(bounceTime, gx::Vec2{0.0f, layout.lift});
        // Only one sprite of the last reel carries the callback, so stopGame runs once, after that
        // reel's bounce.
        if (lastLanding && slot == spritesPerReel - 1) {
            sprite->runAction(gx::Sequence::create(bounce, gx::CallFunc::create([this] { stopGame(); })));
        } else {
            sprite->runAction(bounce);
        }
    }
}

void SlotsGame::playLandingSound(int reel) const {
    if (!group_.anticipatesScatters) {
        AudioManager::play("Slots_baraban.wav", false);
        return;
    }
    AudioManager::play("Slots_baraban_2.wav", false);
    const auto& cells = landedSprites[static_cast<size_t>(reel)];
    // Only the visible rows are searched, and a cell without a sprite counts as no scatter.
    const bool scatter = std::any_of(cells.begin(), cells.begin() + rows,
                                     [](const SymbolSlots* cell) { return cell && cell->code == kScatterCode; });
    if (!scatter) return;
    if (KorobkaLoad* scene = machineScene()) AudioManager::play(scene->machineName + "_baraban_symbol_bonus.wav", false);
}

// ---- The end of the spin ----

void SlotsGame::stopGame() {
    anticipateReel2 = anticipateReel3 = anticipateReel4 = anticipateReel5 = false;
    anticipationSound = false;
    stopSoundSwitches();
    stopAllSounds();
    // Has to come before stopGameEffect, which chooses from the steps gathered here.
    collectPendingSteps();
    // The labels show the level and experience the spin's save has kept.
    if (LevelManager* level = SM::shared()->returnLevelM()) level->setLabelLevelExp();
    stopGameEffect();
}

// The win is written and the level-up taken before the big-win show is asked, in this order.
void SlotsGame::collectPendingSteps() {
    SM* sm = SM::shared();
    Landing landing;
    landing.winWritten = evaluator->winCounter && evaluator->winCounter->writeWin();
    if (LevelManager* level = sm->returnLevelM(); level && level->levelUpToShow) {
        // The flag is taken down as it is read, so one level-up queues its window once.
        level->levelUpToShow = false;
        landing.levelUp = true;
    }
    const BigWinManager* bigWin = sm->returnBigWin();
    landing.bigWin = bigWin && bigWin->isEnbledWin();
    landing.bonusWon = evaluator->bonusWon;
    landing.freeSpinsLeft = evaluator->freeSpinsLeft;
    landing.autoSpin = autoSpin;
    // The steps already held go in together with the new landing, and the rule returns the
    // combined set.
    steps = pendingStepsAfterLanding(steps, landing);
}

EndOfSpinState SlotsGame::endOfSpinState() const {
    // The rule works on a copy of the state, spread here over the controller and the evaluator.
    // apply is the mirror of this method, so a field added to one must be added to the other or
    // its change is lost.
    EndOfSpinState state;
    state.pending = steps;
    state.autoSpin = autoSpin;
    state.lineShowSkipped = lineShowSkipped;
    state.freeSpinSession = evaluator->freeSpinSession;
    state.freeSpinMode = freeSpinMode;
    state.freeSpinsLeft = evaluator->freeSpinsLeft;
    return state;
}

void SlotsGame::apply(const EndOfSpinState& state) {
    steps = state.pending;
    autoSpin = state.autoSpin;
    lineShowSkipped = state.lineShowSkipped;
    evaluator->freeSpinSession = state.freeSpinSession;
    freeSpinMode = state.freeSpinMode;
    evaluator->freeSpinsLeft = state.freeSpinsLeft;
}

void SlotsGame::stopGameEffect() {
    assert(evaluator && "the machine's build links the evaluator");
    if (LinesManager* lines = SM::shared()->returnLineM()) lines->showRunning = false;
    const bool spinWon = evaluator->winCounter && evaluator->winCounter->win > 0;
    const EndOfSpinDecision decision = nextEndOfSpinStep(endOfSpinState(), spinWon);
    // The new state must be stored before the step runs. Some steps call stopGameEffect again
    // directly, for instance when a show has no manager, and with the old state the same step
    // would be chosen again.
    apply(decision.after);
    if (decision.autoSpinOff) switchAutoSpinOff();
    switch (decision.step) {
        case EndOfSpinStep::LineShow: showWinningLines(); break;
        case EndOfSpinStep::BigWin: runAfter(kBigWinDelay, &SlotsGame::openBigWin); break;
        case EndOfSpinStep::Bonus: runAfter(kBonusDelay, &SlotsGame::startBonusGame); break;
        case EndOfSpinStep::LevelUp:
            if (KorobkaLoad* scene = machineScene()) scene->initOknoLevelUp();
            break;
        case EndOfSpinStep::FreeSpins: takeFreeSpinTurn(decision); break;
        case EndOfSpinStep::AutoSpin: scheduleAutoSpin(); break;
        case EndOfSpinStep::Idle: goIdle(decision); break;
    }
}

// The show calls the sequence again when it ends or is cut short.
void SlotsGame::showWinningLines() {
    if (LinesManager* lines = SM::shared()->returnLineM()) {
        lines->otobLines();
    } else {
        // Without a lines manager no show would call back, so the sequence moves on by itself.
        stopGameEffect();
    }
}

// The show calls the sequence again 0.2 s after it closes.
void SlotsGame::openBigWin() {
    if (BigWinManager* bigWin = SM::shared()->returnBigWin()) {
        bigWin->openBigWinManager();
    } else {
        stopGameEffect();
    }
}

void SlotsGame::takeFreeSpinTurn(const EndOfSpinDecision& decision) {
    KorobkaLoad* scene = machineScene();
    // apply has already written the decision's state back, so this is the count after the
    // decision.
    const int left = evaluator->freeSpinsLeft;
    switch (decision.freeSpins) {
        case FreeSpinTurn::SeriesEnds:
            if (scene) scene->setPosScatterPanel(false);
            // The result window calls the sequence again when it closes; without a series nothing waits.
            if (decision.seriesResult && scene) {
                scene->initOknoWinGoldScatter();
            } else {
                stopGameEffect();
            }
            break;
        case FreeSpinTurn::SeriesStarts:
            if (!scene) break;
            scene->setPosScatterPanel(true);
            scene->setFreeSpintLabel(left);
            // Its Start button plays the first free spin.
            if (OknoManager* window = OknoManager::create()) window->createScatterStart(left);
            EffectFreeSpinStar::createFreeSpinStar(scene);
            break;
        case FreeSpinTurn::NextSpin:
            if (scene) {
                scene->setPosScatterPanel(true);
                scene->setFreeSpintLabel(left);
            }
            // The tag lets holdNextFreeSpin find this wait and take it over.
            runAfter(kNextFreeSpinDelay, &SlotsGame::startScatterGame, kNextFreeSpinTag);
            break;
        case FreeSpinTurn::None: break;
    }
}

// A scheduled next spin replaces one still pending, so a second call of the sequence plays no second spin.
void SlotsGame::scheduleAutoSpin() {
    // busy stays true during this wait, and the flag tells stopDelayAutoSpin that it has to end
    // the spin itself.
    autoPending = true;
    stopActionByTag(kAutoSpinTag);
    runAfter(kNextAutoSpinDelay, &SlotsGame::startAutoSpinGame, kAutoSpinTag);
}

void SlotsGame::goIdle(const EndOfSpinDecision& decision) {
    KorobkaLoad* scene = machineScene();
    if (decision.lightDoubleUp && scene) scene->setEnableAnimBtnDouble(true);
    if (decision.idleDisplay) {
        if (LinesManager* lines = SM::shared()->returnLineM()) {
            // Anticipating machines go idle with a symbol animation, the others by stopping the
            // visible line.
            if (group_.anticipatesScatters) {
                lines->animSymbolSelvintor();
            } else {
                lines->stopVisibleLine();
            }
        }
    }
    if (scene) scene->scheduleBoxMusic(kMusicAfterIdle);
    // Cleared last, once the idle display and the music are set up.
    busy = false;
}

// ---- Auto spin, free spins, bonus ----

void SlotsGame::switchAutoSpinOff() {
    autoSpin = false;
    KorobkaLoad* scene = machineScene();
    if (scene && scene->spinButton) scene->spinButton->offAutoSpinNoGold();
}

void SlotsGame::stopDelayAutoSpin() {
    if (!autoSpin) return;
    // Drops a step that is queued but not yet reached, so a sequence still under way does not
    // choose auto spin.
    steps.stepAutoSpin = false;
    // In this case the sequence has already handed over to the wait, and cancelling it means that
    // neither a new spin nor goIdle will follow; busy must be cleared here. If nothing is pending,
    // the running sequence clears it later.
    if (autoPending) {
        autoPending = false;
        stopActionByTag(kAutoSpinTag);
        busy = false;
    }
    switchAutoSpinOff();
}

void SlotsGame::startAutoSpinGame() {
    autoPending = false;
    if (KorobkaLoad* scene = machineScene()) scene->StartGameAuto(false);
}

void SlotsGame::startScatterGame() {
    if (KorobkaLoad* scene = machineScene()) scene->StartGameAuto(true);
}

bool SlotsGame::waitsForNextFreeSpin() const { return freeSpinHeld || getActionByTag(kNextFreeSpinTag); }

void SlotsGame::holdNextFreeSpin() {
    // Without a waiting free spin there is nothing to hold, and setting the flag would let
    // playOnFreeSpins start a spin nobody had scheduled.
    if (!getActionByTag(kNextFreeSpinTag)) return;
    stopActionByTag(kNextFreeSpinTag);
    freeSpinHeld = true;
}

void SlotsGame::playOnFreeSpins() {
    // The flag is checked and cleared before the start, so a repeated answer plays one spin. The
    // spin starts at once, without another delay.
    if (!freeSpinHeld) return;
    freeSpinHeld = false;
    startScatterGame();
}

void SlotsGame::startBonusGame() {
    // Cleared before the game opens, so that the next landing does not queue the same bonus again.
    evaluator->bonusWon = false;
    if (KorobkaLoad* scene = machineScene()) scene->openBonusGame(evaluator->bonusCount);
}
