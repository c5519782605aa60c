#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/Animation.h"
#include "engine/Ref.h"

namespace gx {

// Animations by name.
class AnimationCache {
public:
    static AnimationCache& instance();

    // Replaces an animation cached under the same name.
    void addAnimation(Animation* animation, const std::string& name);
    // The cached animation, or nullptr with one log line per missing name.
    Animation* animationByName(const std::string& name);
    // A new animation with the frames, loops and restore flag of the cached one and `delayPerUnit`;
    // nullptr (logged as above) when the name is missing.
    Animation* animationWithDelay(const std::string& name, float delayPerUnit);
    void removeAnimationByName(const std::string& name);
    // Empties the cache and forgets the names reported missing.
    void removeAllAnimations();

private:
    AnimationCache() = default;

    std::map<std::string, RefPtr<Animation>> animations_;
    std::set<std::string> reportedMissing_;
};

}  // namespace gx
