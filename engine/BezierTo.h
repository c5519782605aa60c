#pragma once

#include "engine/BezierBy.h"

namespace gx {

// Moves the node along a cubic curve from its position when the action starts through fixed control points to
// a fixed end point.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(double duration, const BezierConfig& curve);

protected:
    BezierTo(double duration, const BezierConfig& curve) : BezierBy(duration, curve) {}
    Vec2 place(Vec2 /*start*/, Vec2 point) const override { return point; }
};

}  // namespace gx
