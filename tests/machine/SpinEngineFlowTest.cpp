#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "machine/GameManager.h"
#include "machine/PodshetWin.h"
#include "rules/ConfigText.h"
#include "rules/BonusGameDefs.h"
#include "rules/BonusPick.h"
#include "rules/FactoryDefaults.h"
#include "rules/MachineCatalogue.h"
#include "rules/ReturnRun.h"
#include "rules/SaveType.h"
#include "rules/SpinEngine.h"
#include "shell/GoldManager.h"
#include "shell/ParseManager.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"
#include "shell/UserSettings.h"
#include "support/MachineTest.h"
#include "support/TappingPlayer.h"
#include "support/Xorshift32.h"

// The rules alone (SpinEngine) against the game's own objects played as a player plays them: on the same
// outcome draws they give the same grids, stakes and wins, spin for spin, free spins of every series
// included. A bonus game that comes up is played on both sides, its prize shuffle drawing from the outcome
// stream; its points are compared where the bonus layers are (ReturnRunBonus).
namespace machine_test {
namespace {

// One spin as its save saw it, or as the rules played it.
struct PlayedSpin {
    SymbolGrid grid{};
    int64_t stake = 0;
    int64_t win = 0;
    bool freeSpin = false;

    bool operator==(const PlayedSpin&) const = default;
};

std::string describe(const PlayedSpin& spin) {
    std::string text = spin.freeSpin ? "free spin" : "paid spin";
    text += ", stake " + std::to_string(spin.stake) + ", win " + std::to_string(spin.win) + ", grid";
    for (const auto& row : spin.grid) {
        for (int code : row) text += " " + std::to_string(code);
        text += " |";
    }
    return text;
}

class SpinEngineFlow : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        endScriptedStart();
        parse->setSaveObserver([this](const SaveEvent& event, const std::string&) {
            if (event.type != SaveType::Spin) return;
            gameSpins.push_back(PlayedSpin{game->grid, event.stake, podshet->win, game->freeSpinSession});
        });
    }

    // Scatters a little more often than the factory weights and two free spins for any three or more, so a
    // short run plays many short series (re-triggers among them).
    void favourSeries(int machine) {
        UserSettings* settings = UserSettings::shared();
        settings->setStringForKey(machineSettingKey(machine, "setting_rnd"),
                                  "140#140#140#139#139#138#130#127#118#103#142#121#0#0");
        settings->setStringForKey(machineSettingKey(machine, "setting_rnd_2"),
                                  "139#139#139#140#140#140#138#130#120#122#142#114#0#0");
        settings->setStringForKey(machineSettingKey(machine, "setting_array_scatter"), "2,2,2");
    }

    // The rules opened as the game stands now: the machine's parsed keys, the stored schedule position, the
    // bet and lines, the scripted start's keys.
    SpinEngine rulesAsTheGameStands(int machine) const {
        const ParseManagerPlus* parsePlus = SM::shared()->returnPrPlus();
        SpinEngine engine;
        engine.open(machine, parsePlus->machine, parsePlus->global.schedule);
        engine.schedulePosition = UserSettings::shared()->getIntegerForKey("USER_SETTING");
        engine.setLineBet(gold->get_bet());
        engine.setActiveLines(game->activeLines);
        return engine;
    }

    // The draws the game will take next: the fixture's stream past the draws taken so far.
    test_support::Xorshift32 drawsFromNow() const {
        test_support::Xorshift32 stream;
        for (int k = 0; k < draws.taken; ++k) stream.next();
        return stream;
    }

    bool press() { return player.tapShown("spin") && player.settle() && player.answerAll(); }

    std::vector<PlayedSpin> gameSpins;
    test_support::TappingPlayer player;
};

