#include "machine/KorobkaLoad.h"

#include "engine/Actions.h"
#include "engine/Log.h"
#include "lobby/OknoManager.h"
#include "machine/BigWinManager.h"
#include "machine/BtnLineManager.h"
#include "machine/EffectFreeSpinStar.h"
#include "machine/EffectPieces.h"
#include "machine/GameManager.h"
#include "machine/LinesManager.h"
#include "machine/PodshetWin.h"
#include "machine/RandomSymbol.h"
#include "machine/SlotsGame.h"
#include "rules/LastChance.h"
#include "rules/PlayWindows.h"
#include "rules/SymbolCode.h"
#include "shell/AudioManager.h"
#include "shell/GoldManager.h"
#include "shell/HelloWorld.h"
#include "shell/LevelManager.h"
#include "shell/Loader.h"
#include "shell/LoaderLayer.h"
#include "shell/ParseManagerPlus.h"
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

void KorobkaLoad::initOknoLevelUp() {
    const LevelManager* level = SM::shared()->returnLevelM();
    if (OknoManager* window = OknoManager::create()) window->createLevelUp(level ? level->getLevel() : 0);
}

void KorobkaLoad::closeOknoLevelUp() { slots->stopGameEffect(); }

void KorobkaLoad::initOknoWinGoldScatter() {
    removeChildByTag(EffectFreeSpinStar::kTag);
    const std::string frame = machineDictionary.at("symbol").at(std::to_string(kScatterCode)).asString();
    gx::Sprite* scatter = frame.empty() ? nullptr : framePiece(frame);
    const int64_t win = winCounter->seriesWin;
    winCounter->seriesWin = 0;
    if (OknoManager* window = OknoManager::create()) window->createScatterWin(scatter, win);
}

void KorobkaLoad::openBonusGame(int symbols) {
    offTouchMenu();
    bonusRunning = true;
    bonusSymbols = symbols;
    if (OknoManager* window = OknoManager::create()) window->createBonusGameStart();
}

// The bonus layers come with the machines' bonus games. Until a machine has one, its bonus ends at the
// window's Start: the machine's input comes back on and the end-of-spin sequence goes on.
void KorobkaLoad::closeOknoBonusGameStart() {
    gx::log("KorobkaLoad: machine %d (\"%s\") has no bonus game; the bonus of %d symbols is skipped", machineNumber,
            machineName.c_str(), bonusSymbols);
    bonusRunning = false;
    onTouchMenu();
    slots->stopGameEffect();
}

// The window shows the same 64-bit product that the bonus game credited.
void KorobkaLoad::initOknoWinBonusGame(int points, bool completed) {
    const GoldManager* gold = SM::shared()->returnGoldM();
    const int64_t totalBet = gold ? gold->get_stavka() : 0;
    pendingBonusWin = bonusGameTotal(points, totalBet);
    if (OknoManager* window = OknoManager::create()) window->createBonusWin(points, totalBet, completed);
}

// The pending win is taken before the sequence goes on, so it joins the spin's win once.
void KorobkaLoad::closeOknoWinBonusGame() {
    bonusRunning = false;
    if (GoldManager* gold = SM::shared()->returnGoldM()) gold->Gold_plus_label();
    onTouchMenu();
    const int64_t win = pendingBonusWin;
    pendingBonusWin = 0;
    winCounter->plus_Win_game(win, true);
    slots->stopGameEffect();
}

void KorobkaLoad::initOknoNeedGold() {
    slots->busy = false;
    if (OknoManager* window = OknoManager::create()) window->createNeedGold();
}

bool KorobkaLoad::isLastShans(bool check) {
    GoldManager* gold = SM::shared()->returnGoldM();
    if (!gold) return false;
    if (!check) {
        gold->set_gold_stavla(lastChanceBet + 1, false, false);
        evaluator->set_line_kol(lastChanceLines, true);
        StartGameInput();
        return true;
    }
    const std::optional<LastChanceStake> stake =
        lastChanceStake(gold->get_gold(), gold->get_stavka_array(), gold->get_kol_stavok(), evaluator->activeLines);
    if (!stake) return false;
    lastChanceBet = stake->betIndex;
    lastChanceLines = stake->lines;
    return true;
}

bool KorobkaLoad::freeSpinPanelShows() const { return freeSpinPanel && freeSpinPanel->getOpacity() > 0; }

void KorobkaLoad::ExitLobby() {
    if (slots->busy) return;
    if (AudioManager* sound = audio()) sound->playSound("Menu_btn_lobby.wav");
    if (bonusRunning) return;
    if (evaluator->freeSpinsLeft == 0 && !freeSpinPanelShows()) {
        leaveMachine();
    } else if (freeSpinPanelShows()) {
        if (OknoManager* window = OknoManager::create()) window->createExitScatter();
    }
}

void KorobkaLoad::CloseOknoScatter() { leaveMachine(); }

void KorobkaLoad::ExitNewBoxOpen() {
    slots->busy = false;
    slots->switchAutoSpinOff();
    ExitLobby();
}

// The scene takes itself off the root layer; the engine keeps it until the frame ends.
void KorobkaLoad::leaveMachine() {
    SM* sm = SM::shared();
    if (Loader* loader = sm->returnLoader()) loader->BOXAnim(machineNumber, false);
    for (const gx::RefPtr<gx::Node>& child : getChildren()) child->stopAllActions();
    sm->Exit_lobby();
    removeAllChildrenWithCleanup(true);
    removeFromParentAndCleanup(true);
    if (ParseManagerPlus* parsed = sm->returnPrPlus()) parsed->closeKorobka();
    LoaderLayer::createK(machineNumber);
    HelloWorld* root = sm->returnHello();
    if (!root) return;
    constexpr double kStep = 0.5;
    root->runAction(gx::Sequence::create(
        gx::DelayTime::create(kStep), gx::CallFunc::create([] {
            if (Loader* loader = SM::shared()->returnLoader()) loader->removeAtlas();
        }),
        gx::DelayTime::create(kStep), gx::CallFunc::create([] {
            if (Loader* loader = SM::shared()->returnLoader()) loader->onAtlasMenu();
        }),
        gx::DelayTime::create(kStep), gx::CallFunc::create([root] { root->openMenu(); })));
}
