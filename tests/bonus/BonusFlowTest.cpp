#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BonusTest.h"
#include "bonus/DizurUvadBonus.h"
#include "bonus/RunningLightLayer.h"
#include "engine/Inspector.h"
#include "lobby/OknoManager.h"
#include "machine/BtnLineManager.h"
#include "machine/KorobkaLoad.h"
#include "machine/PodshetWin.h"
#include "machine/RandomSymbol.h"
#include "machine/SlotsGame.h"
#include "shell/GoldManager.h"
#include "shell/SM.h"
#include "shell/UserSettings.h"

namespace bonus_test {
namespace {

// The machine's own bonus game from the spin that shows three bonus symbols: the start window, the picks,
// the result window and play going on, on the engine's clock with the machine scene as the owner.
class BonusFlow : public BonusTest {
protected:
    OknoManager* window() const { return SM::shared()->returnOkno(); }
    std::string windowName() const { return window() ? window()->getName() : std::string(); }
    bool stepUntilWindow(const std::string& name) {
        return stepUntil([&] { return windowName() == name; }, 60.0f);
    }
    void press(const std::string& name) {
        gx::Node* node = gx::Inspector::findByName(window(), name);
        ASSERT_NE(node, nullptr) << "no button named " << name;
        ASSERT_TRUE(gx::Inspector::tapNode(node));
        step();
    }
    // The balance of the save record in the settings file.
    int64_t fileBalance() const { return std::stoll(fileRecord().substr(0, fileRecord().find(','))); }
    PickBonusLayer* machineBonus() const { return dynamic_cast<PickBonusLayer*>(machineScene->bonusLayer); }
};

TEST_F(BonusFlow, EachGameRunsFromItsBonusSymbolsToItsResultAndBack) {
    for (int number : {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}) {
        SCOPED_TRACE("machine " + std::to_string(number));
        placeDownloadedFiles(number);
        open(number);
        UserSettings::shared()->setBoolForKey("USER_SETTING_7", false);
        PickBonusLayer* bonus = machineBonus();
        ASSERT_NE(bonus, nullptr);
        layer = bonus;
        generator->presetNextSpin(machine_test::kThreeBonusSymbols);
        machineScene->StartGameInput();
        ASSERT_TRUE(stepUntilWindow("BonusGameStart"));
        EXPECT_TRUE(bonus->isVisible()) << "the game opens under its start window";
        // The start window takes every tap until its Start.
        tapAndStep(bonus->openObjects().front().tap);
        EXPECT_FALSE(bonus->state().isOpened[0]);
        const int64_t before = gold->get_gold();
        const int64_t bet = gold->get_stavka();
        const int64_t firstPrize = bonus->state().prizes[0];

        press("ok");
        ASSERT_TRUE(bonus->touchOn);
        // The first pick wins, the second loses: the bonus is worth the first prize.
        scriptRegular(true);
        pickFirstOpen();
        ASSERT_TRUE(stepUntilArmedOrEnded());
        EXPECT_FALSE(machineScene->lineMarkers->enabled) << "the machine's input stays off during the bonus";
        scriptRegular(false);
        pickFirstOpen();
        ASSERT_TRUE(stepUntil([&] { return bonus->state().saved; }));
        EXPECT_EQ(gold->get_gold(), before + firstPrize * bet);
        EXPECT_EQ(fileBalance(), before + firstPrize * bet) << "the credit is in the file at the save";
        ASSERT_TRUE(stepUntilWindow("BonusWin"));
        EXPECT_FALSE(bonus->isVisible());
        const int64_t spinWin = podshet->win;
        press("ok");
        ASSERT_TRUE(runUntilIdle());
        EXPECT_EQ(podshet->win, spinWin + firstPrize * bet) << "the bonus win joins the spin's";
        EXPECT_TRUE(machineScene->lineMarkers->enabled);
        EXPECT_EQ(gold->get_gold(), before + firstPrize * bet) << "paid once";
        layer = nullptr;
    }
}

// The two running-light games play by themselves from the Start of their start window: machine 8's first
// turn stops on a fruit of its middle column and its second on an exit; machine 28 on its first-run lists
// has no lucky chance, so its one turn ends on an exit and it pays nothing.
TEST_F(BonusFlow, TheRunningLightGamesPlayByThemselvesToTheirResultAndBack) {
    for (int number : {8, 28}) {
        SCOPED_TRACE("machine " + std::to_string(number));
        placeDownloadedFiles(number);
        open(number);
        auto* bonus = dynamic_cast<RunningLightLayer*>(machineScene->bonusLayer);
        ASSERT_NE(bonus, nullptr);
        layer = bonus;
        generator->presetNextSpin(machine_test::kThreeBonusSymbols);
        machineScene->StartGameInput();
        ASSERT_TRUE(stepUntilWindow("BonusGameStart"));
        const int64_t before = gold->get_gold();
        const int64_t bet = gold->get_stavka();
        int64_t points = 0;
        press("ok");
        const int started = frame;
        if (number == 8) {
            const int steps = luckyStepsPaying(*dynamic_cast<DizurUvadBonus*>(bonus), 1);
            ASSERT_GE(steps, 0);
            points = kPrizeLadder[static_cast<size_t>(bonus->fruitAt(steps % 22))];
            bonusDraws.lrand = {0, steps - 66, 99, 0};
        }
        // Taps on the game change nothing: it takes no pick.
        for (int i = 0; i < 3; ++i) {
            tapAt(gx::Vec2{512.0f, 384.0f});
            step(framesIn(1.0f));
        }
        EXPECT_TRUE(bonus->openObjects().empty());
        ASSERT_TRUE(stepUntil([&] { return bonus->state().saved; }, 60.0f));
        EXPECT_EQ(bonus->light().turns, number == 8 ? 2 : 1);
        EXPECT_EQ(gold->get_gold(), before + points * bet);
        EXPECT_EQ(fileBalance(), before + points * bet) << "the credit is in the file at the save";
        const int saved = frame;
        ASSERT_TRUE(stepUntilWindow("BonusWin"));
        EXPECT_NEAR(frame - saved, framesIn(1.5f), 2);
        EXPECT_FALSE(bonus->isVisible());
        if (number == 28) {
            EXPECT_EQ(heard("playBackgroundMusic", "Zududo_bonus_fon.mp3", started).size(), 1u);
            EXPECT_EQ(heard("playEffect", "Zududo_bonus_monkey_lose.wav", started).size(), 1u);
        } else {
            EXPECT_EQ(heard("playEffect", "Bonus_win.wav", started).size(), 1u);
            EXPECT_EQ(heard("playEffect", "Bonus_fail.wav", started).size(), 1u);
            EXPECT_GE(heard("playEffect", "varov_uriv_Bonus_ding.wav", started).size(), 2u * 66u);
        }
        const int64_t spinWin = podshet->win;
        press("ok");
        ASSERT_TRUE(runUntilIdle());
        EXPECT_EQ(podshet->win, spinWin + points * bet) << "the bonus win joins the spin's";
        EXPECT_TRUE(machineScene->lineMarkers->enabled);
        step(framesIn(5.0f));
        EXPECT_NE(windowName(), "BonusWin") << "one result window";
        EXPECT_EQ(gold->get_gold(), before + points * bet) << "paid once";
        layer = nullptr;
    }
}

// Four won picks and a won super pick, from the spin's bonus symbols to the result window and back: the
// coins are in the settings file when the window opens, and its button adds them to the spin's win.
TEST_F(BonusFlow, AGameWonToItsSuperPickCreditsEveryPrizeAndTheSuperPrizeOnce) {
    for (const int number : {11, 12, 13, 14, 16, 17, 18}) {
        SCOPED_TRACE("machine " + std::to_string(number));
        placeDownloadedFiles(number);
        open(number);
        layer = machineBonus();
        ASSERT_NE(layer, nullptr);
        generator->presetNextSpin(machine_test::kThreeBonusSymbols);
        machineScene->StartGameInput();
        ASSERT_TRUE(stepUntilWindow("BonusGameStart"));
        const int64_t bet = gold->get_stavka();
        const int64_t balance = gold->get_gold();
        int64_t points = kSuperPoints;
        for (int i = 0; i < 4; ++i) points += layer->state().prizes[static_cast<size_t>(i)];
        press("ok");
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(stepUntil([this] { return layer->touchOn; }));
            scriptRegular(true);
            pickFirstOpen();
        }
        ASSERT_TRUE(stepUntil([this] { return layer->touchOn && layer->state().superPhase(); }));
        scriptSuper(true);
        pickFirstOpen();
        ASSERT_TRUE(stepUntilWindow("BonusWin"));
        EXPECT_EQ(gold->get_gold(), balance + points * bet);
        EXPECT_EQ(fileBalance(), balance + points * bet);
        const int64_t spinWin = podshet->win;
        press("ok");
        EXPECT_EQ(podshet->win, spinWin + points * bet);
        ASSERT_TRUE(runUntilIdle());
        EXPECT_FALSE(machineScene->bonusRunning);
        EXPECT_EQ(gold->get_gold(), balance + points * bet) << "credited once";
        layer = nullptr;
    }
}

}  // namespace
}  // namespace bonus_test
