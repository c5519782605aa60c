#pragma once

#include "engine/ActionEase.h"

namespace gx {

// Speeds up and slows down along half a sine wave.
class EaseSineInOut : public ActionEase {
public:
    // A null action logs and gives null.
    static EaseSineInOut* create(ActionInterval* action);

protected:
    float ease(float t) const override;

private:
    explicit EaseSineInOut(ActionInterval* action) : ActionEase(action) {}
};

}  // namespace gx
