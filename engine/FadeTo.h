#pragma once

#include <cstdint>

#include "engine/Action.h"

namespace gx {

// Brings the node's opacity from what it is when the action starts to a fixed value.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(double duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    FadeTo(double duration, uint8_t opacity) : ActionInterval(duration), end_(opacity) {}
    virtual uint8_t startOpacity(const Node& target) const { return target.getOpacity(); }

private:
    uint8_t start_ = 0;
    uint8_t end_;
};

}  // namespace gx
