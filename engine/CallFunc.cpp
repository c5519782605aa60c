/*
 * Runs a stored function as an instant action; an empty one is logged at creation and skipped by
 * execute().
 */
#include "engine/CallFunc.h"

#include "engine/Log.h"

namespace gx {

CallFunc* CallFunc::create(Function function) {
    if (!function) log("CallFunc: no function given; the call-back does nothing");
    return adopt(new CallFunc(std::move(function)));
}

void CallFunc::execute() {
    if (function_) function_();
}

}  // namespace gx
