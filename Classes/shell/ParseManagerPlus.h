#pragma once

#include <cstdint>
#include <string>

#include "engine/Node.h"
#include "shell/GameConfig.h"
#include "shell/KorobkaConfig.h"

// The back-end configuration in parsed form, a child of the root layer for the whole run. The global part
// is parsed once when the game opens; the open machine's part each time a machine opens, and freed when it
// closes. Other objects read the tables directly through SM::returnPrPlus().
class ParseManagerPlus : public gx::Node {
public:
    static ParseManagerPlus* create();
    ~ParseManagerPlus() override;
    const char* typeName() const override { return "ParseManagerPlus"; }

    // The global keys, in this order: "ALL_set_number", "ALL_set_level", "ALL_set_kol", "ALL_reklama",
    // "ALL_stavka_array", "ALL_inAppSettings", an ignored number, "ALL_set_balance".
    void openGame(std::string number, std::string level, int kol, std::string reklama, std::string stavka,
                  std::string inApp, int unused, std::string balance);

    // Reads the seventeen keys of machine `number` from the settings store and parses them.
    void openKorobka(int number);
    // "setting_rnd", "setting_rnd_2", "GB_shag_random".
    void openKorobkaRnd(std::string rnd, std::string rnd2, int gbShag);
    // "stolbci_setting", "stroki_setting", "kol_vo_line", "set_line_all", "stavka_number", "stavka_array",
    // "kol_vo_symbol", "win_set_symbol_array", "symbol_win_array", "setting_array_scatter",
    // "BonusGame3Symbol", "BonusGame4Symbol", "BonusGame5Symbol", "Scatter_symbol_coin".
    void otvetOpenPlus(int reels, int rows, int lineCount, std::string lineText, int betNumber, std::string betText,
                       int symbols, std::string minRunText, std::string paysText, std::string scatterText,
                       std::string bonus3, std::string bonus4, std::string bonus5, std::string scatterCoinText);
    // Frees the open machine's tables.
    void closeKorobka();

    // Coins and VIP points of the first catalogue product with this id; 0 when there is none.
    int64_t getMoneyInApp(const std::string& id) const;
    int64_t getStatusInApp(const std::string& id) const;
    // The price of the product from "ALL_inAppSettingsPrice", read afresh; "0" when it has none.
    std::string getPriceInApp(const std::string& id) const;

    GameConfig global;
    KorobkaConfig machine;

    // A store product-list request may be sent.
    bool mayRequestInApp = false;
    // The store's product list has been loaded.
    bool inAppLoaded = false;
    // The prize-wheel segment drawn for a paid wheel spin; -1 while none is drawn.
    int megaBonusSegment = -1;

private:
    // The catalogue entry with this id, or -1.
    int catalogueIndex(const std::string& id) const;
};
