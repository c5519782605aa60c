/*
 * Drives the lobby's bottom panel, that is its bonus timer and jackpot counter, through an open
 * lobby with a scripted clock and a scripted Java side. A bonus answer comes in through the bridge
 * or straight through TimeBonus, the panel turns it into a label, a ready flag and a running
 * animation, and the tests then let frames pass or tap the button. Requests going the other way
 * are read from the log of Java calls. The jackpot passes between lobbies through the user
 * settings, so its test leaves the lobby and comes back.
 */
#include <string>

#include "support/WindowTest.h"
#include "engine/MenuItemSprite.h"
#include "engine/Platform.h"
#include "lobby/FriendListManager.h"
#include "lobby/MainMenuLayer.h"
#include "rules/SaveRecord.h"
#include "shell/GoldManager.h"
#include "shell/SM.h"
#include "shell/UserSettings.h"

namespace lobby_test {
namespace {

using shell::test::framesIn;

class BottomPanelFlowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        openLobby();
        java.network = true;
    }
    FriendListManager* panel() const { return SM::shared()->returnFrListM(); }
    std::string timer() const { return panel()->getTimerLabel()->getString(); }
    gx::Node* megaBonus() const { return named(panel(), "collectBonus"); }
    // The button's picture runs its animation while the bonus is due.
    bool animated() const {
        return static_cast<gx::MenuItemSprite*>(megaBonus())->getNormalImage()->numberOfRunningActions() > 0;
    }
    // The Java side's bonus-timer answer: the bonus was collected `ago` seconds before now.
    void answerCollectedAgo(int64_t ago) { bridge.otvetBonusTimeId(scripted.now - ago, scripted.now); }
    // Either request name counts, so a test need not know which of the two the panel sends.
    int timerRequests() const { return java.count("zaprosBonusTimeFirst") + java.count("zaprosBonusTimeLast"); }
    void seconds(double s) { frames(framesIn(s)); }
};

TEST_F(BottomPanelFlowTest, TheAnswerStartsACountdownOrMakesTheBonusDue) {
    EXPECT_EQ(timer(), "OFFLINE") << "offline until an answer comes";
    // The bonus comes round every 7200 seconds: 7200 - 100 leaves 7100, which is 1 hour, 58
    // minutes and 20 seconds.
    answerCollectedAgo(100);
    EXPECT_EQ(timer(), "1:58:20");
    seconds(1.0);
    EXPECT_EQ(timer(), "1:58:19");

    // 7300 seconds is past the 7200 of the period, so nothing is left to count and the bonus is
    // due at once.
    answerCollectedAgo(7300);
    EXPECT_EQ(timer(), "Get bonus");
    EXPECT_TRUE(panel()->isBonusReady());
    EXPECT_TRUE(animated());
    seconds(3.0);
    EXPECT_EQ(timer(), "Get bonus") << "a ready answer stops the count that ran";

    // A collected time of -1 puts the panel offline again and takes back a bonus that was already
    // due.
    bridge.otvetBonusTimeId(-1, scripted.now);
    EXPECT_EQ(timer(), "OFFLINE");
    EXPECT_FALSE(panel()->isBonusReady());
}

TEST_F(BottomPanelFlowTest, AtZeroTheButtonWaitsTwoSecondsForTheNextAnswer) {
    panel()->TimeBonus(2);
    seconds(2.5);
    // The parts of the time carry no leading zeros. The label keeps its last value, 0:0:1, when
    // the count runs out.
    EXPECT_EQ(timer(), "0:0:1") << "0:0:0 is never shown";
    // Emptied here so that the counts below hold just the requests sent after the count ran out.
    java.calls.clear();
    tap(megaBonus());
    EXPECT_EQ(plays("Menu_btn_Mega_bonus.wav"), 0) << "the button waits for the answer";
    // The count ended about 2 seconds in. At about 3.5 seconds the two-second wait still runs, and
    // at about 4.5 it is over and one request has gone out.
    seconds(1.0);
    EXPECT_EQ(timerRequests(), 0);
    seconds(1.0);
    EXPECT_EQ(timerRequests(), 1);
    // An unanswered request is not repeated; the button stays shut until an answer arrives.
    seconds(5.0);
    EXPECT_EQ(timerRequests(), 1);
    panel()->TimeBonus(0);
    tap(megaBonus());
    EXPECT_EQ(plays("Menu_btn_Mega_bonus.wav"), 1);
}

