/*
 * Fixes both end points when the action starts and interpolates between them on update: from (10,
 * 0) with offset (100, 0), t = 0.25 gives (35, 0).
 */
#include "engine/MoveBy.h"

#include "engine/Interpolation.h"

namespace gx {

MoveBy* MoveBy::create(double duration, Vec2 offset) { return adopt(new MoveBy(duration, offset)); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    end_ = endFor(start_, value_);
}

void MoveBy::update(float t) { target_->setPosition(lerp(start_, end_, t)); }

}  // namespace gx
