#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Value.h"
#include "rules/EndOfSpin.h"
#include "rules/MachineGroup.h"
#include "rules/ReelMotion.h"
#include "rules/SymbolCode.h"

class GameManager;
class KorobkaLoad;
class SymbolSlots;

// The reel controller of the open machine: it presents a spin whose outcome is already decided and credited,
// and runs everything that follows it. A spin's start saves the spin and lifts the reels; the reels then run
// down by fixed steps per frame (the machine scene's frame update drives them, whatever the frame's length),
// and once the save has answered they are let go one by one, with longer waits on the anticipating machines
// while scatters show. A released reel slows down, takes the decided codes of its rows as its sprites wrap to
// its top, and lands with a short bounce; after the last one the end-of-spin sequence runs one pending step
// per call, and whatever ends a step (a delay, a show, a window's button) calls it again.
//
// The reel sprites are children of the machine scene (z -8); the controller keeps them.
class SlotsGame : public gx::Node {
public:
    // Action tags on the controller: the anticipated wait before a release, the sound switch 0.7 s into a
    // wait, the next auto spin.
    static constexpr int kAnticipationTag = 656;
    static constexpr int kSoundSwitchTag = 658;
    static constexpr int kAutoSpinTag = 123456;
    // The wait of a free-spin series before its next spin.
    static constexpr int kNextFreeSpinTag = 657;
    // A reel's stop marker before its first wrap since its release.
    static constexpr int kNoMarker = kNoStopMarker;

    static SlotsGame* create();
    ~SlotsGame() override;
    const char* typeName() const override { return "SlotsGame"; }

    // Builds the strips from the machine's "settings.plist" entry: its "symbol" frames and the reels' places
    // "pos_s1_X" to "pos_s5_X"; every sprite shows a filler symbol.
    void initSymbol(const gx::Value& machineDictionary);
    // Moves the reels by one frame.
    void frameStep();

    // A spin whose outcome the evaluator has just decided and credited: the music stops, the spin sound loops,
    // the spin is saved and the reels lift.
    void StartGame();
    // The spin's save has answered: the reels may stop.
    void endConnectParse();
    // The lift, then the reels spin.
    void bumSymbolBegin();
    void startGameBegin();
    // The release schedule: the wait before the next reel is let go, and letting it go.
    void delayStartGame();
    void delayStartGameEnd();
    // Sound switches 0.7 s into a release wait: the anticipation sound, or the ordinary spin loop again.
    void docrutkaDelaySound();
    void docrutkaDelaySound2();
    // Reel `reel` has reached its stop: its landing sound, its layout and its bounce.
    void bumSymbolEnd(int reel);
    // The last reel has landed: the pending steps are collected and the sequence starts.
    void stopGame();
    // One step of the end-of-spin sequence.
    void stopGameEffect();
    // The player hurries the spin: faster reels, short waits and bounces, no anticipation. Once per spin.
    void speedUpForSlots();
    // The player switches auto spin off; a next auto spin already scheduled is cancelled.
    void stopDelayAutoSpin();
    void startAutoSpinGame();
    void startScatterGame();
    // Between the spins of a free-spin series: the reels rest and the next free spin waits.
    bool waitsForNextFreeSpin() const;
    // The quit window asks: the next free spin waits for its answer, and its play-on starts it.
    void holdNextFreeSpin();
    void playOnFreeSpins();
    void startBonusGame();
    // Auto spin ends (a bonus, a level-up, free spins, or coins running out).
    void switchAutoSpinOff();

    // A symbol for a spinning strip: 1 to 9, the wild or the scatter, each 1 in 11, drawn from the platform's
    // cosmetic stream. It decides nothing.
    int randomSymbol() const;

    // Motion of this spin, in pixels per frame and seconds.
    float spinStep = 0.0f;
    float stopStep = 0.0f;
    float bounceTime = 0.0f;
    // Reels let go into their stop, counted from the left, and reels landed.
    int releasedReels = 0;
    int stoppedReels = 0;
    int spritesPerReel = 0;
    // Per reel its sprites, by slot; the top sprite (highest on screen) and the stop marker (the first sprite
    // that wrapped since the reel's release, or kNoMarker) by slot.
    std::array<std::array<gx::RefPtr<SymbolSlots>, kStripSprites>, kMaxReels> strips{};
    std::array<int, kMaxReels> topSprite{};
    std::array<int, kMaxReels> stopMarker{};
    // Rows of the reel that have received their decided code, and whether the reel has landed in this spin.
    std::array<int, kMaxReels> landedCount{};
    std::array<bool, kMaxReels> landed{};
    float pitch = 0.0f;
    float bottomY = 0.0f;
    // The machine's "symbol" entry: code as decimal text to frame name, shared with the reel sprites.
    std::shared_ptr<const gx::Value> symbolFrames;
    bool spinning = false;
    bool stopping = false;
    // The spins are free spins of a series.
    bool freeSpinMode = false;
    // The next free spin waits for the quit window's answer.
    bool freeSpinHeld = false;

    // The decided code of each cell: targets[reel][row].
    std::array<std::array<int, kMaxRows>, kMaxReels> targets{};
    // The sprite that shows each cell after the reels have landed: landedSprites[reel][row]; null before the
    // first landing.
    std::array<std::array<SymbolSlots*, kMaxRows>, kMaxReels> landedSprites{};
    int reels = kMaxReels;
    int rows = kMaxRows;
    // The machine's evaluator, linked by the machine's build.
    GameManager* evaluator = nullptr;
    // Auto spin is on.
    bool autoSpin = false;
    // A spin runs: from its start to the idle step of its end-of-spin sequence.
    bool busy = false;
    bool anticipateReel4 = false;
    bool anticipateReel5 = false;
    bool anticipateReel3 = false;
    bool anticipateReel2 = false;
    // The anticipation sound has been started in this spin.
    bool anticipationSound = false;
    bool hurried = false;
    bool saveDone = false;
    // The next auto spin is scheduled (action kAutoSpinTag).
    bool autoPending = false;
    // The end-of-spin steps still to run.
    PendingSteps steps;
    // Free spins won in the current series; the series' result window clears it.
    int seriesFreeSpins = 0;
    // The player cut the winning-line show short with a touch.
    bool lineShowSkipped = false;

private:
    KorobkaLoad* machineScene() const;
    void playSpinLoop() const;
    void stopSoundSwitches();
    void runAfter(float delay, void (SlotsGame::*step)(), int tag = gx::kInvalidTag);
    // The reel's sprites fall by `step`; those at or below the bottom margin wrap to the top, the stop marker
    // excepted. A released reel's wraps show its decided codes first.
    void fall(int reel, float step, bool released);
    std::array<float, kStripSprites> heightsOf(int reel) const;
    StripState stripOf(int reel) const;
    void wrap(int reel, const StripWrap& next);
    int codeOfCell(int reel, int row) const;
    void land(int reel);
    void playLandingSound(int reel) const;
    void collectPendingSteps();
    EndOfSpinState endOfSpinState() const;
    void apply(const EndOfSpinState& state);
    void showWinningLines();
    void openBigWin();
    void takeFreeSpinTurn(const EndOfSpinDecision& decision);
    void scheduleAutoSpin();
    void goIdle(const EndOfSpinDecision& decision);

    int machineNumber_ = 0;
    MachineGroup group_;
    float windowHeight_ = 0.0f;
};
