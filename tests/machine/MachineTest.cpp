/*
 * Assembles a playable machine from its separate managers on a plain node, so that outcomes can be
 * tested without the full machine scene. The configuration is opened first, then each manager is
 * created, added to the node and set up, with most of them also registered in SM. After that a
 * test can pay for and start spins.
 */
#include "MachineTest.h"

#include "machine/BigWinManager.h"
#include "machine/GameManager.h"
#include "machine/LinesManager.h"
#include "machine/PodshetWin.h"
#include "machine/RandomSymbol.h"
#include "machine/SlotsGame.h"
#include "shell/GoldManager.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"
#include "shell/UserSettings.h"

namespace machine_test {

void MachineTest::SetUp() {
    EconomyTest::SetUp();
    gx::setPlatform(&draws);
}

const KorobkaConfig& MachineTest::openConfig(int number) {
    config->openKorobka(number);
    return config->machine;
}

// The order matters: the tables must be open before initGM, and initGM must run before
// initWinLengths, which takes game->lineCount.
void MachineTest::openMachine(int number) {
    SM* sm = SM::shared();
    openConfig(number);
    machineScene = gx::Node::create();
    scene->addChild(machineScene);

    slots = SlotsGame::create();
    machineScene->addChild(slots, -9);
    sm->crSlots(slots);
    game = GameManager::create();
    machineScene->addChild(game);
    sm->crGM(game);
    game->initGM(number);
    generator = RandomSymbol::create();
    machineScene->addChild(generator);
    generator->initRandomManager();
    podshet = PodshetWin::create();
    machineScene->addChild(podshet);
    sm->crPodshet(podshet);
    podshet->initPodshet(number);
    game->generator = generator;
    game->winCounter = podshet;
    lines = LinesManager::create();
    machineScene->addChild(lines);
    sm->crLine(lines);
    lines->initWinLengths(game->lineCount);
    gold->initGoldManagerSlot();
    bigWin = BigWinManager::create();
    machineScene->addChild(bigWin, 15);
    sm->crBW(bigWin);
    generator->openKorobka(number);
}

void MachineTest::endScriptedStart() { UserSettings::shared()->setBoolForKey("USER_SETTING_1", false); }

void MachineTest::paidSpin() {
    // The stake is taken before the grid is started, as a real spin does.
    gold->Gold_minus();
    game->startGame();
}

}  // namespace machine_test
