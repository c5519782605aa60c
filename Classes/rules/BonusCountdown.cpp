/*
 * Drives the countdown as a small state machine: a positive answer shows its first label at once
 * through step, and each later step shows one second less until the timer must be asked again.
 */
#include "rules/BonusCountdown.h"

#include "rules/BonusTimer.h"

namespace {

constexpr int kSecondsPerDay = 86400;
constexpr const char* kOffline = "OFFLINE";
constexpr const char* kBonusDue = "Get bonus";

}  // namespace

BonusCountdown::Step BonusCountdown::answer(int seconds) {
    blocked = false;
    if (seconds == kBonusTimeUnknown) {
        ready = false;
        return Step{kOffline, false, false, false};
    }
    if (seconds == 0) {
        ready = true;
        return Step{kBonusDue, true, false, false};
    }
    ready = false;
    left = seconds;
    return step();
}

BonusCountdown::Step BonusCountdown::step() {
    // After an answer of 2 the labels are "0:0:2" and "0:0:1"; the third step finds 0 left and
    // asks again.
    if (left < 1) {
        blocked = true;
        return Step{"", false, false, true};
    }
    Step shown{countdownText(left), false, true, false};
    --left;
    return shown;
}

BonusCountdown::Step BonusCountdown::collected() {
    ready = false;
    blocked = true;
    return Step{"", false, false, true};
}

std::string countdownText(int seconds) {
    const int t = seconds % kSecondsPerDay;
    return std::to_string(t / 3600) + ":" + std::to_string(t % 3600 / 60) + ":" + std::to_string(t % 60);
}
