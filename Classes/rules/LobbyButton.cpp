#include "rules/LobbyButton.h"

LobbyButtonEffect lobbyButtonEffect(bool busy, bool bonusRunning, int freeSpinsLeft, bool freeSpinPanelShown) {
    if (busy) return LobbyButtonEffect::Ignored;
    if (bonusRunning) return LobbyButtonEffect::SoundOnly;
    if (freeSpinPanelShown) return LobbyButtonEffect::AskToQuit;
    return freeSpinsLeft == 0 ? LobbyButtonEffect::Leave : LobbyButtonEffect::SoundOnly;
}
