#include "rules/ReturnRun.h"

#include "rules/FactoryDefaults.h"
#include "rules/SpinEngine.h"

MachineReturn playMachineReturn(int machine, uint64_t spins, const Draw& draw) {
    SpinEngine engine;
    engine.open(machine, factoryKorobkaConfig(machine), factoryGameConfig().schedule);
    MachineReturn result;
    const SpinEngine::AfterSpin noBonusGame = [](const SpinEngine::Spin&) {};
    for (uint64_t s = 0; s < spins; ++s) {
        const SpinEngine::Round round = engine.playRound(draw, noBonusGame);
        const double stake = static_cast<double>(round.stake);
        const double paid = static_cast<double>(round.paidWin) / stake;
        const double series = static_cast<double>(round.seriesWin) / stake;
        result.paid.add(paid);
        result.series.add(series);
        result.total.add(paid + series);
        if (round.freeSpins > 0) result.seriesLength.add(round.freeSpins);
        for (int k = 0; k < round.freeSpins; ++k) result.retrigger.add(k < round.retriggers ? 1.0 : 0.0);
        result.bonusGames.add(round.bonusGames > 0 ? 1.0 : 0.0);
    }
    return result;
}
