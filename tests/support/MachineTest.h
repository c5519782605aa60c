#pragma once

#include <functional>
#include <vector>

#include "support/ScriptedPlatform.h"
#include "engine/Value.h"
#include "support/EconomyTest.h"
#include "machine/KorobkaLoad.h"
#include "rules/KorobkaConfig.h"

namespace machine_test {

// A machine name that no bonus game has.
inline constexpr const char* kNoBonusGameName = "no_bonus_game";

// A launched game on the game's own package (assets/): the factory configuration of a first run, the
// economy's services, the save record read, the common graphics loaded; its outcome draws come from `draws`.
// openMachine opens a machine from the lobby as a tap on its icon does; the machine builds itself half a
// second after its keys were parsed.
class MachineTest : public economy::test::EconomyTest {
protected:
    void SetUp() override;
    // Launches the game again on a copy of the package whose "settings.plist" entry of `machine` `edit` has
    // changed; the copy's other files are the package's own.
    void relaunchOnEditedPackage(int machine, const std::function<void(gx::ValueMap& entry)>& edit);
    // The same with `edit` given the whole "settings.plist" dictionary of machines.
    void relaunchOnEditedMachines(const std::function<void(gx::ValueMap& machines)>& edit);

    // Launches the game again on a package in which machine `number` bears a name that no bonus game has, so
    // its bonus symbols open the bonus-start window and its Start skips the bonus.
    void relaunchWithoutBonusGame(int number);
    // Parses machine `number`'s keys as the machine's opening does and returns its tables.
    const KorobkaConfig& openConfig(int number);
    // Opens machine `number` from the lobby (a machine still open goes back to the lobby first) and steps
    // frames until it has built itself; the pointers below then name its objects.
    void openMachine(int number);
    // The open machine's lobby button, and frames until the lobby is back.
    void leaveMachine();
    // Plain spins: the scripted start of the first run is over.
    void endScriptedStart();
    // A paid spin as the spin button starts it: the stake, then the grid and its count.
    void paidSpin();
    // The numbers of the paylines drawn now, and the numbers 1 to n.
    std::vector<int> visibleLines() const;
    static std::vector<int> lines1To(int n);

    ScriptedPlatform draws;
    GameManager* game = nullptr;
    RandomSymbol* generator = nullptr;
    PodshetWin* podshet = nullptr;
    SlotsGame* slots = nullptr;
    LinesManager* lines = nullptr;
    BigWinManager* bigWin = nullptr;
};

}  // namespace machine_test
