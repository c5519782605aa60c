/*
 * Drives the lobby, its windows and the machines through SM's shared state and real taps, and
 * reads the audio record back for checks. A test calls openLobby first, since the other steps
 * start from a standing lobby or machine. A failed ASSERT in these helpers returns from the helper
 * only, so the test body goes on unless it checks for the failure.
 */
#include "support/WindowTest.h"

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Inspector.h"
#include "engine/Menu.h"
#include "lobby/MainMenuLayer.h"
#include "lobby/OknoManager.h"
#include "machine/KorobkaLoad.h"
#include "machine/NodeNames.h"
#include "shell/HelloWorld.h"
#include "shell/SM.h"

namespace lobby_test {

void WindowTest::SetUp() {
    BridgeTest::SetUp();
    // Set after the base's set-up, so that this package directory is the one in force when the
    // game launches.
    gx::FileUtils::instance().setPackageDirectory(SLOTS_ASSETS_DIR);
}

void WindowTest::openLobby() {
    openOffline();
    // Counted from the launch: 3.0 s is 180 frames.
    runUntil(3.0);
    ASSERT_NE(lobby(), nullptr);
    java.calls.clear();
}

void WindowTest::openMachine(int number) {
    SM* sm = SM::shared();
    ASSERT_NE(lobby(), nullptr);
    lobby()->btnOpenSlot(number);
    // The machine opens 0.8 s after the tap and builds itself 0.5 s later.
    for (int frame = 0; frame < 3 * 60 && !(sm->returnKorobka() && sm->returnKorobka()->bigWinLayer); ++frame) {
        frames(1);
    }
    ASSERT_NE(sm->returnKorobka(), nullptr);
    ASSERT_NE(sm->returnKorobka()->bigWinLayer, nullptr) << "machine " << number << " did not build itself";
}

void WindowTest::backToLobby() {
    SM* sm = SM::shared();
    ASSERT_NE(sm->returnKorobka(), nullptr);
    tap(named(sm->returnKorobka(), node_names::kLobby));
    // Waits for the loading layer to go as well, since the menu can exist while the overlay is
    // still up.
    for (int frame = 0; frame < 3 * 60 && !(sm->returnMenu() && !sm->returnLoadLayer()); ++frame) frames(1);
    ASSERT_EQ(sm->returnKorobka(), nullptr) << "the machine did not leave";
    ASSERT_NE(lobby(), nullptr) << "no lobby came back";
}

HelloWorld* WindowTest::root() const { return SM::shared()->returnHello(); }

MainMenuLayer* WindowTest::lobby() const { return SM::shared()->returnMenu(); }

OknoManager* WindowTest::current() const { return SM::shared()->returnOkno(); }

std::vector<OknoManager*> WindowTest::windowsOnRoot() const {
    std::vector<OknoManager*> windows;
    for (const gx::RefPtr<gx::Node>& child : root()->getChildren()) {
        if (auto* window = dynamic_cast<OknoManager*>(child.get())) windows.push_back(window);
    }
    return windows;
}

gx::Node* WindowTest::named(gx::Node* node, const std::string& name) const {
    gx::Node* found = node ? gx::Inspector::findByName(node, name) : nullptr;
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value. The null
    // goes back to the caller, where tap stops on it.
    EXPECT_NE(found, nullptr) << "no node named " << name;
    return found;
}

void WindowTest::tap(const gx::Node* node) {
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(gx::Inspector::tapNode(node));
    frames(1);
}

void WindowTest::tapTogether(const gx::Node* first, const gx::Node* second) {
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    gx::TouchDispatcher& touches = gx::Director::instance().getTouchDispatcher();
    const gx::Vec2 a = gx::Inspector::worldCentre(first);
    const gx::Vec2 b = gx::Inspector::worldCentre(second);
    // Both fingers go down before either lifts, so the second touch begins while the first is
    // still held. The ids 1 and 2 keep them apart.
    touches.queueTouch(gx::TouchPhase::Began, 1, a);
    touches.queueTouch(gx::TouchPhase::Began, 2, b);
    touches.queueTouch(gx::TouchPhase::Ended, 1, a);
    touches.queueTouch(gx::TouchPhase::Ended, 2, b);
    frames(1);
}

int WindowTest::plays(const std::string& file) const {
    int count = 0;
    for (const std::string& line : gx::AudioEngine::instance().recorded()) {
        // The slash before and the space after make the whole file name match: "a.wav" does not
        // count a play of "/sounds/ba.wav".
        count += line.rfind("playEffect ", 0) == 0 && line.find("/" + file + " ") != std::string::npos ? 1 : 0;
    }
    return count;
}

std::vector<std::string> WindowTest::soundsSince(size_t from) const {
    std::vector<std::string> calls;
    for (const std::string& line : audioSince(from)) {
        if (line.rfind("setEffectsVolume", 0) == 0) continue;
        std::string call = line.substr(0, line.find(' '));
        const size_t file = line.find('/');
        if (file != std::string::npos) {
            // Finds the last slash of the path, searching back from the space that ends it.
            // "playEffect /pkg/sounds/a.wav id=3" becomes "playEffect a.wav"; without " id=" the
            // rest of the line stays, which keeps "loop=1". A line with no slash is cut to its
            // call name.
            const size_t name = line.rfind('/', line.find(' ', file)) + 1;
            const size_t end = line.find(" id=");
            call += " " + line.substr(name, end == std::string::npos ? std::string::npos : end - name);
        }
        calls.push_back(call);
    }
    return calls;
}

// Take this before an action and pass it to soundsSince afterwards to get only the sounds of that
// action.
size_t WindowTest::soundsSoFar() const { return gx::AudioEngine::instance().recorded().size(); }

int WindowTest::lobbyMenusOn() const {
    int on = 0;
    // Looks at the lobby's direct children only, and needs a standing lobby.
    for (const gx::RefPtr<gx::Node>& child : lobby()->getChildren()) {
        if (auto* menu = dynamic_cast<gx::Menu*>(child.get())) on += menu->isEnabled() ? 1 : 0;
    }
    return on;
}

}  // namespace lobby_test
