#pragma once

#include <cstdint>
#include <string>

// The level curve and the experience rules of the player's level, free of the engine.

// Experience needed to go from `level` to level + 1: (level + 1)^2 x k, with k = 600 up to level 3, 1800 for
// levels 4 to 8, 3600 for 9 to 13 and 7200 from 14 on. Computed in 64 bits; beyond that range (levels in
// the tens of millions) it saturates at the largest amount, so there is always a defined requirement.
int64_t expForNextLevel(int level);

// The coins a level-up adds to the credit that follows it: 800 times the level.
int64_t levelBonusMoney(int level);

struct LevelProgress {
    int level = 0;
    int64_t exp = 0;  // gathered within `level`

    bool operator==(const LevelProgress&) const = default;
};

// Adds `amount` of experience. When the requirement of the level is reached, the level rises by one and the
// requirement is taken off; at most one level is gained per call, any carry stays in `exp`. True when the
// level rose.
bool addExperience(LevelProgress& progress, int64_t amount);

// The progress label's text: "%.2f %%" of exp / needed x 100 in double precision, e.g. "50.00 %". A carry
// above the requirement shows as it is ("140.74 %"); only the bar stops at full. "0.00 %" when nothing is
// needed.
std::string progressText(int64_t exp, int64_t needed);

// Anchor x of the experience bar, which is moved through its anchor point: 0.5 shows an empty bar, 0 a full
// one. The percentage is exp / (needed / 100), the hundredth taken in whole units; never past full.
float expBarAnchorX(int64_t exp, int64_t needed);

constexpr float kExpBarEmptyX = 0.5f;
