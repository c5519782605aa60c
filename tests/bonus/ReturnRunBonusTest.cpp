#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "BonusTest.h"
#include "rules/BonusGameDefs.h"
#include "rules/ReturnRun.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"

// The return run's bonus game against the real bonus layer: on the same draws, its first-object player
// credits the same points, ends with the same completed flag and takes as many picks as a player who taps
// the first object the layer offers.
namespace bonus_test {
namespace {

// The lrand48 draws of the picks' chances, in order (0 once they are used up): a first pick lost, a loss
// after two wins, every regular pick won with a super draw that wins or loses by the game's rule.
const std::vector<std::vector<long>> kChanceScripts = {
    {95},
    {10, 20, 95},
    {10, 20, 30, 40, 10, 10},
    {10, 20, 30, 40, 50, 97},
    {10, 20, 30, 40, 51, 51},
};

class ReturnRunBonus : public BonusTest {};

TEST_F(ReturnRunBonus, TheRunsPlayerCreditsWhatTheLayerCreditsOnTheSameDraws) {
    // Four objects with the 51/100 and the 1/2 super draw, five objects, rows of lilies, and the games that
    // save at the stage's end with the stage's prize.
    for (const int number : {2, 10, 1, 15, 14, 16, 18}) {
        for (size_t script = 0; script < kChanceScripts.size(); ++script) {
            SCOPED_TRACE("machine " + std::to_string(number) + ", chance script " + std::to_string(script));
            const std::vector<long>& chances = kChanceScripts[script];
            bonusDraws.lrand.clear();
            ASSERT_NE(startBonus(number), nullptr);
            // What the layer drew for its objects' looks as it opened comes before the chances; the run draws
            // no looks.
            bonusDraws.lrand.assign(chances.begin(), chances.end());
            int layerPicks = 0;
            while (host.windows.empty()) {
                ASSERT_TRUE(stepUntilArmedOrEnded());
                if (!host.windows.empty()) break;
                pickFirstOpen();
                ++layerPicks;
            }

            const KorobkaConfig& machine = SM::shared()->returnPrPlus()->machine;
            const BonusPrizeLists lists{machine.bonusGamePayTable, machine.bonusListLength};
            const Draw shuffleKeepsOrder = [] { return 0u; };
            std::deque<long> runChances(chances.begin(), chances.end());
            const Draw lrand48 = [&runChances] {
                if (runChances.empty()) return 0u;
                const long value = runChances.front();
                runChances.pop_front();
                return static_cast<uint32_t>(value);
            };
            BonusPick bonus(*bonusGameDef(number), shuffleKeepsOrder, lrand48);
            const Draw noPlayerDraw = [] { return 0u; };
            const BonusOutcome outcome = playBonusGame(bonus, 3, lists, PickPolicy::First, noPlayerDraw);

            ASSERT_EQ(host.windows.size(), 1u);
            EXPECT_EQ(outcome.points, host.windows.front().points);
            ASSERT_EQ(host.saves.size(), 1u);
            EXPECT_EQ(outcome.points, host.saves.front());
            EXPECT_EQ(outcome.completed, host.windows.front().completed);
            EXPECT_EQ(outcome.picks, layerPicks);
            dropBonus();
        }
    }
}

}  // namespace
}  // namespace bonus_test
