#pragma once

#include <array>
#include <span>

#include "rules/MachineGroup.h"
#include "rules/SymbolHighlight.h"
#include "rules/SymbolScript.h"

// Everything that is true of one machine by its number, one row per machine: the rules that differ between
// machines read their column here instead of deciding by the number. A new per-machine fact is one more field
// of MachineRow, filled in the rows that need it.

constexpr int kMachineCount = 30;

// The star curtain's corrections, in global scales: c moves the inner columns, e0 and e5 the outer ones;
// without outer columns the curtain has the four gaps between the reels only.
struct CurtainCorrections {
    bool outerColumns = true;
    double c = 0.0;
    double e0 = 0.0;
    double e5 = 0.0;
};

// The highlights of the regular symbols 1 to 9, by symbol.
using RegularScripts = std::array<RegularScript, 9>;

struct MachineRow {
    // The base name: the machine's group in "Animations.plist" and its download key in the settings store.
    const char* name = "";
    // The name its frames and its bonus game go by when it is not the base name; null otherwise.
    const char* renamed = nullptr;
    MachineGroup group = {};
    // The melody of the bonus symbols' highlight; empty when the machine has none.
    const char* bonusMelody = "";
    CurtainCorrections curtain = {};
    // Null: no regular symbol has a highlight of its own.
    const RegularScripts* highlightScripts = nullptr;
    // The frames its scatter shows on the leftmost and on the rightmost reel instead of the dictionary's; null
    // where the dictionary's frame stands.
    const char* scatterFirstReel = nullptr;
    const char* scatterLastReel = nullptr;
    // The wild's, the scatter's and the bonus symbol's highlights; null: the machine has none.
    const SpecialScripts* specialScripts = nullptr;
    const char* bonusGameClass = "";
    // The bonus game builds its scene when the machine adds its layer, not when the game opens.
    bool buildsBonusSceneAtInit = false;
};

// Machines 1 to kMachineCount, machine 1 first.
std::span<const MachineRow, kMachineCount> machineCatalogue();

// The row of machine `number`; null for a number that is no machine's.
const MachineRow* machineRow(int number);

// The name machine `row` goes by for its frames and its bonus game.
const char* bonusName(const MachineRow& row);
