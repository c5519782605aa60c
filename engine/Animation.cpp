/*
 * Builds the frame list and timing that an animation action plays. Both create() functions return
 * an autoreleased object, so a caller that keeps it must hold its own reference.
 */
#include "engine/Animation.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"

namespace gx {

Animation* Animation::create() {
    Animation* animation = new Animation();
    animation->autorelease();
    return animation;
}

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    Animation* animation = create();
    // Null frames are logged and skipped, so the list, and with it the duration, can be shorter
    // than the input.
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    animation->setDelayPerUnit(delayPerUnit);
    animation->loops_ = loops;
    return animation;
}

void Animation::setDelayPerUnit(float delay) {
    // The finite test is what catches NaN, for which the comparison with 0 is false.
    if (!std::isfinite(delay) || delay < 0.0f) {
        log("Animation: a delay of %g s per frame is not usable; using 0", static_cast<double>(delay));
        delay = 0.0f;
    }
    delayPerUnit_ = delay;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("Animation: no sprite frame given");
        return;
    }
    frames_.emplace_back(frame);
}

void Animation::addSpriteFrameWithName(const std::string& name) {
    addSpriteFrame(SpriteFrameCache::instance().spriteFrameOrPlaceholder(name));
}

double Animation::getDuration() const {
    // For example, 4 frames of 0.5 s played twice last 4 s; no frames, no delay or no loops give
    // 0.
    return static_cast<double>(frames_.size()) * static_cast<double>(delayPerUnit_) * loops_;
}

}  // namespace gx
