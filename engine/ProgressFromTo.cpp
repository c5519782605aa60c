/*
 * Drives a progress timer's percentage linearly over the action's duration.
 */
#include "engine/ProgressFromTo.h"

#include "engine/Log.h"

namespace gx {

ProgressFromTo::ProgressFromTo(double duration, float fromPercentage, float toPercentage)
    : ActionInterval(duration), from_(fromPercentage), to_(toPercentage) {}

ProgressFromTo* ProgressFromTo::create(double duration, float fromPercentage, float toPercentage) {
    return adopt(new ProgressFromTo(duration, fromPercentage, toPercentage));
}

void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Cast once at the start; update() then needs only a null test, which makes other nodes a
    // no-op.
    timer_ = dynamic_cast<ProgressTimer*>(target);
    if (!timer_) log("Progress action: the target is not a progress timer; nothing changes");
}

void ProgressFromTo::update(float t) {
    // From 20 to 80, t = 0.25 gives 35.
    if (timer_) timer_->setPercentage(from_ + (to_ - from_) * t);
}

}  // namespace gx
