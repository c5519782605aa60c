#pragma once

#include "engine/ActionEase.h"

namespace gx {

// Starts slowly and speeds up: progress t becomes t to the power of the rate.
class EaseIn : public ActionEase {
public:
    // A null action logs and gives null; a rate of 0 or below logs and eases linearly.
    static EaseIn* create(ActionInterval* action, float rate);

protected:
    float ease(float t) const override;

private:
    EaseIn(ActionInterval* action, float rate) : ActionEase(action), rate_(rate) {}

    float rate_;
};

}  // namespace gx
