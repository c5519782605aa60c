#pragma once

#include "engine/Action.h"

namespace gx {

// Removes the node from its parent. With clean-up (the default) the node's actions and timers stop, so the
// rest of a sequence that holds this action does not run. Without it the sequence goes on: the instant actions
// after this one at once, the rest once the node is back in the running scene.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    void execute() override;

private:
    explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}

    bool cleanup_;
};

}  // namespace gx
