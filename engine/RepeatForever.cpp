/*
 * Loops an inner action within a frame until it still runs, uses no time or is stopped.
 */
#include "engine/RepeatForever.h"

#include "engine/Log.h"

namespace gx {

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    if (!action) {
        log("RepeatForever: no action to repeat");
        return nullptr;
    }
    return adopt(new RepeatForever(action));
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (!inner_->isStopped()) inner_->stop();
    Action::stop();
}

bool RepeatForever::step(double& dt) {
    const unsigned run = getStartCount();
    for (;;) {
        const double before = dt;
        const bool running = inner_->step(dt);
        // The inner step may have stopped this action, and restarting the inner one would then
        // undo that.
        if (isStoppedSince(run)) return false;
        if (running) return true;
        inner_->stop();
        inner_->startWithTarget(target_);
        // An unchanged dt means the pass used no time; without this return an instant action would
        // loop here forever.
        if (dt >= before) return true;
    }
}

}  // namespace gx
