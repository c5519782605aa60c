#pragma once

#include <cstddef>
#include <vector>

// Selection of the line bet, free of the engine. Bet indices are 1-based, as the bet buttons count them.

// How many entries of the global bet ladder are open at `playerLevel`: all of them from the last entry's
// unlock level on, else the index of the first entry whose unlock level is above the player's (the entries
// before it are open). 0 for an empty ladder or a player below the first entry.
int openLadderEntries(const std::vector<int>& unlockLevels, int playerLevel);

// The number of bets that may be selected from a list of `listSize` bets when `openCount` are open: never
// more than the list holds, and at least the first bet whenever the list has one, so a selection never
// reads outside the list. 0 only for an empty list.
int usableBetCount(int openCount, size_t listSize);

// A bet index moved by `step` (+1 or -1) among `count` bets, wrapping round at both ends.
int steppedBetIndex(int index, int step, int count);
// A bet index brought into 1 to `count` (1 when the count is 0).
int clampedBetIndex(int index, int count);

// The ladder bet that opens exactly at `playerLevel`: scanning from the last entry to the first, the bet of
// the first entry with that unlock level; 0 when no entry has it.
int ladderBetOpeningAt(const std::vector<int>& bets, const std::vector<int>& unlockLevels, int playerLevel);