TEST_F(SpinEngineFlow, TheRulesAloneGiveTheGamesGridsStakesWinsAndSeriesOnTheSameDraws) {
    constexpr int kPresses = 30;
    int retriggersInAll = 0;
    int bonusGamesInAll = 0;
    // Plain (1), scatters off the even reels (3), scatter pays and cut scatter weights (5), wild doubling (2),
    // free-spin tripling (7).
    for (const int machine : {1, 3, 5, 2, 7}) {
        SCOPED_TRACE("machine " + std::to_string(machine));
        favourSeries(machine);
        openMachine(machine);
        ASSERT_FALSE(HasFatalFailure());
        SpinEngine engine = rulesAsTheGameStands(machine);
        test_support::Xorshift32 stream = drawsFromNow();
        const Draw draw = [&stream] { return stream.next(); };
        test_support::Xorshift32 chances;
        BonusPick bonus(*bonusGameDef(machine), draw, [&chances] { return chances.next() >> 1; });
        const KorobkaConfig& config = SM::shared()->returnPrPlus()->machine;
        const BonusPrizeLists lists{config.bonusGamePayTable, config.bonusListLength};
        std::vector<PlayedSpin> rulesSpins;
        int freeSpins = 0;
        for (int p = 0; p < kPresses; ++p) {
            const SpinEngine::Round round = engine.playRound(draw, [&](const SpinEngine::Spin& spin) {
                rulesSpins.push_back(PlayedSpin{spin.grid, spin.freeSpin ? 0 : engine.totalBet(), spin.win,
                                                spin.freeSpin});
                if (!spin.bonusWon) return;
                playBonusGame(bonus, spin.bonusCount, lists, PickPolicy::First, draw);
                ++bonusGamesInAll;
            });
            freeSpins += round.freeSpins;
            retriggersInAll += round.retriggers;
        }
        gameSpins.clear();
        for (int p = 0; p < kPresses; ++p) ASSERT_TRUE(press()) << player.stuck;
        EXPECT_GT(freeSpins, 0) << "the run plays series";
        ASSERT_EQ(gameSpins.size(), rulesSpins.size());
        for (size_t s = 0; s < rulesSpins.size(); ++s) {
            ASSERT_EQ(gameSpins[s], rulesSpins[s]) << "spin " << s << ": the game's " << describe(gameSpins[s])
                                                   << "; the rules' " << describe(rulesSpins[s]);
        }
        EXPECT_EQ(UserSettings::shared()->getIntegerForKey("USER_SETTING"), engine.schedulePosition);
        leaveMachine();
    }
    EXPECT_GT(retriggersInAll, 0) << "the series re-trigger";
    EXPECT_GT(bonusGamesInAll, 0) << "bonus games come up";
}

void expectSameMachine(const KorobkaConfig& factory, const KorobkaConfig& parsed) {
    EXPECT_EQ(factory.reelCount, parsed.reelCount);
    EXPECT_EQ(factory.rowCount, parsed.rowCount);
    EXPECT_EQ(factory.lineCount, parsed.lineCount);
    EXPECT_EQ(factory.lines, parsed.lines);
    EXPECT_EQ(factory.machineBetCount, parsed.machineBetCount);
    EXPECT_EQ(factory.machineBets, parsed.machineBets);
    EXPECT_EQ(factory.regularCount, parsed.regularCount);
    EXPECT_EQ(factory.minRun, parsed.minRun);
    EXPECT_EQ(factory.pays, parsed.pays);
    EXPECT_EQ(factory.scatterSpins, parsed.scatterSpins);
    EXPECT_EQ(factory.rndWeights, parsed.rndWeights);
    EXPECT_EQ(factory.rndWeights2, parsed.rndWeights2);
    EXPECT_EQ(factory.gbShagRandom, parsed.gbShagRandom);
    EXPECT_EQ(factory.bonusGamePayTable, parsed.bonusGamePayTable);
    EXPECT_EQ(factory.bonusListLength, parsed.bonusListLength);
    EXPECT_EQ(factory.scatterCoins, parsed.scatterCoins);
}

// The return run reads the factory configuration without a settings file; the game reads the keys a first
// run wrote. Both must give every machine the same tables, and the same schedule.
TEST_F(SpinEngineFlow, TheFactoryConfigurationIsWhatTheGameParsesFromAFirstRun) {
    for (int machine = 1; machine <= kMachineCount; ++machine) {
        SCOPED_TRACE("machine " + std::to_string(machine));
        expectSameMachine(factoryKorobkaConfig(machine), openConfig(machine));
    }
    EXPECT_EQ(factoryGameConfig().schedule, SM::shared()->returnPrPlus()->global.schedule);
}

}  // namespace
}  // namespace machine_test
