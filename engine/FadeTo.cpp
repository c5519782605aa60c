/*
 * Fades a node by storing an opacity at the start and interpolating from it on each update.
 */
#include "engine/FadeTo.h"

#include "engine/Interpolation.h"

namespace gx {

FadeTo* FadeTo::create(double duration, uint8_t opacity) { return adopt(new FadeTo(duration, opacity)); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Virtual, so a subclass can begin from a fixed opacity.
    start_ = startOpacity(*target);
}

void FadeTo::update(float t) { target_->setOpacity(lerpOpacity(start_, end_, t)); }

}  // namespace gx
