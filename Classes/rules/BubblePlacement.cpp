/*
 * Tries the place above the pointer first, then the one below, and clamps the height last, so the
 * band limits hold on either side.
 */
#include "rules/BubblePlacement.h"

#include <algorithm>

namespace {

constexpr float kBandBottom = 0.04f;
constexpr float kBandTop = 0.96f;

}  // namespace

BubbleSpot bubbleCentre(float pointerX, float pointerY, float pointerHeight, float bubbleHeight, float windowHeight) {
    const float half = bubbleHeight / 2.0f;
    // The limits apply to the centre: a bubble 100 high in a window 1000 high may stand from 90 to
    // 910.
    const float lowest = kBandBottom * windowHeight + half;
    const float highest = kBandTop * windowHeight - half;
    float y = pointerY + pointerHeight / 2.0f + half;
    if (y > highest) y = pointerY - pointerHeight / 2.0f - half;
    // A bubble taller than the band is centred in it.
    y = lowest > highest ? windowHeight / 2.0f : std::clamp(y, lowest, highest);
    return {pointerX, y};
}
