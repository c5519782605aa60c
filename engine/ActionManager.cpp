/*
 * Keeps a list of node and action pairs, steps them in update() and drops the finished ones.
 * Removal has two stages: finish() marks an entry dead and stops its action, and compact() later
 * erases the marked entries. During an update the erasing waits until the loop is over, so indices
 * stay valid while call-backs add or remove actions. Each node's runningActions_ counts its live
 * entries and lets lookups for idle nodes return early.
 */
#include "engine/ActionManager.h"

#include <algorithm>

namespace gx {

void ActionManager::addAction(Action* action, Node* target, uint64_t frame) {
    entries_.push_back(Entry{target, action, frame, true});
    // The entry and the count are in place before the action starts, so code run by
    // startWithTarget() already finds the action here.
    ++target->runningActions_;
    action->startWithTarget(target);
}

void ActionManager::finish(Entry& entry) {
    if (!entry.alive) return;
    // The entry is marked dead and the count lowered before stop() runs, so a nested removal skips
    // this entry and cannot lower the count twice.
    entry.alive = false;
    hasDead_ = true;
    --entry.target->runningActions_;
    entry.action->stop();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (target->runningActions_ == 0) return;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].alive && entries_[i].target.get() == target) {
            RefPtr<Action> keep = entries_[i].action;
            finish(entries_[i]);
        }
    }
    if (!updating_) compact();
}

void ActionManager::removeAction(Action* action) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].alive && entries_[i].action.get() == action) {
            RefPtr<Action> keep = entries_[i].action;
            finish(entries_[i]);
            break;
        }
    }
    if (!updating_) compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (Action* action = getActionByTag(tag, target)) removeAction(action);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (target->runningActions_ == 0) return nullptr;
    for (const Entry& entry : entries_) {
        if (entry.alive && entry.target.get() == target && entry.action->getTag() == tag) {
            return entry.action.get();
        }
    }
    return nullptr;
}

void ActionManager::update(double dt, uint64_t frame) {
    updating_ = true;
    // The count is taken once, so entries appended by call-backs are not visited in this pass.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!entries_[i].alive || entries_[i].startFrame >= frame || !entries_[i].target->isRunning()) continue;
        // Call-backs may start actions (the vector grows) or stop this one; keep both objects alive.
        RefPtr<Node> target = entries_[i].target;
        RefPtr<Action> action = entries_[i].action;
        double remaining = dt;
        const bool running = action->step(remaining);
        // The entry is looked up again by index, since a step that adds actions may have moved the
        // vector's storage. An action removed during its own step is already dead and is not
        // finished twice.
        if (!running && entries_[i].alive) finish(entries_[i]);
    }
    updating_ = false;
    compact();
}

void ActionManager::compact() {
    if (!hasDead_) return;
    hasDead_ = false;
    std::erase_if(entries_, [](const Entry& e) {
        if (e.alive) return false;
        // The node may be running the very call that stopped its actions; it goes at the end of the frame.
        e.target->retain();
        e.target->autorelease();
        return true;
    });
}

void ActionManager::clear() {
    std::vector<Entry> old;
    // The list is emptied before any action is stopped, so the loop runs over a private copy that
    // calls made from stop() cannot change.
    old.swap(entries_);
    for (Entry& entry : old) {
        if (entry.alive) {
            --entry.target->runningActions_;
            entry.action->stop();
        }
    }
    hasDead_ = false;
}

}  // namespace gx
