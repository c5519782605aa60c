/*
 * Lets tests observe touch dispatching: probes write the calls they receive into one list, whose
 * order shows who was reached and when. The free helpers send touches straight to the shared
 * dispatcher's dispatch, without queueing them for a frame.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Ref.h"
#include "engine/Touch.h"
#include "engine/TouchDelegate.h"
#include "engine/TouchDispatcher.h"

namespace gx::test {

// A touch delegate that writes "name:phase" into a shared list and optionally claims. The hooks run inside
// the handlers, for tests that change the dispatcher mid-dispatch.
class TouchProbe : public Ref, public TouchDelegate {
public:
    // The probe is autoreleased, so a test that needs it beyond the pool's next drain must have
    // something retain it. `calls` is kept by reference and must outlive the probe.
    static TouchProbe* create(std::string name, bool claims, std::vector<std::string>& calls) {
        auto* probe = new TouchProbe(std::move(name), claims, calls);
        probe->autorelease();
        return probe;
    }

    ~TouchProbe() override {
        // Tells a test the moment the last reference goes, for instance during a dispatch.
        if (onDestroyed) onDestroyed();
    }

    bool onTouchBegan(Touch* touch) override {
        record("began");
        if (onBegan) onBegan(touch);
        // Read after the hook, so a hook that changes `claims` decides this very touch. The record
        // is written before the hook, so calls the hook sets off are listed after it.
        return claims;
    }
    void onTouchMoved(Touch* touch) override {
        record("moved");
        if (onMoved) onMoved(touch);
    }
    void onTouchEnded(Touch* touch) override {
        record("ended");
        if (onEnded) onEnded(touch);
    }
    void onTouchCancelled(Touch*) override { record("cancelled"); }
    Ref* touchDelegateRef() override { return this; }

    std::function<void(Touch*)> onBegan;
    std::function<void(Touch*)> onMoved;
    std::function<void(Touch*)> onEnded;
    std::function<void()> onDestroyed;
    bool claims;

private:
    TouchProbe(std::string name, bool claimsTouches, std::vector<std::string>& calls)
        : claims(claimsTouches), name_(std::move(name)), calls_(calls) {}
    void record(const char* phase) { calls_.push_back(name_ + ":" + phase); }

    std::string name_;
    std::vector<std::string>& calls_;
};

inline TouchDispatcher& touchDispatcher() { return Director::instance().getTouchDispatcher(); }

inline void touch(TouchPhase phase, Vec2 location, int id = 1) { touchDispatcher().dispatch(phase, id, location); }

// Both phases carry the same id, which makes them one finger; pass another id for a second finger.
inline void tap(Vec2 location, int id = 1) {
    touch(TouchPhase::Began, location, id);
    touch(TouchPhase::Ended, location, id);
}

}  // namespace gx::test
