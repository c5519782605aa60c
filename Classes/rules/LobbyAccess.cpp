/*
 * Finds the first lobby position of a machine and decides what a tap does there, from the
 * position's level and then its files.
 */
#include "rules/LobbyAccess.h"

#include <algorithm>

LobbyEntry lobbyAccess(int machine, int playerLevel, const GameConfig& config,
                       const std::function<bool(int position)>& filesPresent) {
    // The smallest of the three bounds keeps the index inside lobbyNumbers; zero or less finds
    // nothing.
    const int positions =
        std::min({config.lobbyCount, static_cast<int>(config.lobbyNumbers.size()), kMaxLobbyPositions});
    for (int position = 0; position < positions; ++position) {
        if (config.lobbyNumbers[static_cast<size_t>(position)] != machine) continue;
        LobbyEntry entry;
        entry.position = position;
        const size_t at = static_cast<size_t>(position);
        // A position without a listed level requires level 0.
        entry.requiredLevel = at < config.lobbyLevels.size() ? config.lobbyLevels[at] : 0;
        // Tested before the level comparison, so that this marker is not taken for a real
        // requirement. Files are asked about only once the level suffices.
        if (entry.requiredLevel == kComingSoonLevel) {
            entry.access = LobbyAccess::ComingSoon;
        } else if (playerLevel < entry.requiredLevel) {
            entry.access = LobbyAccess::Locked;
        } else if (!filesPresent(position)) {
            entry.access = LobbyAccess::FilesAbsent;
        } else {
            entry.access = LobbyAccess::Opens;
        }
        return entry;
    }
    return LobbyEntry{};
}
