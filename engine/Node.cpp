/*
 * Implements the scene tree: child ownership and order, entering and leaving the running scene,
 * transforms, and access to actions and timers. Parents hold counted references to their children,
 * while parent_ is a plain pointer that must be reset on detaching. Children are kept sorted by
 * z-order at insertion. Actions and scheduled call-backs live in the Director's managers, keyed by
 * node, and cleanup() removes them for a whole subtree.
 */
#include "engine/Node.h"

#include <cmath>
#include <cstdio>

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Log.h"

namespace gx {
namespace {

unsigned long long nextOrderOfArrival = 1;

}  // namespace

Node* Node::create() { return make<Node>(); }

Node::~Node() {
    // A child can outlive this node through another reference, and its parent_ would then dangle.
    for (RefPtr<Node>& child : children_) {
        child->parent_ = nullptr;
    }
    Director::instance().getScheduler().unscheduleAll(this);
}

// The null tests only protect the reading of the defaults; the three-argument overload logs the
// null child.
void Node::addChild(Node* child) { addChild(child, child ? child->zOrder_ : 0, child ? child->tag_ : kInvalidTag); }

void Node::addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->tag_ : kInvalidTag); }

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child) {
        log("addChild: no child given");
        return;
    }
    if (child->parent_) {
        log("addChild: the child already has a parent");
        return;
    }
    child->tag_ = tag;
    insertChild(child, zOrder);
    child->parent_ = this;
    // Comes after insertion and after parent_ is set, so the child's onEnter() sees its place in
    // the tree. If this node is not running, its own onEnter() brings the child in later.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int zOrder) {
    child->zOrder_ = zOrder;
    child->orderOfArrival_ = nextOrderOfArrival++;
    // Steps back over children with a higher z-order, so an equal one lands after its siblings.
    // With z-orders 0, 1, 1, 5, a new child at 1 goes to index 3.
    auto it = children_.end();
    while (it != children_.begin() && (*(it - 1))->zOrder_ > zOrder) --it;
    children_.insert(it, RefPtr<Node>(child));
}

size_t Node::indexOfChild(const Node* child) const {
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) return i;
    }
    // The child count stands for "not found", and callers test the index against it.
    return children_.size();
}

void Node::detachChild(size_t index, bool cleanup) {
    RefPtr<Node> child = children_[index];
    // The child may be on the call stack (its own call-back or touch handler): keep it until the frame ends.
    child->retain();
    child->autorelease();
    // Exit and cleanup run while the child is still attached, so their handlers can reach the
    // parent.
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    // Those handlers may have changed children_, so the old index can be stale or the child
    // already gone.
    const size_t now = indexOfChild(child.get());
    if (now < children_.size()) children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(now));
    child->parent_ = nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
    const size_t index = indexOfChild(child);
    if (index < children_.size()) detachChild(index, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    } else {
        log("removeChildByTag: no child with tag %d", tag);
    }
}

// Goes from the last child and tests again each time, so children added by an exit handler are
// removed too.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!children_.empty()) detachChild(children_.size() - 1, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int zOrder) {
    const size_t index = indexOfChild(child);
    if (index >= children_.size()) return;
    // The erase drops the list's reference, which may be the last one. The child stays in the
    // running scene throughout and goes after siblings of its new z-order.
    RefPtr<Node> keep = children_[index];
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    insertChild(child, zOrder);
}

Node* Node::getChildByTag(int tag) const {
    // With duplicate tags, the first in child order wins, which is the one with the lowest
    // z-order.
    for (const RefPtr<Node>& child : children_) {
        if (child->tag_ == tag) return child.get();
    }
    return nullptr;
}

Vec2 Node::getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->visible_) return false;
    }
    return true;
}

