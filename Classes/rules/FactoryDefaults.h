#pragma once

#include <span>
#include <variant>

#include "rules/GameConfig.h"
#include "rules/KorobkaConfig.h"

// The configuration the game ships with: the global keys and the keys of the thirty machines as a first run
// writes them, and the same values in parsed form. The data stays exactly as the game shipped it, odd values
// included.
using FactoryValue = std::variant<int, bool, const char*>;

struct FactoryEntry {
    const char* key;
    FactoryValue value;
};

// The global configuration's keys, in the order of writing.
std::span<const FactoryEntry> factoryGlobalDefaults();
// The base names of every machine's keys with their common values, in the order of writing.
std::span<const FactoryEntry> factoryMachineDefaults();
// Machine `machine`'s own value of a base name where it has one, else the common value.
FactoryValue factoryMachineValue(int machine, const FactoryEntry& common);

// The global configuration as the game parses it from the factory keys.
GameConfig factoryGameConfig();
// Machine `machine`'s configuration as the game parses it from its factory keys.
KorobkaConfig factoryKorobkaConfig(int machine);
