/*
 * Routes touch events to registered delegates and remembers which of them claimed each touch id. A
 * Began event goes through touchBegan, which asks the sorted handlers and records the claimants in
 * tracked_; the other phases go through touchContinued to those claimants alone. Additions,
 * removals and priority changes pass through apply, which acts at once while dispatchDepth_ is
 * zero and otherwise parks them in pending_ until the outermost dispatch finishes. Queued events
 * take the same route when dispatchQueued runs.
 */
#include "engine/TouchDispatcher.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/TouchDelegate.h"

namespace gx {
namespace {

void deliver(TouchPhase phase, TouchDelegate* delegate, Touch* touch) {
    switch (phase) {
        case TouchPhase::Began:
            delegate->onTouchBegan(touch);
            break;
        case TouchPhase::Moved:
            delegate->onTouchMoved(touch);
            break;
        case TouchPhase::Ended:
            delegate->onTouchEnded(touch);
            break;
        case TouchPhase::Cancelled:
            delegate->onTouchCancelled(touch);
            break;
    }
}

}  // namespace

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches) {
    if (!delegate) {
        log("addTargetedDelegate: no delegate given");
        return;
    }
    // The change itself holds a reference, so a delegate added during a delivery stays alive until
    // the addition is applied.
    apply(Change{ChangeKind::Add, delegate, RefPtr<Ref>(delegate->touchDelegateRef()), priority, swallowsTouches});
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    if (!delegate) return;
    // The flag silences the delegate for the rest of the delivery, while its entry stays put so
    // that the indices used by touchBegan do not shift.
    if (auto it = handlerOf(delegate); it != handlers_.end() && dispatchDepth_ > 0) it->removalPending = true;
    // Sent even when no handler was found: the delegate's addition may still be pending, and this
    // removal then undoes it.
    apply(Change{ChangeKind::Remove, delegate, nullptr, 0, false});
}

void TouchDispatcher::setPriority(int priority, TouchDelegate* delegate) {
    if (!delegate) {
        log("setPriority: no delegate given");
        return;
    }
    apply(Change{ChangeKind::SetPriority, delegate, nullptr, priority, false});
}

void TouchDispatcher::removeAllDelegates() {
    if (dispatchDepth_ > 0) {
        // Marks only the present handlers. A delegate added later in the same delivery is applied
        // after the RemoveAll and stays registered.
        for (Handler& handler : handlers_) handler.removalPending = true;
    }
    apply(Change{ChangeKind::RemoveAll, nullptr, nullptr, 0, false});
}

void TouchDispatcher::dispatch(TouchPhase phase, int id, Vec2 location) {
    ++dispatchDepth_;
    if (phase == TouchPhase::Began) {
        touchBegan(id, location);
    } else {
        touchContinued(phase, id, location);
    }
    // A handler may call dispatch itself; the inner call leaves the depth above zero, so changes
    // wait for the outermost one.
    if (--dispatchDepth_ == 0) applyPendingChanges();
}

void TouchDispatcher::queueTouch(TouchPhase phase, int id, Vec2 location) {
    queued_.push_back(QueuedTouch{phase, id, location});
}

void TouchDispatcher::dispatchQueued() {
    // Events queued by a handler wait for the next frame.
    std::vector<QueuedTouch> batch;
    batch.swap(queued_);
    for (const QueuedTouch& event : batch) dispatch(event.phase, event.id, event.location);
}

void TouchDispatcher::clear() {
    // Moved out first: releasing a delegate may destroy it, and its destructor must find a consistent dispatcher.
    std::vector<Handler> handlers = std::exchange(handlers_, {});
    std::vector<Change> pending = std::exchange(pending_, {});
    tracked_.clear();
    queued_.clear();
}

// Asks the handlers in order. With A at -10 declining, B at 0 claiming and swallowing, and C at 5,
// only B is recorded and C is never asked.
void TouchDispatcher::touchBegan(int id, Vec2 location) {
    if (auto earlier = tracked_.find(id); earlier != tracked_.end()) {
        log("touch %d began again before it ended; the earlier touch is cancelled", id);
        TrackedTouch stale = std::move(earlier->second);
        // Removed before the cancel is delivered, so the handlers already find the id free. They
        // see the old touch at its last location, not at the new one.
        tracked_.erase(earlier);
        deliverToClaimants(TouchPhase::Cancelled, stale);
    }
    TrackedTouch tracked{Touch(id, location), {}};
    // Structural changes wait until the dispatch is over, so the indices stay valid during the walk.
    for (size_t i = 0; i < handlers_.size(); ++i) {
        if (handlers_[i].removalPending) continue;
        TouchDelegate* delegate = handlers_[i].delegate;
        const bool swallows = handlers_[i].swallows;
        // Keeps the delegate alive through its own handler, even if its entry disappears
        // meanwhile.
        const RefPtr<Ref> keepAlive = handlers_[i].keepAlive;
        if (!delegate->onTouchBegan(&tracked.touch)) continue;
        tracked.claimants.push_back(delegate);
        if (swallows) break;
    }
    // An unclaimed touch is not stored, which is how touchContinued knows to ignore its later
    // events.
    if (!tracked.claimants.empty()) tracked_.insert_or_assign(id, std::move(tracked));
}

