#include <gtest/gtest.h>

#include "rules/LobbyButton.h"

namespace {

TEST(LobbyButton, TheMachineIsLeftOnlyAtRestWithNoFreeSpinsAndThePanelHidden) {
    struct Case {
        const char* what;
        bool busy;
        bool bonusRunning;
        int freeSpinsLeft;
        bool panelShown;
        LobbyButtonEffect effect;
    };
    const Case cases[] = {
        {"a spin runs", true, false, 0, false, LobbyButtonEffect::Ignored},
        {"a spin of a series runs", true, false, 4, true, LobbyButtonEffect::Ignored},
        {"a bonus game runs", false, true, 0, false, LobbyButtonEffect::SoundOnly},
        {"at rest", false, false, 0, false, LobbyButtonEffect::Leave},
        {"free spins left, the panel showing", false, false, 3, true, LobbyButtonEffect::AskToQuit},
        {"the panel still showing after the last free spin", false, false, 0, true, LobbyButtonEffect::AskToQuit},
        {"free spins left, the panel hidden", false, false, 3, false, LobbyButtonEffect::SoundOnly},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lobbyButtonEffect(c.busy, c.bonusRunning, c.freeSpinsLeft, c.panelShown), c.effect) << c.what;
    }
}

}  // namespace
