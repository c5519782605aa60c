/*
 * Raises the shop-closed trigger in the lobby and follows the promo it brings up, from the request
 * for content to the close. The fixture stores the promo table before the lobby opens and puts its
 * own source in place of the content supply, so a test decides what a promo holds by filling the
 * contents map before the trigger. Promos come one after another: once one closes, the next due
 * promo is asked for on a later frame.
 */
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/WindowTest.h"
#include "engine/Inspector.h"
#include "engine/TextureCache.h"
#include "lobby/MagazinManager.h"
#include "lobby/MainMenuLayer.h"
#include "lobby/ReklamaManager.h"
#include "shell/GoldManager.h"
#include "shell/LoaderLayer.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"
#include "shell/UserSettings.h"

namespace lobby_test {
namespace {

// A promo picture of its own, in the texture cache as a loaded picture would be.
gx::Texture2D* promoPicture(const std::string& name, gx::Size size) {
    return gx::TextureCache::instance().addImage(name, size);
}

class PromoFlowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The promo table of the configuration, handed to the first lobby.
        UserSettings* settings = UserSettings::shared();
        settings->setStringForKey("USER_DATA", "1000,1,0,0.0.0.0.0.0.0.0");
        // Promos 7 and 8 stand before the percent sign and their triggers, 3 and 3, after it.
        // Raising trigger 3 therefore makes both due, 7 first. The table must be stored before
        // openLobby, which hands it on.
        settings->setStringForKey("ALL_reklama", "7#8%3#3");
        settings->flush();
        openLobby();
        java.network = true;
        SM::shared()->returnPrPlus()->promoSource = [this](int id) -> std::optional<PromoContent> {
            // The id is noted before the lookup, so requests for promos without content are
            // recorded too. Such a request gets nullopt.
            asked.push_back(id);
            const auto found = contents.find(id);
            if (found == contents.end()) return std::nullopt;
            return found->second;
        };
    }
    ReklamaManager* promo() const { return SM::shared()->returnReklama(); }
    // The shop-closed trigger, as the coin shop raises it.
    void raiseShopClosed() {
        lobby()->openTypeReklama(3);
        frames(1);
    }

    std::vector<int> asked;
    std::map<int, PromoContent> contents;
};

TEST_F(PromoFlowTest, APromoWithoutContentClosesAndTheLobbyStaysUsable) {
    raiseShopClosed();
    EXPECT_EQ(asked, (std::vector<int>{7}));
    EXPECT_EQ(promo(), nullptr);
    EXPECT_EQ(SM::shared()->returnLoadLayer(), nullptr) << "no wait overlay is left";
    frames(1);
    EXPECT_EQ(asked, (std::vector<int>{7, 8})) << "the next due promo follows on the next frame";
    // Two further frames show that the round ends after promo 8 and does not start over with 7.
    frames(2);
    EXPECT_EQ(asked, (std::vector<int>{7, 8}));
    tap(named(lobby(), "openSettings"));
    EXPECT_EQ(windowsOnRoot().size(), 1u);
}

