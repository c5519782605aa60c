/*
 * Starts the game in stages and then moves it between lobby and machine. Initialisation prepares
 * settings and the loader, a chain of delayed actions loads graphics, and the last stage builds
 * the services and a lobby with its input off. The back-end's answer leads to endLoadParse, which
 * opens that lobby. From then on the parts find each other through SM, so each object has to be
 * registered there before a later step looks it up.
 */
#include "shell/HelloWorld.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "lobby/MagazinManager.h"
#include "lobby/MainMenuLayer.h"
#include "machine/KorobkaLoad.h"
#include "rules/Counter.h"
#include "shell/AudioManager.h"
#include "shell/GoldManager.h"
#include "shell/LevelManager.h"
#include "shell/Loader.h"
#include "shell/LoaderLayer.h"
#include "shell/ParseManager.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"
#include "shell/StartSettingsGame.h"
#include "shell/StatusManager.h"
#include "shell/UserSettings.h"

namespace {

// More seconds than this in the background and the bonus timer is asked again.
constexpr std::time_t kBonusTimerRefreshAfter = 10;

}  // namespace

gx::Scene* HelloWorld::scene() {
    gx::Scene* scene = gx::Scene::create();
    // Without a layer the scene is still returned, empty, and the failure is only logged.
    if (HelloWorld* layer = HelloWorld::create()) {
        scene->addChild(layer);
    } else {
        gx::log("HelloWorld: the root layer could not be made");
    }
    return scene;
}

HelloWorld* HelloWorld::create() { return make<HelloWorld>(); }

HelloWorld::~HelloWorld() { SM::forget(this); }

bool HelloWorld::init() {
    if (!gx::Layer::init()) return false;
    SM* sm = SM::shared();
    // Registration comes first because JavaBridge takes a root layer in SM as the sign that the
    // game has launched.
    sm->crH(this);
    loadSettingsAgain();
    countLaunchAndReadPage();
    const gx::Size window = gx::Director::instance().getWinSize();
    gx::log("%f %f", static_cast<double>(window.height), static_cast<double>(window.width));
    gx::log("%d %d", sm->returnWinSizeHeight(), sm->returnWinSizeWidth());
    sm->ReloadGameHello();
    sm->crLoadLayer(LoaderLayer::createGl());
    Loader* loader = Loader::create();
    addChild(loader);
    // The start chain asks SM for the loader at each step, so it must be registered before the
    // chain runs.
    sm->crL(loader);
    runStartChain();
    return true;
}

void HelloWorld::loadSettingsAgain() {
    // A true answer means the store is usable as it is, and writing the defaults then would
    // replace the player's values.
    UserSettings* settings = UserSettings::shared();
    // Only when the first run's flush did not reach the disk are the defaults written again.
    if (settings->inizialize()) return;
    StartSettingsGame::setApplicationSwitches(false);
    StartSettingsGame::setFirstSettingAll();
    StartSettingsGame::setFirstSettingUSER();
}

void HelloWorld::countLaunchAndReadPage() {
    UserSettings* settings = UserSettings::shared();
    settings->setIntegerForKey("count_start_game", countedOnce(settings->getIntegerForKey("count_start_game")));
    // A stored page of 0 is replaced by 1 before lobbyPage is read, so the carousel does not start
    // from page 0.
    if (settings->getIntegerForKey("pos_x_scroll_menu") == 0) settings->setIntegerForKey("pos_x_scroll_menu", 1);
    lobbyPage = settings->getIntegerForKey("pos_x_scroll_menu");
}

void HelloWorld::runStartChain() {
    // Wraps a Loader method as an action. The loader is looked up when the action fires, not when
    // the chain is built, so a step without a loader is skipped and the chain goes on.
    auto withLoader = [](void (Loader::*step)()) {
        return gx::CallFunc::create([step] {
            if (Loader* loader = SM::shared()->returnLoader()) (loader->*step)();
        });
    };
    // Each delay counts from the end of the step before it, so lengthening one moves all later
    // steps as well.
    runAction(gx::Sequence::create(gx::DelayTime::create(0.2), withLoader(&Loader::load_png),
                                   gx::DelayTime::create(1.5), withLoader(&Loader::onAtlasMenu),
                                   gx::DelayTime::create(1.0), gx::CallFunc::create([this] { isConnect(); })));
}

void HelloWorld::isConnect() { StartGameConnect(true); }

void HelloWorld::StartGameConnect(bool /*connected*/) {
    runAction(gx::Sequence::create(gx::DelayTime::create(0.2), gx::CallFunc::create([this] { startLoadGame(); })));
}

