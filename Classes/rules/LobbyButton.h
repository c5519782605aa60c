#pragma once

// What the open machine's lobby button does.
enum class LobbyButtonEffect {
    // A spin runs: the tap is ignored.
    Ignored,
    // Its sound only: a bonus game runs, or free spins remain while the free-spin panel is hidden.
    SoundOnly,
    // Its sound, then the machine is left for the lobby.
    Leave,
    // Its sound, then the quit-with-free-spins window asks first.
    AskToQuit,
};

// The machine is left only when no spin and no bonus game runs, no free spin remains and the free-spin
// panel is hidden; with the panel showing the player is asked.
LobbyButtonEffect lobbyButtonEffect(bool busy, bool bonusRunning, int freeSpinsLeft, bool freeSpinPanelShown);
