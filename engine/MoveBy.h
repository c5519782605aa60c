#pragma once

#include "engine/Action.h"
#include "engine/Geometry.h"

namespace gx {

// Moves the node by an offset from where it is when the action starts.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(double duration, Vec2 offset);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MoveBy(double duration, Vec2 value) : ActionInterval(duration), value_(value) {}
    // The end position of a move that starts at `start`, from the value given to create().
    virtual Vec2 endFor(Vec2 start, Vec2 value) const { return start + value; }

private:
    Vec2 value_;
    Vec2 start_;
    Vec2 end_;
};

}  // namespace gx
