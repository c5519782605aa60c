#pragma once

#include <cstdint>

#include "rules/PlayerWait.h"

class PickBonusLayer;

namespace gx {
class Node;
}

// What the player faces at this moment, read from SM and the root layer: whether the game waits for the
// player, the window on top and the screen under the windows. The desktop host asks it after every frame and
// the tests step the game by it; asking changes nothing.
struct PlayerView {
    // Numbered as the host reads them.
    enum class Screen { None = 0, Lobby = 1, Machine = 2, PayTable = 3 };

    static PlayerView now();

    bool waitsForPlayer() const { return wait == PlayerWait::Waits; }

    // That the game waits for the player, or why not (rules/PlayerWait.h).
    PlayerWait wait = PlayerWait::NotOpened;
    // The window the player sees: the topmost window on the root layer (the highest z-order, then the latest
    // opened), a framework window, the coin shop, a VIP page or the promo window; null when none is open.
    // SM's window slot is not enough: the shop, the VIP pages and the promo window stand beside it.
    gx::Node* windowOnTop = nullptr;
    // Its number in the order the windows were made; 0 without one.
    uint64_t windowNumber = 0;
    // The pay table counts as a screen of its own while it shows over its machine.
    Screen screen = Screen::None;
    // The open machine's bonus game while it offers a pick, with no window over it; null otherwise.
    PickBonusLayer* bonusOnOffer = nullptr;
};
