#pragma once

#include <functional>

#include "engine/Action.h"

namespace gx {

// Calls a function with the node that runs the action and a pointer given at creation, which the action
// passes on untouched. The function may stop or start actions, and remove its node or the node's parent.
class CallFuncND : public ActionInstant {
public:
    using Function = std::function<void(Node*, void*)>;
    static CallFuncND* create(Function function, void* data);
    void execute() override;

private:
    CallFuncND(Function function, void* data) : function_(std::move(function)), data_(data) {}

    Function function_;
    void* data_;
};

}  // namespace gx
