#pragma once

#include <vector>

#include "engine/Action.h"
#include "engine/Ref.h"

namespace gx {

// Base of the actions made of other actions: sequence, spawn and repeat. Stepped by the frame, a composite
// hands the time a finished child did not use on to the next child in the same frame. Wrapped in an ease, it
// turns the eased progress back into time and steps its children by that.
//
// A call-back inside may stop the composite (stopping the node's actions, removing the node), or stop it and
// run it again; a composite checks after every child step and returns at once. Its children are retained, so
// nothing it steps is freed while it is on the stack.
class CompositeAction : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    bool step(double& dt) override;
    void update(float t) override;
    double getElapsed() const override { return elapsed_; }

protected:
    using Children = std::vector<RefPtr<FiniteTimeAction>>;

    explicit CompositeAction(double duration) : ActionInterval(duration) {}
    // Steps the children by `dt` seconds; the contract of step(). A child that finishes is stopped.
    virtual bool advance(double& dt) = 0;

    // The non-null entries of `actions`. Each null entry logs a line naming `kind` and is skipped.
    static Children collect(const char* kind, const std::vector<FiniteTimeAction*>& actions);
    static void stopRunning(const Children& children);

private:
    double elapsed_ = 0.0;
};

}  // namespace gx
