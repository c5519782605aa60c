#pragma once

#include "engine/Node.h"

namespace gx {

// Clips its children to the shape of a stencil node: where the stencil's alpha is above the threshold
// (or, inverted, where it is not). Nothing is drawn; the stencil is kept, and it enters, exits and is
// cleaned up along with the clipping node so that its actions run.
class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);

    using Node::init;
    bool init(Node* stencil);

    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_.get(); }
    // 0..1; 1 (the default) clips to the stencil's whole rectangle.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    const char* typeName() const override { return "ClippingNode"; }

private:
    RefPtr<Node> stencil_;
    float alphaThreshold_ = 1.0f;
    bool inverted_ = false;
};

}  // namespace gx
