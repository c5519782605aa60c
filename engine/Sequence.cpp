/*
 * Plays children back to back on one time budget: advance() hands the same dt to each child in
 * turn, so what one leaves over feeds the next.
 */
#include "engine/Sequence.h"

#include <algorithm>

namespace gx {
namespace {

// A negative duration counts as 0: children of 2, -1 and 3 seconds total 5.
double totalDuration(const std::vector<RefPtr<FiniteTimeAction>>& children) {
    double total = 0.0;
    for (const RefPtr<FiniteTimeAction>& child : children) total += std::max(0.0, child->getDuration());
    return total;
}

}  // namespace

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return adopt(new Sequence(collect("Sequence", actions)));
}

Sequence::Sequence(Children children) : CompositeAction(totalDuration(children)), children_(std::move(children)) {}

void Sequence::startWithTarget(Node* target) {
    CompositeAction::startWithTarget(target);
    index_ = 0;
    if (!children_.empty()) children_.front()->startWithTarget(target);
}

void Sequence::stop() {
    stopRunning(children_);
    CompositeAction::stop();
}

bool Sequence::advance(double& dt) {
    // A child's step may stop or restart this sequence. The start count taken beforehand reveals
    // that, and index_ must then be left alone.
    const unsigned run = getStartCount();
    while (index_ < children_.size()) {
        FiniteTimeAction& child = *children_[index_];
        const bool running = child.step(dt);
        if (isStoppedSince(run)) return false;
        if (running) return true;
        child.stop();
        if (++index_ < children_.size()) children_[index_]->startWithTarget(target_);
    }
    return false;
}

}  // namespace gx
