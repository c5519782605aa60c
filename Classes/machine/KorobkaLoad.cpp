#include "machine/KorobkaLoad.h"

#include "engine/Actions.h"
#include "engine/Log.h"
#include "lobby/OknoManager.h"
#include "machine/BigWinManager.h"
#include "machine/BtnLineManager.h"
#include "machine/EffectFreeSpinStar.h"
#include "machine/GameManager.h"
#include "machine/LinesManager.h"
#include "machine/PodshetWin.h"
#include "machine/RandomSymbol.h"
#include "machine/SlotsGame.h"
#include "shell/AudioManager.h"
#include "shell/GoldManager.h"
#include "shell/LevelManager.h"
#include "shell/Loader.h"
#include "shell/SM.h"

namespace {

constexpr int kSlotsZ = -9;
constexpr int kBigWinZ = 15;
constexpr float kMusicRepeat = 14.0f;
constexpr float kPanelMove = 0.3f;
constexpr float kPanelFadeIn = 0.05f;
constexpr float kPanelFadeOut = 0.25f;
constexpr float kPanelHeightShare = 0.872f;

AudioManager* audio() { return SM::shared()->returnAudio(); }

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
    makeReels();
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

// The frame update drives the reels from now on.
void KorobkaLoad::makeReels() {
    slots->initSymbol(machineDictionary);
    scheduleUpdate();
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

void KorobkaLoad::update(float) {
    if (slots) slots->frameStep();
}

void KorobkaLoad::StartGameInput() {
    if (slots->busy) return;
    if (AudioManager* sound = audio()) sound->playSound(machineName + "_spin.wav");
    GoldManager* gold = SM::shared()->returnGoldM();
    if (!gold || !gold->isYesGoldSpin()) {
        initOknoNeedGold();
        slots->switchAutoSpinOff();
        return;
    }
    gold->Gold_minus();
    playSpin();
}

void KorobkaLoad::StartGameAuto(bool freeSpin) {
    if (freeSpin) {
        slots->switchAutoSpinOff();
    } else {
        GoldManager* gold = SM::shared()->returnGoldM();
        if (!gold || !gold->isYesGoldSpin()) {
            slots->switchAutoSpinOff();
            initOknoNeedGold();
            return;
        }
        gold->Gold_minus();
    }
    playSpin();
}

void KorobkaLoad::playSpin() {
    if (paylines) paylines->stopStartVisibleLine();
    evaluator->startGame();
    slots->StartGame();
}

void KorobkaLoad::BoxMusic() {
    if (AudioManager* sound = audio()) sound->playMusic(machineName + "_melody.mp3", false);
    scheduleBoxMusic(kMusicRepeat);
}

void KorobkaLoad::scheduleBoxMusic(float delay) {
    stopActionByTag(kMusicTag);
    gx::Action* music = gx::Sequence::create(gx::DelayTime::create(delay), gx::CallFunc::create([this] { BoxMusic(); }));
    music->setTag(kMusicTag);
    runAction(music);
}

void KorobkaLoad::setEnableAnimBtnDouble(bool enable) {
    if (doubleGlow) doubleGlow->setVisible(enable);
    if (doubleAnim) doubleAnim->setVisible(enable);
}

void KorobkaLoad::setPosScatterPanel(bool show) {
    if (!freeSpinPanel) return;
    if (show && freeSpinPanel->getOpacity() > 0) return;
    SM* sm = SM::shared();
    const float height = static_cast<float>(sm->returnWinSizeHeight());
    const float shownY = kPanelHeightShare * height;
    const gx::Vec2 place{static_cast<float>(sm->returnWinSizeWidth() / 2),
                         show ? shownY : shownY + freeSpinPanel->getContentSize().height};
    freeSpinPanel->runAction(gx::MoveTo::create(kPanelMove, place));
    for (gx::Node* node : {static_cast<gx::Node*>(freeSpinPanel), static_cast<gx::Node*>(freeSpinCaption),
                           static_cast<gx::Node*>(freeSpinCountLabel)}) {
        if (!node) continue;
        if (show) {
            node->runAction(gx::FadeIn::create(kPanelFadeIn));
        } else {
            node->runAction(gx::FadeOut::create(kPanelFadeOut));
        }
    }
}

void KorobkaLoad::setFreeSpintLabel(int count) {
    if (freeSpinCountLabel) freeSpinCountLabel->setString(std::to_string(count));
}

// The level-up window (OknoManager::createLevelUp with the new level) opens here; its close hands back
// through closeOknoLevelUp.
void KorobkaLoad::initOknoLevelUp() {
    const LevelManager* level = SM::shared()->returnLevelM();
    gx::log("KorobkaLoad: the level-up window is not built yet (level %d); its close goes on with the spin's end",
            level ? level->getLevel() : 0);
}

void KorobkaLoad::closeOknoLevelUp() { slots->stopGameEffect(); }

// The series' result window (OknoManager::createScatterWin with the machine's scatter and the series' win)
// opens here; its OK button clears the series' count of free spins won and goes on with the spin's end.
void KorobkaLoad::initOknoWinGoldScatter() {
    removeChildByTag(EffectFreeSpinStar::kTag);
    gx::log("KorobkaLoad: the free-spins-completed window is not built yet (%d free spins won, win %lld)",
            slots->seriesFreeSpins, static_cast<long long>(winCounter->seriesWin));
    winCounter->seriesWin = 0;
}

// The bonus layers come with the machines' bonus games. A machine without one skips the bonus step: the bonus
// is no longer won, the machine's menus stay on and the end-of-spin sequence goes on.
void KorobkaLoad::openBonusGame(int bonusSymbols) {
    gx::log("KorobkaLoad: machine %d (\"%s\") has no bonus game; the bonus of %d symbols is skipped", machineNumber,
            machineName.c_str(), bonusSymbols);
    evaluator->bonusWon = false;
    bonusRunning = false;
    onTouchMenu();
    slots->stopGameEffect();
}

// The need-coins window (OknoManager::createNeedGold) opens here.
void KorobkaLoad::initOknoNeedGold() {
    slots->busy = false;
    gx::log("KorobkaLoad: the need-coins window is not built yet; the balance does not cover the total bet");
}
