/*
 * Tests the flags in order and returns at the first that decides, so an open window counts as
 * waiting even while a spin runs, and a machine hides the lobby's state.
 */
#include "rules/PlayerWait.h"

PlayerWait playerWait(const GameShows& shows) {
    if (!shows.opened) return PlayerWait::NotOpened;
    if (shows.loading) return PlayerWait::Loading;
    if (shows.window) return PlayerWait::Waits;
    if (shows.machine) {
        if (!shows.machineBuilt || (shows.spinRuns && !shows.bonusPick)) return PlayerWait::SpinRuns;
        return shows.doubleUpTurns ? PlayerWait::DoubleUpTurns : PlayerWait::Waits;
    }
    if (!shows.lobby) return PlayerWait::NothingStands;
    return shows.carouselMoves ? PlayerWait::CarouselMoves : PlayerWait::Waits;
}
