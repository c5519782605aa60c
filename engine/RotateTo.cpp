/*
 * Picks the shorter signed turn at the start, then applies a share of it at each update.
 */
#include "engine/RotateTo.h"

#include <cmath>

namespace gx {
namespace {

float withinOneTurn(float degrees) {
    // fmod keeps the sign, so -90 stays -90 here and becomes 270 below.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // A tiny negative angle wraps to 360 itself once rounded.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

RotateTo* RotateTo::create(double duration, float degrees) { return adopt(new RotateTo(duration, degrees)); }

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = withinOneTurn(target->getRotation());
    end_ = withinOneTurn(degrees_);
    turn_ = end_ - start_;
    // From 350 to 10 the difference is -340, which becomes a turn of +20.
    if (turn_ > 180.0f) turn_ -= 360.0f;
    if (turn_ < -180.0f) turn_ += 360.0f;
}

void RotateTo::update(float t) { target_->setRotation(t >= 1.0f ? end_ : withinOneTurn(start_ + turn_ * t)); }

}  // namespace gx
