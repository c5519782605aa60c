#include <gtest/gtest.h>

#include "rules/PlayerWait.h"

namespace {

TEST(PlayerWait, TheGameWaitsOnceOpenForAWindowTheLobbyOrAMachineAtRest) {
    struct Case {
        GameShows shows;
        bool waits;
        const char* what;
    };
    const Case cases[] = {
        {{.opened = false, .lobby = true}, false, "the start chain runs"},
        {{.opened = true, .loading = true, .window = true, .lobby = true}, false, "the loading overlay is up"},
        {{.opened = true, .lobby = true}, true, "the lobby"},
        {{.opened = true}, false, "neither lobby nor machine: a scene change"},
        {{.opened = true, .machine = true}, false, "the machine builds itself"},
        {{.opened = true, .machine = true, .machineBuilt = true}, true, "the machine at rest"},
        {{.opened = true, .lobby = true, .machine = true, .machineBuilt = true, .spinRuns = true}, false,
         "a spin runs, whatever the lobby underneath"},
        {{.opened = true, .window = true, .machine = true, .machineBuilt = true, .spinRuns = true}, true,
         "a window over a running spin takes the taps"},
    };
    for (const Case& c : cases) EXPECT_EQ(waitsForPlayer(c.shows), c.waits) << c.what;
}

}  // namespace
