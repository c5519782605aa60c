#include "support/BridgeTest.h"

#include "shell/NativeCallListener.h"

namespace shell::test {

void BridgeTest::SetUp() {
    StartupTest::SetUp();
    NativeCallListener::getListener()->setJavaListener(&java);
}

void BridgeTest::launchUntilBackEnd(bool online) {
    java.network = online;
    launch();
    runUntil(2.9);
}

void BridgeTest::answerSettings(const std::map<std::string, std::string>& keys) {
    for (const auto& [key, value] : keys) bridge.setUserSettingString(key, value);
    bridge.openGameParseId();
}

void BridgeTest::openOffline() {
    launchUntilBackEnd(false);
    java.calls.clear();
}

}  // namespace shell::test
