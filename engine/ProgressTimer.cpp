/*
 * Keeps a sprite and a percentage as node state; create() accepts a null sprite, logs it and still
 * returns a timer.
 */
#include "engine/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Log.h"

namespace gx {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    if (!sprite) log("ProgressTimer: no sprite given");
    return make<ProgressTimer>(sprite);
}

bool ProgressTimer::init(Sprite* sprite) {
    setAnchorPoint(Vec2{0.5f, 0.5f});
    if (sprite) setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    if (!sprite) {
        log("ProgressTimer: setSprite without a sprite; the sprite stays");
        return;
    }
    sprite_ = sprite;
    // The size is copied now; if the sprite is resized later, setSprite() must be called again.
    setContentSize(sprite->getContentSize());
}

void ProgressTimer::setPercentage(float percentage) {
    // NaN is tested first because std::clamp would let it through: its comparisons with NaN are
    // all false.
    percentage_ = std::isnan(percentage) ? 0.0f : std::clamp(percentage, 0.0f, 100.0f);
}

std::string ProgressTimer::describe() const {
    char text[64];
    std::snprintf(text, sizeof text, " %s %.1f%%", type_ == ProgressTimerType::Bar ? "bar" : "radial",
                  static_cast<double>(percentage_));
    return Node::describe() + text;
}

}  // namespace gx
