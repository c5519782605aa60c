/*
 * Plays a machine's paid spins by the rules alone and gathers the returns as estimates. The engine
 * plays a round and calls back after its spins; a won bonus is then played to its end, by picks or
 * by the running light, before the round goes on. Its coins collect in a variable shared with the
 * spin loop, which divides them by the round's stake. The bonus objects live for the whole run, so
 * what they keep passes from one bonus to the next.
 */
#include "rules/ReturnRun.h"

#include <optional>
#include <vector>

#include "rules/BonusGameDefs.h"
#include "rules/FactoryDefaults.h"
#include "rules/SpinEngine.h"

namespace {

// Collects the open objects in index order and returns -1 when none is left. Only the random
// policy takes a draw, exactly one for each choice.
int choose(const BonusPick& bonus, PickPolicy policy, const Draw& pickDraw) {
    std::vector<int> open;
    for (int i = 0; i < bonus.choiceCount(); ++i) {
        if (bonus.canPick(i)) open.push_back(i);
    }
    if (open.empty()) return -1;
    if (policy == PickPolicy::First) return open.front();
    return open[pickDraw() % static_cast<uint32_t>(open.size())];
}

// The save, then its answer's next step: the end of the stage or of the game.
std::optional<StadeStep> save(BonusPick& bonus) {
    Notes notes;
    bonus.claimSave(notes);
    if (bonus.afterSave() == AfterSave::EndGame) return std::nullopt;
    return bonus.endStade();
}

// Follows the stage steps until the game ends; returns whether a regular pick is armed again.
bool followStade(BonusPick& bonus, std::optional<StadeStep> step, int& superPicks, PickPolicy policy,
                 const Draw& pickDraw) {
    // An empty step means that the save ended the game. Each save or super pick yields the step
    // for the next pass.
    while (step) {
        switch (*step) {
            case StadeStep::EndGame:
                return false;
            case StadeStep::Save:
                step = save(bonus);
                break;
            case StadeStep::Rearm:
                return true;
            case StadeStep::StartSuper: {
                bonus.enterSuper();
                ++superPicks;
                // The super game has two choices, 0 and 1; the first-object policy takes 0 without
                // a draw.
                const int k = policy == PickPolicy::First ? 0 : static_cast<int>(pickDraw() % 2u);
                const PickResult result = bonus.pickSuper(k);
                step = result.next == PickStep::Save ? save(bonus) : std::optional<StadeStep>(bonus.endStade());
                break;
            }
        }
    }
    return false;
}

}  // namespace

BonusOutcome playBonusGame(BonusPick& bonus, int bonusSymbols, const BonusPrizeLists& lists, PickPolicy policy,
                           const Draw& pickDraw) {
    bonus.open(bonusSymbols, lists);
    int picks = 0;
    int superPicks = 0;
    for (bool armed = true; armed;) {
        const int object = choose(bonus, policy, pickDraw);
        // Without an open object the game ends here, since -1 must not reach pickRegular.
        if (object < 0) break;
        ++picks;
        const PickResult result = bonus.pickRegular(object);
        const std::optional<StadeStep> step =
            result.next == PickStep::Save ? save(bonus) : std::optional<StadeStep>(bonus.endStade());
        armed = followStade(bonus, step, superPicks, policy, pickDraw);
    }
    return BonusOutcome{bonus.points(), bonus.completed(), picks + superPicks};
}

// The build's draws: machine 8 shuffles its ring; machine 28 draws the look of each node of its three reels,
// which decides nothing but moves the stream.
LightGame::LightGame(const LightRing& ring, const Draw& arc4random) : light(ring) {
    if (ring.machine != 8) {
        for (int look = 0; look < kLightReels * kColumnRows; ++look) arc4random();
        return;
    }
    // The shuffle must come before the columns are cut, because they copy their ids from the ring.
    shuffleSymbols(ringIds.data(), kRingFruitCells, arc4random);
    columns = columnsFromRing(ringIds);
}

namespace {

int fruitAt(const LightGame& game, int cell) {
    if (game.light.ring().machine != 8) {
        // Cells outside the list give -1, which the verdict counts as an exit.
        return cell >= 0 && cell < static_cast<int>(kLampFruits.size()) ? kLampFruits[static_cast<size_t>(cell)] : -1;
    }
    const int index = ringIdIndex(cell);
    return index < 0 ? -1 : game.ringIds[static_cast<size_t>(index)];
}

ReelFruits turnFruits(LightGame& game, int steps, const Draw& arc4random) {
    if (game.light.ring().machine != 8) return drawDistinctFruits(arc4random);
    // The columns are passed by reference: any reshuffling stays for the later turns and bonuses.
    return settleColumns(game.columns, scrollTicksFor(steps), arc4random);
}

}  // namespace

