/*
 * Derives the crossing's lane edges, swim time, side and pointer angle from positions and sizes;
 * the lane is centred and 0.82 of the height wide.
 */
#include "rules/FrogCrossing.h"

#include <algorithm>

namespace {

constexpr float kLaneHalf = 0.41f;
constexpr float kLegSeconds = 5.0f;
constexpr float kSlowdown = 0.82f;
constexpr float kPointerSwing = 70.0f;

}  // namespace

float frogLaneLeft(float width, float height) { return width / 2 - kLaneHalf * height; }

float frogLaneRight(float width, float height) { return width / 2 + kLaneHalf * height; }

float frogSwimSeconds(float x, float laneLeft, float height) {
    if (height <= 0.0f) return 0.0f;
    // At height 1000, 500 past the left edge gives 5 × (1 − 0.41) = 2.95 s. Far to the right the
    // formula turns negative, hence the floor of 0.
    return std::max(0.0f, kLegSeconds * (1.0f - kSlowdown * (x - laneLeft) / height));
}

int frogSuperSide(float x, float width) { return x < width / 2 ? 0 : 1; }

float frogPointerAngle(int side) { return side == 0 ? -kPointerSwing : kPointerSwing; }
