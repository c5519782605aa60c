/*
 * Picks the tap's effect by precedence: a wait between free spins overrides busy, but a running
 * bonus overrides that wait.
 */
#include "rules/LobbyButton.h"

LobbyButtonEffect lobbyButtonEffect(bool busy, bool bonusRunning, int freeSpinsLeft, bool waitsForNextFreeSpin) {
    if (busy && !waitsForNextFreeSpin) return LobbyButtonEffect::Ignored;
    if (bonusRunning) return LobbyButtonEffect::SoundOnly;
    if (waitsForNextFreeSpin) return LobbyButtonEffect::AskToQuit;
    return freeSpinsLeft == 0 ? LobbyButtonEffect::Leave : LobbyButtonEffect::SoundOnly;
}
