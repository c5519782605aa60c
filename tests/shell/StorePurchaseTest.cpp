#include <map>
#include <string>

#include "support/BridgeTest.h"
#include "lobby/MainMenuLayer.h"
#include "shell/GoldManager.h"
#include "shell/LoaderLayer.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"
#include "shell/StatusManager.h"
#include "shell/UserSettings.h"

namespace shell::test {
namespace {

class StorePurchaseTest : public BridgeTest {
protected:
    // The stored VIP points and catalogue of an earlier run, then an offline launch.
    void openWith(int vipPoints, const std::string& catalogue = "") {
        UserSettings* settings = UserSettings::shared();
        settings->setStringForKey("USER_DATA", "1000,1,0,0.0.0.0.0.0.0.0");
        settings->setIntegerForKey("USER_Status", vipPoints);
        if (!catalogue.empty()) settings->setStringForKey("ALL_inAppSettings", catalogue);
        settings->flush();
        openOffline();
        gold = SM::shared()->returnGoldM();
        status = SM::shared()->returnStatus();
        store = SM::shared()->returnPrPlus();
    }
    bool waitOverlayShown() const {
        const LoaderLayer* overlay = SM::shared()->returnLoadLayer();
        return overlay && overlay->getKind() == LoaderLayer::Kind::Wait;
    }

