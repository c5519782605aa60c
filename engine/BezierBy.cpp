/*
 * Fixes the curve's points once at the start, through the virtual place(), then sets the node's
 * position from them on each update.
 */
#include "engine/BezierBy.h"

#include "engine/Interpolation.h"

namespace gx {

BezierBy* BezierBy::create(double duration, const BezierConfig& curve) { return adopt(new BezierBy(duration, curve)); }

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    placed_ = BezierConfig{place(start_, curve_.controlPoint1), place(start_, curve_.controlPoint2),
                           place(start_, curve_.endPosition)};
}

void BezierBy::update(float t) {
    // Sets the position outright, so other moves made during the action are overwritten.
    target_->setPosition(cubicBezier(start_, placed_.controlPoint1, placed_.controlPoint2, placed_.endPosition, t));
}

}  // namespace gx
