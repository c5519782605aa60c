#include "support/MachineTest.h"

#include <filesystem>
#include <optional>
#include <string>

#include "engine/FileUtils.h"
#include "engine/PropertyList.h"
#include "machine/GameManager.h"
#include "machine/LinesManager.h"
#include "machine/SlotsGame.h"
#include "shell/GoldManager.h"
#include "shell/HelloWorld.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"
#include "shell/UserSettings.h"

namespace machine_test {

void MachineTest::SetUp() {
    shell::test::ShellTest::SetUp();
    usePackage();
    launch();
    gx::setPlatform(&draws);
}

void MachineTest::relaunchOnEditedPackage(int machine, const std::function<void(gx::ValueMap& entry)>& edit) {
    relaunchOnEditedMachines([machine, &edit](gx::ValueMap& machines) {
        gx::Value& entry = machines[std::to_string(machine)];
        gx::ValueMap fields = std::move(entry).takeDict();
        edit(fields);
        entry = gx::Value::dict(std::move(fields));
    });
}

void MachineTest::relaunchWithoutBonusGame(int number) {
    leaveMachine();
    relaunchOnEditedPackage(number, [](gx::ValueMap& entry) { entry["name"] = gx::Value::string(kNoBonusGameName); });
}

void MachineTest::relaunchOnEditedMachines(const std::function<void(gx::ValueMap& machines)>& edit) {
    const std::filesystem::path package = std::filesystem::path(writableDir()) / "edited_package";
    std::filesystem::remove_all(package);
    std::filesystem::create_directories(package);
    for (const auto& file : std::filesystem::directory_iterator(SLOTS_ASSETS_DIR)) {
        if (file.path().filename() != "settings.plist") {
            std::filesystem::create_symlink(file.path(), package / file.path().filename());
        }
    }
    std::optional<gx::Value> settings = gx::PropertyList::read(std::string(SLOTS_ASSETS_DIR) + "settings.plist");
    ASSERT_TRUE(settings.has_value());
    gx::ValueMap machines = std::move(*settings).takeDict();
    edit(machines);
    ASSERT_TRUE(gx::PropertyList::write(machines, (package / "settings.plist").string()));
    gx::FileUtils::instance().setPackageDirectory(package.string() + "/");
    relaunchGame();
}

const KorobkaConfig& MachineTest::openConfig(int number) {
    config->openKorobka(number);
    return config->machine;
}

void MachineTest::openMachine(int number) {
    leaveMachine();
    openFromLobby(number);
    ASSERT_NE(machineScene, nullptr);
    game = machineScene->evaluator;
    generator = machineScene->generator;
    podshet = machineScene->winCounter;
    slots = machineScene->slots;
    lines = machineScene->paylines;
    bigWin = machineScene->bigWinLayer;
}

// Spins of the evaluator alone can leave free spins won that no series plays, and the lobby button does not
// leave while free spins remain: then the machine goes as the quit window's Lobby lets it go.
void MachineTest::leaveMachine() {
    if (machineScene && game->freeSpinsLeft > 0 && !slots->busy) {
        game->freeSpinsLeft = 0;
        machineScene->CloseOknoScatter();
        waitForLobby();
    } else {
        backToLobby();
    }
    game = nullptr;
    generator = nullptr;
    podshet = nullptr;
    slots = nullptr;
    lines = nullptr;
    bigWin = nullptr;
}

void MachineTest::endScriptedStart() { UserSettings::shared()->setBoolForKey("USER_SETTING_1", false); }

std::vector<int> MachineTest::visibleLines() const {
    std::vector<int> shown;
    for (size_t i = 0; i < lines->lineNodes.size(); ++i) {
        if (lines->lineNodes[i]->isVisible()) shown.push_back(static_cast<int>(i) + 1);
    }
    return shown;
}

std::vector<int> MachineTest::lines1To(int n) {
    std::vector<int> numbers;
    for (int line = 1; line <= n; ++line) numbers.push_back(line);
    return numbers;
}

void MachineTest::paidSpin() {
    gold->Gold_minus();
    game->startGame();
}

}  // namespace machine_test
