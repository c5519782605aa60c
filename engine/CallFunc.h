#pragma once

#include <functional>

#include "engine/Action.h"

namespace gx {

// Calls a function. The function may stop or start actions, and remove its node or the node's parent.
class CallFunc : public ActionInstant {
public:
    using Function = std::function<void()>;
    static CallFunc* create(Function function);
    void execute() override;

private:
    explicit CallFunc(Function function) : function_(std::move(function)) {}

    Function function_;
};

}  // namespace gx
