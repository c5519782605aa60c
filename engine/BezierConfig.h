#pragma once

#include "engine/Geometry.h"

namespace gx {

// A cubic curve from the node's position: two control points and the end point. BezierTo reads them as
// positions in the parent's space, BezierBy as offsets from the start.
struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

}  // namespace gx
