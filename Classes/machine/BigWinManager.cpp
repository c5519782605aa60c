#include "machine/BigWinManager.h"

#include "engine/Actions.h"
#include "machine/SlotsGame.h"

#include "rules/PayTable.h"
#include "shell/GoldManager.h"
#include "shell/SM.h"

namespace {

constexpr float kSequenceAfterClose = 0.2f;

}  // namespace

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

// The celebrations play here, one every 5.5 s while flags are pending, until a touch or the last one closes
// the show; until they are built the show closes at once.
void BigWinManager::openBigWinManager() { closeBigWinManager(); }

void BigWinManager::closeBigWinManager() {
    fiveOfAKind = bigWin = megaWin = brilliantWin = false;
    SlotsGame* slots = SM::shared()->returnSlots();
    if (!slots) return;
    slots->runAction(gx::Sequence::create(gx::DelayTime::create(kSequenceAfterClose),
                                          gx::CallFunc::create([slots] { slots->stopGameEffect(); })));
}
