/*
 * Translates between machine numbers and names through the catalogue.
 */
#include "rules/MachineNames.h"

#include "rules/MachineCatalogue.h"

std::string machineNameByNumber(int number) {
    const MachineRow* row = machineRow(number);
    return row ? row->name : std::string{};
}

int boxIdByName(std::string_view name) {
    for (int number = 1; number <= kMachineCount; ++number) {
        // A renamed machine matches only by its new name.
        if (name == bonusName(*machineRow(number))) return number;
    }
    return kNoBonusMachine;
}
