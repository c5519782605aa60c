#pragma once

#include <concepts>
#include <initializer_list>
#include <vector>

#include "engine/CompositeAction.h"

namespace gx {

// Runs actions together, all started at once. It finishes when the longest child does and leaves the time that
// child did not use.
class Spawn : public CompositeAction {
public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions) {
        return create(std::vector<FiniteTimeAction*>(actions));
    }
    template <typename... Actions>
        requires(std::convertible_to<Actions, FiniteTimeAction*> && ...)
    static Spawn* create(Actions... actions) {
        return create({static_cast<FiniteTimeAction*>(actions)...});
    }

    void startWithTarget(Node* target) override;
    void stop() override;

protected:
    bool advance(double& dt) override;

private:
    explicit Spawn(Children children);

    Children children_;
};

}  // namespace gx
