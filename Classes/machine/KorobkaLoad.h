#pragma once

#include <cstdint>

#include "engine/Layer.h"

// The screen and controller of one open machine, added by the root layer at z-order 0 while the machine is
// open. Its build, controls and play arrive with the machine's own code; so far it holds what the root
// layer gives it.
class KorobkaLoad : public gx::Layer {
public:
    static KorobkaLoad* create(int machineNumber, int giftFreeSpins);
    ~KorobkaLoad() override;
    using gx::Layer::init;
    bool init(int number, int freeSpins);
    const char* typeName() const override { return "KorobkaLoad"; }

    // The machine's input on and off; the machine has no buttons of its own yet.
    void onTouchMenu();
    void offTouchMenu();
    // The machine's options button: the options window.
    void openOknoSettings();

    int machineNumber = 0;
    // Free spins given at creation; every caller passes 0.
    int giftFreeSpins = 0;
    // Points times total bet of the last bonus game, added to the spin's win when the bonus-win window closes.
    // Whole coins in 64 bits, so a large win is added exactly.
    int64_t pendingBonusWin = 0;
};
