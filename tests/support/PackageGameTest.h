#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Ref.h"
#include "support/ShellTest.h"
#include "support/Xorshift32.h"

class AudioManager;
class Loader;

namespace machine_test {

// The shell's scripted platform, with the cosmetic stream (reel strips, highlights, effects) answering from
// a script and, once that runs out, from a seeded stream.
class CosmeticScript : public shell::test::ScriptedPlatform {
public:
    void script(std::initializer_list<uint32_t> values) { queue.insert(queue.end(), values); }
    uint32_t arc4randomCosmetic() override {
        ++taken;
        if (!queue.empty()) {
            const uint32_t next = queue.front();
            queue.pop_front();
            return next;
        }
        return seeded_.next();
    }

    std::deque<uint32_t> queue;
    int taken = 0;

private:
    test_support::Xorshift32 seeded_;
};

// The game's own package (assets/) as a launch loads it: the Loader on the running scene reads its files and
// builds the common sheets and animations, the AudioManager finds the sounds, and a machine's graphics and
// animations come through the Loader as the machine scene's opening asks for them. The window is 1024 x 768
// (a global scale of 1) unless a test resizes it.
class PackageGameTest : public shell::test::ShellTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads machine `number`'s sheets, sounds and animations; a downloaded machine's files are copied into
    // the writable folder first, as the Java side leaves them.
    void openMachineFiles(int number);
    // The window resized as a phone of that size would show it.
    void resizeWindow(float width, float height);
    // A node on the running scene for an effect to build on.
    gx::Node* addLayer();
    // Seconds of frames of 1/60 s.
    void run(double seconds);
    // Recorded audio lines that name `file`.
    int playsOf(const std::string& file) const;
    // The log lines that contain `text`.
    int logsContaining(const std::string& text) const;

    CosmeticScript draws;
    Loader* loader = nullptr;
    AudioManager* audio = nullptr;

private:
    gx::Platform* shellPlatform_ = nullptr;
};

}  // namespace machine_test
