/*
 * Keeps a growing counter within the range from 1 to the largest 32-bit value. At the start it
 * takes the growth for the time away, then one random step at a time, and a result out of range is
 * replaced by a fresh draw.
 */
#include "rules/LobbyJackpot.h"

#include <limits>

namespace {

constexpr int64_t kPerMinute = 5372;
constexpr int64_t kPerHour = 30371;
constexpr int64_t kPerDay = 600000;
constexpr int64_t kLargestStored = std::numeric_limits<int32_t>::max();

// Both ends are included; the size of the range must fit in 32 bits and not be zero.
int64_t drawIn(const Draw& draw, int64_t low, int64_t high) {
    return low + static_cast<int64_t>(draw() % static_cast<uint32_t>(high - low + 1));
}

bool storable(int64_t jackpot) { return jackpot >= 1 && jackpot <= kLargestStored; }

}  // namespace

// Only the largest unit that differs counts: two minutes across midnight earn a full day, 600000.
int64_t jackpotGrowth(JackpotMoment back, JackpotMoment left) {
    if (back.day > left.day) return (back.day - left.day) * kPerDay;
    if (back.day < left.day) return 0;
    if (back.hour > left.hour) return (back.hour - left.hour) * kPerHour;
    if (back.hour < left.hour) return 0;
    return (back.minute - left.minute) * kPerMinute;
}

int64_t freshJackpot(const Draw& draw) { return drawIn(draw, kJackpotFreshMin, kJackpotFreshMax); }

int64_t jackpotAtStart(int64_t stored, int64_t growth, const Draw& draw) {
    if (stored == 0) return freshJackpot(draw);
    // 99 days add 59400000, while 100 days would add 60000000 and are dropped.
    const int64_t jackpot = growth <= kJackpotGrowthLimit ? stored + growth : stored;
    return storable(jackpot) ? jackpot : freshJackpot(draw);
}

int64_t jackpotAfterStep(int64_t jackpot, const Draw& draw) {
    const int64_t next = jackpot + drawIn(draw, kJackpotStepMin, kJackpotStepMax);
    return storable(next) ? next : freshJackpot(draw);
}

std::string jackpotText(int64_t jackpot) {
    const std::string digits = std::to_string(jackpot);
    const size_t sign = jackpot < 0 ? 1 : 0;
    // Built by append: the first group takes what is left over from the groups of three.
    size_t groupEnd = sign + (digits.size() - sign) % 3;
    // A digit count divisible by three starts with a full group, so 123456 gives "123.456" and not
    // a leading dot. A minus sign stays with the first group.
    if (groupEnd == sign) groupEnd += 3;
    std::string text = digits.substr(0, groupEnd);
    for (size_t at = groupEnd; at < digits.size(); at += 3) {
        text.append(".");
        text.append(digits, at, 3);
    }
    return text;
}
