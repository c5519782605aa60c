/*
 * Turns the progress of an interval action into a frame index and sets that frame on the target
 * sprite. startWithTarget() remembers the sprite and its current frame, update() changes the
 * picture only when the index changes, and stop() puts the old frame back if the animation asks
 * for it.
 */
#include "engine/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace gx {
namespace {

// Lets a frame boundary reached by summed frame times (0.1 s as six steps of 1/60 s) show the new frame.
constexpr double kBoundaryEpsilon = 1e-4;

}  // namespace

Animate::Animate(Animation* animation)
    : ActionInterval(animation ? animation->getDuration() : 0.0), animation_(animation) {}

Animate* Animate::create(Animation* animation) { return adopt(new Animate(animation)); }

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    if (!sprite_) log("Animate: the target is not a sprite; nothing is shown");
    originalFrame_ = sprite_ ? sprite_->displayFrame() : nullptr;
    showingAnimationFrame_ = false;
}

// Needs at least one frame, which update() checks first. With 4 frames and 2 loops there are 8
// units: progress 0.5 reaches unit 4, which is frame 0 of the second loop. Progress 1 reaches 8
// and is capped to unit 7, frame 3, so the end shows the last frame. A loop count of 0 is treated
// as 1.
size_t Animate::frameIndexAt(float t) const {
    const size_t frameCount = animation_->getFrames().size();
    const size_t units = frameCount * std::max(1u, animation_->getLoops());
    const double reached = std::floor(static_cast<double>(t) * static_cast<double>(units) + kBoundaryEpsilon);
    const size_t unit = std::min(static_cast<size_t>(std::max(0.0, reached)), units - 1);
    return unit % frameCount;
}

void Animate::update(float t) {
    if (!sprite_ || !animation_ || animation_->getFrames().empty()) return;
    const size_t index = frameIndexAt(t);
    // The flag is needed because shownIndex_ may still hold an index from an earlier run; the
    // first update after a start must set its frame.
    if (showingAnimationFrame_ && index == shownIndex_) return;
    shownIndex_ = index;
    showingAnimationFrame_ = true;
    sprite_->setDisplayFrame(animation_->getFrames()[index].get());
}

void Animate::stop() {
    if (sprite_ && originalFrame_ && animation_ && animation_->getRestoreOriginalFrame()) {
        sprite_->setDisplayFrame(originalFrame_.get());
    }
    sprite_ = nullptr;
    originalFrame_.reset();
    ActionInterval::stop();
}

}  // namespace gx
