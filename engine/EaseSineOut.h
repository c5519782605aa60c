#pragma once

#include "engine/ActionEase.h"

namespace gx {

// Slows down towards the end along a quarter sine wave.
class EaseSineOut : public ActionEase {
public:
    // A null action logs and gives null.
    static EaseSineOut* create(ActionInterval* action);

protected:
    float ease(float t) const override;

private:
    explicit EaseSineOut(ActionInterval* action) : ActionEase(action) {}
};

}  // namespace gx