BonusOutcome playLightBonus(LightGame& game, BonusPick& bonus, int bonusSymbols, const BonusPrizeLists& lists,
                            const Draw& lrand48, const Draw& arc4random) {
    RunningLight& light = game.light;
    light.open(bonusSymbols, lists);
    // Both are opened with the same symbols: the light keeps the tries and the chance, the pick
    // core collects the points.
    bonus.open(bonusSymbols, lists);
    while (!light.over()) {
        // The steps are drawn before the fruits, as machine 8's reels scroll by a distance derived
        // from them.
        const int steps = drawLightSteps(light.ring(), light.lightChance, lrand48);
        const ReelFruits results = turnFruits(game, steps, arc4random);
        light.startTurn(steps);
        // The delays are ignored; the loop only walks the light to its stop, so that `lightPos` is
        // final before the verdict.
        while (light.step()) {
        }
        const LightVerdict verdict = light.judge(fruitAt(game, light.lightPos), results);
        // Only wins are credited here; judge() has already taken the try for an exit.
        if (verdict.kind == LightVerdict::Kind::Win) bonus.credit(verdict.points);
    }
    Notes notes;
    bonus.claimSave(notes);
    return BonusOutcome{bonus.points(), bonus.completed(), 0};
}

MachineReturn playMachineReturn(int machine, uint64_t spins, const RunDraws& draws, PickPolicy policy) {
    const KorobkaConfig config = factoryKorobkaConfig(machine);
    SpinEngine engine;
    engine.open(machine, config, factoryGameConfig().schedule);
    const BonusPrizeLists lists{config.bonusGamePayTable, config.bonusListLength};
    // The definition is dereferenced at once, so `machine` must have one.
    BonusPick bonus(*bonusGameDef(machine), draws.arc4random, draws.lrand48);
    // Built once before the first spin and left empty for a machine without a ring, which sends
    // its bonuses to playBonusGame.
    std::optional<LightGame> lightGame;
    if (const LightRing* ring = lightRing(machine)) lightGame.emplace(*ring, draws.arc4random);
    MachineReturn result;
    double bonusCoins = 0.0;
    // Runs inside playRound, possibly several times in a round, so it adds to `bonusCoins` and
    // does not assign.
    const SpinEngine::AfterSpin playBonus = [&](const SpinEngine::Spin& spin) {
        if (!spin.bonusWon) return;
        const BonusOutcome outcome =
            lightGame ? playLightBonus(*lightGame, bonus, spin.bonusCount, lists, draws.lrand48, draws.arc4random)
                      : playBonusGame(bonus, spin.bonusCount, lists, policy, draws.picks);
        // Points are multiples of the total bet: 4 points at a bet of 20 are 80 coins.
        bonusCoins += static_cast<double>(outcome.points) * static_cast<double>(engine.totalBet());
        result.bonusPoints.add(static_cast<double>(outcome.points));
        result.bonusCompleted.add(outcome.completed ? 1.0 : 0.0);
        result.bonusPicks.add(outcome.picks);
    };
    for (uint64_t s = 0; s < spins; ++s) {
        // Reset for each paid spin, so bonuses won in its free spins count against its stake
        // alone.
        bonusCoins = 0.0;
        const SpinEngine::Round round = engine.playRound(draws.arc4random, playBonus);
        const double stake = static_cast<double>(round.stake);
        // At a stake of 20, a paid win of 30, a series win of 10 and 40 bonus coins give 1.5, 0.5
        // and 2, in total 4.
        const double paid = static_cast<double>(round.paidWin) / stake;
        const double series = static_cast<double>(round.seriesWin) / stake;
        const double bonusReturn = bonusCoins / stake;
        result.paid.add(paid);
        result.series.add(series);
        result.bonus.add(bonusReturn);
        result.total.add(paid + series + bonusReturn);
        // Spins without a series are left out, so the mean is the length of a series and not the
        // free spins per paid spin.
        if (round.freeSpins > 0) result.seriesLength.add(round.freeSpins);
        // A series of 10 free spins with 2 retriggers adds two ones and eight zeros, a rate of
        // 0.2; which spins they were is not kept.
        for (int k = 0; k < round.freeSpins; ++k) result.retrigger.add(k < round.retriggers ? 1.0 : 0.0);
        // Two bonus games in one round still count as one here.
        result.bonusGames.add(round.bonusGames > 0 ? 1.0 : 0.0);
    }
    return result;
}
