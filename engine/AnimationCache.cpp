/*
 * Stores animations in a map by name, each held by a reference, and remembers which missing names
 * were already logged. Lookups by name, including the one that makes a copy with another delay, go
 * through animationByName().
 */
#include "engine/AnimationCache.h"

#include "engine/Log.h"

namespace gx {

AnimationCache& AnimationCache::instance() {
    static AnimationCache cache;
    return cache;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (!animation) {
        log("AnimationCache: no animation given for '%s'", name.c_str());
        return;
    }
    animations_[name] = animation;
}

Animation* AnimationCache::animationByName(const std::string& name) {
    const auto it = animations_.find(name);
    if (it != animations_.end()) return it->second.get();
    // insert() reports true only for a name not yet in the set, which limits the log to one line.
    if (reportedMissing_.insert(name).second) log("AnimationCache: no animation named '%s'", name.c_str());
    return nullptr;
}

Animation* AnimationCache::animationWithDelay(const std::string& name, float delayPerUnit) {
    const Animation* cached = animationByName(name);
    if (!cached) return nullptr;
    // The settings go into a new object, so the cached animation keeps its own delay; the sprite
    // frames themselves are shared.
    Animation* animation = Animation::create();
    for (const RefPtr<SpriteFrame>& frame : cached->getFrames()) animation->addSpriteFrame(frame.get());
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(cached->getLoops());
    animation->setRestoreOriginalFrame(cached->getRestoreOriginalFrame());
    return animation;
}

void AnimationCache::removeAnimationByName(const std::string& name) { animations_.erase(name); }

void AnimationCache::removeAllAnimations() {
    animations_.clear();
    reportedMissing_.clear();
}

}  // namespace gx
