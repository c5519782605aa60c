#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace gx {

class Action;

constexpr int kInvalidTag = -1;

// A node of the scene tree. A parent owns (retains) its children; removal hands the child to the release pool,
// so a node that removes itself, or its parent, from inside its own call-back stays alive until the frame ends.
class Node : public Ref {
public:
    static Node* create();
    ~Node() override;

    // Tree
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void reorderChild(Node* child, int zOrder);
    Node* getChildByTag(int tag) const;
    // Children in drawing order: ascending z, equal z in order of arrival.
    const std::vector<RefPtr<Node>>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }

    // Geometry and look
    virtual void setPosition(Vec2 position) { position_ = position; }
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2{x, position_.y}); }
    void setPositionY(float y) { setPosition(Vec2{position_.x, y}); }
    virtual void setAnchorPoint(Vec2 anchor) { anchorPoint_ = anchor; }
    Vec2 getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(Size size) { contentSize_ = size; }
    Size getContentSize() const { return contentSize_; }
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchorPointForPosition_ = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }
    void setScale(float scale) { scaleX_ = scaleY_ = scale; }
    // The uniform scale; with different x and y scales, the x scale.
    float getScale() const { return scaleX_; }
    void setScaleX(float scale) { scaleX_ = scale; }
    void setScaleY(float scale) { scaleY_ = scale; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, clockwise.
    void setRotation(float degrees) { rotation_ = degrees; }
    float getRotation() const { return rotation_; }
    // Mirroring of the drawn content; it changes neither the transform nor the bounding box.
    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    // Opacity and colour belong to this node alone; they do not cascade to children.
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(Color3B color) { color_ = color; }
    Color3B getColor() const { return color_; }
    int getZOrder() const { return zOrder_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getName() const { return name_; }
    // True when this node and every ancestor are visible.
    bool isVisibleInTree() const;

    // Transforms
    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
    // The content rectangle in the parent's space, scale, rotation and anchor included.
    Rect boundingBox() const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const { return worldToNodeTransform().apply(worldPoint); }

    // Life cycle: a node is running while it is part of the running scene.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish() {}
    virtual void onExit();
    bool isRunning() const { return running_; }
    // Stops this node's actions and timers and those of its children.
    virtual void cleanup();

    // Actions
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    // Stops the first running action with the tag; silent when there is none.
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    unsigned numberOfRunningActions() const { return runningActions_; }

    // Frame update and interval timers
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}
    // Calls `callback` every `interval` seconds (0: every frame), `repeat` more times after the first call
    // (kRepeatForever: until unscheduled), the first call `delay` seconds after the start (0: one interval).
    // Scheduling a key that is already scheduled on this node restarts it with the new values.
    void schedule(const std::string& key, std::function<void(float)> callback, float interval = 0.0f,
                  unsigned repeat = kRepeatForever, float delay = 0.0f);
    void scheduleOnce(const std::string& key, std::function<void(float)> callback, float delay);
    void unschedule(const std::string& key);
    void unscheduleAllSelectors();
    bool isScheduled(const std::string& key) const;
    static constexpr unsigned kRepeatForever = 0xffffffffu;

    // Inspection: the class name and a one-line description used by the scene dump.
    virtual const char* typeName() const { return "Node"; }
    virtual std::string describe() const;
    // The text a player reads on this node (labels); empty for nodes without text.
    virtual std::string inspectText() const { return {}; }

    // Second stage of construction, called by create(); false means the node could not be made.
    virtual bool init() { return true; }

protected:
    Node() = default;
    template <typename T, typename... Args>
    static T* make(Args&&... args) {
        T* node = new T();
        if (!node->init(std::forward<Args>(args)...)) {
            delete node;
            return nullptr;
        }
        node->autorelease();
        return node;
    }

private:
    friend class ActionManager;
    void insertChild(Node* child, int zOrder);
    void detachChild(size_t index, bool cleanup);
    size_t indexOfChild(const Node* child) const;

    Node* parent_ = nullptr;
    std::vector<RefPtr<Node>> children_;
    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    bool ignoreAnchorPointForPosition_ = false;
    bool flipX_ = false;
    bool flipY_ = false;
    bool visible_ = true;
    bool running_ = false;
    uint8_t opacity_ = 255;
    Color3B color_;
    int zOrder_ = 0;
    unsigned long long orderOfArrival_ = 0;
    int tag_ = kInvalidTag;
    std::string name_;
    unsigned runningActions_ = 0;
};

}  // namespace gx
