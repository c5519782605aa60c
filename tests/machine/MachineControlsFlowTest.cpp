/*
 * Plays machine 1 by tapping its buttons and answering its windows, then checks what the player
 * would notice: panel labels, sounds, drawn paylines, the gold balance and log lines. Each test
 * starts from a freshly opened machine, and a tap is followed by one stepped frame, so the checks
 * read the state that frame left. Spin results are preset on the generator before the tap that
 * starts the spin. The same scene is then followed through need-coins, double-up, bonus and
 * level-up windows and on the way back to the lobby, where the order and the timing of the
 * clean-up count.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/ReelsTest.h"
#include "engine/Director.h"
#include "engine/Inspector.h"
#include "engine/SpriteFrameCache.h"
#include "lobby/OknoManager.h"
#include "machine/BtnLineManager.h"
#include "machine/DoubleManager.h"
#include "machine/GameManager.h"
#include "machine/KorobkaLoad.h"
#include "machine/LinesManager.h"
#include "machine/NodeNames.h"
#include "machine/PodshetWin.h"
#include "machine/RandomSymbol.h"
#include "machine/SlotsGame.h"
#include "machine/SpinButtonManager.h"
#include "shell/GoldManager.h"
#include "shell/HelloWorld.h"
#include "shell/LevelManager.h"
#include "shell/LoaderLayer.h"
#include "shell/ParseManager.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"
#include "shell/UserSettings.h"

namespace machine_test {
namespace {

// Frames stepped for one second of game time, so half a second is 30 steps.
constexpr int kSecond = 60;

// Machine 1 of a first run at level 1 (line bets 1 and 2 open, 2 selected, 25 lines), its buttons tapped
// through the touch dispatcher.
class MachineControlsFlow : public ReelsTest {
protected:
    void SetUp() override {
        ReelsTest::SetUp();
        open(1);
        withoutScattersOrBonus(1);
    }
    // The asserts return from this helper only; the calling test carries on after a failed tap, so
    // its later checks may fail as well.
    void tap(const char* name) {
        gx::Node* node = gx::Inspector::findByName(machineScene, name);
        ASSERT_NE(node, nullptr) << name;
        ASSERT_TRUE(gx::Inspector::tapNode(node));
        step();
    }
    // The grid has to be preset before the tap, because the tap itself starts the spin that uses
    // it.
    void spin(const SymbolGrid& grid) {
        generator->presetNextSpin(grid);
        tap(node_names::kSpin);
    }
    // Counts from the log and grows through the whole test, so a second spin is expected as 2, not
    // 1.
    int spinsStarted() const { return countLog(" endConnectParse 1"); }
    int plays(const std::string& file) const { return static_cast<int>(heard("playEffect", file).size()); }
    // What the bottom panel shows: lines, line bet, total bet.
    std::string stake() const {
        // Built from the labels rather than from the gold manager, so it catches a panel that was
        // not refreshed. The last part is lines times line bet, as in "24 x 2 = 48".
        return machineScene->linesLabel->getString() + " x " + machineScene->lineBetLabel->getString() + " = " +
               machineScene->totalBetLabel->getString();
    }
    // True only when the lobby menu, the spin button and the line markers are all on. A false
    // result therefore proves that at least one is off, not that all three are.
    bool menusOn() const {
        const auto* lobbyMenu = dynamic_cast<const gx::Menu*>(machineScene->lobbyItem->getParent());
        return lobbyMenu->isEnabled() && machineScene->spinButton->enabled && machineScene->lineMarkers->enabled;
    }
};

TEST_F(MachineControlsFlow, TheBetAndLineButtonsChangeTheStakeAndWrapRound) {
    ASSERT_EQ(stake(), "25 x 2 = 50");
    struct Case {
        const char* button;
        const char* stake;
    };
    // The rows build on each other: each starts from the stake the row before it left, so they
    // cannot be reordered or dropped singly.
    const Case cases[] = {
        {node_names::kBetPlus, "25 x 1 = 25"},     // past the highest open bet: the lowest
        {node_names::kBetMinus, "25 x 2 = 50"},    // below the lowest: the highest
        {node_names::kLinesMinus, "24 x 2 = 48"},
        {node_names::kLinesPlus, "25 x 2 = 50"},
        {node_names::kLinesPlus, "1 x 2 = 2"},     // past every line: one
        {node_names::kLinesMinus, "25 x 2 = 50"},
    };
    // Raised once per row, it is 6 after the loop. The two taps that follow make 8, and the taps
    // during the spin must not add to that.
    int sounds = 0;
    for (const Case& c : cases) {
        tap(c.button);
        EXPECT_EQ(stake(), c.stake) << c.button;
        EXPECT_EQ(plays("Slots_bet.wav"), ++sounds) << c.button;
    }
    // The gold manager's own total has to agree with the label after the last row: 25 lines at bet
    // 2 make 50.
    EXPECT_EQ(gold->get_stavka(), 50);

    tap(node_names::kLinesMinus);
    EXPECT_EQ(visibleLines(), lines1To(24)) << "a line change draws the active lines";
    tap(node_names::kBetPlus);
    EXPECT_TRUE(visibleLines().empty()) << "a bet change hides them";

    // The spin starts at 24 x 1 = 24: one line was taken off, then the bet wrapped from 2 to 1.
    spin(kNothing);
    ASSERT_TRUE(slots->busy);
    const std::string during = stake();
    // The maximum-bet button belongs in this list because at rest it changes the stake and starts
    // a spin in one tap.
    for (const char* button : {node_names::kBetPlus, node_names::kBetMinus, node_names::kLinesPlus,
                               node_names::kLinesMinus, node_names::kMaxLines}) {
        tap(button);
    }
    EXPECT_EQ(stake(), during) << "nothing changes while the spin runs";
    EXPECT_EQ(plays("Slots_bet.wav"), sounds + 2);
}

TEST_F(MachineControlsFlow, TheMaximumBetPlaysEveryLineAtTheHighestBet) {
    // Moves both parts of the stake off their maximum first: marker 5 leaves five lines and the
    // bet wraps from 2 to 1. Otherwise the button could pass without raising anything.
    tap(node_names::lineMarker(5).c_str());
    tap(node_names::kBetPlus);
    ASSERT_EQ(stake(), "5 x 1 = 5");
    const int64_t balance = gold->get_gold();
    // The grid is preset directly instead of through spin(), since the maximum-bet button starts
    // the spin and no tap on the spin button follows.
    generator->presetNextSpin(kNothing);
    tap(node_names::kMaxLines);
    EXPECT_EQ(stake(), "25 x 2 = 50");
    EXPECT_TRUE(visibleLines().empty()) << "every line active, none drawn";
    EXPECT_EQ(spinsStarted(), 1);
    // The price is that of the raised stake, 50, not of the 5 shown before the tap.
    EXPECT_EQ(gold->get_gold(), balance - 50);
    EXPECT_TRUE(runUntilIdle());
}

TEST_F(MachineControlsFlow, ShortOfCoinsTheNeedCoinsPlayOnSpinsASmallerStake) {
    struct Case {
        int64_t balance;
        bool found;
        const char* stake;
    };
    // Each balance is below the 50 of the full stake. With 30, 25 lines at bet 1 cost 25 and fit;
    // with 20 they do not, so the lines drop to 20; with 0 no stake fits and the shown one stays.
    const Case cases[] = {
        {30, true, "25 x 1 = 25"},  // a lower bet at the same lines
        {20, true, "20 x 1 = 20"},  // fewer lines at the lowest bet
        {0, false, "25 x 2 = 50"},
    };
    int spins = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        // Brings the stake back to 25 x 2 after the previous case lowered it: from 20 x 1, one bet
        // tap wraps to 2 and five line taps reach 25. The limits on the taps let a button that has
        // stopped working fail at the assert below instead of looping forever.
        for (int taps = 0; taps < 3 && gold->get_bet() != 2; ++taps) tap(node_names::kBetMinus);
        for (int taps = 0; taps < 25 && game->activeLines != 25; ++taps) tap(node_names::kLinesPlus);
        ASSERT_EQ(stake(), "25 x 2 = 50");
        // Set only after the stake is restored, so that the balance is the one thing that differs
        // from a payable spin.
        gold->setGoldParse(c.balance);
        tap(node_names::kSpin);
        EXPECT_EQ(spinsStarted(), spins) << "the balance does not cover the stake";
        EXPECT_FALSE(slots->busy);
        OknoManager* needCoins = SM::shared()->returnOkno();
        ASSERT_NE(needCoins, nullptr);
        ASSERT_EQ(needCoins->getName(), "NeedGold");
        // Preset before the window is answered, because its Play starts the spin without another
        // tap on the spin button.
        generator->presetNextSpin(kNothing);
        // Its Play, or its close when the balance covers no stake.
        gx::Node* answer = gx::Inspector::findByName(needCoins, c.found ? "ok" : "close");
        ASSERT_NE(answer, nullptr);
        ASSERT_TRUE(gx::Inspector::tapNode(answer));
        step();
        EXPECT_EQ(stake(), c.stake);
        // Closing the window starts no spin, so there is no spin to count, pay for or wait on.
        if (!c.found) continue;
        EXPECT_EQ(spinsStarted(), ++spins);
        // The stake paid is the reduced one: 30 - 25 leaves 5, and 20 - 20 leaves 0.
        EXPECT_EQ(gold->get_gold(), c.balance - gold->get_stavka());
        ASSERT_TRUE(runUntilIdle());
    }
    EXPECT_FALSE(machineScene->isLastShans(false)) << "a Play without a play-on found spins nothing";
    // Exactly one line, from the direct call above: neither the Play answers nor the close may
    // have logged it.
    EXPECT_EQ(logsContaining("no play-on was found for the need-coins window; nothing is spun"), 1);
}

TEST_F(MachineControlsFlow, TheDoubleUpButtonOpensTheGameOnlyAfterAWin) {
    // The machine has just been opened and nothing has been won, so the button must neither sound
    // nor open the layer.
    tap(node_names::kDouble);
    EXPECT_EQ(plays("btn_duble.wav"), 0) << "no win to double";
    EXPECT_FALSE(machineScene->doubleLayer->open);
    spin(kLines2711);
    ASSERT_TRUE(runUntilIdle());
    // Guards the second half: without a win from this grid, the tap below would only repeat the
    // refusal checked above.
    ASSERT_GT(podshet->win, 0);
    EXPECT_TRUE(machineScene->doubleGlow->isVisible());
    tap(node_names::kDouble);
    EXPECT_EQ(plays("btn_duble.wav"), 1);
    EXPECT_TRUE(machineScene->doubleLayer->open);
    EXPECT_TRUE(machineScene->doubleLayer->isVisible());
    EXPECT_FALSE(menusOn()) << "the double-up game is over the machine";
}

TEST_F(MachineControlsFlow, TheLobbyButtonLeavesAtRestAlongTheWayBackToTheLobby) {
    // The lobby tap comes one frame after the spin starts, while the reels are still busy, and has
    // to be ignored.
    spin(kNothing);
    tap(node_names::kLobby);
    EXPECT_EQ(plays("Menu_btn_lobby.wav"), 0) << "not during a spin";
    ASSERT_TRUE(runUntilIdle());

    SM* sm = SM::shared();
    // Keeps the scene alive after the machine lets go of it, so that its parent and reference
    // count can still be read. It also accounts for the one reference expected at the end.
    const gx::RefPtr<KorobkaLoad> scene = machineScene;
    gx::SpriteFrameCache& sheets = gx::SpriteFrameCache::instance();
    // Confirms that the sheet is loaded now; without this, its absence later would prove nothing.
    ASSERT_TRUE(sheets.hasSpriteFrame("davar_irezov_fon.png"));
    tap(node_names::kLobby);
    EXPECT_EQ(plays("Menu_btn_lobby.wav"), 1);
    EXPECT_EQ(sm->returnKorobka(), nullptr);
    EXPECT_EQ(sm->returnSlots(), nullptr);
    EXPECT_EQ(sm->returnGM(), nullptr);
    EXPECT_EQ(sm->returnLineM(), nullptr);
    EXPECT_EQ(sm->returnBigWin(), nullptr);
    EXPECT_EQ(scene->getParent(), nullptr);
    EXPECT_EQ(config->machine.lineCount, 0) << "the machine's configuration is freed";
    ASSERT_NE(sm->returnLoadLayer(), nullptr);
    EXPECT_EQ(sm->returnLoadLayer()->getKind(), LoaderLayer::Kind::Machine);
    // One frame beyond the half second, 31 in all. The next two steps of 30 then land on 61 and
    // 91, just past 1 s and 1.5 s.
    step(kSecond / 2 + 1);
    EXPECT_FALSE(sheets.hasSpriteFrame("davar_irezov_fon.png")) << "0.5 s on: the machine's sheets go";
    // The lobby's arrow has to be missing here too, so that finding it at the next check shows it
    // was loaded in between.
    EXPECT_FALSE(sheets.hasSpriteFrame("Arrow.png"));
    step(kSecond / 2);
    EXPECT_TRUE(sheets.hasSpriteFrame("Arrow.png")) << "1 s on: the lobby's sheet";
    EXPECT_EQ(sm->returnMenu(), nullptr);
    step(kSecond / 2);
    EXPECT_NE(sm->returnMenu(), nullptr) << "1.5 s on: a new lobby";
    waitForLobby();
    EXPECT_EQ(sm->returnLoadLayer(), nullptr);
    EXPECT_EQ(scene->getReferenceCount(), 1u) << "nothing holds the scene, the touch dispatcher included";
    // A touch where the machine was reaches nothing of it.
    gx::Director::instance().getTouchDispatcher().queueTouch(gx::TouchPhase::Began, 1, gx::Vec2{512, 400});
    // Both phases carry touch id 1 and are queued before the single step, which delivers them as
    // one complete tap. No check follows: the frame only has to run through.
    gx::Director::instance().getTouchDispatcher().queueTouch(gx::TouchPhase::Ended, 1, gx::Vec2{512, 400});
    step();
}

TEST_F(MachineControlsFlow, AMachineWithoutABonusGameSkipsTheBonusStep) {
    open(30);
    spin(kThreeBonusSymbols);
    // Makes sure the grid really won a bonus, so that the skip below has something to skip.
    ASSERT_TRUE(game->bonusWon);
    ASSERT_TRUE(runUntilIdleAnsweringWindows()) << "through the bonus-start window's Start";
    EXPECT_EQ(logsContaining("KorobkaLoad: machine 30 (\"vazorarav\") has no bonus game; the bonus of 3 symbols is "
                             "skipped"),
              1);
    EXPECT_FALSE(game->bonusWon);
    EXPECT_FALSE(machineScene->bonusRunning);
    EXPECT_TRUE(menusOn());
    spin(kNothing);
    // The first spin is the one with the bonus symbols, the second the plain one just tapped.
    EXPECT_EQ(spinsStarted(), 2) << "the machine plays on";
}

// The bonus game's hand-backs, called as its layer and its windows call them once a machine has one.
TEST_F(MachineControlsFlow, ABonusWinIsCreditedOnceAndJoinsTheSpinsWinWhenItsWindowCloses) {
    // A real line win comes first, so that adding the bonus to it can be told apart from replacing
    // it.
    spin(kLines2711);
    ASSERT_TRUE(runUntilIdle());
    const int64_t spinWin = podshet->win;
    const int64_t stakeNow = gold->get_stavka();
    const int64_t balance = gold->get_gold();
    // As the bonus start leaves the machine.
    machineScene->offTouchMenu();
    machineScene->bonusRunning = true;

    const int flushes = flushCount();
    machineScene->parseSaveMoneyBonusGame(10);
    // Points are multiplied by the total stake: at 25 x 2 = 50, 10 points pay 500.
    EXPECT_EQ(gold->get_gold(), balance + 10 * stakeNow);
    EXPECT_EQ(flushCount(), flushes + 1);
    // Finding the text at position 0 means the record begins with the balance. The comma ends the
    // number, so a balance of 500 is not mistaken for 5000.
    EXPECT_EQ(UserSettings::shared()->getStringForKey("USER_DATA").rfind(std::to_string(gold->get_gold()) + ",", 0),
              0u);
    machineScene->parseSaveMoneyBonusGame(10);
    EXPECT_EQ(gold->get_gold(), balance + 10 * stakeNow) << "paid once";
    EXPECT_EQ(logsContaining("the bonus game's win is credited already; 10 points are not paid again"), 1);

    SM::shared()->returnHello()->onTouchGame();
    EXPECT_FALSE(menusOn()) << "a window's close does not switch the controls on under the bonus game";
    machineScene->initOknoWinBonusGame(10, true);
    // The amount only waits here while the window is open; the tap on "ok" moves it into the
    // spin's win and sets it back to 0.
    EXPECT_EQ(machineScene->pendingBonusWin, 10 * stakeNow);
    OknoManager* result = SM::shared()->returnOkno();
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(result->getName(), "BonusWin");
    ASSERT_TRUE(gx::Inspector::tapNode(gx::Inspector::findByName(result, "ok")));
    step();
    EXPECT_FALSE(machineScene->bonusRunning);
    EXPECT_TRUE(menusOn());
    EXPECT_EQ(podshet->win, spinWin + 10 * stakeNow);
    EXPECT_EQ(machineScene->winLabel->getString(), std::to_string(spinWin + 10 * stakeNow));
    EXPECT_EQ(machineScene->pendingBonusWin, 0);
}

TEST_F(MachineControlsFlow, AFailedSocialLoginGoesOnWithTheSpinsEnd) {
    // One point short of the next level, so that the coming spin is enough to level up.
    level->setParseLevel(level->getExpNextLevel() - 1, level->getLevel());
    spin(kNothing);
    // Steps until a window appears, for at most 600 frames, so a missing window ends in the assert
    // below.
    for (int i = 0; i < 10 * kSecond && !SM::shared()->returnOkno(); ++i) step();
    ASSERT_NE(SM::shared()->returnOkno(), nullptr);
    ASSERT_EQ(SM::shared()->returnOkno()->getName(), "LevelUp");
    ASSERT_TRUE(slots->busy) << "the sequence waits for the level-up window";
    // The level-up window is left unanswered: the failed login alone has to let the spin finish.
    parse->loginFacebook_request(false);
    EXPECT_FALSE(slots->busy);
}

TEST_F(MachineControlsFlow, WithoutALineBetNoSpinStarts) {
    // The machine is closed before the bet ladder is emptied and opened again afterwards, so that
    // its opening works out the line bet from the empty lists and arrives at 0.
    leaveMachine();
    config->global.ladderBets.clear();
    config->global.ladderLevels.clear();
    open(1);
    ASSERT_EQ(gold->get_bet(), 0);
    const int64_t balance = gold->get_gold();
    tap(node_names::kSpin);
    tap(node_names::kMaxLines);
    EXPECT_FALSE(machineScene->canPaySpin());
    EXPECT_EQ(spinsStarted(), 0);
    EXPECT_EQ(gold->get_gold(), balance);
    EXPECT_FALSE(slots->busy);
    // Two refused taps, two lines; the direct canPaySpin call above adds none.
    EXPECT_EQ(logsContaining("KorobkaLoad: machine 1 has no line bet to stake; no spin starts"), 2);
}

}  // namespace
}  // namespace machine_test
