#pragma once

// What the open machine's lobby button does.
enum class LobbyButtonEffect {
    // A spin runs: the tap is ignored.
    Ignored,
    // Its sound only: a bonus game runs, or free spins remain that no series plays yet (a gift's).
    SoundOnly,
    // Its sound, then the machine is left for the lobby.
    Leave,
    // Its sound, then the quit-with-free-spins window asks first.
    AskToQuit,
};

// The machine is left only when no spin and no bonus game runs and no free spin remains. Between the spins of
// a free-spin series (`waitsForNextFreeSpin`: the reels rest while the sequence waits for the next one) the
// player is asked first.
LobbyButtonEffect lobbyButtonEffect(bool busy, bool bonusRunning, int freeSpinsLeft, bool waitsForNextFreeSpin);
