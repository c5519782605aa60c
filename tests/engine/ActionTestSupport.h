#pragma once

#include <string>
#include <vector>

#include "support/EngineTest.h"
#include "engine/Actions.h"
#include "engine/Node.h"

namespace gx::test {

// The engine fixture plus a record of call-backs: note("a") makes a call-back that records "a@<frame>", the
// frame counted from `base` (0 for a test that starts its actions before the first frame).
class ActionTest : public EngineTest {
protected:
    Node* addNode(Node* parent = nullptr) {
        Node* node = Node::create();
        (parent ? parent : scene)->addChild(node);
        return node;
    }
    int frameNow() const { return static_cast<int>(Director::instance().getFrameCount()); }
    CallFunc* note(const std::string& name) {
        return CallFunc::create([this, name] { events.push_back(name + "@" + std::to_string(frameNow() - base)); });
    }
    void restartRecord() {
        events.clear();
        base = frameNow();
    }

    int base = 0;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

}  // namespace gx::test
