#pragma once

#include "ScriptedPlatform.h"
#include "economy/EconomyTest.h"
#include "rules/KorobkaConfig.h"

class BigWinManager;
class GameManager;
class LinesManager;
class PodshetWin;
class RandomSymbol;
class SlotsGame;

namespace machine_test {

// A launched game (the factory configuration of a first run, the economy's services, the save record read)
// whose outcome draws come from `draws`. openMachine builds the spin objects of one machine as the machine
// scene does, without any reel.
class MachineTest : public economy::test::EconomyTest {
protected:
    void SetUp() override;

    // Parses machine `number`'s keys as the machine's opening does and returns its tables.
    const KorobkaConfig& openConfig(int number);
    // Parses the machine's keys, selects its bet as the build does and builds, links and registers the
    // generator, evaluator, win count, payline layer, celebration layer and reel controller.
    void openMachine(int number);
    // Plain spins: the scripted start of the first run is over.
    void endScriptedStart();
    // A paid spin as the spin button starts it: the stake, then the grid and its count.
    void paidSpin();

    ScriptedPlatform draws;
    gx::Node* machineScene = nullptr;
    GameManager* game = nullptr;
    RandomSymbol* generator = nullptr;
    PodshetWin* podshet = nullptr;
    SlotsGame* slots = nullptr;
    LinesManager* lines = nullptr;
    BigWinManager* bigWin = nullptr;
};

}  // namespace machine_test
