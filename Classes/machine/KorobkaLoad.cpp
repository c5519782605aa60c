#include "machine/KorobkaLoad.h"

#include "lobby/OknoManager.h"
#include "shell/SM.h"

KorobkaLoad* KorobkaLoad::create(int machineNumber, int giftFreeSpins) {
    return make<KorobkaLoad>(machineNumber, giftFreeSpins);
}

KorobkaLoad::~KorobkaLoad() { SM::forget(this); }

bool KorobkaLoad::init(int number, int freeSpins) {
    if (!gx::Layer::init()) return false;
    machineNumber = number;
    giftFreeSpins = freeSpins;
    pendingBonusWin = 0;
    return true;
}

void KorobkaLoad::onTouchMenu() {}

void KorobkaLoad::offTouchMenu() {}

void KorobkaLoad::openOknoSettings() {
    if (OknoManager* window = OknoManager::create()) window->createSettings();
}
