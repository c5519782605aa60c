#include <gtest/gtest.h>

#include <string>

#include "BonusTest.h"
#include "support/DownloadedFiles.h"
#include "support/TappingPlayer.h"
#include "engine/Inspector.h"
#include "lobby/OknoManager.h"
#include "machine/KorobkaLoad.h"
#include "machine/PodshetWin.h"
#include "shell/GoldManager.h"
#include "shell/SM.h"

namespace bonus_test {
namespace {

using machine_test::kThreeBonusSymbols;

std::string currentWindow() {
    const OknoManager* window = SM::shared()->returnOkno();
    return window ? window->getName() : std::string();
}

class EightEntryFlow : public BonusTest {
protected:
    bool tapAnswer() {
        OknoManager* window = SM::shared()->returnOkno();
        if (!window || !gx::Inspector::tapNode(gx::Inspector::findByName(window, "ok"))) return false;
        step();
        return true;
    }
};

// Each game in its machine: three bonus symbols open it behind the bonus-start window, Start arms it, two
// won picks and a lost one credit the two stages' prizes times the bet once (in the settings file at once),
// the result window shows them, and Back to game adds them to the spin's win and lets the machine play on.
TEST_F(EightEntryFlow, EachGamePlaysFromTheBonusSymbolsToTheResultWindowAndBackToTheMachine) {
    for (const int number : {19, 20, 21, 22, 23, 24, 25, 26, 27, 29, 30}) {
        SCOPED_TRACE("machine " + std::to_string(number));
        machine_test::copyDownloadedFiles(number, writableDir());
        open(number);
        spinWith(kThreeBonusSymbols);
        ASSERT_TRUE(stepUntil([] { return currentWindow() == "BonusGameStart"; }));
        layer = dynamic_cast<PickBonusLayer*>(machineScene->bonusLayer);
        ASSERT_NE(layer, nullptr);
        ASSERT_TRUE(tapAnswer());
        ASSERT_TRUE(layer->touchOn) << "Start arms the first pick";
        const BonusPick& state = layer->state();
        const int64_t points = state.prizes[0] + state.prizes[1];
        for (int pick = 0; pick < 2; ++pick) {
            scriptRegular(true);
            pickFirstOpen();
            ASSERT_TRUE(stepUntilArmedOrEnded());
        }
        const int64_t bet = gold->get_stavka();
        const int64_t balance = gold->get_gold();
        const int64_t spinWin = podshet->win;
        scriptRegular(false);
        pickFirstOpen();
        ASSERT_TRUE(stepUntil([] { return currentWindow() == "BonusWin"; }));
        EXPECT_EQ(gold->get_gold(), balance + points * bet);
        EXPECT_EQ(fileRecord().rfind(std::to_string(balance + points * bet) + ",", 0), 0u)
            << "the credit is in the settings file";
        const std::string shown = test_support::windowLine(test_support::windowOnTop());
        EXPECT_NE(shown.find(std::to_string(points) + " x " + std::to_string(bet) + " = " + std::to_string(points * bet)),
                  std::string::npos)
            << shown;
        EXPECT_FALSE(layer->isVisible());
        ASSERT_TRUE(tapAnswer());
        ASSERT_TRUE(runUntilIdle());
        EXPECT_EQ(gold->get_gold(), balance + points * bet) << "credited once";
        EXPECT_EQ(podshet->win, spinWin + points * bet);
        EXPECT_FALSE(machineScene->bonusRunning);
        layer = nullptr;
    }
}

}  // namespace
}  // namespace bonus_test
