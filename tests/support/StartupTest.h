#pragma once

#include <string>
#include <vector>

#include "support/ShellTest.h"
#include "support/TempFolder.h"
#include "shell/AppDelegate.h"

namespace shell::test {

// The game launched as the platform launches it, on a package folder of the test's own (empty unless the
// test writes files into it) and the fresh writable folder of ShellTest.
class StartupTest : public ShellTest {
protected:
    void SetUp() override;

    // The launch call-back: the root layer's initialisation runs at once, at time 0.
    void launch();
    // The process ends and starts again on the same folders, then launches.
    void relaunch();
    // Steps frames of 1/60 s until the frame count reaches `seconds` of frames since the launch.
    void runUntil(double seconds);
    // The names of the root layer's children, in drawing order.
    std::vector<std::string> rootChildren() const;
    // The audio engine's record from `from` on.
    std::vector<std::string> audioSince(size_t from) const;

    AppDelegate app;
    gx::test::TempFolder package;
};

// The frames of 1/60 s in `seconds`, rounded to the nearest frame.
int framesIn(double seconds);

}  // namespace shell::test
