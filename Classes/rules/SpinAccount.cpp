/*
 * Splits a spin into stake and series total; a paid spin leaves previousWin out.
 */
#include "rules/SpinAccount.h"

#include "rules/CoinMath.h"

SpinAccount spinAccount(bool freeSpin, int64_t totalBet, int64_t previousWin, int64_t seriesWin) {
    if (!freeSpin) return SpinAccount{totalBet, seriesWin};
    return SpinAccount{0, addAmounts(seriesWin, previousWin)};
}
