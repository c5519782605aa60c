#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/RecordingJavaListener.h"
#include "support/StartupTest.h"
#include "shell/JavaBridge.h"

namespace shell::test {

// The launched game with a recording Java side registered from the start, and the exports as the
// platform forwards them.
class BridgeTest : public StartupTest {
protected:
    void SetUp() override;

    // Launches and runs to 2.9 s, where the back-end exchange starts; offline it also ends there.
    void launchUntilBackEnd(bool online);
    // Online: the Java side's answer to "isSettings": pushes `keys`, then opens the game.
    void answerSettings(const std::map<std::string, std::string>& keys);
    // A launched, open game (offline), its Java calls so far forgotten.
    void openOffline();

    RecordingJavaListener java;
    JavaBridge bridge;
};

using Calls = std::vector<std::string>;

}  // namespace shell::test
