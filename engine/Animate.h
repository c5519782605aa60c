#pragma once

#include <cstddef>

#include "engine/Action.h"
#include "engine/Animation.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"

namespace gx {

// Shows the frames of an animation on a sprite: frame k from progress k/frames of each loop. It lasts
// frames x delay x loops seconds; a missing (null) or empty animation lasts nothing and ends at its first
// step. The sprite keeps the last frame unless the animation asks to restore the original one.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);

    Animation* getAnimation() const { return animation_.get(); }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    explicit Animate(Animation* animation);
    size_t frameIndexAt(float t) const;

    RefPtr<Animation> animation_;
    // The target when it is a sprite; other nodes are left alone.
    Sprite* sprite_ = nullptr;
    RefPtr<SpriteFrame> originalFrame_;
    size_t shownIndex_ = 0;
    bool showingAnimationFrame_ = false;
};

}  // namespace gx
