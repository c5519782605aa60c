#pragma once

#include <string>
#include <string_view>

// The base name of machine `number` (1 to 30): its group in "Animations.plist" and its download key in the
// settings store. Any other number gives the empty text.
std::string machineNameByNumber(int number);

// What boxIdByName gives for a name that is no machine's.
constexpr int kNoBonusMachine = 100;

// The machine whose bonus game a machine named `name` (its "settings.plist" "name") plays: the exact name,
// case included, of one of the thirty machines, where machine 23 goes by "zezaza" (not its group name);
// kNoBonusMachine for any other name.
int boxIdByName(std::string_view name);
