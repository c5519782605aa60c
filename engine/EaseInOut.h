#pragma once

#include "engine/ActionEase.h"

namespace gx {

// Speeds up over the first half and slows down over the second, by the rate's power curve.
class EaseInOut : public ActionEase {
public:
    // A null action logs and gives null; a rate of 0 or below logs and eases linearly.
    static EaseInOut* create(ActionInterval* action, float rate);

protected:
    float ease(float t) const override;

private:
    EaseInOut(ActionInterval* action, float rate) : ActionEase(action), rate_(rate) {}

    float rate_;
};

}  // namespace gx