TEST_F(BottomPanelFlowTest, WithoutTheNetworkTheButtonDoesNothing) {
    // The bonus is made due first, so that the missing network is the one thing holding the button
    // back.
    panel()->TimeBonus(0);
    java.network = false;
    tap(megaBonus());
    EXPECT_EQ(plays("Menu_btn_Mega_bonus.wav"), 0);
    const int64_t balance = SM::shared()->returnGoldM()->get_gold();
    // Called directly, past the button, because the collecting method has to refuse on its own
    // when the network is gone.
    panel()->collectMegaBonus(3000);
    EXPECT_EQ(SM::shared()->returnGoldM()->get_gold(), balance) << "no prize is credited offline";
}

TEST_F(BottomPanelFlowTest, TheFreeSpinsPrizeIsPaidOnceAndTheTimerIsAskedAgain) {
    panel()->TimeBonus(0);
    const int64_t balance = SM::shared()->returnGoldM()->get_gold();
    java.calls.clear();
    panel()->collectMegaBonus(3000);
    EXPECT_EQ(SM::shared()->returnGoldM()->get_gold(), balance + 3000);
    // Read from the stored entries rather than from memory, which shows that the prize reached
    // storage within the call.
    EXPECT_EQ(readSaveRecord(fileEntries()["USER_DATA"]).balance, balance + 3000) << "saved and flushed";
    EXPECT_EQ(java.count("collectBonus"), 1);
    EXPECT_FALSE(panel()->isBonusReady()) << "the bonus is no longer due";
    EXPECT_FALSE(animated());
    // Just over the two-second wait that also follows a count reaching zero.
    seconds(2.1);
    EXPECT_EQ(timerRequests(), 1);
    // Until the answer the button opens nothing.
    tap(megaBonus());
    EXPECT_EQ(plays("Menu_btn_Mega_bonus.wav"), 0);
}

TEST_F(BottomPanelFlowTest, TheJackpotGrowsForTheTimeAwayAndIsStoredWhenTheLobbyGoes) {
    UserSettings* settings = UserSettings::shared();
    // Left two days before the scripted now, at any hour.
    const std::tm now = gx::platform().gmtime(scripted.now);
    settings->setIntegerForKey("jackpot_sum", 20000000);
    settings->setIntegerForKey("prev_days", now.tm_yday - 2);
    settings->setIntegerForKey("prev_hours", 23);
    settings->setIntegerForKey("prev_mins", 59);
    // Noted before the machine opens, because leaving the lobby is what overwrites jackpot_sum.
    const int64_t shown = panel()->getJackpot();
    openMachine(4);
    // The lobby that went stored its counter and the time.
    EXPECT_EQ(settings->getIntegerForKey("jackpot_sum"), shown);
    EXPECT_EQ(settings->getIntegerForKey("prev_days"), now.tm_yday);
    EXPECT_EQ(settings->getIntegerForKey("prev_hours"), now.tm_hour);
    // Only the sum and the day are set back. The hour keeps the value stored a moment ago, so the
    // time away is two whole days.
    settings->setIntegerForKey("jackpot_sum", 20000000);
    settings->setIntegerForKey("prev_days", now.tm_yday - 2);
    backToLobby();
    // Each day away adds 600000, so 20000000 grows to 21200000, and the label groups the digits in
    // threes with dots.
    EXPECT_EQ(panel()->getJackpot(), 20000000 + 2 * 600000);
    EXPECT_EQ(panel()->getJackpotLabel()->getString(), "21.200.000");
    seconds(1.0);
    // While the lobby is open the counter goes on growing. The test accepts a rise of 100 to 10000
    // in the first second, not an exact figure.
    EXPECT_GE(panel()->getJackpot(), 21200100);
    EXPECT_LE(panel()->getJackpot(), 21210000);
}

}  // namespace
}  // namespace lobby_test