// The order matters: the exchange started at the end can be answered within the same call, and the
// answer needs the balance, level, configuration and lobby already registered.
void HelloWorld::startLoadGame() {
    SM* sm = SM::shared();

    StatusManager* status = StatusManager::create();
    addChild(status, -10);
    sm->crSt(status);

    AudioManager* audio = AudioManager::create();
    addChild(audio, 0);
    sm->crAudioM(audio);
    audio->initAudioManager();

    GoldManager* gold = GoldManager::create();
    addChild(gold, 0);
    sm->crGold(gold);
    gold->initGoldManager();

    LevelManager* level = LevelManager::create();
    addChild(level, 0);
    sm->crLevel(level);

    ParseManagerPlus* parsePlus = ParseManagerPlus::create();
    addChild(parsePlus, 0);
    sm->crPP(parsePlus);

    MainMenuLayer* menu = MainMenuLayer::create();
    menu->initElementsMenu();
    // The lobby's input stays off until the back-end's first answer.
    menu->offTouchMenu();
    // The lobby is added and registered before ParseManager exists, since endLoadParse takes it
    // from SM to open it.
    addChild(menu, 0);
    sm->crMenu(menu);

    ParseManager* parse = ParseManager::create();
    addChild(parse, 0);
    sm->crParse(parse);
    // Must stay last: the Java side may answer synchronously, and everything the answer reaches
    // has to exist by then.
    parse->initParseTestManager();
}

// Fills the lobby from the parsed configuration before opening it, then gives back the input that
// startLoadGame switched off. Without a lobby in SM the loader step still runs.
void HelloWorld::endLoadParse() {
    SM* sm = SM::shared();
    MainMenuLayer* menu = sm->returnMenu();
    if (menu) menu->initPosleParsa();
    if (Loader* loader = sm->returnLoader()) loader->isLoadAtlas();
    if (menu) menu->OpenMenu();
    onTouchGame();
}

// The game's input stays off while a machine's bonus game runs, whatever window closes over it: the bonus game
// takes the player's touches, and the machine's bonus result window gives the input back when it closes.
void HelloWorld::onTouchGame() {
    SM* sm = SM::shared();
    KorobkaLoad* korobka = sm->returnKorobka();
    // Returning here holds back the lobby's input as well as the machine's.
    if (korobka && korobka->bonusRunning) return;
    if (MainMenuLayer* menu = sm->returnMenu()) menu->onTouchMenu();
    if (korobka) korobka->onTouchMenu();
}

// Unlike onTouchGame this does not look at bonusRunning, so input can be switched off at any
// moment.
void HelloWorld::offTouchGame() {
    SM* sm = SM::shared();
    if (MainMenuLayer* menu = sm->returnMenu()) menu->offTouchMenu();
    if (KorobkaLoad* korobka = sm->returnKorobka()) korobka->offTouchMenu();
}

void HelloWorld::openMagazin() {
    MagazinManager* shop = MagazinManager::create();
    if (!shop) return;
    // The shop is registered before its contents are built, so code run by createMagazin can
    // already find it in SM.
    SM::shared()->crMagazin(shop);
    shop->createMagazin();
}

// The caller must have put the machine number and the gift free spins into SM beforehand, as both
// are read from there.
void HelloWorld::openKorobka() {
    SM* sm = SM::shared();
    const int number = sm->korobkaNumber;
    // The machine's files are loaded before its scene is created from the same number.
    if (Loader* loader = sm->returnLoader()) loader->LoadAtlas(number);
    KorobkaLoad* korobka = KorobkaLoad::create(number, sm->giftFreeSpins);
    sm->crKor(korobka);
    // The machine is already in SM when its configuration is opened, so that step can reach it; it
    // joins the root layer only afterwards.
    if (ParseManagerPlus* parsePlus = sm->returnPrPlus()) parsePlus->openKorobka(number);
    addChild(korobka, 0);
}

// Builds a fresh lobby as startLoadGame does, but leaves its input alone and opens it at once,
// because the configuration was parsed earlier in the run.
void HelloWorld::openMenu() {
    SM* sm = SM::shared();
    MainMenuLayer* menu = MainMenuLayer::create();
    menu->initElementsMenu();
    addChild(menu, 0);
    sm->crMenu(menu);
    menu->OpenMenu();
    menu->ExitLobbyMenu();
}

void HelloWorld::go_to_trai() { backgroundTime = gx::platform().time(); }

void HelloWorld::go_back_trai() {
    // Exactly 10 s is not enough: leaving at 1000 and returning at 1010 asks nothing, returning at
    // 1011 does. A clock set back meanwhile gives a negative difference and also asks nothing.
    if (gx::platform().time() - backgroundTime <= kBonusTimerRefreshAfter) return;
    if (ParseManager* parse = SM::shared()->returnParse()) parse->zaprosBonusTime(true);
}
