/*
 * Computes how reels fall, wrap and land, as pure functions of heights in pixels. While a reel
 * falls, nextStripWrap moves one sprite at a time to the top; after release its stop marker ends
 * the wrapping, markerLands tells when to stop, and landingLayout gives the final places.
 */
#include "rules/ReelMotion.h"

#include <cmath>

namespace {

constexpr float kSpinShare = 0.05f;
constexpr float kHurriedSpinShare = 0.08f;
constexpr float kStopShare = 0.046f;
constexpr float kHurriedStopShare = 0.2f;
constexpr float kBounceTime = 0.2f;
constexpr float kHurriedBounceTime = 0.005f;
constexpr float kStopInterval = 0.2f;
constexpr float kHurriedStopInterval = 0.05f;

}  // namespace

ReelMotion reelMotion(bool hurried, float windowHeight) {
    if (hurried) {
        return ReelMotion{kHurriedSpinShare * windowHeight, kHurriedStopShare * windowHeight, kHurriedBounceTime,
                          kHurriedStopInterval};
    }
    return ReelMotion{kSpinShare * windowHeight, kStopShare * windowHeight, kBounceTime, kStopInterval};
}

bool markerLands(float markerHeight, float windowHeight, float bottom) {
    return markerHeight <= kLandingShare * windowHeight + bottom;
}

LandingLayout landingLayout(const std::array<float, kStripSprites>& heights, int count, float pitch, float bottom) {
    LandingLayout layout;
    for (int slot = 1; slot < count; ++slot) {
        // The strict comparison keeps the lower slot when two heights are equal.
        if (heights[static_cast<size_t>(slot)] < heights[static_cast<size_t>(layout.lowest)]) layout.lowest = slot;
    }
    for (int k = 0; k < count; ++k) {
        // With 5 sprites and the lowest in slot 3, slots 3, 4, 0, 1, 2 get p to 5p, and the top is
        // slot (3 + 4) % 5 = 2.
        const int slot = (layout.lowest + k) % count;
        layout.heights[static_cast<size_t>(slot)] = static_cast<float>(k + 1) * pitch;
    }
    layout.top = (layout.lowest + count - 1) % count;
    layout.lift = std::trunc(bottom);
    return layout;
}

std::optional<StripWrap> nextStripWrap(const std::array<float, kStripSprites>& heights, int count,
                                       const StripState& strip, bool released, int rows, float pitch, float bottom) {
    if (count <= 0) return std::nullopt;
    // Slots form a ring, so the sprite after the top one is the lowest.
    const int lowest = (strip.topSprite + 1) % count;
    if (lowest == strip.stopMarker || heights[static_cast<size_t>(lowest)] > bottom) return std::nullopt;
    StripWrap wrap;
    wrap.slot = lowest;
    wrap.y = std::trunc(heights[static_cast<size_t>(strip.topSprite)] + pitch);
    // The caller's state stays untouched; the new one takes effect only when `after` is carried
    // into the next call.
    wrap.after = strip;
    wrap.after.topSprite = lowest;
    if (released && strip.stopMarker == kNoStopMarker) wrap.after.stopMarker = lowest;
    // The row is the count before the increment: the first wrap after the release gives row 0.
    if (released && strip.landedCount < rows) wrap.landedRow = wrap.after.landedCount++;
    return wrap;
}
