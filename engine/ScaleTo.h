#pragma once

#include "engine/ScaleBy.h"

namespace gx {

// Brings the node's x and y scales from what they are when the action starts to fixed values.
class ScaleTo : public ScaleBy {
public:
    static ScaleTo* create(double duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(double duration, float scaleX, float scaleY);

protected:
    ScaleTo(double duration, Vec2 scales) : ScaleBy(duration, scales) {}
    Vec2 endFor(Vec2 /*start*/, Vec2 scales) const override { return scales; }
};

}  // namespace gx
