/*
 * Runs a stored function with the target and data_; the caller keeps ownership of what data_
 * points to.
 */
#include "engine/CallFuncND.h"

#include "engine/Log.h"

namespace gx {

CallFuncND* CallFuncND::create(Function function, void* data) {
    if (!function) log("CallFuncND: no function given; the call-back does nothing");
    return adopt(new CallFuncND(std::move(function), data));
}

void CallFuncND::execute() {
    if (function_) function_(target_, data_);
}

}  // namespace gx
