#pragma once

#include <cstdint>

// The tool hidden in a tool box of the box game, drawn for each box when a bonus opens.
enum class Tool { Wrench, Hammer, Saw };

// The look of draw `draw & 3`: 0 the wrench, 1 the hammer, 2 the saw, 3 the look the box had from its last
// draw (`previous`; the hammer before any).
Tool toolLook(uint32_t draw, Tool previous);