AffineTransform Node::nodeToParentTransform() const {
    // The sign is flipped so that positive degrees turn clockwise with y pointing up: at 90, the
    // point (1, 0) maps to (0, -1).
    const double radians = -static_cast<double>(rotation_) * M_PI / 180.0;
    const float c = static_cast<float>(std::cos(radians));
    const float s = static_cast<float>(std::sin(radians));
    AffineTransform t;
    t.a = c * scaleX_;
    t.b = s * scaleX_;
    t.c = -s * scaleY_;
    t.d = c * scaleY_;
    const Vec2 anchor = ignoreAnchorPointForPosition_ ? Vec2{} : getAnchorPointInPoints();
    // Shifts the result so that the anchor lands on the position. For size 100 x 50, centre
    // anchor, scale 2 and position (200, 100), the anchor is (50, 25) and the shift is (100, 50);
    // the anchor then maps to (200, 100).
    t.tx = position_.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = position_.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Climbs to the root, combining each parent's transform with the product so far, so the order
    // of the operands matters.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform().concat(t);
    return t;
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect{0.0f, 0.0f, contentSize_.width, contentSize_.height});
}

void Node::onEnter() {
    // Set before the walk, so a child added by a handler is entered by addChild(). The test below
    // then skips it, along with children removed meanwhile.
    running_ = true;
    // Children added or removed by an onEnter below must not disturb this walk.
    const std::vector<RefPtr<Node>> snapshot = children_;
    for (const RefPtr<Node>& child : snapshot) {
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onExit() {
    // Cleared first, so that a child added by an exit handler is not entered.
    running_ = false;
    const std::vector<RefPtr<Node>> snapshot = children_;
    for (const RefPtr<Node>& child : snapshot) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    // The walk uses a copy because cleanup() is virtual and an override may change children_.
    // Removal with cleanup false skips this method, leaving actions and timers registered.
    const std::vector<RefPtr<Node>> snapshot = children_;
    for (const RefPtr<Node>& child : snapshot) child->cleanup();
}

Action* Node::runAction(Action* action) {
    if (!action) {
        log("runAction: no action given");
        return nullptr;
    }
    Director& director = Director::instance();
    director.getActionManager().addAction(action, this, director.getFrameCount());
    return action;
}

void Node::stopAllActions() { Director::instance().getActionManager().removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { Director::instance().getActionManager().removeAction(action); }

void Node::stopActionByTag(int tag) { Director::instance().getActionManager().removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return Director::instance().getActionManager().getActionByTag(tag, this); }

void Node::scheduleUpdate() {
    Director& director = Director::instance();
    director.getScheduler().scheduleUpdate(this, director.getFrameCount());
}

void Node::unscheduleUpdate() { Director::instance().getScheduler().unscheduleUpdate(this); }

void Node::schedule(const std::string& key, std::function<void(float)> callback, float interval, unsigned repeat,
                    float delay) {
    Director& director = Director::instance();
    director.getScheduler().schedule(this, key, std::move(callback), interval, repeat, delay,
                                     director.getFrameCount());
}

void Node::scheduleOnce(const std::string& key, std::function<void(float)> callback, float delay) {
    // Zero repeats makes this a single call after the delay.
    schedule(key, std::move(callback), 0.0f, 0, delay);
}

void Node::unschedule(const std::string& key) { Director::instance().getScheduler().unschedule(this, key); }

void Node::unscheduleAllSelectors() { Director::instance().getScheduler().unscheduleAll(this); }

bool Node::isScheduled(const std::string& key) const {
    return Director::instance().getScheduler().isScheduled(this, key);
}

std::string Node::describe() const {
    char text[256];
    // Output beyond 255 characters is cut off. The name is appended to the string afterwards, so
    // its length is not limited by the buffer.
    std::snprintf(text, sizeof text, "%s tag=%d z=%d pos=(%.1f,%.1f) size=(%.1f,%.1f)%s", typeName(), tag_, zOrder_,
                  static_cast<double>(position_.x), static_cast<double>(position_.y),
                  static_cast<double>(contentSize_.width), static_cast<double>(contentSize_.height),
                  visible_ ? "" : " hidden");
    std::string out = text;
    if (!name_.empty()) out += " name=" + name_;
    return out;
}

}  // namespace gx
