/*
 * Holds the parsed global and machine configuration and carries purchases from the request to the
 * credit. A purchase sets pendingPurchase and shows the wait overlay; the matching answer credits
 * the coins and calls the save in ParseManager, whose continuation comes back here to close the
 * overlay and turn the wheel or refresh the labels. A machine is opened by reading its keys into
 * the shared machine member and building its scene after a short delay. Bonus-timer and double-up
 * requests pass through to ParseManager. Services are looked up through SM at each use and may be
 * absent.
 */
#include "shell/ParseManagerPlus.h"

#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "lobby/FriendListManager.h"
#include "lobby/MagazinManager.h"
#include "lobby/MainMenuLayer.h"
#include "lobby/OknoManager.h"
#include "lobby/ReklamaManager.h"
#include "machine/KorobkaLoad.h"
#include "rules/BonusTimer.h"
#include "rules/ConfigText.h"
#include "rules/PrizeWheel.h"
#include "rules/PromoContent.h"
#include "rules/SaveType.h"
#include "rules/WheelPurchase.h"
#include "shell/GoldManager.h"
#include "shell/LoaderLayer.h"
#include "shell/NativeCallListener.h"
#include "shell/ParseManager.h"
#include "shell/SM.h"
#include "shell/StatusManager.h"
#include "shell/UserSettings.h"

namespace {

// Seconds from the parse of a machine's keys to the build of its scene.
constexpr double kMachineBuildDelay = 0.5;

NativeCallListener* java() { return NativeCallListener::getListener(); }

void showWaitOverlay() {
    // A second overlay is not stacked on the first: buyInApp and the purchase's answer both ask
    // for one, and a single close has to be enough.
    if (!SM::shared()->returnLoadLayer()) LoaderLayer::createWait();
}

// The wheel that a paid spin turns: the current wheel, found beneath the windows over it once they are
// closed, or a new one without its free spin.
OknoManager* wheelForPaidSpin() {
    SM* sm = SM::shared();
    // Each pass closes the top window and asks for the current one again. A window that is still
    // current while it closes would keep the loop going for ever, so isClosing ends the search and
    // a new wheel is made.
    while (OknoManager* current = sm->returnOkno()) {
        if (current->oknoKind == kPrizeWheelKind) return current;
        if (current->isClosing()) break;
        current->closeOkno();
    }
    OknoManager* wheel = OknoManager::create();
    // The false makes a wheel without the free spin, since this turn has been paid for.
    if (wheel) wheel->createCollectMegaBonus(false);
    return wheel;
}

// The segment was drawn and its prize credited before this runs, so the rotation only shows a
// settled result. A Free kind turns nothing here.
void turnPrizeWheel(WheelSpinKind kind, int segment) {
    OknoManager* wheel = wheelForPaidSpin();
    if (!wheel) return;
    switch (kind) {
        case WheelSpinKind::Silver:
            wheel->startRotateKoleso_Silver(segment);
            break;
        case WheelSpinKind::Gold:
            wheel->startRotateKoleso_Gold(segment);
            break;
        case WheelSpinKind::Platinum:
            wheel->startRotateKoleso_Diamond(segment);
            break;
        case WheelSpinKind::Free:
            break;
    }
}

void closeShopWaits() {
    SM* sm = SM::shared();
    if (sm->returnMagazin()) MagazinManager::closeWaitLayer();
    if (ReklamaManager* promo = sm->returnReklama()) promo->closeWaitLayer();
}

}  // namespace

ParseManagerPlus* ParseManagerPlus::create() { return make<ParseManagerPlus>(); }

ParseManagerPlus::~ParseManagerPlus() { SM::forget(this); }

void ParseManagerPlus::openGame(const GameConfigTexts& texts) {
    // The configuration is parsed before the lobby and the in-app request use it, and global is
    // replaced as a whole.
    global = parseGameConfig(texts);
    for (const std::string& note : global.notes) gx::logText(note);
    if (MainMenuLayer* lobby = SM::shared()->returnMenu()) lobby->settings_reklama(global.promoIds, global.promoTypes);
    // Opens the gate that getLoadInApp checks, so the request on the next line goes out.
    mayRequestInApp = true;
    getLoadInApp();
}

