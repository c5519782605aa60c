#pragma once

#include "engine/Action.h"
#include "engine/Geometry.h"

namespace gx {

// Multiplies the node's x and y scales, as they are when the action starts, by factors. Negative factors
// mirror the node and a zero factor shrinks it to nothing.
class ScaleBy : public ActionInterval {
public:
    static ScaleBy* create(double duration, float factor) { return create(duration, factor, factor); }
    static ScaleBy* create(double duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // The x and y scales travel as the two halves of a Vec2.
    ScaleBy(double duration, Vec2 value) : ActionInterval(duration), value_(value) {}
    virtual Vec2 endFor(Vec2 start, Vec2 factors) const { return {start.x * factors.x, start.y * factors.y}; }

private:
    Vec2 value_;
    Vec2 start_;
    Vec2 end_;
};

}  // namespace gx
