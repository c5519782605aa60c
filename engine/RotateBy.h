#pragma once

#include "engine/Action.h"

namespace gx {

// Turns the node by an angle (degrees, clockwise) from its rotation when the action starts. The angle may be
// more than a whole turn; the rotation is not wrapped.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(double duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    RotateBy(double duration, float degrees) : ActionInterval(duration), degrees_(degrees) {}

    float degrees_;
    float start_ = 0.0f;
    float end_ = 0.0f;
};

}  // namespace gx
