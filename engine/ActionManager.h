#pragma once

#include <cstdint>
#include <vector>

#include "engine/Action.h"
#include "engine/Ref.h"

namespace gx {

// Steps the running actions once per frame, in the order they were started. An action started during a
// frame takes its first step in the next one. Actions of nodes that are not running wait.
class ActionManager {
public:
    void addAction(Action* action, Node* target, uint64_t frame);
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    void update(double dt, uint64_t frame);
    void clear();
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        RefPtr<Node> target;
        RefPtr<Action> action;
        uint64_t startFrame = 0;
        bool alive = true;
    };
    void finish(Entry& entry);
    void compact();

    std::vector<Entry> entries_;
    bool updating_ = false;
    bool hasDead_ = false;
};

}  // namespace gx
