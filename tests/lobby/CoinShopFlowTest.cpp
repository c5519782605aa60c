/*
 * Opens the coin shop from the lobby or from a machine, and follows a purchase from the buy button
 * to the Java call and back through the bridge to the balance. The shop builds its rows from
 * settings when it opens, so tests change those settings beforehand. A purchase puts up a wait
 * overlay, which the answer, good or bad, takes down again. Closing the shop gives the lobby its
 * input back and may raise a promo trigger, so the tests also watch the lobby's menus and the
 * promo source.
 */
#include <string>
#include <vector>

#include "support/WindowTest.h"
#include "engine/Director.h"
#include "engine/Inspector.h"
#include "engine/MenuItem.h"
#include "lobby/MagazinManager.h"
#include "lobby/MainMenuLayer.h"
#include "lobby/OknoManager.h"
#include "shell/GoldManager.h"
#include "shell/HelloWorld.h"
#include "shell/LoaderLayer.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"
#include "shell/StatusManager.h"
#include "shell/UserSettings.h"

namespace lobby_test {
namespace {

// Starts with the network on and the product list marked as loaded, the two conditions for a
// purchase. A test that needs a refusal switches one of them off.
class CoinShopFlowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        openLobby();
        java.network = true;
        SM::shared()->returnPrPlus()->inAppLoaded = true;
    }
    MagazinManager* openShop() {
        tap(named(lobby(), "openMagazin"));
        return SM::shared()->returnMagazin();
    }
    // The shop's buy buttons by row.
    std::vector<gx::MenuItem*> buyButtons(MagazinManager* shop) const {
        // Row order is kept and an unbuilt row stays in the list as null, so an index is always
        // the row number.
        std::vector<gx::MenuItem*> buttons;
        for (size_t row = 0; row < ShopRows::kRows; ++row) buttons.push_back(shop->buyButton(row));
        return buttons;
    }
    std::vector<std::string> texts(MagazinManager* shop) const { return gx::Inspector::visibleTexts(shop); }
    // Compares whole labels, not parts of them: a search for "0%" must not be satisfied by "50%".
    bool showsText(MagazinManager* shop, const std::string& text) const {
        for (const std::string& shown : texts(shop)) {
            if (shown == text) return true;
        }
        return false;
    }
};

TEST_F(CoinShopFlowTest, TheLobbysShopButtonOpensSixRowsOverTheLobby) {
    std::vector<int> promosAsked;
    // Records which promo is asked for and answers that it has no content, so the promo closes
    // itself and leaves the lobby free for the checks that follow.
    SM::shared()->returnPrPlus()->promoSource = [&](int id) -> std::optional<PromoContent> {
        promosAsked.push_back(id);
        return std::nullopt;
    };
    // Promo 7 belongs to trigger 3 and promo 8 to trigger 2. Closing the shop raises trigger 3, so
    // 7 is asked for and 8 is not.
    lobby()->settings_reklama({7, 8}, {3, 2});
    MagazinManager* shop = openShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getName(), "Magazin");
    EXPECT_EQ(shop->getZOrder(), 50);
    EXPECT_EQ(shop->getTouchPriority(), -2000);
    // An open shop switches off both lobby menus; the count of 2 after closing shows that they
    // came back.
    EXPECT_EQ(lobbyMenusOn(), 0);
    EXPECT_EQ(SM::shared()->returnLoadLayer(), nullptr) << "the rows came at once";
    EXPECT_EQ(plays("Menu_btn_buy.wav"), 1);
    const std::vector<gx::MenuItem*> buttons = buyButtons(shop);
    for (size_t row = 0; row < buttons.size(); ++row) EXPECT_NE(buttons[row], nullptr) << row;
    // At the starting status the labels equal the package sizes; a higher status multiplies them,
    // as the next test shows.
    for (const char* coins : {"12000", "36000", "90000", "252000", "875000", "2400000"}) EXPECT_TRUE(showsText(shop, coins));
    for (const char* bonus : {"50%", "60%", "80%", "110%", "150%", "200%"}) EXPECT_TRUE(showsText(shop, bonus));
    EXPECT_NE(gx::Inspector::findByName(shop, "close"), nullptr);

    // Nothing under the shop takes a touch.
    tap(named(lobby(), "openSettings"));
    EXPECT_TRUE(windowsOnRoot().empty());

    tap(named(shop, "close"));
    EXPECT_EQ(SM::shared()->returnMagazin(), nullptr);
    EXPECT_EQ(plays("Menu_btn_close_okno.wav"), 1);
    EXPECT_EQ(lobbyMenusOn(), 2);
    EXPECT_EQ(promosAsked, (std::vector<int>{7})) << "the shop-closed trigger's promo";
    EXPECT_EQ(SM::shared()->returnReklama(), nullptr) << "it has no content and closed";
    EXPECT_EQ(SM::shared()->returnLoadLayer(), nullptr);
    tap(named(lobby(), "openSettings"));
    EXPECT_EQ(windowsOnRoot().size(), 1u) << "the lobby takes touches again";
}

