#include "machine/KorobkaLoad.h"

#include "engine/Log.h"
#include "lobby/OknoManager.h"
#include "machine/BigWinManager.h"
#include "machine/GameManager.h"
#include "machine/LinesManager.h"
#include "machine/PodshetWin.h"
#include "machine/RandomSymbol.h"
#include "machine/SlotsGame.h"
#include "shell/GoldManager.h"
#include "shell/Loader.h"
#include "shell/SM.h"

namespace {

constexpr int kSlotsZ = -9;
constexpr int kBigWinZ = 15;

}  // namespace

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

void KorobkaLoad::initKorobka() {
    readMachineDictionary();
    makeSpinObjects();
    takeGiftFreeSpins();
    makePaylines();
    if (GoldManager* gold = SM::shared()->returnGoldM()) gold->initGoldManagerSlot();
    initElemKorobka();
}

void KorobkaLoad::initElemKorobka() {
    bigWinLayer = BigWinManager::create();
    addChild(bigWinLayer, kBigWinZ);
    SM::shared()->crBW(bigWinLayer);
    generator->openKorobka(machineNumber);
}

void KorobkaLoad::readMachineDictionary() {
    const Loader* loader = SM::shared()->returnLoader();
    if (loader) machineDictionary = loader->getSettingsDictionary().at(std::to_string(machineNumber));
    if (!machineDictionary.isDict()) gx::log("KorobkaLoad: \"settings.plist\" has no entry for machine %d", machineNumber);
    machineName = machineDictionary.at("name").asString();
}

// The generator has no SM slot: only the evaluator reaches it.
void KorobkaLoad::makeSpinObjects() {
    SM* sm = SM::shared();
    slots = SlotsGame::create();
    addChild(slots, kSlotsZ);
    sm->crSlots(slots);
    evaluator = GameManager::create();
    addChild(evaluator);
    sm->crGM(evaluator);
    evaluator->initGM(machineNumber);
    generator = RandomSymbol::create();
    generator->initRandomManager();
    addChild(generator);
    winCounter = PodshetWin::create();
    addChild(winCounter);
    sm->crPodshet(winCounter);
    winCounter->initPodshet(machineNumber);
    evaluator->generator = generator;
    evaluator->winCounter = winCounter;
    slots->evaluator = evaluator;
}

void KorobkaLoad::takeGiftFreeSpins() {
    giftSession = false;
    if (giftFreeSpins <= 0) return;
    evaluator->freeSpinsLeft = giftFreeSpins;
    giftFreeSpins = 0;
    giftSession = true;
}

void KorobkaLoad::makePaylines() {
    paylines = LinesManager::create();
    addChild(paylines);
    SM::shared()->crLine(paylines);
    paylines->initWinLengths(evaluator->lineCount);
    paylines->slots = slots;
    paylines->evaluator = evaluator;
}

void KorobkaLoad::onTouchMenu() {}

void KorobkaLoad::offTouchMenu() {}

void KorobkaLoad::openOknoSettings() {
    if (OknoManager* window = OknoManager::create()) window->createSettings();
}
