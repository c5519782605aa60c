/*
 * Runs the application's real launch against a temporary package and steps the director to given
 * moments of the startup. Tests then look at the root layer's children and the recorded audio.
 * relaunch() repeats the launch with the files of the earlier run still there.
 */
#include "support/StartupTest.h"

#include <cmath>

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "shell/HelloWorld.h"
#include "shell/SM.h"

namespace shell::test {

// Rounds to the nearest frame: 2.5 s is 150 frames, 0.01 s is 1.
int framesIn(double seconds) { return static_cast<int>(std::lround(seconds * 60.0)); }

void StartupTest::SetUp() {
    ShellTest::SetUp();
    gx::FileUtils::instance().setPackageDirectory(package.path());
}

void StartupTest::launch() { app.applicationDidFinishLaunching(); }

void StartupTest::relaunch() {
    gx::Director& director = gx::Director::instance();
    director.reset();
    // The window and both directories are set again after the reset, before the app launches.
    director.setView(gx::Size{1024.0f, 768.0f});
    gx::FileUtils& files = gx::FileUtils::instance();
    files.setPackageDirectory(package.path());
    files.setWritableDirectory(writableDir());
    ShellTest::relaunch();
    launch();
}

void StartupTest::runUntil(double seconds) {
    // The time is a point on the director's frame count, not a duration: at frame 120, runUntil(3)
    // steps 60 more, and runUntil(1) none.
    const uint64_t target = static_cast<uint64_t>(framesIn(seconds));
    gx::Director& director = gx::Director::instance();
    // Counted, so that a stopped animation cannot keep the loop going.
    for (uint64_t frame = director.getFrameCount(); frame < target; ++frame) director.mainLoop(1.0 / 60.0);
}

std::vector<std::string> StartupTest::rootChildren() const {
    std::vector<std::string> names;
    HelloWorld* root = SM::shared()->returnHello();
    // Without a root layer the list is empty.
    if (!root) return names;
    for (const gx::RefPtr<gx::Node>& child : root->getChildren()) names.emplace_back(child->typeName());
    return names;
}

std::vector<std::string> StartupTest::audioSince(size_t from) const {
    const std::vector<std::string>& all = gx::AudioEngine::instance().recorded();
    return from < all.size() ? std::vector<std::string>(all.begin() + static_cast<long>(from), all.end())
                             : std::vector<std::string>{};
}

}  // namespace shell::test
