#include <gtest/gtest.h>

#include <string>

#include "BonusTest.h"
#include "engine/Inspector.h"
#include "engine/PropertyList.h"
#include "lobby/OknoManager.h"
#include "machine/KorobkaLoad.h"
#include "machine/PodshetWin.h"
#include "shell/GoldManager.h"
#include "shell/SM.h"
#include "shell/UserSettings.h"

namespace bonus_test {
namespace {

class BonusFlow : public BonusTest {
protected:
    std::string windowName() const {
        const OknoManager* window = SM::shared()->returnOkno();
        return window ? window->getName() : std::string();
    }
    // A tap on the current window's button `name`, delivered in the next frame.
    void press(const std::string& name) {
        gx::Node* button = gx::Inspector::findByName(SM::shared()->returnOkno(), name);
        ASSERT_NE(button, nullptr) << "no button named " << name;
        ASSERT_TRUE(gx::Inspector::tapNode(button));
        step();
    }
    // The balance at the head of the player's record in the settings file.
    static int64_t balanceInTheFile() {
        const std::optional<gx::Value> file = gx::PropertyList::read(UserSettings::filePath());
        if (!file || !file->isDict()) return -1;
        const std::string record = file->at("USER_DATA").asString();
        return std::stoll(record.substr(0, record.find(',')));
    }
};

// Each game from the spin's three bonus symbols through its start window, four won picks and a won super
// pick, to its result window and back to the machine: the bonus's coins are in the settings file when the
// window opens, and its button adds them to the spin's win.
TEST_F(BonusFlow, EachGamePlaysFromItsBonusSymbolsToItsResultWindowAndBackToTheMachine) {
    for (const int number : {11, 12, 13, 14, 16, 17, 18}) {
        SCOPED_TRACE("machine " + std::to_string(number));
        placeDownloadedFiles(number);
        open(number);
        layer = dynamic_cast<PickBonusLayer*>(machineScene->bonusLayer);
        ASSERT_NE(layer, nullptr);
        spinWith(machine_test::kThreeBonusSymbols);
        ASSERT_TRUE(stepUntil([this] { return windowName() == "BonusGameStart"; }));
        ASSERT_TRUE(layer->isVisible());
        const int64_t bet = gold->get_stavka();
        const int64_t balance = gold->get_gold();
        const int64_t spinWin = podshet->win;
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
        ASSERT_TRUE(stepUntil([this] { return windowName() == "BonusWin"; }));
        EXPECT_EQ(gold->get_gold(), balance + points * bet);
        EXPECT_EQ(balanceInTheFile(), balance + points * bet);
        EXPECT_FALSE(layer->isVisible());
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
