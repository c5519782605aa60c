#pragma once

#include "rules/PlayerWait.h"

class OknoManager;
class PickBonusLayer;

// What the player faces at this moment, read from SM and the root layer: whether the game waits for the
// player, the window on top and the screen under the windows. The desktop host asks it after every frame and
// the tests step the game by it; asking changes nothing.
struct PlayerView {
    // Numbered as the host reads them.
    enum class Screen { None = 0, Lobby = 1, Machine = 2 };

    static PlayerView now();

    bool waitsForPlayer() const { return wait == PlayerWait::Waits; }

    // That the game waits for the player, or why not (rules/PlayerWait.h).
    PlayerWait wait = PlayerWait::NotOpened;
    // The window the player sees: the topmost window on the root layer (the highest z-order, then the latest
    // opened); null when none is open. SM's window slot is not enough: it is empty once a notice opened over
    // another window has closed, while that window stays on the screen.
    OknoManager* windowOnTop = nullptr;
    Screen screen = Screen::None;
    // The open machine's bonus game while it offers a pick, with no window over it; null otherwise.
    PickBonusLayer* bonusOnOffer = nullptr;
};
