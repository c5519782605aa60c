#pragma once

#include <functional>

#include "engine/Action.h"

namespace gx {

// Calls a function with the node that runs the action. The function may stop or start actions, and remove
// its node or the node's parent.
class CallFuncN : public ActionInstant {
public:
    using Function = std::function<void(Node*)>;
    static CallFuncN* create(Function function);
    void execute() override;

private:
    explicit CallFuncN(Function function) : function_(std::move(function)) {}

    Function function_;
};

}  // namespace gx
