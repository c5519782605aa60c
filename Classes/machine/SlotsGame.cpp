#include "machine/SlotsGame.h"

#include "engine/Platform.h"
#include "shell/SM.h"

SlotsGame* SlotsGame::create() { return make<SlotsGame>(); }

SlotsGame::~SlotsGame() { SM::forget(this); }

void SlotsGame::stopGameEffect() {}

int SlotsGame::randomSymbol() const {
    const uint32_t r = gx::platform().arc4randomCosmetic() % 11;
    if (r == 9) return kWildCode;
    if (r == 10) return kScatterCode;
    return static_cast<int>(r) + 1;
}
