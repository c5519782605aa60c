#pragma once

#include <functional>

#include "rules/CarouselPaging.h"
#include "rules/GameConfig.h"

// What a tap on a machine's lobby icon does, as the carousel decides it.
enum class LobbyAccess {
    Opens,
    // No lobby position shows the machine.
    NotInLobby,
    // The player's level is below the position's level.
    Locked,
    // The position shows a machine that is coming soon: it never opens.
    ComingSoon,
    // The machine's files are neither in the package nor downloaded: the tap queues its download.
    FilesAbsent,
};

struct LobbyEntry {
    LobbyAccess access = LobbyAccess::NotInLobby;
    // The first position that shows the machine, -1 when none does.
    int position = -1;
    int requiredLevel = 0;
};

// The lobby never places more positions than ten pages of three.
constexpr int kMaxLobbyPositions = kCarouselPlaces;

// The first lobby position of `config` that shows `machine`, and what a tap on it does for a player at
// `playerLevel`; `filesPresent` tells by position whether the machine's files are there.
LobbyEntry lobbyAccess(int machine, int playerLevel, const GameConfig& config,
                       const std::function<bool(int position)>& filesPresent);