// Collects the stored settings of one machine and hands them on in two parts, the weights first
// and then the layout. Both parts write into the same machine member, so only one machine's
// configuration is held at a time.
void ParseManagerPlus::openKorobka(int number) {
    // The seventeen keys are read one after another, each value logged as it is read.
    UserSettings* settings = UserSettings::shared();
    auto text = [&](const char* base) {
        // The machine number is worked into the key, so the same base name leads to a separate
        // stored value for each machine.
        std::string value = settings->getStringForKey(machineSettingKey(number, base));
        gx::logText(value);
        return value;
    };
    auto integer = [&](const char* base) {
        const int value = settings->getIntegerForKey(machineSettingKey(number, base));
        gx::log("%d", value);
        return value;
    };
    const int reels = integer("stolbci_setting");
    const int rows = integer("stroki_setting");
    const int lines = integer("kol_vo_line");
    std::string lineText = text("set_line_all");
    const int betNumber = integer("stavka_number");
    std::string betText = text("stavka_array");
    const int symbols = integer("kol_vo_symbol");
    std::string minRunText = text("win_set_symbol_array");
    std::string paysText = text("symbol_win_array");
    std::string scatterText = text("setting_array_scatter");
    std::string rnd = text("setting_rnd");
    std::string rnd2 = text("setting_rnd_2");
    std::string bonus3 = text("BonusGame3Symbol");
    std::string bonus4 = text("BonusGame4Symbol");
    std::string bonus5 = text("BonusGame5Symbol");
    const int gbShag = integer("GB_shag_random");
    std::string scatterCoinText = text("Scatter_symbol_coin");
    // The texts are moved because the locals are not used again; a new use of one of them must
    // come before its move.
    openKorobkaRnd(std::move(rnd), std::move(rnd2), gbShag);
    otvetOpenPlus(reels, rows, lines, std::move(lineText), betNumber, std::move(betText), symbols,
                  std::move(minRunText), std::move(paysText), std::move(scatterText), std::move(bonus3),
                  std::move(bonus4), std::move(bonus5), std::move(scatterCoinText));
}

void ParseManagerPlus::openKorobkaRnd(std::string rnd, std::string rnd2, int gbShag) {
    readKorobkaWeights(machine, rnd, rnd2, gbShag);
}

void ParseManagerPlus::otvetOpenPlus(int reels, int rows, int lineCount, std::string lineText, int betNumber,
                                     std::string betText, int symbols, std::string minRunText, std::string paysText,
                                     std::string scatterText, std::string bonus3, std::string bonus4,
                                     std::string bonus5, std::string scatterCoinText) {
    KorobkaTexts texts;
    texts.reels = reels;
    texts.rows = rows;
    texts.lines = lineCount;
    texts.lineText = std::move(lineText);
    texts.betNumber = betNumber;
    texts.betText = std::move(betText);
    texts.symbols = symbols;
    texts.minRunText = std::move(minRunText);
    texts.paysText = std::move(paysText);
    texts.scatterText = std::move(scatterText);
    texts.prizeTexts = {std::move(bonus3), std::move(bonus4), std::move(bonus5)};
    texts.scatterCoinText = std::move(scatterCoinText);
    readKorobkaLayout(machine, texts);
    // The notes are logged once both parts have been read.
    for (const std::string& note : machine.notes) gx::logText(note);
    // The build runs as an action of this node, so stopping the node's actions within the 0.5 s
    // also cancels it. The callback looks the machine up when it fires, because the player may
    // have left by then.
    runAction(gx::Sequence::create(gx::DelayTime::create(kMachineBuildDelay), gx::CallFunc::create([] {
        if (KorobkaLoad* korobka = SM::shared()->returnKorobka()) korobka->initKorobka();
    })));
}

// Puts the whole configuration back to its defaults, notes included, so nothing of the closed
// machine is left for the next one; openKorobka has no such reset of its own.
void ParseManagerPlus::closeKorobka() { machine = KorobkaConfig{}; }

// Compares the ids in order and returns the first match, so a duplicate id further down is never
// reached. The result is -1 for an unknown id, which callers must test before using it as an
// index.
int ParseManagerPlus::catalogueIndex(const std::string& id) const {
    for (size_t k = 0; k < global.inAppIds.size(); ++k) {
        gx::log("inApp %s ? %s", id.c_str(), global.inAppIds[k].c_str());
        if (global.inAppIds[k] == id) return static_cast<int>(k);
    }
    return -1;
}

int64_t ParseManagerPlus::getMoneyInApp(const std::string& id) const {
    const int index = catalogueIndex(id);
    // The id, coin and point lists run in parallel: an id found at index 2 takes inAppCoins[2].
    // The three must therefore have the same length. An unknown id is worth 0.
    return index < 0 ? 0 : global.inAppCoins[static_cast<size_t>(index)];
}

