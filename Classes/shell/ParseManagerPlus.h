#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Node.h"
#include "engine/Texture2D.h"
#include "rules/GameConfig.h"
#include "rules/GiftList.h"
#include "rules/KorobkaConfig.h"

// A promo's content: its picture (a texture of its own, which the promo window drops from the caches when it
// closes), the action button's place as "x#y" fractions of the picture, the product id or web address, and
// the action type.
struct PromoContent {
    gx::RefPtr<gx::Texture2D> texture;
    std::string point;
    std::string text;
    int type = 0;
};
// Where promo content comes from; nothing for a promo it does not have.
using PromoSource = std::function<std::optional<PromoContent>(int promoId)>;

// The back-end configuration in parsed form, a child of the root layer for the whole run. The global part
// is parsed once when the game opens; the open machine's part each time a machine opens, and freed when it
// closes. Other objects read the tables directly through SM::returnPrPlus().
class ParseManagerPlus : public gx::Node {
public:
    static ParseManagerPlus* create();
    ~ParseManagerPlus() override;
    const char* typeName() const override { return "ParseManagerPlus"; }

    // Parses the texts of the global keys (ParseManager::readGameConfigTexts reads them from the store), then
    // asks the Java side for the store's product list.
    void openGame(const GameConfigTexts& texts);

    // Reads the seventeen keys of machine `number` from the settings store, logs each value and parses them.
    void openKorobka(int number);
    // "setting_rnd", "setting_rnd_2", "GB_shag_random".
    void openKorobkaRnd(std::string rnd, std::string rnd2, int gbShag);
    // "stolbci_setting", "stroki_setting", "kol_vo_line", "set_line_all", "stavka_number", "stavka_array",
    // "kol_vo_symbol", "win_set_symbol_array", "symbol_win_array", "setting_array_scatter",
    // "BonusGame3Symbol", "BonusGame4Symbol", "BonusGame5Symbol", "Scatter_symbol_coin". 0.5 s later the
    // machine that SM holds builds itself (KorobkaLoad::initKorobka).
    void otvetOpenPlus(int reels, int rows, int lineCount, std::string lineText, int betNumber, std::string betText,
                       int symbols, std::string minRunText, std::string paysText, std::string scatterText,
                       std::string bonus3, std::string bonus4, std::string bonus5, std::string scatterCoinText);
    // Frees the open machine's tables.
    void closeKorobka();

    // Coins and VIP points of the first catalogue product with this id; 0 when there is none.
    int64_t getMoneyInApp(const std::string& id) const;
    int64_t getStatusInApp(const std::string& id) const;
    // The catalogue has a product with this id.
    bool sellsProduct(const std::string& id) const { return catalogueIndex(id) >= 0; }
    // The price of the product from "ALL_inAppSettingsPrice", read afresh; "0" when it has none.
    std::string getPriceInApp(const std::string& id) const;

    // The coin shop's rows: "SHOP_inap" and "SHOP_free" read and handed to the open shop at once.
    void ZaprosMagazin();
    void OtvetMagazin(const std::string& inap, const std::string& free);
    // The promo window's content: asked from the promo source, and handed to the open promo window.
    void ZaprosReklama(int promoId);
    void OtvetReklama(gx::Texture2D* texture, const std::string& point, const std::string& text, int type);

    // The store's product list: requested from the Java side when no request is outstanding.
    void getLoadInApp();
    // The product-list answer: a new request may go out; the list counts as loaded for `loaded` only.
    void setLoadInApp(bool loaded);
    // A purchase starts under the wait overlay (shown unless an overlay is up already).
    void buyInApp(const std::string& productId);
    // The store's answers to a purchase: a failure closes the wait overlay; a finished purchase credits a
    // paid wheel spin or a coin package and saves, and the save's continuation closes the wait. Only the
    // purchase under way is credited, once: a repeated or unasked answer only closes the wait.
    void inAppfailedTransaction();
    void inAppcompleteTransaction(const std::string& productId);
    // A paid wheel spin: a segment is drawn, its prize times the product's multiplier credited and saved
    // before the wheel turns.
    void inAppcompleteTransactionMegaBonus(const std::string& productId);
    // A coin package: its coins and VIP points times the status multipliers, in 64 bits; an id the
    // catalogue does not know credits nothing and still saves.
    void inAppcompleteTransactionShop(const std::string& productId);
    // The continuations of a paid wheel spin's save (types 9 to 11) and of a coin package's (type 5).
    void otvetInAppMegaBonus(int type);
    void otvetSaveInAppComplete(int64_t coins);
    // Coins from the offer wall: credited, counted up and saved.
    void completeOfferWall(int64_t coins);
    // The double-up's result: saved with its stake and coin change.
    void ZaprosDouble(int64_t coinChange, int stake);
    void collectBonus();
    // The lobby's countdown ran out: the bonus timer is asked again without showing it as unknown.
    void zaprosBonusTimeNoOffline();
    // The bonus-timer answer, times in seconds (`last` -1: no collection known): the lobby's countdown and a
    // local notification for when the bonus is ready. Nothing happens while a machine is open.
    void otvetBonusTime(double last, double now, int unused);
    // A local notification in `seconds`, while "notification_settings" is on.
    void PushLocal(int seconds);
    // The application's version text, which the options window shows.
    static std::string getVersionApp() { return "1.0.0"; }

    GameConfig global;
    KorobkaConfig machine;
    // The social friends, in two lists, that the gift panel lists; nothing fills them.
    std::array<FriendList, 2> friendLists;

    // A store product-list request may be sent.
    bool mayRequestInApp = false;
    // The store's product list has been loaded.
    bool inAppLoaded = false;
    // The prize-wheel segment drawn for a paid wheel spin; -1 while none is drawn.
    int megaBonusSegment = -1;
    // The promos' content; the game itself has none, so without a source every promo closes at once.
    PromoSource promoSource;
    // The product of the purchase under way, until the store answers it.
    std::optional<std::string> pendingPurchase;

private:
    // The catalogue entry with this id, or -1.
    int catalogueIndex(const std::string& id) const;
};
