#pragma once

#include "engine/Node.h"
#include "engine/TouchDelegate.h"

namespace gx {

// A node that covers the window (its position is its lower-left corner) and can receive touches. While touch
// is enabled, it registers with the touch dispatcher when it enters the running scene and leaves it on exit.
// Its handlers claim nothing; subclasses override them.
class Layer : public Node, public TouchDelegate {
public:
    static Layer* create();
    bool init() override;

    void onEnter() override;
    void onExit() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // Takes effect at once when registered, else at the next registration.
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return swallowsTouches_; }

    // Called on entering the running scene while touch is enabled: a targeted delegate at the layer's
    // priority (0 unless set) that swallows unless told otherwise.
    virtual void registerWithTouchDispatcher();

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    Ref* touchDelegateRef() override { return this; }

    const char* typeName() const override { return "Layer"; }

private:
    bool isRegistered() const { return touchEnabled_ && isRunning(); }
    void unregisterFromTouchDispatcher();

    bool touchEnabled_ = false;
    bool swallowsTouches_ = true;
    int touchPriority_ = 0;
};

}  // namespace gx
