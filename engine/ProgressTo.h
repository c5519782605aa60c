#pragma once

#include "engine/ProgressFromTo.h"

namespace gx {

// Moves a progress timer's percentage from where it is at the start to `to`.
class ProgressTo : public ProgressFromTo {
public:
    static ProgressTo* create(double duration, float toPercentage);

    void startWithTarget(Node* target) override;

private:
    ProgressTo(double duration, float toPercentage) : ProgressFromTo(duration, 0.0f, toPercentage) {}
};

}  // namespace gx