void TouchDispatcher::touchContinued(TouchPhase phase, int id, Vec2 location) {
    auto it = tracked_.find(id);
    if (it == tracked_.end()) return;  // nobody claimed it
    // Done for Ended and Cancelled too, so handlers see the final location. A touch that began at
    // (10, 10) and ends at (30, 10) reports (10, 10) as previous.
    it->second.touch.moveTo(location);
    // A copy: handlers may start or end other touches while this one is delivered.
    TrackedTouch current = it->second;
    // Erased before delivery, so a handler that begins the same id again does not have its new
    // touch erased afterwards.
    if (phase != TouchPhase::Moved) tracked_.erase(it);
    deliverToClaimants(phase, current);
}

void TouchDispatcher::deliverToClaimants(TouchPhase phase, TrackedTouch& tracked) {
    for (TouchDelegate* delegate : tracked.claimants) {
        // Looked up afresh for each claimant, because an earlier one may have removed it during
        // this same event.
        const Handler* handler = activeHandler(delegate);
        if (!handler) continue;
        const RefPtr<Ref> keepAlive = handler->keepAlive;
        deliver(phase, delegate, &tracked.touch);
    }
}

// Gives nullptr for an unknown delegate and for one awaiting removal. The pointer leads into
// handlers_ and must not outlive a change to that vector.
const TouchDispatcher::Handler* TouchDispatcher::activeHandler(const TouchDelegate* delegate) const {
    for (const Handler& handler : handlers_) {
        if (handler.delegate == delegate) return handler.removalPending ? nullptr : &handler;
    }
    return nullptr;
}

std::vector<TouchDispatcher::Handler>::iterator TouchDispatcher::handlerOf(const TouchDelegate* delegate) {
    return std::find_if(handlers_.begin(), handlers_.end(),
                        [delegate](const Handler& handler) { return handler.delegate == delegate; });
}

void TouchDispatcher::apply(Change change) {
    if (dispatchDepth_ > 0) {
        pending_.push_back(std::move(change));
        return;
    }
    switch (change.kind) {
        case ChangeKind::Add:
            applyAdd(change);
            break;
        case ChangeKind::Remove:
            applyRemove(change.delegate);
            break;
        case ChangeKind::SetPriority:
            applySetPriority(change.priority, change.delegate);
            break;
        case ChangeKind::RemoveAll:
            applyRemoveAll();
            break;
    }
}

void TouchDispatcher::applyPendingChanges() {
    // Taken out first, so changes requested while these are applied do not alter the list being
    // walked.
    std::vector<Change> changes = std::exchange(pending_, {});
    for (Change& change : changes) apply(std::move(change));
}

void TouchDispatcher::applyAdd(Change& change) {
    if (handlerOf(change.delegate) != handlers_.end()) {
        log("addTargetedDelegate: the delegate is already registered");
        return;
    }
    insertSorted(Handler{change.delegate, std::move(change.keepAlive), change.priority, change.swallows,
                         nextOrder_++, false});
}

void TouchDispatcher::applyRemove(TouchDelegate* delegate) {
    auto it = handlerOf(delegate);
    if (it == handlers_.end()) return;
    // Released when this function returns, after the bookkeeping is consistent again.
    const RefPtr<Ref> released = std::move(it->keepAlive);
    handlers_.erase(it);
    // Claims go with the registration: a delegate added again later does not resume old touches. A
    // touch left without claimants is forgotten.
    for (auto& [id, tracked] : tracked_) std::erase(tracked.claimants, delegate);
    std::erase_if(tracked_, [](const auto& entry) { return entry.second.claimants.empty(); });
}

void TouchDispatcher::applySetPriority(int priority, TouchDelegate* delegate) {
    auto it = handlerOf(delegate);
    if (it == handlers_.end()) {
        log("setPriority: the delegate is not registered");
        return;
    }
    // Keeps its original order number, so among equal priorities it ranks by when it was
    // registered, not by when its priority changed.
    Handler handler = std::move(*it);
    handlers_.erase(it);
    handler.priority = priority;
    insertSorted(std::move(handler));
}

void TouchDispatcher::applyRemoveAll() {
    // The delegates are released at the end of the function, once tracked_ no longer refers to
    // them.
    std::vector<Handler> released = std::exchange(handlers_, {});
    tracked_.clear();
}

void TouchDispatcher::insertSorted(Handler handler) {
    // Ascending priority; among equal priorities the newest registration first.
    auto it = std::find_if(handlers_.begin(), handlers_.end(), [&handler](const Handler& other) {
        // Finds the first handler that must come after the new one. With orders 0 and 1 at
        // priority 0, adding order 2 at priority 0 gives 2, 1, 0.
        return other.priority > handler.priority ||
               (other.priority == handler.priority && other.order < handler.order);
    });
    handlers_.insert(it, std::move(handler));
}

}  // namespace gx
