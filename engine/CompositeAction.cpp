/*
 * Keeps the time shared by composite actions, while subclasses step their children in advance().
 * Frames call step() directly; an ease calls update(), which turns progress into a time step.
 */
#include "engine/CompositeAction.h"

#include <algorithm>
#include <limits>

#include "engine/Log.h"

namespace gx {

void CompositeAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    elapsed_ = 0.0;
}

bool CompositeAction::step(double& dt) {
    const double given = dt;
    const bool running = advance(dt);
    // advance() leaves the unused time in dt, so the difference is what was used. A finished run
    // takes the exact duration, which also avoids subtracting infinities.
    elapsed_ = running ? elapsed_ + (given - dt) : getDuration();
    return running;
}

void CompositeAction::update(float t) {
    // At the end every child runs out, whatever rounding the eased progress had on the way.
    double dt = t >= 1.0f ? std::numeric_limits<double>::infinity()
                          : std::max(0.0, static_cast<double>(t) * getDuration() - elapsed_);
    // With a duration of 2, t = 0.5 and 0.6 already elapsed, dt is 0.4. Progress that falls back
    // gives 0, so children are never stepped backwards.
    step(dt);
}

CompositeAction::Children CompositeAction::collect(const char* kind, const std::vector<FiniteTimeAction*>& actions) {
    Children children;
    children.reserve(actions.size());
    for (size_t i = 0; i < actions.size(); ++i) {
        if (actions[i]) {
            children.emplace_back(actions[i]);
        } else {
            log("%s: action %zu of %zu is null and is skipped", kind, i + 1, actions.size());
        }
    }
    return children;
}

void CompositeAction::stopRunning(const Children& children) {
    for (const RefPtr<FiniteTimeAction>& child : children) {
        if (!child->isStopped()) child->stop();
    }
}

}  // namespace gx
