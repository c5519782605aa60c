/*
 * Interpolates the rotation from its value at the start to that value plus the angle.
 */
#include "engine/RotateBy.h"

#include "engine/Interpolation.h"

namespace gx {

RotateBy* RotateBy::create(double duration, float degrees) { return adopt(new RotateBy(duration, degrees)); }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // From 350 by 20 the end is 370, which keeps the direction of the turn.
    end_ = start_ + degrees_;
}

void RotateBy::update(float t) { target_->setRotation(lerp(start_, end_, t)); }

}  // namespace gx
