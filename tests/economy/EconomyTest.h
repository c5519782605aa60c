#pragma once

#include <string>

#include "engine/LabelBMFont.h"
#include "engine/Node.h"
#include "shell/ShellTest.h"

class GoldManager;
class LevelManager;
class ParseManager;
class ParseManagerPlus;
class StatusManager;

namespace economy::test {

// A launched game as far as the economy needs it: the settings store with its first-run defaults, the
// resident services on the running scene and registered in SM, the global configuration parsed from the
// store and the save record read, as the back-end's open leaves them. Screens are a lobby and a machine
// node holding the labels the services write.
class EconomyTest : public shell::test::ShellTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the services and reads the stored record, as a launch does.
    void launch();
    // Ends this run without any further save and launches again from the files.
    void relaunchGame();
    // A machine screen with its labels handed to the services, `lines` lines active.
    void openMachine(int lines = 25);
    void closeMachine();

    // The settings-file writes of this run so far.
    int flushCount() const;
    // The stored save record in the settings file itself.
    std::string fileRecord() const;

    GoldManager* gold = nullptr;
    LevelManager* level = nullptr;
    StatusManager* status = nullptr;
    ParseManager* parse = nullptr;
    ParseManagerPlus* config = nullptr;

    gx::LabelBMFont* lobbyBalance = nullptr;
    gx::LabelBMFont* lobbyExp = nullptr;
    gx::LabelBMFont* lobbyLevel = nullptr;
    gx::LabelBMFont* machineBalance = nullptr;
    gx::LabelBMFont* lineBet = nullptr;
    gx::LabelBMFont* totalBet = nullptr;
    gx::LabelBMFont* machineLevel = nullptr;
    gx::LabelBMFont* machinePercent = nullptr;
    gx::Node* expBar = nullptr;

private:
    void endRun();

    gx::Node* root_ = nullptr;
    gx::Node* lobby_ = nullptr;
    gx::Node* machine_ = nullptr;
};

}  // namespace economy::test
