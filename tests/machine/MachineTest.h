#pragma once

#include "ScriptedPlatform.h"
#include "economy/EconomyTest.h"
#include "machine/KorobkaLoad.h"
#include "rules/KorobkaConfig.h"

namespace machine_test {

// A launched game (the factory configuration of a first run, the economy's services, the save record read)
// whose outcome draws come from `draws`. openMachine opens a machine as the root layer does: its scene is
// created, its keys parsed, and half a second later it builds its spin objects itself.
class MachineTest : public economy::test::EconomyTest {
protected:
    void SetUp() override;

    // Parses machine `number`'s keys as the machine's opening does and returns its tables.
    const KorobkaConfig& openConfig(int number);
    // Opens machine `number` through the root layer (a machine still open is closed first) and steps frames
    // until it has built itself; the pointers below then name its objects.
    void openMachine(int number);
    // The open machine leaves: its SM slots are cleared, its scene removed and its tables freed.
    void closeKorobka();
    // Plain spins: the scripted start of the first run is over.
    void endScriptedStart();
    // A paid spin as the spin button starts it: the stake, then the grid and its count.
    void paidSpin();

    ScriptedPlatform draws;
    KorobkaLoad* machineScene = nullptr;
    GameManager* game = nullptr;
    RandomSymbol* generator = nullptr;
    PodshetWin* podshet = nullptr;
    SlotsGame* slots = nullptr;
    LinesManager* lines = nullptr;
    BigWinManager* bigWin = nullptr;
};

}  // namespace machine_test
