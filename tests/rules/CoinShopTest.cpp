/*
 * Parses shop lists of product ids and bonus percentages, both separated by '#', and checks the
 * rows built from them. The lists are parsed once and reused for several statuses: shopRowsAt gets
 * a product's numbers from the lookup function it is given and multiplies its coins and VIP points
 * by factors that depend on the status.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "rules/CoinShop.h"

namespace {

// The first-run catalogue: coins and VIP points by product id.
CatalogueProduct firstRunCatalogue(const std::string& id) {
    static const std::map<std::string, CatalogueProduct> products = {
        {"12000", {12000, 15}},    {"36000", {36000, 40}},     {"90000", {90000, 100}},
        {"252000", {252000, 250}}, {"875000", {875000, 750}}, {"2400000", {2400000, 2000}},
    };
    const auto found = products.find(id);
    // An unknown id gives a product of zeros instead of a failure; the row for "nothing" further
    // down relies on it.
    return found == products.end() ? CatalogueProduct{} : found->second;
}

const ShopRows kFirstRunRows = parseShopRows("12000#36000#90000#252000#875000#2400000", "50#60#80#110#150#200");

TEST(CoinShop, RowsOfTheFirstRunCatalogueByStatus) {
    const int64_t coins[] = {12000, 36000, 90000, 252000, 875000, 2400000};
    const int64_t points[] = {15, 40, 100, 250, 750, 2000};
    const char* bonuses[] = {"50%", "60%", "80%", "110%", "150%", "200%"};
    const char* badges[] = {"", "", "", "magazin_hot.png", "", "magazin_new.png"};
    const struct {
        int status;
        // Coins and points grow by separate factors: at status 1 the first row goes from 12000
        // coins and 15 points to 96000 and 30.
        int coinFactor, pointFactor;
    } cases[] = {{0, 1, 1}, {1, 8, 2}, {3, 500, 4}, {4, 10, 5}, {5, 10, 5}};
    for (const auto& c : cases) {
        const auto rows = shopRowsAt(kFirstRunRows, firstRunCatalogue, c.status);
        // The expected arrays hold six entries, so there may be no more than six rows.
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].coins, coins[i] * c.coinFactor) << "status " << c.status << " row " << i;
            EXPECT_EQ(rows[i].vipPoints, points[i] * c.pointFactor) << "status " << c.status << " row " << i;
            EXPECT_EQ(rows[i].bonusText, bonuses[i]);
            EXPECT_EQ(rows[i].badge, badges[i]);
        }
    }
}

TEST(CoinShop, LargeProductsKeepTheirDigits) {
    // At status 3 the coins become 5000000 * 500 = 2500000000 and the points 3000000000 * 4 =
    // 12000000000, both beyond a 32-bit int.
    const auto big = [](const std::string&) { return CatalogueProduct{5000000, 3000000000}; };
    const auto rows = shopRowsAt(parseShopRows("big", "0"), big, 3);
    EXPECT_EQ(rows[0].coins, 2500000000);
    EXPECT_EQ(rows[0].vipPoints, 12000000000);
}

TEST(CoinShop, ShortAndUnknownListsReadWithinBounds) {
    const auto rows = shopRowsAt(parseShopRows("36000#nothing", "0"), firstRunCatalogue, 0);
    EXPECT_EQ(rows[0].coins, 36000);
    EXPECT_EQ(rows[0].bonusText, "") << "a percentage of 0 shows no label";
    EXPECT_EQ(rows[1].productId, "nothing");
    EXPECT_EQ(rows[1].coins, 0);
    EXPECT_EQ(rows[1].vipPoints, 0);
    for (size_t i = 2; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].productId, "") << "row " << i << " is not built";
        EXPECT_EQ(rows[i].coins, 0);
        EXPECT_EQ(rows[i].bonusText, "");
    }
}

}  // namespace
