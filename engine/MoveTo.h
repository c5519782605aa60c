#pragma once

#include "engine/MoveBy.h"

namespace gx {

// Moves the node from where it is when the action starts to a fixed position.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(double duration, Vec2 position);

protected:
    MoveTo(double duration, Vec2 position) : MoveBy(duration, position) {}
    Vec2 endFor(Vec2 /*start*/, Vec2 position) const override { return position; }
};

}  // namespace gx
