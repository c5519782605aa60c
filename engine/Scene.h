#pragma once

#include "engine/Node.h"

namespace gx {

// The root of a screen. It covers the window and its position is its lower-left corner.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    const char* typeName() const override { return "Scene"; }
};

}  // namespace gx
