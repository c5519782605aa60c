#pragma once

#include "engine/ActionEase.h"

namespace gx {

// Starts fast and slows down: progress t becomes t to the power of 1 / rate.
class EaseOut : public ActionEase {
public:
    // A null action logs and gives null; a rate of 0 or below logs and eases linearly.
    static EaseOut* create(ActionInterval* action, float rate);

protected:
    float ease(float t) const override;

private:
    EaseOut(ActionInterval* action, float rate) : ActionEase(action), rate_(rate) {}

    float rate_;
};

}  // namespace gx
