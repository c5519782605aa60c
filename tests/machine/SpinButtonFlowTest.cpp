/*
 * Drives the spin button of an opened slot machine with queued touches and checks what follows:
 * which picture shows, whether a spin starts, hurries or repeats, and what happens to the balance.
 * A test puts a touch into the dispatcher and runs frames, then reads the button, the reels and
 * the gold. What the lift of a finger means depends on what came before it, so frame counts
 * between press and release matter: a short press is a tap, 0.7 s is a hold. Tests that need a
 * known outcome preset it before the tap that starts the spin.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/ReelsTest.h"
#include "engine/Director.h"
#include "engine/Inspector.h"
#include "lobby/OknoManager.h"
#include "machine/GameManager.h"
#include "machine/KorobkaLoad.h"
#include "machine/NodeNames.h"
#include "machine/RandomSymbol.h"
#include "machine/SlotsGame.h"
#include "machine/SpinButtonManager.h"
#include "shell/GoldManager.h"
#include "shell/SM.h"

namespace machine_test {
namespace {

// Frames in a second, so step(kSecond / 4) runs 15 of them.
constexpr int kSecond = 60;

// Machine 1 whose spins win nothing unless a test says otherwise; the spin button is touched through the
// touch dispatcher at its picture's centre, one frame of 1/60 s after another.
class SpinButtonFlow : public ReelsTest {
protected:
    void SetUp() override {
        ReelsTest::SetUp();
        open(1);
        withoutScattersOrBonus(1);
        button = machineScene->spinButton;
        // Measured once, after open() has built the scene; the tests count on the button staying
        // where it is.
        spinAt = gx::Inspector::worldCentre(gx::Inspector::findByName(machineScene, node_names::kSpin));
    }
    // The event is only queued, so a frame has to run before its effect can be checked.
    void touch(gx::TouchPhase phase, gx::Vec2 at, int finger = 1) {
        gx::Director::instance().getTouchDispatcher().queueTouch(phase, finger, at);
        step();
    }
    void press(int finger = 1) { touch(gx::TouchPhase::Began, spinAt, finger); }
    void release(int finger = 1) { touch(gx::TouchPhase::Ended, spinAt, finger); }
    // Both phases go into the same frame, which keeps a tap far below the hold time.
    void tapAt(gx::Vec2 at) {
        gx::Director::instance().getTouchDispatcher().queueTouch(gx::TouchPhase::Began, 1, at);
        touch(gx::TouchPhase::Ended, at);
    }
    void tapSpin() { tapAt(spinAt); }
    // Counted from the log of the whole test, so expectations are running totals. Free spins count
    // as well.
    int spinsStarted() const { return countLog(" endConnectParse 1"); }
    // Which of the three pictures show: "normal", "pressed", "auto", in that order.
    std::string pictures() const {
        std::string shown;
        for (const auto& [picture, name] : {std::pair{button->normalPicture, "normal"},
                                            std::pair{button->pressedPicture, "pressed"},
                                            std::pair{button->autoPicture, "auto"}}) {
            // Two visible pictures would read "normal pressed", so a match with a single name also
            // proves the other two hidden.
            if (picture->isVisible()) shown += shown.empty() ? name : std::string(" ") + name;
        }
        return shown;
    }

    SpinButtonManager* button = nullptr;
    gx::Vec2 spinAt;
    // On the reels, away from every button.
    const gx::Vec2 reelsAt{512.0f, 400.0f};
};

TEST_F(SpinButtonFlow, ATapSpinsAndATapDuringTheSpinHurriesIt) {
    EXPECT_EQ(button->getParent(), machineScene);
    EXPECT_EQ(button->getZOrder(), 10);
    const int64_t balance = gold->get_gold();
    generator->presetNextSpin(kNothing);
    tapSpin();
    // The stake leaves the balance as the spin starts, not when it ends.
    EXPECT_EQ(gold->get_gold(), balance - gold->get_stavka());
    EXPECT_EQ(heard("playEffect", "davar_irezov_spin.wav").size(), 1u);
    EXPECT_TRUE(slots->busy);
    EXPECT_EQ(pictures(), "normal");
    EXPECT_FALSE(slots->hurried);

    press();
    EXPECT_EQ(pictures(), "pressed");
    // 15 frames, well short of the 42 that make a hold, so the release still counts as a tap.
    step(kSecond / 4);
    release();
    EXPECT_TRUE(slots->hurried) << "the running spin hurries";
    EXPECT_EQ(spinsStarted(), 1) << "and no spin starts";
    EXPECT_EQ(pictures(), "normal");
    ASSERT_TRUE(runUntilIdle());
    tapSpin();
    EXPECT_EQ(spinsStarted(), 2) << "the button is ready again";
}

TEST_F(SpinButtonFlow, AHoldSwitchesAutoSpinOnAndAnyTouchSwitchesItOff) {
    press();
    // 0.7 s is 42 frames. The press ran one and these 40 stop just short; the three below go past
    // it.
    step(kSecond * 7 / 10 - 2);
    EXPECT_FALSE(slots->autoSpin);
    EXPECT_EQ(spinsStarted(), 0);
    step(3);
    EXPECT_TRUE(slots->autoSpin) << "0.7 s held";
    EXPECT_EQ(spinsStarted(), 1) << "the first spin starts at once";
    EXPECT_EQ(pictures(), "auto");
    release();
    EXPECT_EQ(spinsStarted(), 1) << "the lift after the hold does nothing";
    EXPECT_EQ(pictures(), "auto");

    // Bounded at 1800 frames, so a spin that never comes fails the check below instead of hanging
    // the test.
    for (int i = 0; i < 30 * kSecond && spinsStarted() < 2; ++i) step();
    EXPECT_EQ(spinsStarted(), 2) << "the next spin starts by itself";
    EXPECT_TRUE(slots->busy);

    // The second spin is still running here. It plays to its end, which is why the count stays at
    // 2 afterwards.
    tapAt(reelsAt);
    EXPECT_FALSE(slots->autoSpin) << "a touch anywhere switches auto spin off";
    EXPECT_EQ(pictures(), "normal");
    ASSERT_TRUE(runUntilIdle());
    step(5 * kSecond);
    EXPECT_EQ(spinsStarted(), 2) << "no further spin";
}

TEST_F(SpinButtonFlow, AHoldTheBalanceCannotPayForSpinsNothingAndItsLiftAsksForCoins) {
    // One coin below the stake, the largest balance that cannot pay for a spin.
    gold->setGoldParse(gold->get_stavka() - 1);
    press();
    step(kSecond);
    EXPECT_FALSE(slots->autoSpin);
    EXPECT_EQ(pictures(), "pressed") << "the button still looks down";
    release();
    EXPECT_EQ(spinsStarted(), 0);
    ASSERT_NE(SM::shared()->returnOkno(), nullptr);
    EXPECT_EQ(SM::shared()->returnOkno()->getName(), "NeedGold") << "the lift is a tap";
    EXPECT_FALSE(slots->busy);
    EXPECT_EQ(pictures(), "normal");
}

TEST_F(SpinButtonFlow, ACancelledTouchLetsTheButtonGoWithoutASpin) {
    press();
    step(kSecond / 4);
    touch(gx::TouchPhase::Cancelled, spinAt);
    EXPECT_FALSE(button->pressed);
    EXPECT_EQ(pictures(), "normal");
    // Long enough for the hold to have fired, had its timer kept running.
    step(kSecond);
    EXPECT_FALSE(slots->autoSpin) << "the hold timer stopped with the touch";
    EXPECT_EQ(spinsStarted(), 0);
    generator->presetNextSpin(kNothing);
    tapSpin();
    EXPECT_EQ(spinsStarted(), 1) << "the next tap spins";
}

TEST_F(SpinButtonFlow, AWindowComingUpDuringAHoldLetsTheButtonGo) {
    press(1);
    step(kSecond / 4);
    // A second finger opens the options window, which switches the machine's input off.
    const gx::Vec2 settingsAt =
        gx::Inspector::worldCentre(gx::Inspector::findByName(machineScene, node_names::kSettings));
    touch(gx::TouchPhase::Began, settingsAt, 2);
    touch(gx::TouchPhase::Ended, settingsAt, 2);
    OknoManager* options = SM::shared()->returnOkno();
    ASSERT_NE(options, nullptr);
    EXPECT_FALSE(button->enabled);
    step(kSecond);
    EXPECT_FALSE(slots->autoSpin) << "the hold does nothing under the window";
    // Finger 1 has been down since before the window opened; its late lift must not pass for a
    // tap.
    release(1);
    EXPECT_EQ(spinsStarted(), 0);
    EXPECT_EQ(pictures(), "normal");

    ASSERT_TRUE(gx::Inspector::tapNode(gx::Inspector::findByName(options, "close")));
    step();
    EXPECT_TRUE(button->enabled);
    generator->presetNextSpin(kNothing);
    tapSpin();
    EXPECT_EQ(spinsStarted(), 1);
}

TEST_F(SpinButtonFlow, ATapDuringFreeSpinsNeitherHurriesNorSpins) {
    generator->presetNextSpin(kThreeScatters);
    tapSpin();
    // The free spins are announced by a window once the reels have stopped, so frames run until
    // one is up.
    for (int i = 0; i < 30 * kSecond && !SM::shared()->returnOkno(); ++i) step();
    OknoManager* freeSpinsWon = SM::shared()->returnOkno();
    ASSERT_NE(freeSpinsWon, nullptr);
    ASSERT_EQ(freeSpinsWon->getName(), "ScatterStart");
    // Its Start plays the first free spin.
    ASSERT_TRUE(gx::Inspector::tapNode(gx::Inspector::findByName(freeSpinsWon, "ok")));
    step();
    ASSERT_TRUE(game->freeSpinSession);
    // Read after the free spin has begun, so only a stake taken by the tap could change it.
    const int64_t balance = gold->get_gold();
    tapSpin();
    EXPECT_FALSE(slots->hurried);
    // The paid spin and the first free one; the tap adds none.
    EXPECT_EQ(spinsStarted(), 2);
    EXPECT_EQ(gold->get_gold(), balance) << "no stake taken";
}

}  // namespace
}  // namespace machine_test
