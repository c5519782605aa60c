#pragma once

#include <string>

// The base name of machine `number` (1 to 30): its group in "Animations.plist" and its download key in the
// settings store. Any other number gives the empty text.
std::string machineNameByNumber(int number);
