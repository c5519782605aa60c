/*
 * Keeps a layer's place in the touch dispatcher in step with two facts: touch is enabled, and the
 * node is running. isRegistered() derives the answer from both, so the order in which they change
 * relative to the dispatcher calls matters. Changes made while the layer is not running are only
 * stored, and onEnter() applies them.
 */
#include "engine/Layer.h"

#include "engine/Director.h"

namespace gx {

Layer* Layer::create() { return make<Layer>(); }

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2{0.5f, 0.5f});
    setContentSize(Director::instance().getWinSize());
    return true;
}

void Layer::onEnter() {
    // Registered before the children enter, so that a child layer of the same priority is asked first.
    if (touchEnabled_) registerWithTouchDispatcher();
    Node::onEnter();
}

void Layer::onExit() {
    // Must precede Node::onExit(), which clears the running state: isRegistered() would then be
    // false and the dispatcher would keep this layer.
    if (isRegistered()) unregisterFromTouchDispatcher();
    Node::onExit();
}

void Layer::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) return;
    if (isRunning()) {
        if (enabled) {
            registerWithTouchDispatcher();
        } else {
            unregisterFromTouchDispatcher();
        }
    }
    touchEnabled_ = enabled;
}

void Layer::setTouchPriority(int priority) {
    if (priority == touchPriority_) return;
    touchPriority_ = priority;
    if (isRegistered()) Director::instance().getTouchDispatcher().setPriority(priority, this);
}

void Layer::setSwallowsTouches(bool swallows) {
    if (swallows == swallowsTouches_) return;
    swallowsTouches_ = swallows;
    if (isRegistered()) {
        // The swallow flag reaches the dispatcher only as an argument of registration, so a change
        // needs a fresh one.
        unregisterFromTouchDispatcher();
        registerWithTouchDispatcher();
    }
}

void Layer::registerWithTouchDispatcher() {
    Director::instance().getTouchDispatcher().addTargetedDelegate(this, touchPriority_, swallowsTouches_);
}

void Layer::unregisterFromTouchDispatcher() { Director::instance().getTouchDispatcher().removeDelegate(this); }

bool Layer::onTouchBegan(Touch* /*touch*/) { return false; }

void Layer::onTouchMoved(Touch* /*touch*/) {}

void Layer::onTouchEnded(Touch* /*touch*/) {}

void Layer::onTouchCancelled(Touch* /*touch*/) {}

}  // namespace gx
