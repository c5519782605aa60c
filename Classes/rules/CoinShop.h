#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "rules/GameConfig.h"

// The coin shop's rows, free of the engine: what each of the six rows shows and sells at the player's VIP
// status.

struct ShopRow {
    // Empty for a row the configuration does not fill: such a row is not built.
    std::string productId;
    int64_t coins = 0;
    int64_t vipPoints = 0;
    // "%d%" of the row's percentage; empty for 0, which shows no label.
    std::string bonusText;
    // "magazin_hot.png" on the fourth row, "magazin_new.png" on the sixth, empty elsewhere.
    std::string badge;
};

// A catalogue product's coins and VIP points before the status multipliers; 0 and 0 for an unknown id.
struct CatalogueProduct {
    int64_t coins = 0;
    int64_t points = 0;
};
using CatalogueLookup = std::function<CatalogueProduct(const std::string& productId)>;

// The six rows at VIP status `vipStatus`: coins and points times the status multipliers, in 64 bits.
std::array<ShopRow, ShopRows::kRows> shopRowsAt(const ShopRows& rows, const CatalogueLookup& catalogue, int vipStatus);
