#pragma once

#include "engine/CompositeAction.h"

namespace gx {

// Runs an action a number of times. Each pass restarts the action, which captures its start values again, and
// hands it the time the previous pass left unused.
class Repeat : public CompositeAction {
public:
    // A null action logs and gives null.
    static Repeat* create(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;

protected:
    bool advance(double& dt) override;

private:
    Repeat(FiniteTimeAction* action, unsigned times);

    RefPtr<FiniteTimeAction> inner_;
    unsigned times_;
    unsigned done_ = 0;
};

}  // namespace gx
