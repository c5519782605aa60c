#include "machine/KorobkaLoad.h"

#include "engine/Log.h"
#include "lobby/OknoManager.h"
#include "machine/BigWinManager.h"
#include "machine/BtnLineManager.h"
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
    offTouchMenu();
    initElemKorobka();
}

void KorobkaLoad::initElemKorobka() {
    bigWinLayer = BigWinManager::create();
    addChild(bigWinLayer, kBigWinZ);
    SM::shared()->crBW(bigWinLayer);
    generator->openKorobka(machineNumber);
    lineMarkers = BtnLineManager::create();
    lineMarkers->initBtnLine(this);
    addChild(lineMarkers);
    onTouchMenu();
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
    paylines->initLinesManager(machineDictionary, this);
    paylines->slots = slots;
    paylines->evaluator = evaluator;
}

void KorobkaLoad::onTouchMenu() {
    if (lineMarkers) lineMarkers->enabled = true;
}

// The first call comes before the second half of the build has made the line markers.
void KorobkaLoad::offTouchMenu() {
    if (lineMarkers) lineMarkers->enabled = false;
}

void KorobkaLoad::openOknoSettings() {
    if (OknoManager* window = OknoManager::create()) window->createSettings();
}
