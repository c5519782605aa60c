/*
 * Plays the prize wheel window through its two kinds of spin: the free one, started by the wheel's
 * button, and the paid one, started when a purchase completes. Either way the money is credited
 * and saved as the turn starts; the turn and the result counter that follow only show it. The
 * tests therefore script the random draws before the spin, check the balance at once, then step
 * time forward and check the resting angle and the shown amount. The fixture opens the lobby
 * first, since the gold manager and the store are taken from the shared SM afterwards.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "support/WindowTest.h"
#include "engine/Inspector.h"
#include "engine/LabelBMFont.h"
#include "engine/Menu.h"
#include "lobby/FriendListManager.h"
#include "lobby/MainMenuLayer.h"
#include "lobby/OknoManager.h"
#include "machine/EffectCollectCoinWin.h"
#include "shell/GoldManager.h"
#include "shell/LoaderLayer.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"
#include "shell/StatusManager.h"
#include "shell/UserSettings.h"

namespace lobby_test {
namespace {

class PrizeWheelFlowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        openLobby();
        java.network = true;
        gold = SM::shared()->returnGoldM();
        // With the network up and the product list marked as loaded, a paid button goes straight
        // to the purchase. Tests of the other paths switch these back off themselves.
        store = SM::shared()->returnPrPlus();
        store->inAppLoaded = true;
    }
    OknoManager* openWheel(bool canSpin) {
        OknoManager* wheel = OknoManager::create();
        wheel->createCollectMegaBonus(canSpin);
        frames(1);
        return wheel;
    }
    std::vector<OknoManager*> wheels() const {
        std::vector<OknoManager*> found;
        for (OknoManager* window : windowsOnRoot()) {
            if (window->oknoKind == kPrizeWheelKind) found.push_back(window);
        }
        return found;
    }
    // The calls to the Java side other than the network question.
    std::vector<std::string> javaCalls() const {
        std::vector<std::string> calls;
        for (const std::string& call : java.calls) {
            if (call != "getInternetConnect") calls.push_back(call);
        }
        return calls;
    }
    // Converts seconds to frames at 60 a second, so 5.4 becomes 324. Rounding keeps a product that
    // lands just below a whole number from losing a frame.
    void runFor(double seconds) { frames(static_cast<int>(std::lround(seconds * 60.0))); }
    // Takes off the full turns, leaving the angle at which the wheel stands within one circle.
    float restAngle(const OknoManager* wheel) const { return std::fmod(wheel->wheelInner->getRotation(), 360.0f); }
    // The amount the result counter counts to, once it has counted.
    int64_t shownResult(OknoManager* wheel) const {
        auto* counter = dynamic_cast<EffectCollectCoinWin*>(wheel->getChildByTag(EffectCollectCoinWin::kTag));
        // Without a counter the answer is -1, which no payment can equal, so a result that was not
        // shown cannot pass for one of 0.
        return counter ? counter->amount : -1;
    }
    int64_t storedBalance() const {
        // The balance is the record's first field: a record starting "1000,1,0" gives 1000. An
        // empty record makes stoll throw, which fails the test.
        const std::string record = fileEntries()["USER_DATA"];
        return std::stoll(record.substr(0, record.find(',')));
    }

    GoldManager* gold = nullptr;
    ParseManagerPlus* store = nullptr;
};

TEST_F(PrizeWheelFlowTest, TheFreeSpinPaysTheTimeBonusOnceAndShowsWhatItPaid) {
    OknoManager* wheel = openWheel(true);
    EXPECT_EQ(wheel->getName(), "CollectMegaBonus");
    EXPECT_EQ(wheel->getZOrder(), 46);
    EXPECT_EQ(current(), wheel);
    EXPECT_EQ(wheel->wheelRing->getRotation(), 180.0f) << "status 0";
    const int64_t before = gold->get_gold();

    scripted.draws = {15};  // segment 3: 450 times the status-0 bonus of 2
    tap(named(wheel, "startRotateKoleso"));
    EXPECT_EQ(gold->get_gold(), before + 900) << "paid at the start of the turn";
    EXPECT_EQ(storedBalance(), before + 900) << "and saved";
    EXPECT_EQ(fileEntries()["USER_SETTING_9"], "1");
    EXPECT_EQ(javaCalls(), (std::vector<std::string>{"collectBonus"})) << "the collection is told";
    EXPECT_FALSE(wheel->spinButton->isEnabled());
    EXPECT_EQ(plays("Mega_bonus_koleso.wav"), 1);

    // The Java side's answer to the collection, once or twice, late or early, starts nothing.
    bridge.collectBonusEndRequest(true);
    tap(named(wheel, "close"));
    EXPECT_EQ(wheels().size(), 1u) << "no close during the turn";
    // After 5.4 seconds the turn is over and the result is on show; another 5.2 seconds end the
    // result. The close button answers only after both, which is why other tests run 10.6 seconds
    // before they tap it.
    runFor(5.4);
    // Segment 3 comes to rest at 3 times 22.5 degrees. The paid spin further down lands on segment
    // 1 and rests at 22.5.
    EXPECT_FLOAT_EQ(restAngle(wheel), 67.5f);
    EXPECT_EQ(plays("Mega_bonus_vipadenie_chisla.wav"), 1);
    EXPECT_EQ(shownResult(wheel), 900);
    tap(named(wheel, "close"));
    EXPECT_EQ(wheels().size(), 1u) << "no close during the result";
    runFor(5.2);
    bridge.collectBonusEndRequest(true);
    // The same wheel is tapped again after its result. Balance and turn sound stay as they were,
    // so one opened wheel gives one free spin.
    tap(named(wheel, "startRotateKoleso"));
    runFor(6.0);
    EXPECT_EQ(gold->get_gold(), before + 900);
    EXPECT_EQ(plays("Mega_bonus_koleso.wav"), 1);

    EXPECT_EQ(java.count("zaprosBonusTimeFirst"), 1) << "the timer is asked again";

    tap(named(wheel, "close"));
    EXPECT_TRUE(wheels().empty());
    EXPECT_EQ(current(), nullptr);
}

// The bottom panel's Mega Bonus button opens the wheel with its free spin only while the time bonus is due,
// and the free spin takes the due bonus away: a second wheel from the same button has no free spin.
TEST_F(PrizeWheelFlowTest, TheMegaBonusButtonOffersTheFreeSpinOncePerDueBonus) {
    FriendListManager* panel = SM::shared()->returnFrListM();
    ASSERT_NE(panel, nullptr);
    // Zero makes the bonus due, so the wheel opens with its spin button enabled.
    panel->TimeBonus(0);
    tap(named(panel, "collectBonus"));
    ASSERT_EQ(wheels().size(), 1u);
    OknoManager* wheel = wheels().front();
    EXPECT_TRUE(wheel->spinButton->isEnabled());
    const int64_t before = gold->get_gold();
    scripted.draws = {1};
    tap(named(wheel, "startRotateKoleso"));
    EXPECT_EQ(gold->get_gold(), before + 1500 * 2);
    EXPECT_FALSE(panel->isBonusReady());
    runFor(10.6);
    tap(named(wheel, "close"));

    tap(named(panel, "collectBonus"));
    EXPECT_TRUE(wheels().empty()) << "the panel waits for the next countdown";
    // A running countdown lets the button open a wheel again, but the bonus is not due, so that
    // wheel comes with its spin button off.
    panel->TimeBonus(7190);
    tap(named(panel, "collectBonus"));
    ASSERT_EQ(wheels().size(), 1u);
    EXPECT_FALSE(wheels().front()->spinButton->isEnabled()) << "no second free spin";
    bridge.collectBonusEndRequest(true);
    EXPECT_EQ(gold->get_gold(), before + 3000);
}

TEST_F(PrizeWheelFlowTest, AWheelWithoutTheTimeBonusPlaysNoFreeSpin) {
    OknoManager* wheel = openWheel(false);
    const int64_t before = gold->get_gold();
    EXPECT_FALSE(wheel->spinButton->isEnabled());
    bridge.collectBonusEndRequest(true);
    // Calls the method directly, past the disabled button, to show that the refusal does not rest
    // on the button alone.
    wheel->startRotateKoleso();
    EXPECT_FALSE(wheel->isRotateKoleso);
    EXPECT_EQ(gold->get_gold(), before);
    EXPECT_TRUE(javaCalls().empty());
}

TEST_F(PrizeWheelFlowTest, StatusesAboveThreeKeepTheRingAtRestAndShowTheAmountPaid) {
    // Two point totals far apart must give the same bonus of 1500 and the same ring position. The
    // wheel is closed at the end of the round, so the second total gets a wheel of its own.
    for (int points : {250000, 10000000}) {
        SCOPED_TRACE(points);
        SM::shared()->returnStatus()->createStatus(points);
        OknoManager* wheel = openWheel(true);
        EXPECT_EQ(wheel->wheelRing->getRotation(), 180.0f);
        const int64_t before = gold->get_gold();
        scripted.draws = {1};  // 1500 times 1500
        wheel->startRotateKoleso();
        runFor(5.4);
        EXPECT_EQ(gold->get_gold(), before + 2250000);
        EXPECT_EQ(shownResult(wheel), 2250000);
        runFor(5.2);
        wheel->closeOknoMegaBonus();
    }
}

TEST_F(PrizeWheelFlowTest, APaidSpinIsBoughtThenCreditedAndTurnsTheSameWheel) {
    OknoManager* wheel = openWheel(false);
    const int64_t before = gold->get_gold();
    tap(named(wheel, "zapros_MegaBonus_Gold"));
    EXPECT_EQ(javaCalls(), (std::vector<std::string>{"buyInApp(goldwheel)"}));
    ASSERT_NE(SM::shared()->returnLoadLayer(), nullptr) << "the wait";

    // The draw of 13 lands on the same segment as a draw of 1. It is worth 1500, and the gold
    // wheel multiplies that by 50, giving 75000.
    scripted.draws = {13};  // segment 1
    bridge.completeBuyInApp("goldwheel");
    EXPECT_EQ(gold->get_gold(), before + 1500 * 50);
    EXPECT_EQ(storedBalance(), before + 1500 * 50);
    EXPECT_EQ(SM::shared()->returnLoadLayer(), nullptr);
    EXPECT_EQ(wheels(), (std::vector<OknoManager*>{wheel}));
    EXPECT_TRUE(wheel->isRotateKoleso);
    runFor(5.4);
    // The ring rested at 180 degrees on the free wheels; the gold purchase leaves it at 270.
    EXPECT_EQ(wheel->wheelRing->getRotation(), 270.0f);
    EXPECT_FLOAT_EQ(restAngle(wheel), 22.5f);
    EXPECT_EQ(shownResult(wheel), 75000);

    // A second answer of the same purchase neither pays nor turns the wheel again.
    bridge.completeBuyInApp("goldwheel");
    EXPECT_EQ(gold->get_gold(), before + 75000);
    runFor(5.2);
    EXPECT_FALSE(wheel->isRotateKoleso);
}

TEST_F(PrizeWheelFlowTest, APaidSpinTurnsTheVisibleWheelOrOpensOneWheelOnly) {
    struct Case {
        const char* over;
        bool wheelOpen;
    };
    // Covers a wheel under a notice, a wheel under the options, the options alone and no window at
    // all. In the last two there is no wheel to turn, so the completion has to open one.
    for (const Case& c : {Case{"NoConnect", true}, Case{"Settings", true}, Case{"Settings", false}, Case{"", false}}) {
        SCOPED_TRACE(std::string(c.over) + (c.wheelOpen ? " over the wheel" : ""));
        OknoManager* wheel = c.wheelOpen ? openWheel(false) : nullptr;
        if (std::string(c.over) == "NoConnect") OknoManager::create()->createNoConnect();
        if (std::string(c.over) == "Settings") OknoManager::create()->createSettings();
        // The purchase is asked for at the store itself, because a covered wheel takes no tap and
        // two of the cases have no wheel.
        store->buyInApp("silverwheel");
        bridge.completeBuyInApp("silverwheel");
        frames(1);
        ASSERT_EQ(wheels().size(), 1u);
        ASSERT_EQ(windowsOnRoot().size(), 1u) << "the window over it closed";
        if (wheel) {
            EXPECT_EQ(wheels().front(), wheel);
        }
        EXPECT_EQ(current(), wheels().front());
        EXPECT_TRUE(wheels().front()->isRotateKoleso);
        EXPECT_FALSE(wheels().front()->spinButton->isEnabled()) << "a wheel opened for a paid spin has no free spin";
        runFor(10.6);
        tap(named(wheels().front(), "close"));
        ASSERT_TRUE(wheels().empty());
    }
}

TEST_F(PrizeWheelFlowTest, APaidCompletionDuringATurnCreditsWithoutASecondTurn) {
    OknoManager* wheel = openWheel(true);
    scripted.draws = {3};
    wheel->startRotateKoleso();
    const int64_t afterFree = gold->get_gold();
    store->buyInApp("platinumwheel");
    scripted.draws = {1};
    // The purchase adds 1500 times 250, that is 375000, while the free spin is still turning. The
    // draw of 1 sets the amount but not the picture: the wheel still rests on segment 3 and shows
    // 900.
    bridge.completeBuyInApp("platinumwheel");
    EXPECT_EQ(gold->get_gold(), afterFree + 1500 * 250);
    EXPECT_EQ(wheels().size(), 1u);
    runFor(5.4);
    EXPECT_FLOAT_EQ(restAngle(wheel), 67.5f) << "the free spin's turn, alone";
    EXPECT_EQ(shownResult(wheel), 900);
}

TEST_F(PrizeWheelFlowTest, PaidButtonsWithoutTheNetworkOrTheProductList) {
    OknoManager* wheel = openWheel(false);
    java.network = false;
    tap(named(wheel, "zapros_MegaBonus_Silver"));
    ASSERT_EQ(current()->getName(), "NoConnect");
    tap(named(wheel, "zapros_MegaBonus_Silver"));
    // Two windows are the wheel and the first notice; a tap that got through would have added a
    // third.
    EXPECT_EQ(windowsOnRoot().size(), 2u) << "the wheel under the notice takes no tap";
    tap(named(current(), "ok"));
    EXPECT_EQ(current(), wheel) << "the wheel is current again";

    // A window of the same touch tier over the wheel: the wheel's buttons wait until it closes.
    java.network = true;
    OknoManager::create()->createSettings();
    tap(named(wheel, "zapros_MegaBonus_Gold"));
    EXPECT_TRUE(javaCalls().empty());
    tap(named(current(), "close"));
    EXPECT_EQ(current(), wheel);

    store->inAppLoaded = false;
    store->mayRequestInApp = true;
    // With no product list, the first tap asks for it and the second adds nothing, although both
    // buttons would otherwise start a purchase.
    tap(named(wheel, "zapros_MegaBonus_Silver"));
    tap(named(wheel, "zapros_MegaBonus_Diamond"));
    EXPECT_EQ(javaCalls(), (std::vector<std::string>{"loadInApp"})) << "one request, no purchase";
}

TEST_F(PrizeWheelFlowTest, TheTwelfthFreeSpinRearmsTheScriptedStart) {
    UserSettings* settings = UserSettings::shared();
    settings->setIntegerForKey("USER_SETTING_8", 0);
    // Eleven spins are already counted, so this one is the twelfth: the count goes back to 0
    // instead of rising to 12, and the flag stored as false turns to 1. The values are set before
    // the wheel opens and spins.
    settings->setIntegerForKey("USER_SETTING_9", 11);
    settings->setBoolForKey("USER_SETTING_1", false);
    OknoManager* wheel = openWheel(true);
    // The segment, four spin numbers (9, 11, 21, 25) and twelve swaps that change nothing.
    scripted.draws = {0, 5, 5, 9, 7};
    wheel->startRotateKoleso();
    // One copy of the stored entries serves the checks below. A key that was not written makes
    // at() throw, so it cannot pass as an empty value.
    const std::map<std::string, std::string> file = fileEntries();
    EXPECT_EQ(file.at("USER_SETTING_8"), "10");
    EXPECT_EQ(file.at("USER_SETTING_9"), "0");
    EXPECT_EQ(file.at("USER_SETTING_1"), "1");
    EXPECT_EQ(file.at("USER_SETTING_2"), "0");
    EXPECT_EQ(file.at("USER_SETTING_7"), "32");
    EXPECT_EQ(file.at("USER_SETTING_3") + " " + file.at("USER_SETTING_4") + " " + file.at("USER_SETTING_5") + " " +
                  file.at("USER_SETTING_6"),
              "9 11 21 25");
    // Looks for a reseeding with the scripted clock anywhere among the recorded calls; its place
    // among the draws is not checked.
    EXPECT_NE(std::find(scripted.calls.begin(), scripted.calls.end(), "srand48 " + std::to_string(scripted.now)),
              scripted.calls.end());
}

}  // namespace
}  // namespace lobby_test
