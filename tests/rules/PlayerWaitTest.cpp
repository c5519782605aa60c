/*
 * Maps a snapshot of what the game shows to the one reason it is, or isn't, waiting for the
 * player. The rows pin down an order of precedence: a game not yet opened comes first, then the
 * loading overlay, then a window, and after these the states of the machine and the lobby.
 */
#include <gtest/gtest.h>

#include "rules/PlayerWait.h"

namespace {

TEST(PlayerWait, TheGameWaitsOnceOpenForAWindowTheLobbyOrAMachineAtRest) {
    struct Case {
        // Flags a row doesn't name keep their default, and the named ones must follow the order in
        // which the struct declares them.
        GameShows shows;
        PlayerWait wait;
        const char* what;
    };
    const Case cases[] = {
        {{.opened = false, .loading = true, .lobby = true}, PlayerWait::NotOpened, "the start chain runs"},
        {{.opened = true, .loading = true, .window = true, .lobby = true}, PlayerWait::Loading,
         "the loading overlay is up, over a window too"},
        {{.opened = true, .lobby = true}, PlayerWait::Waits, "the lobby"},
        {{.opened = true, .lobby = true, .carouselMoves = true}, PlayerWait::CarouselMoves,
         "the lobby's carousel moves a page"},
        {{.opened = true, .window = true, .lobby = true, .carouselMoves = true}, PlayerWait::Waits,
         "a window over the lobby takes the taps"},
        {{.opened = true}, PlayerWait::NothingStands, "a scene change"},
        {{.opened = true, .machine = true}, PlayerWait::SpinRuns, "the machine builds itself"},
        {{.opened = true, .machine = true, .machineBuilt = true}, PlayerWait::Waits, "the machine at rest"},
        {{.opened = true, .lobby = true, .machine = true, .machineBuilt = true, .spinRuns = true},
         PlayerWait::SpinRuns, "a spin runs, whatever the lobby underneath"},
        {{.opened = true, .window = true, .machine = true, .machineBuilt = true, .spinRuns = true},
         PlayerWait::Waits, "a window over a running spin takes the taps"},
        {{.opened = true, .machine = true, .machineBuilt = true, .spinRuns = true, .bonusPick = true},
         PlayerWait::Waits, "the spin's bonus game offers a pick"},
        {{.opened = true, .machine = true, .machineBuilt = true, .doubleUpTurns = true}, PlayerWait::DoubleUpTurns,
         "a double-up card turns"},
    };
    // A running spin normally blocks the wait, but a bonus pick lifts that block because the spin
    // can't go on without the player's tap.
    for (const Case& c : cases) EXPECT_EQ(playerWait(c.shows), c.wait) << c.what;
}

}  // namespace
