#pragma once

#include "engine/Action.h"

namespace gx {

// Waits. In a sequence it delays the actions after it; a delay shorter than a frame ends on the next frame.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(double duration);
    void update(float /*t*/) override {}

private:
    explicit DelayTime(double duration) : ActionInterval(duration) {}
};

}  // namespace gx
