#include "EconomyTest.h"

#include "shell/GoldManager.h"
#include "shell/LevelManager.h"
#include "shell/ParseManager.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"
#include "shell/StatusManager.h"
#include "shell/UserSettings.h"

namespace economy::test {
namespace {

constexpr const char* kFont = "FranklinGitikDemi40pt.fnt";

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
    UserSettings* settings = UserSettings::shared();
    SM* sm = SM::shared();
    root_ = gx::Node::create();
    scene->addChild(root_);

    status = StatusManager::create();
    root_->addChild(status, -10);
    sm->crSt(status);
    gold = GoldManager::create();
    root_->addChild(gold);
    sm->crGold(gold);
    gold->initGoldManager();
    level = LevelManager::create();
    root_->addChild(level);
    sm->crLevel(level);
    config = ParseManagerPlus::create();
    root_->addChild(config);
    sm->crPP(config);

    lobby_ = gx::Node::create();
    root_->addChild(lobby_);
    lobbyBalance = addLabel(lobby_);
    lobbyExp = addLabel(lobby_);
    lobbyLevel = addLabel(lobby_);
    gold->setLobbyLabel(lobbyBalance);
    level->setLobbyLabels(lobbyExp, lobbyLevel);

    parse = ParseManager::create();
    root_->addChild(parse);
    sm->crParse(parse);
    config->openGame(settings->getStringForKey("ALL_set_number"), settings->getStringForKey("ALL_set_level"),
                     settings->getIntegerForKey("ALL_set_kol"), settings->getStringForKey("ALL_reklama"),
                     settings->getStringForKey("ALL_stavka_array"), settings->getStringForKey("ALL_inAppSettings"),
                     0, settings->getStringForKey("ALL_set_balance"));
    parse->getDataParse();
}

void EconomyTest::endRun() {
    if (root_) root_->removeFromParent();
    root_ = lobby_ = machine_ = nullptr;
    frames(1);
}

void EconomyTest::relaunchGame() {
    endRun();
    relaunch();
    launch();
}

void EconomyTest::openMachine(int lines) {
    machine_ = gx::Node::create();
    root_->addChild(machine_);
    machineBalance = addLabel(machine_);
    lineBet = addLabel(machine_);
    totalBet = addLabel(machine_);
    machineLevel = addLabel(machine_);
    machinePercent = addLabel(machine_);
    expBar = gx::Node::create();
    expBar->setAnchorPoint(gx::Vec2{0.5f, 0.5f});
    machine_->addChild(expBar);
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