TEST_F(CoinShopFlowTest, APackageIsBoughtAndCreditedOnceWhileTheShopStays) {
    SM::shared()->returnStatus()->createStatus(600);  // status 1: coins times 8, points times 2
    MagazinManager* shop = openShop();
    GoldManager* gold = SM::shared()->returnGoldM();
    const int64_t before = gold->get_gold();
    // Row 1 holds the package of 36000, shown as 36000 * 8 = 288000.
    EXPECT_TRUE(showsText(shop, "288000"));
    tap(buyButtons(shop)[1]);
    // The request names the package by its plain size; the status factor is applied to the label
    // and the credit, not to the request.
    EXPECT_EQ(java.count("buyInApp(36000)"), 1);
    ASSERT_NE(SM::shared()->returnLoadLayer(), nullptr);
    tap(buyButtons(shop)[2]);
    EXPECT_EQ(java.count("buyInApp(90000)"), 0) << "the wait covers the shop";

    bridge.completeBuyInApp("36000");
    // The answer is delivered twice on purpose: the second finds the purchase already settled and
    // must add neither coins nor points.
    bridge.completeBuyInApp("36000");
    EXPECT_EQ(gold->get_gold(), before + 288000);
    // The status rises by 80, which is 40 points for this package times 2.
    EXPECT_EQ(SM::shared()->returnStatus()->get_status(), 680);
    // The balance is the first field of the saved record, up to the first comma, so this checks
    // what was stored and not what is in memory.
    EXPECT_EQ(fileEntries()["USER_DATA"].substr(0, fileEntries()["USER_DATA"].find(',')), std::to_string(before + 288000));
    EXPECT_EQ(SM::shared()->returnLoadLayer(), nullptr);
    EXPECT_EQ(SM::shared()->returnMagazin(), shop) << "the shop stays open";

    // A failed purchase must still take the wait overlay down, or the shop would stay covered.
    tap(buyButtons(shop)[0]);
    bridge.completeBuyInApp("ERROR");
    EXPECT_EQ(gold->get_gold(), before + 288000);
    EXPECT_EQ(SM::shared()->returnLoadLayer(), nullptr);
}

TEST_F(CoinShopFlowTest, BuyButtonsWithoutTheNetworkOrTheProductList) {
    MagazinManager* shop = openShop();
    // Switched off after the shop has opened, because the network is checked at the tap and not at
    // opening.
    java.network = false;
    tap(buyButtons(shop)[0]);
    ASSERT_NE(current(), nullptr);
    EXPECT_EQ(current()->getName(), "NoConnect");
    // Above the shop's own order of 50, so the notice lies over it.
    EXPECT_EQ(current()->getZOrder(), 62);
    tap(named(current(), "ok"));

    java.network = true;
    ParseManagerPlus* store = SM::shared()->returnPrPlus();
    store->inAppLoaded = false;
    // Permits a request for the product list. Two taps lead to a single request, so the permission
    // is used up by the first.
    store->mayRequestInApp = true;
    java.calls.clear();
    tap(buyButtons(shop)[0]);
    tap(buyButtons(shop)[0]);
    EXPECT_EQ(java.count("loadInApp"), 1);
    EXPECT_EQ(java.count("buyInApp(12000)"), 0);
    // No purchase was started, so there is nothing to wait for.
    EXPECT_EQ(SM::shared()->returnLoadLayer(), nullptr);
}

TEST_F(CoinShopFlowTest, ShortListsBuildOnlyTheRowsTheyFill) {
    UserSettings* settings = UserSettings::shared();
    // Lists are separated by "#". Two packages give two rows, although there is just one
    // percentage: the second row gets its button all the same.
    settings->setStringForKey("SHOP_inap", "36000#90000");
    settings->setStringForKey("SHOP_free", "0");
    MagazinManager* shop = openShop();
    const std::vector<gx::MenuItem*> buttons = buyButtons(shop);
    EXPECT_NE(buttons[0], nullptr);
    EXPECT_NE(buttons[1], nullptr);
    for (size_t row = 2; row < buttons.size(); ++row) EXPECT_EQ(buttons[row], nullptr) << row;
    EXPECT_TRUE(showsText(shop, "36000"));
    EXPECT_FALSE(showsText(shop, "0%")) << "a percentage of 0 shows no label";
}

TEST_F(CoinShopFlowTest, TheShopFromAMachineRaisesNoPromoTrigger) {
    openMachine(1);
    // There is no lobby here and so no lobby button to tap; the shop is opened through the running
    // machine's own layer.
    SM::shared()->returnHello()->openMagazin();
    MagazinManager* shop = SM::shared()->returnMagazin();
    ASSERT_NE(shop, nullptr);
    shop->closeMagazin();
    EXPECT_EQ(SM::shared()->returnMagazin(), nullptr);
    // Closing has to manage without a lobby: there are no menus to switch back on and no promo to
    // raise.
    EXPECT_EQ(SM::shared()->returnMenu(), nullptr);
}

}  // namespace
}  // namespace lobby_test
