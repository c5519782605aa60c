#pragma once

#include "engine/Action.h"
#include "engine/Ref.h"

namespace gx {

// Runs an action over and over until it is stopped. Each pass restarts the action with the time the previous
// pass left unused. A pass that uses no time (an instant action, a zero delay) ends the frame's work, so such a
// loop runs one pass a frame.
class RepeatForever : public Action {
public:
    // A null action logs and gives null.
    static RepeatForever* create(FiniteTimeAction* action);

    void startWithTarget(Node* target) override;
    bool step(double& dt) override;
    void stop() override;

private:
    explicit RepeatForever(FiniteTimeAction* action) : inner_(action) {}

    RefPtr<FiniteTimeAction> inner_;
};

}  // namespace gx
