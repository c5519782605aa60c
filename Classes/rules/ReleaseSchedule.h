#pragma once

#include <array>

// When the reels are let go into their stop, one after another from the left: the first at once on the first
// spinning frame after the spin's save, each next one a stop interval later, longer on the anticipating
// machines while scatters show (1 s more before reels 2, 3 and 4, 2 s more before reel 5), with the spin loop
// turned into the anticipation sound during those longer waits.

// The sound switch a wait schedules 0.7 s after it starts.
enum class SpinSoundSwitch {
    None,
    // All sounds stop and the anticipation sound loops.
    Anticipation,
    // All sounds stop and the ordinary spin loop plays again.
    SpinLoop,
};

constexpr float kSoundSwitchDelay = 0.7f;

struct ReleaseWait {
    // Seconds until the next reel is let go.
    float delay = 0.0f;
    // The wait is one of anticipation: a hurry cuts it short.
    bool anticipated = false;
    SpinSoundSwitch sound = SpinSoundSwitch::None;
    // The anticipation sound has been started in this spin, after this wait.
    bool anticipationSound = false;
};

// The wait before reel `released` + 1 is let go (`released` reels are already; 1 to 4). `anticipate` holds the
// evaluation's marks for reels 2 to 5; a hurried spin waits the short interval and anticipates nothing.
// `anticipationSound`: the anticipation sound was started by an earlier wait of this spin.
ReleaseWait releaseWait(const std::array<bool, 4>& anticipate, bool hurried, int released, bool anticipationSound);
