#pragma once

#include "engine/Action.h"
#include "engine/Ref.h"

namespace gx {

// Base of the eases: it runs an action of the same duration and feeds it eased progress. At the end the action
// gets exactly 1, so it lands on its target.
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    explicit ActionEase(ActionInterval* action);
    // The eased progress for a linear progress `t` in [0, 1).
    virtual float ease(float t) const = 0;
    // For the create() functions: an ease needs an action.
    static bool checkAction(const char* kind, const ActionInterval* action);

private:
    RefPtr<ActionInterval> inner_;
};

}  // namespace gx
