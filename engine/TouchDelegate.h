#pragma once

namespace gx {

class Ref;
class Touch;

// A receiver of targeted touches. The touch passed to a handler is valid only during the call.
class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;

    // Returning true claims the touch: its later events come to this delegate.
    virtual bool onTouchBegan(Touch* touch) = 0;
    virtual void onTouchMoved(Touch* touch) = 0;
    virtual void onTouchEnded(Touch* touch) = 0;
    virtual void onTouchCancelled(Touch* touch) = 0;

    // The reference-counted object behind this delegate; the dispatcher retains it while it is registered.
    virtual Ref* touchDelegateRef() = 0;
};

}  // namespace gx
