#pragma once

// What a machine does beyond the common rules, decided by its number (1 to 30), not by its configuration.
struct MachineGroup {
    // Reels wait longer while scatters show; second sound set and looping win animation (2, 3, 5, 7, 9, 12).
    bool anticipatesScatters = false;
    // No scatter lands on the second or fourth reel, and anticipation needs a scatter on the first (3).
    bool scattersSkipEvenReels = false;
    // The scatter's weight shrinks after three and after four scatters in a spin (2, 5, 7, 9, 12).
    bool cutsScatterWeight = false;
    // Scatters pay coins by their number on the grid (2, 5, 7, 9, 12).
    bool paysScatters = false;
    // A line win helped by a wild is doubled (2, 7, 9, 12).
    bool doublesWildLines = false;
    // The whole win is tripled during a free-spin series (7, 9, 12).
    bool triplesFreeSpins = false;

    static MachineGroup of(int machineNumber);
};
