/*
 * Checks what a press of the lobby button does in each state of the machine: ignored, a sound
 * only, leaving, or a question first.
 */
#include <gtest/gtest.h>

#include "rules/LobbyButton.h"

namespace {

// Waiting between free spins outranks busy: both flags set gives AskToQuit, while busy alone is
// Ignored. Free spins left on an idle machine also block leaving, with a sound only.
TEST(LobbyButton, TheMachineIsLeftAtRestWithNoFreeSpinsAndAskedBetweenTheSpinsOfASeries) {
    struct Case {
        const char* what;
        bool busy;
        bool bonusRunning;
        int freeSpinsLeft;
        bool waitsForNextFreeSpin;
        LobbyButtonEffect effect;
    };
    const Case cases[] = {
        {"a spin runs", true, false, 0, false, LobbyButtonEffect::Ignored},
        {"a spin of a series runs", true, false, 4, false, LobbyButtonEffect::Ignored},
        {"a bonus game runs", false, true, 0, false, LobbyButtonEffect::SoundOnly},
        {"at rest", false, false, 0, false, LobbyButtonEffect::Leave},
        {"between the spins of a series", true, false, 3, true, LobbyButtonEffect::AskToQuit},
        {"after the series' last spin", false, false, 0, false, LobbyButtonEffect::Leave},
        {"a gift's free spins before their series", false, false, 3, false, LobbyButtonEffect::SoundOnly},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lobbyButtonEffect(c.busy, c.bonusRunning, c.freeSpinsLeft, c.waitsForNextFreeSpin), c.effect)
            << c.what;
    }
}

}  // namespace
