#include "support/EconomyTest.h"

#include "engine/FileUtils.h"
#include "engine/Inspector.h"
#include "lobby/MainMenuLayer.h"
#include "machine/GameManager.h"
#include "machine/KorobkaLoad.h"
#include "machine/NodeNames.h"
#include "shell/GoldManager.h"
#include "shell/HelloWorld.h"
#include "shell/LevelManager.h"
#include "shell/ParseManager.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"
#include "shell/StatusManager.h"
#include "shell/UserSettings.h"

namespace economy::test {
namespace {

// The start chain makes the services 2.9 s after the launch; the launch waits twice that at most.
constexpr int kLaunchFrames = 6 * 60;
// A machine opens 0.8 s after the tap and builds itself 0.5 s later; the lobby is back 1.5 s after the
// machine's lobby button. Each wait allows three seconds.
constexpr int kScreenChangeFrames = 3 * 60;

}  // namespace

void EconomyTest::SetUp() {
    ShellTest::SetUp();
    usePackage();
    launch();
}

void EconomyTest::TearDown() {
    endRun();
    ShellTest::TearDown();
}

void EconomyTest::usePackage() { gx::FileUtils::instance().setPackageDirectory(SLOTS_ASSETS_DIR); }

void EconomyTest::launch() {
    root = HelloWorld::create();
    scene->addChild(root);
    SM* sm = SM::shared();
    // Offline, the back-end opens the game in the frame that makes the services, 2.9 s after the launch.
    for (int frame = 0; frame < kLaunchFrames && !(sm->returnParse() && sm->returnParse()->isGameOpen()); ++frame) {
        frames(1);
    }
    ASSERT_TRUE(sm->returnParse() && sm->returnParse()->isGameOpen()) << "the start chain did not open the game";
    status = sm->returnStatus();
    gold = sm->returnGoldM();
    level = sm->returnLevelM();
    parse = sm->returnParse();
    config = sm->returnPrPlus();
    takeLobbyLabels();
}

void EconomyTest::takeLobbyLabels() {
    const MainMenuLayer* lobby = SM::shared()->returnMenu();
    lobbyBalance = lobby ? lobby->getGoldLabel() : nullptr;
    lobbyExp = lobby ? lobby->getExpLabel() : nullptr;
    lobbyLevel = lobby ? lobby->getLevelLabel() : nullptr;
}

void EconomyTest::endRun() {
    if (root) root->removeFromParent();
    root = nullptr;
    machineScene = nullptr;
    frames(1);
}

void EconomyTest::relaunchGame() {
    endRun();
    relaunch();
    launch();
}

void EconomyTest::openFromLobby(int number) {
    SM* sm = SM::shared();
    MainMenuLayer* lobby = sm->returnMenu();
    ASSERT_NE(lobby, nullptr) << "machine " << number << " opens from the lobby";
    lobby->btnOpenSlot(number);
    takeLobbyLabels();
    for (int frame = 0; frame < kScreenChangeFrames && !(sm->returnKorobka() && sm->returnKorobka()->bigWinLayer);
         ++frame) {
        frames(1);
    }
    machineScene = sm->returnKorobka();
    ASSERT_TRUE(machineScene && machineScene->bigWinLayer) << "machine " << number << " did not build itself";
}

void EconomyTest::backToLobby() {
    if (!machineScene) return;
    // After a free-spin series the panel fades out; while it shows, the lobby button asks to quit instead.
    const gx::Sprite* panel = machineScene->freeSpinPanel;
    for (int frame = 0; frame < 60 && panel && panel->getOpacity() > 0 && machineScene->evaluator->freeSpinsLeft == 0;
         ++frame) {
        frames(1);
    }
    ASSERT_TRUE(gx::Inspector::tapNode(gx::Inspector::findByName(machineScene, node_names::kLobby)));
    waitForLobby();
}

void EconomyTest::waitForLobby() {
    SM* sm = SM::shared();
    for (int frame = 0; frame < kScreenChangeFrames && !(sm->returnMenu() && !sm->returnLoadLayer()); ++frame) {
        frames(1);
    }
    ASSERT_EQ(sm->returnKorobka(), nullptr) << "the machine did not leave";
    machineScene = nullptr;
    ASSERT_NE(sm->returnMenu(), nullptr) << "no lobby came back";
    takeLobbyLabels();
}

void EconomyTest::openMachine(int lines) {
    openFromLobby(1);
    ASSERT_NE(machineScene, nullptr);
    if (machineScene->evaluator->activeLines != lines) machineScene->evaluator->set_line_kol(lines, true);
    machineBalance = machineScene->balanceLabel;
    lineBet = machineScene->lineBetLabel;
    totalBet = machineScene->totalBetLabel;
    machineLevel = machineScene->levelLabel;
    machinePercent = machineScene->expPercentLabel;
    expBar = machineScene->expBar;
}

int EconomyTest::flushCount() const { return UserSettings::shared()->getFlushCount(); }

std::string EconomyTest::fileRecord() const {
    const auto entries = fileEntries();
    const auto it = entries.find("USER_DATA");
    return it == entries.end() ? std::string() : it->second;
}

}  // namespace economy::test