TEST_F(PromoFlowTest, TheShopPromoOpensTheShopAndDropsItsPicture) {
    gx::Texture2D* picture = promoPicture("promo_7.png", {400.0f, 300.0f});
    contents[7] = {picture, "0.5#0.2", "", 1};
    raiseShopClosed();
    ReklamaManager* shown = promo();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getZOrder(), 40);
    EXPECT_EQ(SM::shared()->returnLoadLayer(), nullptr);
    EXPECT_EQ(countLog("END LOAD REKLAMA"), 1);
    // The close button at the picture's top-right corner, the action where the content puts it.
    const gx::Vec2 close = named(shown, "close")->getPosition();
    // The picture is centred at 512, 384 and measures 400 by 300, so its top-right corner lies 200
    // to the right and 150 up: 712, 534.
    EXPECT_EQ(close, (gx::Vec2{512.0f + 200.0f, 384.0f + 150.0f}));
    // The content's "0.5#0.2" is a share of the picture's width and height from its lower left
    // corner: half of 400 is the centre line, and 0.2 of 300 is 60 above the bottom edge, giving
    // 512, 294.
    EXPECT_EQ(named(shown, "openMagazin")->getPosition(), (gx::Vec2{512.0f, 384.0f - 150.0f + 60.0f}));
    tap(named(lobby(), "openSettings"));
    EXPECT_TRUE(windowsOnRoot().empty()) << "the promo shields the lobby";

    tap(named(shown, "openMagazin"));
    EXPECT_EQ(promo(), nullptr);
    EXPECT_NE(SM::shared()->returnMagazin(), nullptr);
    EXPECT_EQ(gx::TextureCache::instance().getTextureForKey("promo_7.png"), nullptr);
    // Had the promo's close started the next one, promo 8 would have been asked for within these
    // frames.
    frames(2);
    EXPECT_EQ(asked, (std::vector<int>{7})) << "the shop's own close raises the next trigger";
}

TEST_F(PromoFlowTest, ActionsOfUnsafeOrUnknownContentShowNoActionButton) {
    struct Case {
        int type;
        const char* text;
        const char* button;
    };
    // A web page gets its button for the https address but not for the file one, and a purchase
    // only for a known product id. Type 9 matches no action. A null button means that none of the
    // three may exist, while the close button stays usable.
    const Case cases[] = {
        {3, "https://example.org/offer", "openURL"}, {3, "file:///etc/passwd", nullptr},
        {2, "36000", "openBuy"},                     {2, "no-such-product", nullptr},
        {9, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.text);
        contents[7] = {promoPicture("promo.png", {400.0f, 300.0f}), "0.5#0.2", c.text, c.type};
        raiseShopClosed();
        ReklamaManager* shown = promo();
        ASSERT_NE(shown, nullptr);
        for (const char* name : {"openURL", "openBuy", "openMagazin"}) {
            const bool expected = c.button && std::string(c.button) == name;
            EXPECT_EQ(gx::Inspector::findByName(shown, name) != nullptr, expected) << name;
        }
        tap(named(shown, "close"));
        EXPECT_EQ(promo(), nullptr);
        frames(2);  // the second due promo has no content and closes
        ASSERT_EQ(promo(), nullptr);
    }
}

TEST_F(PromoFlowTest, TheWebPageAndThePurchaseCloseThePromo) {
    contents[7] = {promoPicture("promo.png", {200.0f, 100.0f}), "0.5#0.5", "https://example.org/offer", 3};
    raiseShopClosed();
    tap(named(promo(), "openURL"));
    EXPECT_EQ(promo(), nullptr);
    EXPECT_EQ(java.count("openURL(https://example.org/offer)"), 1);
    // Lets promo 8, which has no content, come and go before the trigger is raised again.
    frames(2);

    SM::shared()->returnPrPlus()->inAppLoaded = true;
    contents[7] = {promoPicture("promo.png", {200.0f, 100.0f}), "0.5#0.5", "36000", 2};
    contents.erase(8);
    raiseShopClosed();
    ReklamaManager* shown = promo();
    tap(named(shown, "openBuy"));
    EXPECT_EQ(java.count("buyInApp(36000)"), 1);
    EXPECT_EQ(promo(), shown) << "the promo stays until its purchase ends";
    const int64_t before = SM::shared()->returnGoldM()->get_gold();
    // The end of the purchase does three things at once: it credits 36000, closes the promo and
    // takes down the wait overlay.
    bridge.completeBuyInApp("36000");
    EXPECT_EQ(SM::shared()->returnGoldM()->get_gold(), before + 36000);
    EXPECT_EQ(promo(), nullptr);
    EXPECT_EQ(SM::shared()->returnLoadLayer(), nullptr);
}

}  // namespace
}  // namespace lobby_test
