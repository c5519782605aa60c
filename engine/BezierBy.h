#pragma once

#include "engine/Action.h"
#include "engine/BezierConfig.h"

namespace gx {

// Moves the node along a cubic curve whose points are offsets from its position when the action starts.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(double duration, const BezierConfig& curve);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    BezierBy(double duration, const BezierConfig& curve) : ActionInterval(duration), curve_(curve) {}
    // A point of the curve as given to create(), placed for a move that starts at `start`.
    virtual Vec2 place(Vec2 start, Vec2 point) const { return start + point; }

private:
    BezierConfig curve_;
    Vec2 start_;
    BezierConfig placed_;
};

}  // namespace gx
