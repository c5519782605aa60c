/*
 * Plays an inner action a set number of times, restarting it between passes and carrying leftover
 * time across.
 */
#include "engine/Repeat.h"

#include <algorithm>

#include "engine/Log.h"

namespace gx {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        log("Repeat: no action to repeat");
        return nullptr;
    }
    return adopt(new Repeat(action, times));
}

// A negative inner duration counts as 0, so it cannot make the total negative.
Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : CompositeAction(std::max(0.0, action->getDuration()) * times), inner_(action), times_(times) {}

void Repeat::startWithTarget(Node* target) {
    CompositeAction::startWithTarget(target);
    done_ = 0;
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
    if (!inner_->isStopped()) inner_->stop();
    CompositeAction::stop();
}

bool Repeat::advance(double& dt) {
    const unsigned run = getStartCount();
    while (done_ < times_) {
        const bool running = inner_->step(dt);
        // A stop during the inner step ends the work before the pass is counted or the inner
        // action touched.
        if (isStoppedSince(run)) return false;
        if (running) return true;
        inner_->stop();
        // With times_ 3, startWithTarget starts the first pass and this line the other two.
        if (++done_ < times_) inner_->startWithTarget(target_);
    }
    return false;
}

}  // namespace gx
