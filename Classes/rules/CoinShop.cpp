/*
 * Fills the shop's rows from three sources: ids and percentages from the configuration, badges
 * from the row's position, and amounts from the catalogue callback scaled by VIP status.
 */
#include "rules/CoinShop.h"

#include "rules/VipRules.h"

namespace {

constexpr size_t kHotRow = 3;
constexpr size_t kNewRow = 5;

std::string badgeOf(size_t row) {
    if (row == kHotRow) return "magazin_hot.png";
    if (row == kNewRow) return "magazin_new.png";
    return "";
}

}  // namespace

std::array<ShopRow, ShopRows::kRows> shopRowsAt(const ShopRows& rows, const CatalogueLookup& catalogue, int vipStatus) {
    std::array<ShopRow, ShopRows::kRows> shown;
    for (size_t i = 0; i < ShopRows::kRows; ++i) {
        ShopRow& row = shown[i];
        row.productId = rows.productIds[i];
        row.badge = badgeOf(i);
        if (rows.percents[i] != 0) row.bonusText = std::to_string(rows.percents[i]) + "%";
        // Badge and percentage are already set, so a row without a product keeps them, with coins
        // and points at 0 and no catalogue call.
        if (row.productId.empty()) continue;
        const CatalogueProduct product = catalogue(row.productId);
        row.coins = packageCredit(product.coins, vipValue(kCoinPackageMultipliers, vipStatus));
        row.vipPoints = packageCredit(product.points, vipValue(kVipPointMultipliers, vipStatus));
    }
    return shown;
}
