#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/Notes.h"

// The global back-end configuration in parsed form: lobby order and unlock levels, the weight-table
// schedule, the bet ladder, the promo table and the store catalogue. Every list is read with bounds checks:
// a short or malformed text gives shorter or zero-filled tables, never a read past its end.
struct GameConfig {
    // Lobby positions: at most "ALL_set_kol", and no more than "ALL_set_number" names machines for.
    int lobbyCount = 0;
    std::vector<int> lobbyNumbers;
    // A position without a level in "ALL_set_level" opens at level 0.
    std::vector<int> lobbyLevels;

    // The table choice (0 first, 1 second; other values as written) of each spin of the cycle.
    int scheduleSize = 0;
    std::vector<int> schedule;

    int ladderCount = 0;
    std::vector<int> ladderBets;
    std::vector<int> ladderLevels;

    // "ALL_reklama": the promo ids and their trigger types (0 where the text gives none), one per id.
    std::vector<int> promoIds;
    std::vector<int> promoTypes;

    int inAppCount = 0;
    std::vector<std::string> inAppIds;
    std::vector<int64_t> inAppCoins;
    std::vector<int64_t> inAppPoints;
    std::vector<std::string> inAppPrices;

    // Lists the texts asked for but did not hold, for the caller to log.
    Notes notes;
};

// The texts of the global keys, as ParseManagerPlus::openGame receives them.
struct GameConfigTexts {
    std::string lobbyNumbers;  // "ALL_set_number"
    std::string lobbyLevels;   // "ALL_set_level"
    int lobbyCount = 0;        // "ALL_set_kol"
    std::string promo;         // "ALL_reklama"
    std::string ladder;        // "ALL_stavka_array"
    std::string catalogue;     // "ALL_inAppSettings"
    std::string schedule;      // "ALL_set_balance"
};

// The schedule never grows beyond this many spins; counts below zero add none.
constexpr int kMaxScheduleSize = 100000;

GameConfig parseGameConfig(const GameConfigTexts& texts);

// The price text of product `id` in an "ALL_inAppSettingsPrice" text ("id#price" entries separated by
// "%"): the first entry with both fields and that id; "0" when there is none.
std::string priceInList(const std::string& priceList, const std::string& id);

// The coin shop's six rows: the product id ("SHOP_inap") and the percentage badge ("SHOP_free") of each;
// rows the texts do not fill have an empty id and 0.
struct ShopRows {
    static constexpr size_t kRows = 6;
    std::array<std::string, kRows> productIds;
    std::array<int64_t, kRows> percents{};
};

ShopRows parseShopRows(const std::string& inap, const std::string& free);
