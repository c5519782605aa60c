/*
 * Runs per-node updates and keyed timers from two separate passes over two lists. Call-backs may
 * change either list during a pass, so removal only marks an entry dead, and compact erases the
 * dead once no pass is under way. Entries added during a pass land beyond the count taken at its
 * start and wait for a later one.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Node.h"

namespace gx {
namespace {

// Slack in seconds, so that rounding in the summed frame times does not put a call off by a whole
// frame.
constexpr double kTimeEpsilon = 1e-7;

}  // namespace

void Scheduler::scheduleUpdate(Node* target, uint64_t frame) {
    // A second request changes nothing: the first entry keeps its place and start frame.
    if (isUpdateScheduled(target)) return;
    updates_.push_back(Update{target, frame, true});
}

void Scheduler::unscheduleUpdate(Node* target) {
    for (Update& u : updates_) {
        if (u.alive && u.target == target) {
            u.alive = false;
            hasDead_ = true;
        }
    }
    compact();
}

bool Scheduler::isUpdateScheduled(const Node* target) const {
    return std::any_of(updates_.begin(), updates_.end(),
                       [target](const Update& u) { return u.alive && u.target == target; });
}

Scheduler::Timer* Scheduler::findTimer(const Node* target, const std::string& key) const {
    for (const auto& t : timers_) {
        // Dead timers may still be in the list during a pass, so the same key can be scheduled
        // anew beside one.
        if (t->alive && t->target == target && t->key == key) return t.get();
    }
    return nullptr;
}

void Scheduler::schedule(Node* target, const std::string& key, std::function<void(float)> callback,
                         float interval, unsigned repeat, float delay, uint64_t frame) {
    Timer* timer = findTimer(target, key);
    // A live timer with this key is reset in place, so a target has at most one live timer for
    // each key.
    if (!timer) {
        timers_.push_back(std::make_unique<Timer>());
        timer = timers_.back().get();
        timer->target = target;
        timer->key = key;
    }
    timer->callback = std::make_shared<const std::function<void(float)>>(std::move(callback));
    timer->interval = interval < 0.0f ? 0.0f : interval;
    timer->repeat = repeat;
    timer->delay = delay < 0.0f ? 0.0f : delay;
    timer->elapsed = 0.0;
    timer->executed = 0;
    timer->waitingForDelay = timer->delay > 0.0f;
    timer->startFrame = frame;
    // Lets tick notice that a call-back rescheduled its own timer, which reuses the same object
    // and stays alive.
    timer->generation = nextGeneration_++;
    timer->alive = true;
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    if (Timer* timer = findTimer(target, key)) {
        timer->alive = false;
        hasDead_ = true;
        compact();
    }
}

void Scheduler::unscheduleAll(Node* target) {
    for (auto& t : timers_) {
        if (t->alive && t->target == target) {
            t->alive = false;
            hasDead_ = true;
        }
    }
    // Also compacts, which clears out the timers marked above.
    unscheduleUpdate(target);
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    return findTimer(target, key) != nullptr;
}

void Scheduler::runFrameUpdates(float dt, uint64_t frame) {
    ++walking_;
    const size_t count = updates_.size();
    for (size_t i = 0; i < count; ++i) {
        // Indexing afresh each time matters, since an update may schedule another and make the
        // vector move its storage.
        if (!updates_[i].alive || updates_[i].startFrame >= frame || !updates_[i].target->isRunning()) continue;
        // The list holds a plain pointer; this reference keeps the node alive until its update
        // returns.
        RefPtr<Node> keep(updates_[i].target);
        keep->update(dt);
    }
    --walking_;
    compact();
}

void Scheduler::tick(Timer& timer, float dt) {
    timer.elapsed += dt;
    const double due = timer.waitingForDelay ? timer.delay : timer.interval;
    if (timer.elapsed + kTimeEpsilon < due) return;
    const float sinceLast = static_cast<float>(timer.elapsed);
    timer.elapsed = timer.interval > 0.0f || timer.waitingForDelay ? std::max(0.0, timer.elapsed - due) : 0.0;
    timer.waitingForDelay = false;
    const uint64_t generation = timer.generation;
    RefPtr<Node> keep(timer.target);
    // The call-back may reschedule or unschedule this very timer.
    const auto callback = timer.callback;
    (*callback)(sinceLast);
    // After a reschedule the counters belong to the new schedule, and counting this call would
    // cost it one.
    if (!timer.alive || timer.generation != generation) return;
    ++timer.executed;
    // repeat counts the calls after the first: 0 gives one call, 2 gives three.
    if (timer.repeat != kRepeatForever && timer.executed > timer.repeat) {
        timer.alive = false;
        hasDead_ = true;
    }
}

void Scheduler::runTimers(float dt, uint64_t frame) {
    ++walking_;
    const size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        Timer& timer = *timers_[i];
        if (!timer.alive || timer.startFrame >= frame || !timer.target->isRunning()) continue;
        tick(timer, dt);
    }
    --walking_;
    compact();
}

void Scheduler::compact() {
    if (walking_ > 0 || !hasDead_) return;
    hasDead_ = false;
    std::erase_if(updates_, [](const Update& u) { return !u.alive; });
    std::erase_if(timers_, [](const std::unique_ptr<Timer>& t) { return !t->alive; });
}

void Scheduler::clear() {
    updates_.clear();
    timers_.clear();
    hasDead_ = false;
}

}  // namespace gx
