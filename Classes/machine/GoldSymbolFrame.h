#pragma once

#include <string>

// The open machine's frame of its gold symbol, which the gold bonus's medals and coins show; empty without an
// open machine.
std::string goldSymbolFrame();
