/*
 * Copies a machine's group from its catalogue row; unknown numbers get all-false flags.
 */
#include "rules/MachineGroup.h"

#include "rules/MachineCatalogue.h"

MachineGroup MachineGroup::of(int machineNumber) {
    const MachineRow* row = machineRow(machineNumber);
    return row ? row->group : MachineGroup{};
}