int64_t ParseManagerPlus::getStatusInApp(const std::string& id) const {
    const int index = catalogueIndex(id);
    return index < 0 ? 0 : global.inAppPoints[static_cast<size_t>(index)];
}

std::string ParseManagerPlus::getPriceInApp(const std::string& id) const {
    // Prices come from their own key and are read at each call, so a price list stored after the
    // game opened is used without parsing the configuration again.
    return priceInList(UserSettings::shared()->getStringForKey("ALL_inAppSettingsPrice"), id);
}

void ParseManagerPlus::ZaprosMagazin() {
    UserSettings* settings = UserSettings::shared();
    // The rows are read from the store at each request and answered within the same call, so the
    // shop must be registered before it asks.
    OtvetMagazin(settings->getStringForKey("SHOP_inap"), settings->getStringForKey("SHOP_free"));
}

void ParseManagerPlus::OtvetMagazin(const std::string& inap, const std::string& free) {
    if (MagazinManager* shop = SM::shared()->returnMagazin()) shop->otvetMagaz(parseShopRows(inap, free));
}

void ParseManagerPlus::ZaprosReklama(int promoId) {
    const std::optional<PromoContent> content = promoSource ? promoSource(promoId) : std::nullopt;
    // Three cases end here: no source is installed, the source knows no such promo, or the promo
    // has no picture. The window is told to close, so it does not wait for content that will not
    // come.
    if (!content || !content->texture) {
        if (ReklamaManager* promo = SM::shared()->returnReklama()) promo->closeUnavailable();
        return;
    }
    // The raw texture pointer is lent: content holds its reference only until this method returns.
    OtvetReklama(content->texture.get(), content->point, content->text, content->type);
}

void ParseManagerPlus::OtvetReklama(gx::Texture2D* texture, const std::string& point, const std::string& text,
                                    int type) {
    if (ReklamaManager* promo = SM::shared()->returnReklama()) promo->otvet(texture, parsePromoPoint(point), text, type);
}

void ParseManagerPlus::getLoadInApp() {
    if (!mayRequestInApp) return;
    // Cleared before the Java call, so an answer that arrives during the call can open the gate
    // again without being overwritten. Until an answer comes, further requests are dropped.
    mayRequestInApp = false;
    java()->loadInApp();
}

void ParseManagerPlus::setLoadInApp(bool loaded) {
    // The gate opens after a failed load too, so the catalogue can be asked for again.
    mayRequestInApp = true;
    inAppLoaded = loaded;
}

void ParseManagerPlus::buyInApp(const std::string& productId) {
    showWaitOverlay();
    // Set before the Java call because the answer may arrive inside it. Only one id is held, so
    // asking for another product replaces the earlier one.
    pendingPurchase = productId;
    java()->buyInApp(productId);
}

void ParseManagerPlus::inAppfailedTransaction() {
    pendingPurchase.reset();
    LoaderLayer::closeWaitLayer();
}

void ParseManagerPlus::inAppcompleteTransaction(const std::string& productId) {
    // An empty optional differs from any string, so an answer repeated for the same purchase is
    // refused: the first "A" clears the id, and a second "A" finds nothing pending and credits
    // nothing.
    if (pendingPurchase != productId) {
        gx::log("ParseManagerPlus: \"%s\" was not asked for or is paid already; nothing is credited",
                productId.c_str());
        LoaderLayer::closeWaitLayer();
        return;
    }
    // Cleared before the credit, so a repeated answer arriving during the save cannot pay twice.
    pendingPurchase.reset();
    // The overlay stays up through the credit and the save; the save's continuation closes it.
    showWaitOverlay();
    if (wheelPurchaseOf(productId)) {
        inAppcompleteTransactionMegaBonus(productId);
    } else {
        inAppcompleteTransactionShop(productId);
    }
}

void ParseManagerPlus::inAppcompleteTransactionMegaBonus(const std::string& productId) {
    SM* sm = SM::shared();
    GoldManager* gold = sm->returnGoldM();
    ParseManager* parse = sm->returnParse();
    const std::optional<WheelPurchase> purchase = wheelPurchaseOf(productId);
    // Tested before the draw and the credit, so a failure leaves the balance as it was.
    if (!gold || !parse || !purchase) {
        gx::log("ParseManagerPlus: the paid spin \"%s\" cannot be credited; nothing is paid", productId.c_str());
        LoaderLayer::closeWaitLayer();
        return;
    }
    // The segment must be stored before the save, because the continuation that turns the wheel
    // runs inside setDataParse and reads it from here.
    megaBonusSegment = drawnWheelSegment(gx::platform().arc4random());
    // The prize of the drawn segment is scaled by the product's multiplier: a prize of 200 with a
    // multiplier of 3 credits 600.
    const int64_t win = wheelPrize(megaBonusSegment) * purchase->multiplier;
    gold->Gold_plus(win);
    parse->setDataParse(0, win, 0, purchase->saveType);
}

