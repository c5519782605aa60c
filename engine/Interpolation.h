#pragma once

#include <cstdint>

#include "engine/Geometry.h"

namespace gx {

// The maths of the timed actions: values between a start and an end for a progress t from 0 to 1, and the
// easing curves that bend the progress. At t >= 1 the interpolations give the end value itself, so an action
// lands exactly on its target whatever rounding the steps before it had.
float lerp(float from, float to, float t);
Vec2 lerp(Vec2 from, Vec2 to, float t);
// Rounded to the nearest whole opacity and kept within 0..255.
uint8_t lerpOpacity(uint8_t from, uint8_t to, float t);
// The cubic curve from p0 to p3 pulled towards the control points p1 and p2.
Vec2 cubicBezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t);

// Easing curves: each maps 0 to 0 and 1 to 1. `rate` is the exponent of the power curves and must be above 0.
float easeRateIn(float t, float rate);
float easeRateOut(float t, float rate);
float easeRateInOut(float t, float rate);
float easeSineIn(float t);
float easeSineOut(float t);
float easeSineInOut(float t);

}  // namespace gx
