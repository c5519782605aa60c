#pragma once

#include <string>

#include "engine/LabelBMFont.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "support/ShellTest.h"

class GoldManager;
class HelloWorld;
class KorobkaLoad;
class LevelManager;
class ParseManager;
class ParseManagerPlus;
class StatusManager;

namespace economy::test {

// A launched game on the game's own package (assets/): the root layer runs its start chain offline until
// the back-end has opened the game, so the settings store holds its first-run defaults, the resident
// services are on the root layer and registered in SM, the global configuration is parsed and the save
// record read. Machines open from the lobby as a tap on their icon opens them, and go back to the lobby
// through their own lobby button.
class EconomyTest : public shell::test::ShellTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The package the launch loads its graphics and machine descriptions from.
    static void usePackage();
    // Launches the root layer and steps frames until its start chain has opened the game.
    void launch();
    // Ends this run without any further save and launches again from the files.
    void relaunchGame();
    // Machine `number` from the lobby (MainMenuLayer::btnOpenSlot), frames stepped until it has built
    // itself; machineScene is its scene.
    void openFromLobby(int number);
    // A tap on the open machine's lobby button, frames stepped until the new lobby stands.
    void backToLobby();
    // Frames stepped until the machine has left and the new lobby stands.
    void waitForLobby();
    // Machine 1 with `lines` lines active; the machine labels below are its own.
    void openMachine(int lines = 25);
    void closeMachine() { backToLobby(); }

    // The settings-file writes of this run so far.
    int flushCount() const;
    // The stored save record in the settings file itself.
    std::string fileRecord() const;

    HelloWorld* root = nullptr;
    GoldManager* gold = nullptr;
    LevelManager* level = nullptr;
    StatusManager* status = nullptr;
    ParseManager* parse = nullptr;
    ParseManagerPlus* config = nullptr;
    // The open machine's scene, null in the lobby.
    KorobkaLoad* machineScene = nullptr;

    // The labels of the lobby on screen; null while a machine is open.
    gx::LabelBMFont* lobbyBalance = nullptr;
    gx::LabelBMFont* lobbyExp = nullptr;
    gx::LabelBMFont* lobbyLevel = nullptr;
    // The labels of the machine opened last, held so that a test can read them after the machine closed.
    gx::RefPtr<gx::LabelBMFont> machineBalance;
    gx::RefPtr<gx::LabelBMFont> lineBet;
    gx::RefPtr<gx::LabelBMFont> totalBet;
    gx::RefPtr<gx::LabelBMFont> machineLevel;
    gx::RefPtr<gx::LabelBMFont> machinePercent;
    gx::RefPtr<gx::Node> expBar;

private:
    void endRun();
    void takeLobbyLabels();
};

}  // namespace economy::test
