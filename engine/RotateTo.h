#pragma once

#include "engine/Action.h"

namespace gx {

// Turns the node to an absolute angle (degrees, clockwise) the shorter way round. The target and the start are
// taken within [0, 360), and so is every rotation the action sets: a target of 370 ends at 10, -90 at 270.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(double duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    RotateTo(double duration, float degrees) : ActionInterval(duration), degrees_(degrees) {}

    float degrees_;
    float start_ = 0.0f;
    float end_ = 0.0f;
    // Signed turn from start to end, within [-180, 180].
    float turn_ = 0.0f;
};

}  // namespace gx
