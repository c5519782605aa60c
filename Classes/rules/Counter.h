#pragma once

// Counters kept in the settings store (the launch count, the scripted start's spin count) are ints that a
// stored or pushed value may already hold at the top of the range; counting on from there stays at the top
// instead of overflowing.
int countedOnce(int count);
