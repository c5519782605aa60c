#pragma once

#include "engine/ActionEase.h"

namespace gx {

// Starts slowly along a quarter sine wave.
class EaseSineIn : public ActionEase {
public:
    // A null action logs and gives null.
    static EaseSineIn* create(ActionInterval* action);

protected:
    float ease(float t) const override;

private:
    explicit EaseSineIn(ActionInterval* action) : ActionEase(action) {}
};

}  // namespace gx
