/*
 * Checks whether a machine can be opened from the lobby, and which position answers for it.
 * lobbyAccess takes the machine, the player's level, the configuration and a callback that tells
 * whether a position's files are present. Its entry holds the verdict, the position and the
 * required level.
 */
#include <gtest/gtest.h>

#include <set>

#include "rules/LobbyAccess.h"

namespace {

// Machine 3 stands at positions 1 and 3. Position 1 asks for level 5, so level 4 is locked out
// even though position 3 would open at level 0.
TEST(LobbyAccess, TheFirstPositionShowingTheMachineDecides) {
    GameConfig config;
    config.lobbyCount = 4;
    config.lobbyNumbers = {1, 3, 2, 3};
    config.lobbyLevels = {0, 5, 777777};  // position 3 has no level: it opens at level 0
    // Positions, not machine numbers. Position 2 is absent, yet its machine reports ComingSoon and
    // not FilesAbsent, even at a level above 777777.
    const std::set<int> present = {0, 1, 3};
    struct Case {
        const char* what;
        int machine;
        int level;
        LobbyAccess access;
        int position;
        int requiredLevel;
    };
    const Case cases[] = {
        {"an unlocked machine with its files", 1, 1, LobbyAccess::Opens, 0, 0},
        {"the level reached exactly", 3, 5, LobbyAccess::Opens, 1, 5},
        {"one level short", 3, 4, LobbyAccess::Locked, 1, 5},
        {"coming soon", 2, 1000000, LobbyAccess::ComingSoon, 2, 777777},
        {"a machine no position shows", 7, 99, LobbyAccess::NotInLobby, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LobbyEntry entry =
            lobbyAccess(c.machine, c.level, config, [&](int position) { return present.count(position) > 0; });
        EXPECT_EQ(entry.access, c.access);
        EXPECT_EQ(entry.position, c.position);
        EXPECT_EQ(entry.requiredLevel, c.requiredLevel);
    }
}

TEST(LobbyAccess, FilesAbsentAndPositionsBeyondTheCountOrTheList) {
    GameConfig config;
    config.lobbyCount = 2;
    config.lobbyNumbers = {4, 5, 6};
    auto none = [](int) { return false; };
    EXPECT_EQ(lobbyAccess(5, 1, config, none).access, LobbyAccess::FilesAbsent);
    EXPECT_EQ(lobbyAccess(6, 1, config, none).access, LobbyAccess::NotInLobby) << "beyond \"ALL_set_kol\"";
    // The count now exceeds the three listed numbers, so the end of the list becomes the limit.
    config.lobbyCount = 40;
    EXPECT_EQ(lobbyAccess(6, 1, config, none).access, LobbyAccess::FilesAbsent);
    EXPECT_EQ(lobbyAccess(7, 1, config, none).access, LobbyAccess::NotInLobby) << "beyond the number list";
}

}  // namespace
