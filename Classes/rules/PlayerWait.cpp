#include "rules/PlayerWait.h"

bool waitsForPlayer(const GameShows& shows) {
    if (!shows.opened || shows.loading) return false;
    if (shows.window) return true;
    if (shows.machine) return shows.machineBuilt && !shows.spinRuns;
    return shows.lobby;
}
