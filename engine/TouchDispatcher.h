#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Touch.h"

namespace gx {

class TouchDelegate;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Delivers touches to targeted delegates.
//
// A new touch is offered to the delegates from the most negative priority upwards; among equal priorities the
// most recently added is asked first. A delegate claims the touch by returning true from onTouchBegan, and the
// touch's later events go to every delegate that claimed it. A claim by a swallowing delegate ends the asking.
// A touch that ends or is cancelled is forgotten.
//
// Registrations, removals and priority changes made while a touch is being delivered take effect after the
// delivery, in call order. A delegate whose removal is pending gets no further events.
class TouchDispatcher {
public:
    // The delegate's Ref is retained from here until its removal is applied.
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    // Silent for a delegate that is not registered.
    void removeDelegate(TouchDelegate* delegate);
    void setPriority(int priority, TouchDelegate* delegate);
    void removeAllDelegates();

    // Delivers one touch event at once; locations are in window coordinates, origin at the lower left.
    void dispatch(TouchPhase phase, int id, Vec2 location);
    // Queues a touch event for the next frame.
    void queueTouch(TouchPhase phase, int id, Vec2 location);
    // Delivers the queued events in the order they came; the director calls it once per frame.
    void dispatchQueued();
    // Forgets every delegate, touch and queued event.
    void clear();

private:
    struct Handler {
        TouchDelegate* delegate;
        RefPtr<Ref> keepAlive;
        int priority;
        bool swallows;
        uint64_t order;
        bool removalPending;
    };
    enum class ChangeKind { Add, Remove, SetPriority, RemoveAll };
    struct Change {
        ChangeKind kind;
        TouchDelegate* delegate;
        RefPtr<Ref> keepAlive;
        int priority;
        bool swallows;
    };
    struct TrackedTouch {
        Touch touch;
        // In the order they claimed the touch.
        std::vector<TouchDelegate*> claimants;
    };
    struct QueuedTouch {
        TouchPhase phase;
        int id;
        Vec2 location;
    };

    void touchBegan(int id, Vec2 location);
    void touchContinued(TouchPhase phase, int id, Vec2 location);
    void deliverToClaimants(TouchPhase phase, TrackedTouch& tracked);
    const Handler* activeHandler(const TouchDelegate* delegate) const;
    std::vector<Handler>::iterator handlerOf(const TouchDelegate* delegate);

    void apply(Change change);
    void applyPendingChanges();
    void applyAdd(Change& change);
    void applyRemove(TouchDelegate* delegate);
    void applySetPriority(int priority, TouchDelegate* delegate);
    void applyRemoveAll();
    void insertSorted(Handler handler);

    std::vector<Handler> handlers_;
    std::vector<Change> pending_;
    std::map<int, TrackedTouch> tracked_;
    std::vector<QueuedTouch> queued_;
    uint64_t nextOrder_ = 0;
    int dispatchDepth_ = 0;
};

}  // namespace gx
