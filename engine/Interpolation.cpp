/*
 * Computes in-between values and eased progress as pure functions of their arguments, with no
 * stored state.
 */
#include "engine/Interpolation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gx {

// The formula could miss `to` by a rounding error at the end, so `to` is returned directly.
float lerp(float from, float to, float t) { return t >= 1.0f ? to : from + (to - from) * t; }

Vec2 lerp(Vec2 from, Vec2 to, float t) { return {lerp(from.x, to.x, t), lerp(from.y, to.y, t)}; }

// From 0 to 255 at t = 0.5 the value 127.5 rounds to 128. The clamp matters when t lies outside
// 0..1, where the cast could otherwise overflow.
uint8_t lerpOpacity(uint8_t from, uint8_t to, float t) {
    const float value = std::round(lerp(static_cast<float>(from), static_cast<float>(to), t));
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

Vec2 cubicBezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    if (t >= 1.0f) return p3;
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

float easeRateIn(float t, float rate) { return std::pow(t, rate); }

float easeRateOut(float t, float rate) { return std::pow(t, 1.0f / rate); }

// With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875; both halves meet at 0.5.
float easeRateInOut(float t, float rate) {
    const float doubled = t * 2.0f;
    if (doubled < 1.0f) return 0.5f * std::pow(doubled, rate);
    return 1.0f - 0.5f * std::pow(2.0f - doubled, rate);
}

float easeSineIn(float t) { return 1.0f - std::cos(t * std::numbers::pi_v<float> * 0.5f); }

float easeSineOut(float t) { return std::sin(t * std::numbers::pi_v<float> * 0.5f); }

float easeSineInOut(float t) { return 0.5f * (1.0f - std::cos(t * std::numbers::pi_v<float>)); }

}  // namespace gx
