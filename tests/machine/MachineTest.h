#pragma once

#include <functional>
#include <vector>

#include "ScriptedPlatform.h"
#include "engine/Value.h"
#include "economy/EconomyTest.h"
#include "machine/KorobkaLoad.h"
#include "rules/KorobkaConfig.h"

namespace machine_test {

// A launched game on the game's own package (assets/): the factory configuration of a first run, the
// economy's services, the save record read, the common graphics loaded; its outcome draws come from `draws`.
// openMachine opens a machine as the root layer does: its scene is created, its keys parsed, and half a
// second later it builds itself.
class MachineTest : public economy::test::EconomyTest {
protected:
    void SetUp() override;
    // The package the launch loads its graphics and machine descriptions from.
    static void usePackage();
    // Launches the game again on a copy of the package whose "settings.plist" entry of `machine` `edit` has
    // changed; the copy's other files are the package's own.
    void relaunchOnEditedPackage(int machine, const std::function<void(gx::ValueMap& entry)>& edit);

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
    // The numbers of the paylines drawn now, and the numbers 1 to n.
    std::vector<int> visibleLines() const;
    static std::vector<int> lines1To(int n);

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
