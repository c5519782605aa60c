/*
 * Takes the starting percentage from the timer when the action starts, replacing the constructor's
 * 0.
 */
#include "engine/ProgressTo.h"

namespace gx {

ProgressTo* ProgressTo::create(double duration, float toPercentage) {
    return adopt(new ProgressTo(duration, toPercentage));
}

void ProgressTo::startWithTarget(Node* target) {
    // Must run first, as it sets timer_.
    ProgressFromTo::startWithTarget(target);
    if (timer_) from_ = timer_->getPercentage();
}

}  // namespace gx
