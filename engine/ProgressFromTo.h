#pragma once

#include "engine/Action.h"
#include "engine/ProgressTimer.h"

namespace gx {

// Moves a progress timer's percentage from `from` to `to`. On any other node it logs and does nothing.
class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(double duration, float fromPercentage, float toPercentage);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ProgressFromTo(double duration, float fromPercentage, float toPercentage);

    // The target when it is a progress timer.
    ProgressTimer* timer_ = nullptr;
    float from_;
    float to_;
};

}  // namespace gx
