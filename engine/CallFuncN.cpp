/*
 * Runs a stored function on the action's target; an empty one is logged at creation and skipped by
 * execute().
 */
#include "engine/CallFuncN.h"

#include "engine/Log.h"

namespace gx {

CallFuncN* CallFuncN::create(Function function) {
    if (!function) log("CallFuncN: no function given; the call-back does nothing");
    return adopt(new CallFuncN(std::move(function)));
}

void CallFuncN::execute() {
    if (function_) function_(target_);
}

}  // namespace gx