void ParseManagerPlus::inAppcompleteTransactionShop(const std::string& productId) {
    SM* sm = SM::shared();
    GoldManager* gold = sm->returnGoldM();
    StatusManager* status = sm->returnStatus();
    ParseManager* parse = sm->returnParse();
    if (!gold || !status || !parse) {
        gx::log("ParseManagerPlus: the package \"%s\" cannot be credited; nothing is paid", productId.c_str());
        LoaderLayer::closeWaitLayer();
        return;
    }
    // The coins are worked out before plus_status, so they follow the VIP status the player had
    // before this package's own points.
    const int64_t coins = status->coinsForPackage(getMoneyInApp(productId));
    gold->Gold_plus(coins);
    status->plus_status(status->pointsForPackage(getStatusInApp(productId)));
    // setStatus only stores the points; the save on the next line flushes them along with the
    // coins.
    parse->setStatus(status->get_status());
    parse->setDataParse(0, coins, 0, SaveType::ShopPackage);
}

void ParseManagerPlus::otvetInAppMegaBonus(int type) {
    LoaderLayer::closeWaitLayer();
    // A save type that is not a paid spin gives no kind, and then only the overlay is closed.
    if (const std::optional<WheelSpinKind> kind = paidSpinOfSaveType(type)) turnPrizeWheel(*kind, megaBonusSegment);
}

// The coins were credited before the save, so the amount is not needed here; the labels are
// refreshed from the balance.
void ParseManagerPlus::otvetSaveInAppComplete(int64_t /*coins*/) {
    LoaderLayer::closeWaitLayer();
    closeShopWaits();
    if (GoldManager* gold = SM::shared()->returnGoldM()) gold->Gold_plus_label();
}

void ParseManagerPlus::completeOfferWall(int64_t coins) {
    SM* sm = SM::shared();
    GoldManager* gold = sm->returnGoldM();
    ParseManager* parse = sm->returnParse();
    if (!gold || !parse) {
        gx::log("ParseManagerPlus: no coin balance or save call; the offer-wall coins are not credited");
        return;
    }
    gold->Gold_plus(coins);
    // Refreshed here because ParseManager's init installs no continuation for TimeBonus that would
    // do it after the save.
    gold->Gold_plus_label();
    parse->setDataParse(0, coins, 0, SaveType::TimeBonus);
}

// Credits nothing itself: coinChange only describes the event, so the balance must already hold
// the result of the double-up. The save's continuation then closes the layer if its game is open.
void ParseManagerPlus::ZaprosDouble(int64_t coinChange, int stake) {
    if (ParseManager* parse = SM::shared()->returnParse()) {
        parse->setDataParse(stake, coinChange, 0, SaveType::DoubleUp);
    }
}

void ParseManagerPlus::collectBonus() {
    if (ParseManager* parse = SM::shared()->returnParse()) parse->collectBonus();
}

void ParseManagerPlus::zaprosBonusTimeNoOffline() {
    // The false leaves the countdown as it stands until the answer comes, instead of first showing
    // the time as unknown.
    if (ParseManager* parse = SM::shared()->returnParse()) parse->zaprosBonusTime(false);
}

void ParseManagerPlus::otvetBonusTime(double last, double now, int /*unused*/) {
    gx::log("TIME  %f , % f", last, now);
    // The countdown lives in the lobby's bottom panel, which only the lobby shows.
    FriendListManager* panel = SM::shared()->returnFrListM();
    // Without the panel the answer is dropped whole, and no notification is scheduled either.
    if (!panel) return;
    const int remaining = bonusTimeRemaining(last, now);
    panel->TimeBonus(remaining);
    // The unknown marker is not a number of seconds, so it may be shown but must not be scheduled.
    if (remaining != kBonusTimeUnknown) PushLocal(remaining);
}

void ParseManagerPlus::PushLocal(int seconds) {
    // The player's setting is tested here, so the offline request and the timer's answer both obey
    // it.
    if (UserSettings::shared()->getBoolForKey("notification_settings")) java()->pushLocal(seconds);
}
