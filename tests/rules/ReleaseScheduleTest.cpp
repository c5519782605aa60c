/*
 * Checks the waits between the releases of the five reels and the sound switch that goes with
 * each. A wait depends on the anticipation flags, on whether the spin is hurried, on how many
 * reels are already released, and on whether the anticipation sound has started. That last flag is
 * returned by one call and must be handed to the next, which spinWaits does for a whole spin.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "rules/ReleaseSchedule.h"

namespace {

// The part of a ReleaseWait the table compares; the carried sound flag shows itself through the
// switches of later waits.
struct Wait {
    float delay;
    bool anticipated;
    SpinSoundSwitch sound;
};

// The waits before reels 2 to 5 of one spin, the anticipation sound carried from one wait to the next.
std::vector<Wait> spinWaits(const std::array<bool, 4>& anticipate, bool hurried) {
    std::vector<Wait> waits;
    bool soundStarted = false;
    // Reel 1 is released without a wait, so the count starts at 1. With k reels released the wait
    // is for reel k + 1, whose flag is anticipate[k - 1].
    for (int released = 1; released < 5; ++released) {
        const ReleaseWait wait = releaseWait(anticipate, hurried, released, soundStarted);
        soundStarted = wait.anticipationSound;
        waits.push_back(Wait{wait.delay, wait.anticipated, wait.sound});
    }
    return waits;
}

TEST(ReleaseSchedule, WaitsAndSoundSwitchesOfASpin) {
    constexpr SpinSoundSwitch none = SpinSoundSwitch::None;
    constexpr SpinSoundSwitch anticipation = SpinSoundSwitch::Anticipation;
    constexpr SpinSoundSwitch spinLoop = SpinSoundSwitch::SpinLoop;
    struct Case {
        const char* what;
        std::array<bool, 4> anticipate;  // reels 2 to 5
        bool hurried;
        // An ordinary wait is 0.2 s; anticipation adds 1 s, or 2 s before reel 5. The spin loop is
        // requested again on each plain wait after an anticipated one, so the carried flag has to
        // stay true even after the loop has returned.
        std::vector<Wait> waits;         // before reels 2, 3, 4 and 5
    };
    const Case cases[] = {
        {"no anticipation", {false, false, false, false}, false,
         {{0.2f, false, none}, {0.2f, false, none}, {0.2f, false, none}, {0.2f, false, none}}},
        {"reel 2: the sound starts once, the spin loop returns on every later wait", {true, false, false, false},
         false, {{1.2f, true, anticipation}, {0.2f, false, spinLoop}, {0.2f, false, spinLoop}, {0.2f, false, spinLoop}}},
        {"reels 2, 3 and 4", {true, true, true, false}, false,
         {{1.2f, true, anticipation}, {1.2f, true, none}, {1.2f, true, none}, {0.2f, false, spinLoop}}},
        {"reel 5 waits 2 s more", {false, false, false, true}, false,
         {{0.2f, false, none}, {0.2f, false, none}, {0.2f, false, none}, {2.2f, true, anticipation}}},
        {"hurried: short waits, no anticipation", {true, true, true, true}, true,
         {{0.05f, false, none}, {0.05f, false, none}, {0.05f, false, none}, {0.05f, false, none}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Wait> waits = spinWaits(c.anticipate, c.hurried);
        // Stops the test on a length mismatch, since the loop below indexes both lists by the same
        // k.
        ASSERT_EQ(waits.size(), c.waits.size());
        for (size_t k = 0; k < waits.size(); ++k) {
            SCOPED_TRACE(::testing::Message() << "before reel " << k + 2);
            EXPECT_FLOAT_EQ(waits[k].delay, c.waits[k].delay);
            EXPECT_EQ(waits[k].anticipated, c.waits[k].anticipated);
            EXPECT_EQ(waits[k].sound, c.waits[k].sound);
        }
    }
}

TEST(ReleaseSchedule, AnAnticipatedWaitStartsNoSecondAnticipationSound) {
    // Two reels are released, so the second flag counts, the one for reel 3. The sound is already
    // running: the wait still reports anticipation, asks for no switch and passes the flag on as
    // true.
    const ReleaseWait wait = releaseWait({false, true, false, false}, false, 2, true);
    EXPECT_TRUE(wait.anticipated);
    EXPECT_EQ(wait.sound, SpinSoundSwitch::None);
    EXPECT_TRUE(wait.anticipationSound);
}

}  // namespace
