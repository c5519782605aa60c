/*
 * Passes progress from one interval action to another, bending it through ease() on the way; start
 * and stop are forwarded too, so both hold the same target.
 */
#include "engine/ActionEase.h"

#include "engine/Log.h"

namespace gx {

ActionEase::ActionEase(ActionInterval* action) : ActionInterval(action->getDuration()), inner_(action) {}

bool ActionEase::checkAction(const char* kind, const ActionInterval* action) {
    if (!action) log("%s: no action to ease", kind);
    return action != nullptr;
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    // The wrapped action can be stopped on its own, so it is stopped here only if it still has a
    // target.
    if (!inner_->isStopped()) inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) { inner_->update(t >= 1.0f ? 1.0f : ease(t)); }

}  // namespace gx
