/*
 * Ties the stencil, which is held apart from the children, to the node's own enter, exit and
 * cleanup. The isRunning() checks keep it from entering or exiting twice.
 */
#include "engine/ClippingNode.h"

namespace gx {

ClippingNode* ClippingNode::create() { return make<ClippingNode>(nullptr); }

ClippingNode* ClippingNode::create(Node* stencil) { return make<ClippingNode>(stencil); }

bool ClippingNode::init(Node* stencil) {
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_.get()) return;
    // Holds the old stencil past the assignment, so that its onExit() can still be called.
    RefPtr<Node> old = stencil_;
    stencil_ = stencil;
    if (!isRunning()) return;
    if (old && old->isRunning()) old->onExit();
    if (stencil_ && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_ && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onExit() {
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil_) stencil_->cleanup();
    Node::cleanup();
}

}  // namespace gx
