/*
 * Works out the end points and flight times of the burst's coins and the places of the fan's
 * symbols; all randomness comes from the caller's draw.
 */
#include "rules/GoldFinale.h"

#include <cmath>

namespace {

constexpr int kFanSymbols = 7;
constexpr float kFanFrom = 150.0f;  // degrees, from the right
constexpr float kFanTo = 30.0f;
constexpr float kPi = 3.14159265f;

// The remainder runs from 0 to 1000, so both 0 and 1 can come out.
float share(const Draw& draw) { return static_cast<float>(draw() % 1001u) / 1000.0f; }

}  // namespace

PathPoint centreBurstTarget(int w, int h, float margin, const Draw& draw) {
    const float width = static_cast<float>(w);
    const float height = static_cast<float>(h);
    const uint32_t side = draw() % 4u;
    const float along = share(draw);
    switch (side) {
        case 0: return {along * width, -margin};
        case 1: return {along * width, height + margin};
        case 2: return {-margin, along * height};
        default: return {width + margin, along * height};
    }
}

float centreBurstTime(const Draw& draw) { return 1.0f + 0.5f * share(draw); }

PathPoint fanOffset(int index, float radius) {
    // The step is (30 - 150) / 6 = -20 degrees: index 0 lies at 150, index 3 straight up at 90 and
    // index 6 at 30.
    const float step = (kFanTo - kFanFrom) / static_cast<float>(kFanSymbols - 1);
    const float degrees = kFanFrom + step * static_cast<float>(index);
    const float radians = degrees * kPi / 180.0f;
    return {radius * std::cos(radians), radius * std::sin(radians)};
}
