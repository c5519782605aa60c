#pragma once

#include <cstdint>
#include <functional>

// A source of uniformly random 32-bit numbers, as arc4random gives them. The engine-bound callers pass the
// platform's stream in; tests pass a scripted one.
using Draw = std::function<uint32_t()>;
