#include "rules/MachineGroup.h"

#include <algorithm>
#include <initializer_list>

namespace {

bool isOneOf(int number, std::initializer_list<int> numbers) {
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

}  // namespace

MachineGroup MachineGroup::of(int machineNumber) {
    MachineGroup group;
    group.anticipatesScatters = isOneOf(machineNumber, {2, 3, 5, 7, 9, 12});
    group.scattersSkipEvenReels = machineNumber == 3;
    group.cutsScatterWeight = isOneOf(machineNumber, {2, 5, 7, 9, 12});
    group.paysScatters = group.cutsScatterWeight;
    group.doublesWildLines = isOneOf(machineNumber, {2, 7, 9, 12});
    group.triplesFreeSpins = isOneOf(machineNumber, {7, 9, 12});
    return group;
}
