#pragma once

#include "engine/Node.h"
#include "engine/Sprite.h"

namespace gx {

enum class ProgressTimerType { Radial, Bar };

// Shows part of a sprite by a percentage. A bar grows from the midpoint (0..1 in the sprite) along the axes
// whose change rate is 1; a radial timer sweeps around the midpoint. Nothing is drawn: the values are kept.
// The content size is the sprite's; the anchor is the centre.
class ProgressTimer : public Node {
public:
    static ProgressTimer* create(Sprite* sprite);

    using Node::init;
    bool init(Sprite* sprite);

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_.get(); }
    void setType(ProgressTimerType type) { type_ = type; }
    ProgressTimerType getType() const { return type_; }
    // Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
    Vec2 getMidpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 rate) { barChangeRate_ = rate; }
    Vec2 getBarChangeRate() const { return barChangeRate_; }
    void setReverseDirection(bool reverse) { reverseDirection_ = reverse; }
    bool isReverseDirection() const { return reverseDirection_; }

    const char* typeName() const override { return "ProgressTimer"; }
    std::string describe() const override;

private:
    RefPtr<Sprite> sprite_;
    ProgressTimerType type_ = ProgressTimerType::Radial;
    float percentage_ = 0.0f;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1.0f, 1.0f};
    bool reverseDirection_ = false;
};

}  // namespace gx
