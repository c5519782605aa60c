/*
 * Fixes both ends of the scaling at the start and interpolates x and y between them.
 */
#include "engine/ScaleBy.h"

#include "engine/Interpolation.h"

namespace gx {

ScaleBy* ScaleBy::create(double duration, float factorX, float factorY) {
    return adopt(new ScaleBy(duration, Vec2{factorX, factorY}));
}

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = Vec2{target->getScaleX(), target->getScaleY()};
    // The virtual endFor picks the end: here a scale of 2 with factor 1.5 ends at 3.
    end_ = endFor(start_, value_);
}

void ScaleBy::update(float t) {
    const Vec2 scale = lerp(start_, end_, t);
    target_->setScaleX(scale.x);
    target_->setScaleY(scale.y);
}

}  // namespace gx
