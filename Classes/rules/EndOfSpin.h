#pragma once

// What follows a spin once its last reel has landed, one step per call: the winning-line show, the big-win
// show, the bonus game, the level-up window, the free-spin series, the next auto spin and the idle step. Each
// step is called again by whatever ends it (a delay, a show, a window's button); the decision depends on the
// flags alone.

// The steps still to run; collected when the last reel lands.
struct PendingSteps {
    bool stepLineShow = false;
    bool stepIdleAnimation = false;
    bool stepLevelUp = false;
    bool stepBigWin = false;
    bool stepBonus = false;
    bool stepFreeSpins = false;
    bool stepAutoSpin = false;
};

// What a spin leaves when its last reel lands.
struct Landing {
    // The spin won and the win counter has written its win.
    bool winWritten = false;
    // A level-up waits for its window.
    bool levelUp = false;
    // The win is big enough for the big-win show.
    bool bigWin = false;
    bool bonusWon = false;
    int freeSpinsLeft = 0;
    bool autoSpin = false;
};

// The steps pending after a landing: those still pending, and one for each thing the spin left; a written win
// shows its lines and then the idle display.
PendingSteps pendingStepsAfterLanding(PendingSteps pending, const Landing& landing);

// Everything the decision reads and changes.
struct EndOfSpinState {
    PendingSteps pending;
    bool autoSpin = false;
    // The player cut the winning-line show short.
    bool lineShowSkipped = false;
    // A free-spin series runs, and its spins are free.
    bool freeSpinSession = false;
    bool freeSpinMode = false;
    int freeSpinsLeft = 0;
};

enum class EndOfSpinStep { LineShow, BigWin, Bonus, LevelUp, FreeSpins, AutoSpin, Idle };

// What the free-spin step does.
enum class FreeSpinTurn {
    None,
    // The free-spins-won window opens (its Start button plays the first free spin) over the star curtain.
    SeriesStarts,
    // The next free spin of the series starts 2 s later.
    NextSpin,
    // The series is over: its result window opens when a series ran; without one the sequence goes on at once.
    SeriesEnds,
};

struct EndOfSpinDecision {
    EndOfSpinStep step = EndOfSpinStep::Idle;
    EndOfSpinState after;
    // The step switched auto spin off.
    bool autoSpinOff = false;
    FreeSpinTurn freeSpins = FreeSpinTurn::None;
    // SeriesEnds: the series result window opens.
    bool seriesResult = false;
    // Idle: the double-up button lights (the spin won, no free spins are left, the line show was not cut
    // short), and the winning cells start their idle display.
    bool lightDoubleUp = false;
    bool idleDisplay = false;
};

// The step the sequence takes now. `spinWon`: the spin's win, as it stands, is above 0.
EndOfSpinDecision nextEndOfSpinStep(const EndOfSpinState& state, bool spinWon);
