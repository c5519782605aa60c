/*
 * Builds the scene in two halves, then feeds it frames and touches and switches its input. The
 * first half reads the machine's settings entry, makes the spin objects and lays out the screen;
 * the second adds the layers that need those and ends by turning the input on. The objects are
 * children of the scene, and several are also registered in SM for code elsewhere. A failed read
 * ends the build through leaveMachine.
 */
#include "machine/KorobkaLoad.h"

#include "engine/Log.h"
#include "engine/TextureCache.h"
#include "machine/BigWinManager.h"
#include "machine/BtnLineManager.h"
#include "machine/DoubleManager.h"
#include "machine/GameManager.h"
#include "machine/LinesManager.h"
#include "machine/PlayTableManager.h"
#include "machine/PodshetWin.h"
#include "machine/RandomSymbol.h"
#include "machine/SlotsGame.h"
#include "machine/SpinButtonManager.h"
#include "shell/Loader.h"
#include "shell/LoaderLayer.h"
#include "shell/SM.h"

namespace {

// The reels lie below children added without a z-order; the double-up layer covers the pay table,
// which covers the celebration layer.
constexpr int kSlotsZ = -9;
constexpr int kBigWinZ = 15;
constexpr int kPayTableZ = 20;
constexpr int kDoubleLayerZ = 60;

}  // namespace

KorobkaLoad* KorobkaLoad::create(int machineNumber, int giftFreeSpins) {
    return make<KorobkaLoad>(machineNumber, giftFreeSpins);
}

// Other code reaches the scene through SM, so SM is told when it is destroyed.
KorobkaLoad::~KorobkaLoad() { SM::forget(this); }

bool KorobkaLoad::init(int number, int freeSpins) {
    if (!gx::Layer::init()) return false;
    machineNumber = number;
    giftFreeSpins = freeSpins;
    pendingBonusWin = 0;
    return true;
}

// ---- The build ----

void KorobkaLoad::initKorobka() {
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    // Later steps read the machine's entry, so this comes first. On failure none of the spin
    // objects exists yet; leaveMachine uses none of them, and the return keeps the build from
    // going on in a scene already removed.
    if (!readMachineDictionary()) {
        leaveMachine();
        return;
    }
    makeSpinObjects();
    addDoubleLayer();
    takeGiftFreeSpins();
    readTexts();
    const TopBar bar = addTopBar();
    addFreeSpinPanel();
    addFillers(bar);
    addBottomPanel();
    addExpBar(bar);
    addCovers(addBackground());
    addShopButton(bar);
    addBetLabels();
    addFreeSpinLabels();
    addProgressLabels(bar);
    addSpinButton();
    addDoubleButton();
    addMaxLinesButton();
    addTopButtons();
    addSmallButtons();
    addBottomCaptions();
    makeReels();
    makePaylines();
    // The input stays off from here until the last call of initElemKorobka.
    offTouchMenu();
    if (Loader* loader = SM::shared()->returnLoader()) loader->BOXAnim(machineNumber, true);
    addBonusLayer();
    // Frame steps are scheduled only after the reels and paylines have been made.
    scheduleUpdate();
    initElemKorobka();
}

void KorobkaLoad::addDoubleLayer() {
    doubleLayer = DoubleManager::create();
    addChild(doubleLayer, kDoubleLayerZ);
    doubleLayer->initManager();
    SM::shared()->crDouble(doubleLayer);
}

void KorobkaLoad::initElemKorobka() {
    bigWinLayer = BigWinManager::create();
    bigWinLayer->initBigWinManager();
    addChild(bigWinLayer, kBigWinZ);
    SM::shared()->crBW(bigWinLayer);
    generator->openKorobka(machineNumber);
    lineMarkers = BtnLineManager::create();
    lineMarkers->initBtnLine(this);
    addChild(lineMarkers);
    playTable = PlayTableManager::create();
    playTable->initPlayTable(*this);
    addChild(playTable, kPayTableZ);
    CloseOknoLoad();
    // This comes last so that the line markers, made above, are switched on with the menus.
    onTouchMenu();
}

void KorobkaLoad::CloseOknoLoad() {
    if (LoaderLayer* overlay = SM::shared()->returnLoadLayer()) overlay->closeLoadLayer();
    gx::TextureCache::instance().dumpCachedTextureInfo();
    BoxMusic();
}

// Without an entry there is nothing to build the machine from.
bool KorobkaLoad::readMachineDictionary() {
    const Loader* loader = SM::shared()->returnLoader();
    // A missing loader leaves no dictionary here, so it fails the same test as a missing entry.
    if (loader) machineDictionary = loader->getSettingsDictionary().at(std::to_string(machineNumber));
    if (!machineDictionary.isDict()) {
        gx::log("KorobkaLoad: \"settings.plist\" has no entry for machine %d; back to the lobby", machineNumber);
        return false;
    }
    machineName = requiredEntry("name").asString();
    return true;
}

// A missing entry is logged but still returned, so the caller goes on with an empty value. The
// reference is tied to machineDictionary; do not replace that while holding one.
const gx::Value& KorobkaLoad::requiredEntry(const char* key) const {
    const gx::Value& entry = machineDictionary.at(key);
    if (entry.isNone()) gx::log("KorobkaLoad: machine %d's \"settings.plist\" entry has no \"%s\"", machineNumber, key);
    return entry;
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
    // The links are set after the init calls. initGM in particular runs before the generator and
    // the win counter exist, so it cannot use either.
    evaluator->generator = generator;
    evaluator->winCounter = winCounter;
    slots->evaluator = evaluator;
}

void KorobkaLoad::takeGiftFreeSpins() {
    giftSession = false;
    if (giftFreeSpins <= 0) return;
    // The evaluator must exist by now, so makeSpinObjects runs earlier. With 10 gift spins,
    // freeSpinsLeft becomes 10 and the scene's own count goes back to 0.
    evaluator->freeSpinsLeft = giftFreeSpins;
    giftFreeSpins = 0;
    giftSession = true;
}

void KorobkaLoad::update(float) {
    if (slots) slots->frameStep();
}

bool KorobkaLoad::onTouchBegan(gx::Touch* /*touch*/) {
    if (paylines && paylines->showRunning) {
        // The flag is raised before the show stops, so whatever the stop sets off already finds it
        // set.
        if (slots) slots->lineShowSkipped = true;
        paylines->otobLinesSTOP();
    }
    return false;
}

// ---- The touch of the menus ----

std::array<gx::Menu*, 10> KorobkaLoad::menus() const {
    // A menu missing from this list would miss both switches of the input. Entries are null until
    // their build step has run, so both callers test each one.
    return {shopMenu,     betMinusMenu, betPlusMenu,    lobbyMenu,     maxLinesMenu,
            payTableMenu, settingsMenu, linesMinusMenu, linesPlusMenu, doubleMenu};
}

void KorobkaLoad::onTouchMenu() {
    for (gx::Menu* menu : menus()) {
        if (!menu) continue;
        menu->setEnabled(true);
        menu->unselectTrackedItem();
    }
    if (spinButton) spinButton->onTouchSpin();
    if (lineMarkers) lineMarkers->enabled = true;
}

// The first call comes before the second half of the build has made the line markers.
void KorobkaLoad::offTouchMenu() {
    for (gx::Menu* menu : menus()) {
        if (menu) menu->setEnabled(false);
    }
    if (spinButton) spinButton->offTouchSpin();
    if (lineMarkers) lineMarkers->enabled = false;
}
