#pragma once

// Whether the game waits for the player, free of the engine: what a player who taps next may act on.

struct GameShows {
    // The start chain has opened the game, and no loading overlay is up.
    bool opened = false;
    bool loading = false;
    // A window is open over whatever is under it.
    bool window = false;
    bool lobby = false;
    // The lobby's carousel is not built yet, or moves a page.
    bool carouselMoves = false;
    // A machine scene is the screen; built once its reels exist, and a spin runs from its start to the end
    // of its end-of-spin sequence.
    bool machine = false;
    bool machineBuilt = false;
    bool spinRuns = false;
    // The spin's bonus game offers a pick.
    bool bonusPick = false;
    // A double-up game runs and its cards are not open: a card turns or a deal is on its way.
    bool doubleUpTurns = false;
};

// That the game waits for the player, or the first reason why not.
enum class PlayerWait {
    Waits,
    NotOpened,
    Loading,
    // A spin runs, or the machine is still building itself.
    SpinRuns,
    // The double-up's cards turn.
    DoubleUpTurns,
    // Neither a machine nor the lobby stands: a scene change.
    NothingStands,
    // The lobby's carousel moves a page, or is not built yet.
    CarouselMoves,
};

// The game waits for the player once it has opened and no loading overlay is up, when a window is open (it
// takes the taps), or the open machine is built, no spin runs (or its bonus game offers a pick) and no
// double-up card turns, or the lobby shows without a machine and its carousel stands still.
PlayerWait playerWait(const GameShows& shows);
