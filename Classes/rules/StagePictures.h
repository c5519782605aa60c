#pragma once

#include <string>

// Pictures of the eight-entry pick games that follow the stage rather than the object picked.

// The face a won card of the card game turns to: the perfume, the bag, the glasses and the shoes of stages
// 0 to 3, the glasses again for the super card at stage 4; empty (no change) at any other stage.
std::string cardFace(int stade);

// The jail grate of the pie game after a won pick at stage `stade`: the frame numbered stade + 2, so 2 to 5
// over the four stages; empty outside them.
std::string grateFrame(int stade);

// What a won scroll of the scroll game shows at stage `stade` (the item's first picture) and the item the
// geisha collects (its second picture); both empty outside stages 0 to 3.
struct CollectedItem {
    std::string scroll;
    std::string item;
};
CollectedItem collectedItem(int stade);
