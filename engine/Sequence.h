#pragma once

#include <concepts>
#include <initializer_list>
#include <vector>

#include "engine/CompositeAction.h"

namespace gx {

// Runs actions one after another. Each child starts (and captures its start values) when the sequence reaches
// it; the time a child leaves unused goes to the next one in the same frame, and instant children use none.
class Sequence : public CompositeAction {
public:
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions) {
        return create(std::vector<FiniteTimeAction*>(actions));
    }
    template <typename... Actions>
        requires(std::convertible_to<Actions, FiniteTimeAction*> && ...)
    static Sequence* create(Actions... actions) {
        return create({static_cast<FiniteTimeAction*>(actions)...});
    }

    void startWithTarget(Node* target) override;
    void stop() override;

protected:
    bool advance(double& dt) override;

private:
    explicit Sequence(Children children);

    Children children_;
    size_t index_ = 0;
};

}  // namespace gx
