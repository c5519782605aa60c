/*
 * Brings up a whole offline game for the economy tests and tears it down again. Launching steps
 * frames until the back-end reports the game open, then picks up the services and lobby labels
 * through the shared registry. A machine screen is imitated by a bare node whose labels are handed
 * to the gold and level services. Ending a run drops the node tree, and a relaunch then starts
 * afresh from the stored files.
 */
#include "EconomyTest.h"

#include "lobby/MainMenuLayer.h"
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

constexpr const char* kFont = "FranklinGitikDemi40pt.fnt";
// The start chain makes the services 2.9 s after the launch; the launch waits twice that at most.
constexpr int kLaunchFrames = 6 * 60;

gx::LabelBMFont* addLabel(gx::Node* screen) {
    gx::LabelBMFont* label = gx::LabelBMFont::create("", kFont);
    screen->addChild(label);
    return label;
}

}  // namespace

void EconomyTest::SetUp() {
    ShellTest::SetUp();
    launch();
}

void EconomyTest::TearDown() {
    endRun();
    ShellTest::TearDown();
}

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
    const MainMenuLayer* lobby = sm->returnMenu();
    lobbyBalance = lobby->getGoldLabel();
    lobbyExp = lobby->getExpLabel();
    lobbyLevel = lobby->getLevelLabel();
}

void EconomyTest::endRun() {
    if (root) root->removeFromParent();
    root = nullptr;
    machine_ = nullptr;
    // One frame runs after the root has left the scene, before the test base is torn down or
    // relaunched.
    frames(1);
}

void EconomyTest::relaunchGame() {
    endRun();
    relaunch();
    launch();
}

void EconomyTest::openMachine(int lines) {
    machine_ = gx::Node::create();
    root->addChild(machine_);
    machineBalance = addLabel(machine_);
    lineBet = addLabel(machine_);
    totalBet = addLabel(machine_);
    machineLevel = addLabel(machine_);
    machinePercent = addLabel(machine_);
    expBar = gx::Node::create();
    expBar->setAnchorPoint(gx::Vec2{0.5f, 0.5f});
    machine_->addChild(expBar);
    // Labels, configuration and line count must be in place before the two slot initialisers,
    // which select the bet and write the labels. With 25 lines and a line bet of 2 the total label
    // reads 50.
    gold->setMachineLabels(machineBalance, lineBet, totalBet);
    level->setMachineLabels(machineLevel, machinePercent, expBar);
    config->openKorobka(1);
    gold->setActiveLines(lines);
    gold->initGoldManagerSlot();
    level->initLevelManagerSlot();
}

void EconomyTest::closeMachine() {
    if (machine_) machine_->removeFromParent();
    machine_ = nullptr;
}

int EconomyTest::flushCount() const { return UserSettings::shared()->getFlushCount(); }

std::string EconomyTest::fileRecord() const {
    const auto entries = fileEntries();
    const auto it = entries.find("USER_DATA");
    return it == entries.end() ? std::string() : it->second;
}

}  // namespace economy::test
