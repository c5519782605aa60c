#pragma once

#include <string>
#include <vector>

#include "support/BridgeTest.h"

class HelloWorld;
class MainMenuLayer;
class OknoManager;

namespace gx {
class Node;
}

namespace lobby_test {

// The game launched offline on its own package (frames, animations and sounds) with the shell's recording
// Java side, the lobby open and its input on.
class WindowTest : public shell::test::BridgeTest {
protected:
    void SetUp() override;

    // Launches offline and runs until the lobby is open; the Java calls so far are forgotten.
    void openLobby();
    // Leaves the lobby for machine `number` through the lobby's machine start, and runs until the machine has
    // built itself.
    void openMachine(int number);
    // The open machine's lobby button, and frames until the new lobby stands.
    void backToLobby();

    HelloWorld* root() const;
    MainMenuLayer* lobby() const;
    // The current window of SM.
    OknoManager* current() const;
    // The windows on the root layer, in drawing order.
    std::vector<OknoManager*> windowsOnRoot() const;
    // The node named `name` under `node`; the test fails when there is none.
    gx::Node* named(gx::Node* node, const std::string& name) const;
    // A finger down and up on the node's centre, delivered in the next frame.
    void tap(const gx::Node* node);
    // Two fingers down on `first` and `second`, then both up, all delivered in one frame.
    void tapTogether(const gx::Node* first, const gx::Node* second);
    // Sound effects played so far whose file is `file`.
    int plays(const std::string& file) const;
    // The audio engine's record from `from` on, each line as its call and file name ("playEffect a.wav",
    // "playBackgroundMusic b.mp3 loop=1", "stopAllEffects"), the effects volume left out.
    std::vector<std::string> soundsSince(size_t from) const;
    size_t soundsSoFar() const;
    // The lobby's menus that are on.
    int lobbyMenusOn() const;
};

}  // namespace lobby_test
