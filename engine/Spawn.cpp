/*
 * Runs its children side by side: each step offers every child still running the full dt, and the
 * spawn goes on until none is running.
 */
#include "engine/Spawn.h"

#include <algorithm>

namespace gx {
namespace {

double longestDuration(const std::vector<RefPtr<FiniteTimeAction>>& children) {
    double longest = 0.0;
    for (const RefPtr<FiniteTimeAction>& child : children) longest = std::max(longest, child->getDuration());
    return longest;
}

}  // namespace

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return adopt(new Spawn(collect("Spawn", actions)));
}

// The base is initialised before children_, so the durations are read before the list is moved
// away.
Spawn::Spawn(Children children) : CompositeAction(longestDuration(children)), children_(std::move(children)) {}

void Spawn::startWithTarget(Node* target) {
    CompositeAction::startWithTarget(target);
    for (const RefPtr<FiniteTimeAction>& child : children_) child->startWithTarget(target);
}

void Spawn::stop() {
    stopRunning(children_);
    CompositeAction::stop();
}

bool Spawn::advance(double& dt) {
    const unsigned run = getStartCount();
    bool anyRunning = false;
    double leastLeft = dt;
    for (const RefPtr<FiniteTimeAction>& child : children_) {
        // A finished child was stopped; it takes no more steps.
        if (child->isStopped()) continue;
        double left = dt;
        const bool running = child->step(left);
        if (isStoppedSince(run)) return false;
        if (running) {
            anyRunning = true;
            continue;
        }
        child->stop();
        leastLeft = std::min(leastLeft, left);
    }
    // With dt 0.5, two children finishing with 0.2 and 0.3 left give back 0.2; while another still
    // runs, nothing is left over.
    dt = anyRunning ? 0.0 : leastLeft;
    return anyRunning;
}

}  // namespace gx
