#pragma once

#include "engine/Node.h"
#include "engine/Ref.h"

namespace gx {

// Base of every action. The action manager steps a running action once per frame, starting with the frame
// after the one in which it was run.
class Action : public Ref {
public:
    // Binds the action to its node and captures the start values (positions, scales, ...).
    virtual void startWithTarget(Node* target);
    // Advances the action by `dt` seconds. Returns true while the action is still running. When it returns
    // false, `dt` holds the time the action did not use, for the next step of a sequence.
    virtual bool step(double& dt) = 0;
    // Detaches the action from its node; a stopped action takes no further steps.
    virtual void stop();
    virtual double getDuration() const { return 0.0; }

    Node* getTarget() const { return target_; }
    bool isStopped() const { return target_ == nullptr; }
    // Counts the starts of this action. An action that steps others notes the count before each child step: a
    // call-back may have stopped it, or stopped it and run it again, and then the old step must end at once.
    unsigned getStartCount() const { return startCount_; }
    bool isStoppedSince(unsigned startCount) const { return isStopped() || startCount_ != startCount; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;
    template <typename T>
    static T* adopt(T* action) {
        action->autorelease();
        return action;
    }

    Node* target_ = nullptr;

private:
    int tag_ = kInvalidTag;
    unsigned startCount_ = 0;
};

// An action that ends by itself: the kind a sequence, spawn or repeat is made of.
class FiniteTimeAction : public Action {
protected:
    FiniteTimeAction() = default;
};

// An action with a duration that reports its progress as a fraction from 0 to 1. Durations of zero or below
// finish at the first step.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool step(double& dt) override;
    double getDuration() const override { return duration_; }
    virtual double getElapsed() const { return elapsed_; }
    // Sets the state for progress `t` (0 at the start, exactly 1 at the end).
    virtual void update(float t) = 0;

protected:
    explicit ActionInterval(double duration) : duration_(duration) {}

private:
    double duration_;
    double elapsed_ = 0.0;
};

// An action that happens at once, using no time.
class ActionInstant : public FiniteTimeAction {
public:
    bool step(double& dt) override;
    virtual void execute() = 0;
};

}  // namespace gx
