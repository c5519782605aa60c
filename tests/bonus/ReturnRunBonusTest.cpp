#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <deque>
#include <string>
#include <vector>

#include "BonusTest.h"
#include "bonus/BonusGames.h"
#include "engine/Platform.h"
#include "rules/BonusGameDefs.h"
#include "rules/ReturnRun.h"
#include "rules/RunningLight.h"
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

// Passes every call on to the test's draws and keeps what arc4random and lrand48 answered, in order.
class RecordingDraws : public gx::Platform {
public:
    explicit RecordingDraws(gx::Platform& inner) : inner_(inner) {}

    std::time_t time() override { return inner_.time(); }
    std::tm gmtime(std::time_t t) override { return inner_.gmtime(t); }
    uint32_t arc4random() override { return arc4.emplace_back(inner_.arc4random()); }
    uint32_t arc4randomCosmetic() override { return inner_.arc4randomCosmetic(); }
    void srand48(long seed) override { inner_.srand48(seed); }
    long lrand48() override { return lrand.emplace_back(inner_.lrand48()); }

    std::vector<uint32_t> arc4;
    std::vector<long> lrand;

private:
    gx::Platform& inner_;
};

// The draws a layer took, handed out again in their order; 0 once they are used up.
template <typename Value>
Draw replay(const std::vector<Value>& values, size_t& next) {
    return [&values, &next] { return next < values.size() ? static_cast<uint32_t>(values[next++]) : 0u; };
}

// The running-light games from their layer's build on (machine 8 shuffles its ring then), with lucky chances
// that let the light stop on fruits: the run's game credits what the layer credits on the draws it took.
TEST_F(ReturnRunBonus, TheRunsRunningLightCreditsWhatTheLayerCreditsOnTheSameDraws) {
    for (const auto& [number, list] : {std::pair{8, "0,0,0,0,60"}, std::pair{8, "0,0,0,0,0"},
                                       std::pair{28, "60,0,0,0,80"}, std::pair{28, "30,0,0,0,80"}}) {
        SCOPED_TRACE("machine " + std::to_string(number) + ", list " + list);
        setMachineKey(number, "BonusGame3Symbol", list);
        open(number);
        bonusDraws.lrand.assign({12, 47, 3, 88, 30, 61, 9, 75, 54, 20, 96, 41, 7, 66, 35, 80, 18, 59, 2, 93});
        RecordingDraws recording(bonusDraws);
        gx::setPlatform(&recording);
        layer = dynamic_cast<PickBonusLayer*>(BonusGames::create(number));
        ASSERT_NE(layer, nullptr);
        layer->korobka = &host;
        host.layer = layer.get();
        machineScene->addChild(layer.get(), 40);
        layer->setVisible(false);
        layer->openBonusGame(3);
        step();
        layer->touchOn = true;
        layer->turnOn();
        ASSERT_TRUE(stepUntil([this] { return !host.windows.empty(); }, 600.0f));
        gx::setPlatform(&bonusDraws);

        const KorobkaConfig& machine = SM::shared()->returnPrPlus()->machine;
        const BonusPrizeLists lists{machine.bonusGamePayTable, machine.bonusListLength};
        size_t nextArc4 = 0;
        size_t nextLrand = 0;
        const Draw arc4random = replay(recording.arc4, nextArc4);
        const Draw lrand48 = replay(recording.lrand, nextLrand);
        LightGame game(*lightRing(number), arc4random);
        BonusPick bonus(*bonusGameDef(number), arc4random, lrand48);
        const BonusOutcome outcome = playLightBonus(game, bonus, 3, lists, lrand48, arc4random);

        ASSERT_EQ(host.saves.size(), 1u);
        EXPECT_EQ(outcome.points, host.saves.front());
        ASSERT_EQ(host.windows.size(), 1u);
        EXPECT_EQ(outcome.points, host.windows.front().points);
        EXPECT_EQ(outcome.completed, host.windows.front().completed);
        EXPECT_EQ(nextArc4, recording.arc4.size()) << "the run takes the layer's arc4random draws";
        EXPECT_EQ(nextLrand, recording.lrand.size()) << "and its lrand48 draws";
        dropBonus();
    }
}

}  // namespace
}  // namespace bonus_test
