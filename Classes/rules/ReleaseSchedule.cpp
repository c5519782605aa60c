/*
 * Decides one wait between two reel releases: its length, whether it anticipates and which sound
 * switch it needs. It keeps no state, so the caller passes the returned `anticipationSound` into
 * the next call.
 */
#include "rules/ReleaseSchedule.h"

#include <cstddef>

#include "rules/ReelMotion.h"

namespace {

// The extra wait before reels 2, 3, 4 and 5 while they anticipate.
constexpr std::array<float, 4> kAnticipationWait = {1.0f, 1.0f, 1.0f, 2.0f};

}  // namespace

ReleaseWait releaseWait(const std::array<bool, 4>& anticipate, bool hurried, int released, bool anticipationSound) {
    ReleaseWait wait;
    // The stop interval doesn't depend on the window height, so 0 will do here.
    wait.delay = reelMotion(hurried, 0.0f).stopInterval;
    // With 4 reels released the index is 3, reel 5: 0.2 + 2 = 2.2 s when it anticipates.
    const int next = released - 1;
    wait.anticipated = !hurried && next >= 0 && next < 4 && anticipate[static_cast<std::size_t>(next)];
    if (wait.anticipated) wait.delay += kAnticipationWait[static_cast<std::size_t>(next)];
    wait.anticipationSound = anticipationSound;
    if (wait.anticipated && !anticipationSound) {
        wait.sound = SpinSoundSwitch::Anticipation;
        wait.anticipationSound = true;
    } else if (!wait.anticipated && anticipationSound) {
        wait.sound = SpinSoundSwitch::SpinLoop;
    }
    return wait;
}
