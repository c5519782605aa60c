#include "MachineTest.h"

#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"
#include "shell/UserSettings.h"

namespace machine_test {

void MachineTest::SetUp() {
    ShellTest::SetUp();
    UserSettings* settings = UserSettings::shared();
    parsePlus = ParseManagerPlus::create();
    scene->addChild(parsePlus);
    SM::shared()->crPP(parsePlus);
    parsePlus->openGame(settings->getStringForKey("ALL_set_number"), settings->getStringForKey("ALL_set_level"),
                        settings->getIntegerForKey("ALL_set_kol"), settings->getStringForKey("ALL_reklama"),
                        settings->getStringForKey("ALL_stavka_array"), settings->getStringForKey("ALL_inAppSettings"),
                        0, settings->getStringForKey("ALL_set_balance"));
}

const KorobkaConfig& MachineTest::openConfig(int number) {
    parsePlus->openKorobka(number);
    return parsePlus->machine;
}

}  // namespace machine_test
