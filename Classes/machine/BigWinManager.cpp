#include "machine/BigWinManager.h"

#include "rules/PayTable.h"
#include "shell/GoldManager.h"
#include "shell/SM.h"

BigWinManager* BigWinManager::create() { return make<BigWinManager>(); }

BigWinManager::~BigWinManager() { SM::forget(this); }

void BigWinManager::is_big_win(int64_t win) {
    const GoldManager* gold = SM::shared()->returnGoldM();
    if (!gold) return;
    switch (celebrationFor(win, gold->get_bet())) {
        case Celebration::BigWin:
            bigWin = true;
            megaWin = false;
            break;
        case Celebration::MegaWin:
            bigWin = false;
            megaWin = true;
            break;
        case Celebration::None:
            break;
    }
}