    GoldManager* gold = nullptr;
    StatusManager* status = nullptr;
    ParseManagerPlus* store = nullptr;
};

TEST_F(StorePurchaseTest, ACoinPackageIsCreditedWithTheStatusMultipliersAndSaved) {
    struct Case {
        int vipPoints;
        int64_t coins;
        int points;
    };
    // "36000" is 36000 coins and 40 points in the factory catalogue; status 1 multiplies by 8 and 2.
    for (const Case& c : {Case{0, 36000, 40}, Case{600, 288000, 680}}) {
        SCOPED_TRACE(c.vipPoints);
        relaunch();
        openWith(c.vipPoints);
        store->buyInApp("36000");
        EXPECT_EQ(java.calls, (Calls{"buyInApp(36000)"}));
        EXPECT_TRUE(waitOverlayShown());

        bridge.completeBuyInApp("36000");
        EXPECT_EQ(gold->get_gold(), 1000 + c.coins);
        EXPECT_EQ(status->get_status(), c.points);
        std::map<std::string, std::string> file = fileEntries();
        EXPECT_EQ(file["USER_DATA"], std::to_string(1000 + c.coins) + ",1,0,0.0.0.0.0.0.0.0");
        EXPECT_EQ(file["USER_Status"], std::to_string(c.points)) << "the points reach the file with the save";
        EXPECT_FALSE(waitOverlayShown());
    }
}

TEST_F(StorePurchaseTest, CatalogueCoinsBeyondThirtyTwoBitsAreCreditedWhole) {
    openWith(55000, "big#3000000000#0#9.99");  // status 3: coins times 500
    store->buyInApp("big");
    bridge.completeBuyInApp("big");
    EXPECT_EQ(gold->get_gold(), 1000 + 1500000000000);
    EXPECT_EQ(fileEntries()["USER_DATA"], "1500000001000,1,0,0.0.0.0.0.0.0.0");
}

TEST_F(StorePurchaseTest, AFailedPurchaseClosesTheWaitAndCreditsNothing) {
    openWith(0);
    store->buyInApp("36000");
    const std::string fileBefore = readFile(settingsPath());
    bridge.completeBuyInApp("ERROR");
    EXPECT_EQ(gold->get_gold(), 1000);
    EXPECT_EQ(readFile(settingsPath()), fileBefore);
    EXPECT_EQ(SM::shared()->returnLoadLayer(), nullptr);
}

TEST_F(StorePurchaseTest, AnUnknownProductCreditsNothingAndStillSaves) {
    openWith(0);
    UserSettings::shared()->setStringForKey("unflushed", "1");
    store->buyInApp("no-such-product");
    bridge.completeBuyInApp("no-such-product");
    EXPECT_EQ(gold->get_gold(), 1000);
    EXPECT_EQ(fileEntries()["unflushed"], "1") << "the save flushed";
    EXPECT_EQ(SM::shared()->returnLoadLayer(), nullptr);
}

TEST_F(StorePurchaseTest, APurchaseAnswerLeavesAMachineLoadingScreenUp) {
    openWith(0);
    LoaderLayer* loading = LoaderLayer::createK(4);
    store->buyInApp("12000");
    bridge.completeBuyInApp("ERROR");
    store->buyInApp("12000");
    bridge.completeBuyInApp("12000");
    EXPECT_EQ(SM::shared()->returnLoadLayer(), loading);
    EXPECT_EQ(gold->get_gold(), 13000);
}

TEST_F(StorePurchaseTest, APaidWheelSpinCreditsItsSegmentTimesTheMultiplierBeforeTheWheelTurns) {
    struct Case {
        const char* product;
        uint32_t draw;
        int segment;
        int64_t win;
    };
    const Case cases[] = {
        {"silverwheel", 0, 0, 150 * 10},
        {"goldwheel", 13, 1, 1500 * 50},
        {"platinumwheel", 4, 4, 900 * 250},
    };
    openWith(0);
    int64_t balance = gold->get_gold();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        scripted.draws = {c.draw};
        store->buyInApp(c.product);
        bridge.completeBuyInApp(c.product);
        balance += c.win;
        EXPECT_EQ(store->megaBonusSegment, c.segment);
        EXPECT_EQ(gold->get_gold(), balance);
        EXPECT_EQ(fileEntries()["USER_DATA"], std::to_string(balance) + ",1,0,0.0.0.0.0.0.0.0");
        EXPECT_EQ(SM::shared()->returnLoadLayer(), nullptr);
    }
}

TEST_F(StorePurchaseTest, APurchaseIsCreditedOnceHoweverOftenItsAnswerComes) {
    openWith(0);
    bridge.completeBuyInApp("36000");
    EXPECT_EQ(gold->get_gold(), 1000) << "a purchase that was not asked for";

    store->buyInApp("36000");
    bridge.completeBuyInApp("12000");
    EXPECT_EQ(gold->get_gold(), 1000) << "an answer for another product";
    bridge.completeBuyInApp("36000");
    bridge.completeBuyInApp("36000");
    EXPECT_EQ(gold->get_gold(), 37000);
    EXPECT_EQ(fileEntries()["USER_DATA"], "37000,1,0,0.0.0.0.0.0.0.0");
    EXPECT_FALSE(waitOverlayShown());

    store->buyInApp("goldwheel");
    bridge.completeBuyInApp("ERROR");
    bridge.completeBuyInApp("goldwheel");
    EXPECT_EQ(gold->get_gold(), 37000) << "a failed purchase is over";
    EXPECT_FALSE(waitOverlayShown());
}

TEST_F(StorePurchaseTest, OfferWallCoinsAreCreditedAndSaved) {
    openWith(0);
    bridge.completeOfferWall(500);
    EXPECT_EQ(gold->get_gold(), 1500);
    EXPECT_EQ(fileEntries()["USER_DATA"], "1500,1,0,0.0.0.0.0.0.0.0");
}

TEST_F(StorePurchaseTest, TheProductListIsAskedForOnceAtATime) {
    openWith(0);  // the open asked once already
    store->getLoadInApp();
    EXPECT_TRUE(java.calls.empty()) << "a request is outstanding";

    bridge.completeLoadInApp(0);
    EXPECT_FALSE(store->inAppLoaded);
    store->getLoadInApp();
    EXPECT_EQ(java.calls, (Calls{"loadInApp"}));

    bridge.completeLoadInApp(1);
    EXPECT_TRUE(store->inAppLoaded);
    bridge.completeLoadInApp(2);
    EXPECT_FALSE(store->inAppLoaded) << "only the answer 1 means loaded";
}

TEST_F(StorePurchaseTest, TheBonusTimerAnswerAsksForANotificationWhenTheBonusIsReady) {
    struct Case {
        int64_t last;
        int64_t now;
        Calls calls;
    };
    const int64_t now = 1700000000;
    const Case cases[] = {
        {-1, now, {}},
        {now - 7199, now, {"pushLocal(1)"}},
        {now - 7200, now, {"pushLocal(0)"}},
        {now - 9000, now, {"pushLocal(0)"}},
        {now - 60, now, {"pushLocal(7140)"}},
        {now + 500, now, {"pushLocal(7200)"}},  // clocks out of step: no time has passed
    };
    openWith(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.last) + " " + std::to_string(c.now));
        java.calls.clear();
        bridge.otvetBonusTimeId(c.last, c.now);
        EXPECT_EQ(java.calls, c.calls);
    }

    java.calls.clear();
    UserSettings::shared()->setBoolForKey("notification_settings", false);
    bridge.otvetBonusTimeId(now - 7200, now);
    EXPECT_TRUE(java.calls.empty()) << "notifications are off";
}

TEST_F(StorePurchaseTest, TheBonusTimerAnswerChangesNothingWhileAMachineIsOpen) {
    openWith(0);
    MainMenuLayer* lobby = SM::shared()->returnMenu();
    SM::shared()->Open_game();
    bridge.otvetBonusTimeId(0, 7200);
    EXPECT_TRUE(java.calls.empty());
    lobby->removeFromParent();
}

}  // namespace
}  // namespace shell::test
